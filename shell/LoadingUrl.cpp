#include "shell/LoadingUrl.h"

#include <memory>

#include "platform/content/ImageDecoder.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

std::string LoadingUrl::BaseAddress() {
    if (!Kelvaro::dataMgr || !Kelvaro::dataMgr->loading) return "";
    const DataLoading& data = *Kelvaro::dataMgr->loading;
    if (!data.GetResourcesUrlAddress().empty()) return data.GetResourcesUrlAddress();
    if (data.GetResourcesAddress().empty()) return "";
    return LoadingMgr::JoinPath(data.GetResourcesAddress(), LoadingMgr::CONFIG_FOLDER);
}

std::string LoadingUrl::BuildUrl(const std::string& base, const std::string& relative) {
    std::string path;
    size_t from = 0;
    while (from <= relative.size()) {
        size_t at = relative.find('/', from);
        std::string segment = relative.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (segment.empty() || segment == "." || segment == "..") return "";
        if (!path.empty()) path += '/';
        path += plat::HttpClient::Escape(segment);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return LoadingMgr::JoinPath(base, path);
}

void LoadingUrl::StartLoadingTexture(const std::string& url) {
    if (url.empty()) {
        loadingFail(nullptr, std::string());
        return;
    }
    isLoading = true;
    originalUrl = url;
    loadingUrl = BuildUrl(BaseAddress(), url);
    ++running_;
    plat::FrameLoop::Current().StartTask(SelfRef(), LoadingTexture(loadingUrl, originalUrl));
}

plat::Task LoadingUrl::LoadingTexture(std::string url, std::string original) {
    // Each fetch keeps its own addresses, so overlapping starts report their own.
    std::unique_ptr<plat::HttpRequest> request;
    if (!url.empty() && http) {
        request = http->Get(url);
        co_await plat::WaitUntil([&request] { return request->IsDone(); });
    } else {
        plat::Log(url.empty() ? "LoadingUrl : refused " + original : "LoadingUrl : no client for " + url);
    }
    plat::TexturePtr texture;
    if (request && request->Succeeded()) {
        std::string error;
        texture = plat::ImageDecoder::Decode(request->Bytes(), original, &error);
        if (!texture) plat::Log("LoadingUrl : " + url + " : " + error);
    }
    request.reset();
    if (--running_ == 0) isLoading = false;
    if (texture) {
        loadingComplete(texture, original);
    } else {
        loadingFail(nullptr, url);
    }
}
