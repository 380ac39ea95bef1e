/*
 * Turns a relative image address into a full one, downloads it in a frame-loop task and reports
 * the decoded texture or a failure through one of two slots. StartLoadingTexture builds the
 * address and starts the task; LoadingTexture waits for the request and decodes its body. Fetches
 * may overlap, and running_ counts them. Without an http client set beforehand, a fetch ends in
 * loadingFail.
 */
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
    // The path is joined to the base as it is (a leading "/" included); only
    // its segments are encoded, and "." or ".." refuse the whole address. A
    // query string goes on unchanged but for bytes a URL cannot carry.
    const size_t queryAt = relative.find('?');
    const std::string pathPart = relative.substr(0, queryAt);
    std::string path;
    size_t from = 0;
    while (true) {
        size_t at = pathPart.find('/', from);
        std::string segment = pathPart.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (segment == "." || segment == "..") return "";
        path += plat::HttpClient::Escape(segment);
        if (at == std::string::npos) break;
        path += '/';
        from = at + 1;
    }
    // Addresses such as "img/" or "?x=1" name no file and are refused.
    if (path.empty() || path.back() == '/') return "";
    std::string url = LoadingMgr::JoinPath(base, path);
    if (queryAt != std::string::npos) {
        url += '?';
        for (unsigned char c : relative.substr(queryAt + 1)) {
            // A "%" is not in this set, so a query that is already encoded is not encoded twice:
            // "x=1%202" stays as it is. A "#" is encoded because it would otherwise start a
            // fragment.
            if (c <= 0x20 || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
                c == '{' || c == '|' || c == '}' || c == '#') {
                url += plat::HttpClient::Escape(std::string(1, static_cast<char>(c)));
            } else {
                url += static_cast<char>(c);
            }
        }
    }
    return url;
}

void LoadingUrl::StartLoadingTexture(const std::string& url) {
    if (url.empty()) {
        loadingFail(nullptr, std::string());
        return;
    }
    isLoading = true;
    originalUrl = url;
    loadingUrl = BuildUrl(BaseAddress(), url);
    // Counted before the task starts, because a refused address reaches the decrement without ever
    // waiting.
    ++running_;
    plat::FrameLoop::Current().StartTask(SelfRef(), LoadingTexture(loadingUrl, originalUrl));
}

// The strings are taken by value: the members they come from are overwritten by the next start
// while this task may still be waiting.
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
    // With two fetches running, the first to finish leaves the count at 1 and isLoading true. The
    // flag is settled before the slots fire, so a handler that starts the next image does not have
    // its flag cleared afterwards.
    if (--running_ == 0) isLoading = false;
    if (texture) {
        loadingComplete(texture, original);
    } else {
        // Failure carries the built address, empty when it was refused, while success carries the
        // original one.
        loadingFail(nullptr, url);
    }
}
