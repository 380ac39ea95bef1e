#include "shell/LoadingMgr.h"

#include <algorithm>
#include <array>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/ConfigMgr.h"
#include "shell/DataLoadingDef.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingUrl.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

namespace {

DataLoading* LoadingData() { return Kelvaro::dataMgr ? Kelvaro::dataMgr->loading.get() : nullptr; }

ResourcesLoad* Cache() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

ConfigGame* OrviConfig() { return Kelvaro::configMgr ? Kelvaro::configMgr->orvi.get() : nullptr; }

plat::Preferences& Prefs() { return Kelvaro::dataMgr ? Kelvaro::dataMgr->Prefs() : plat::Preferences::Shared(); }

std::optional<ConfigGameVideo> VideoRow(const std::string& name) {
    ConfigGame* config = OrviConfig();
    return config ? config->GetVideo(name) : std::nullopt;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t from = 0;
    while (true) {
        size_t at = text.find(',', from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return pieces;
}

bool HasAddress(const std::vector<DataLoadingInfo>& queue, const std::string& name) {
    return std::any_of(queue.begin(), queue.end(), [&](const DataLoadingInfo& i) { return i.address == name; });
}

}  // namespace

// ---- names, versions and lists ----

bool LoadingMgr::IsReservedKey(std::string_view name) {
    static constexpr std::array<std::string_view, 22> kKeys = {"MUSIC_VOL",        "SOUND_VOL",
                                                               "IS_LOADING_FIRST", "RESLIST",
                                                               "MP4LIST",          "LOGIN_TYPE",
                                                               "ACCOUNT_USER",     "ACCOUNT_QUICK",
                                                               "ACCOUNT_PASSWORD", "PHONE_NUMBER",
                                                               "PHONE_PASSWORD",   "FBunionid",
                                                               "access_token",     "access_token_expires_in",
                                                               "refresh_token",    "refresh_token_expires_in",
                                                               "openid",           "unionid",
                                                               "nickName",         "BindAccount",
                                                               "BindAccState",     "BindPassword"};
    return std::find(kKeys.begin(), kKeys.end(), name) != kKeys.end();
}

bool LoadingMgr::IsAcceptableName(std::string_view name) {
    if (!plat::Files::IsSafeName(name, "download item")) return false;
    if (IsReservedKey(name)) {
        plat::Log("download item refused, the name is a setting of the client: " + std::string(name));
        return false;
    }
    return true;
}

int LoadingMgr::GetVersion(const std::string& name) { return Prefs().GetInt(name, 0); }

void LoadingMgr::AddToList(const char* key, const std::string& name) {
    plat::Preferences& prefs = Prefs();
    std::string text = prefs.GetString(key);
    if (text.empty()) {
        prefs.SetString(key, name);
    } else {
        std::vector<std::string> pieces = Split(text);
        if (std::find(pieces.begin(), pieces.end(), name) == pieces.end()) prefs.SetString(key, text + "," + name);
    }
    prefs.Flush();
}

std::string LoadingMgr::JoinPath(std::string_view a, std::string_view b) {
    std::string joined(a);
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += b;
    return joined;
}

// ---- lifecycle ----

void LoadingMgr::Init() {
    loadingRes = std::make_unique<LoadingRes>();
    http_ = std::make_unique<plat::HttpClient>();
    http_->AttachTo(plat::FrameLoop::Current());
    bundleCache_ = std::make_unique<plat::BundleCache>(plat::Files::Join(plat::Files::DataDir(), "bundles"), *http_);
    loadingUrl = object() ? plat::RefOf(object()->AddComponent<LoadingUrl>()) : plat::Ref<LoadingUrl>();
    if (loadingUrl) {
        loadingUrl->http = http_.get();
        loadingUrl->Init();
    }
}

// Requests go before the client and the cache they run on.
LoadingMgr::~LoadingMgr() { ReleaseRequest(); }

void LoadingMgr::OnDestroy() {
    // The image loader borrows this manager's client.
    if (loadingUrl) loadingUrl->http = nullptr;
    ReleaseRequest();
}

void LoadingMgr::Complete() {
    isInitLoad = false;
    loadingComplete();
}

void LoadingMgr::Fail() { loadingFail(); }

void LoadingMgr::Progress() { loadingProgress(currentProgress, totalProgress); }

void LoadingMgr::ReleaseRequest() {
    requestObj.reset();
    bundleRequest.reset();
}

// ---- start-up download ----

void LoadingMgr::AppendCarryOver(const char* key, int type) {
    std::string text = Prefs().GetString(key);
    if (text.empty()) return;
    for (const std::string& name : Split(text)) {
        if (HasAddress(*loadingInfoList, name)) continue;
        plat::Log(name);
        loadingInfoList->push_back(DataLoadingInfo{type, name, GetVersion(name)});
    }
}

void LoadingMgr::StartLoading() {
    currentProgress = 0;
    totalProgress = 0;
    requestSameName.clear();
    isInitLoad = true;
    DataLoading* data = LoadingData();
    loadingInfoList = data ? &data->GetLoadingInfoList() : &ownQueue_;
    AppendCarryOver(DataLoadingDef::LOADING_TYPE_LOCALRES, DataLoadingDef::LOADING_TYPE_RESOURCES);
    AppendCarryOver(DataLoadingDef::LOADING_TYPE_LOCALMP4, DataLoadingDef::LOADING_TYPE_VIDEO);

    std::vector<DataLoadingInfo>& queue = *loadingInfoList;
    std::erase_if(queue, [](const DataLoadingInfo& i) { return !IsAcceptableName(i.address); });
    if (ResourcesLoad* cache = Cache()) {
        for (size_t i = queue.size(); i-- > 0;)
            if (cache->CheckResources(queue[i].address)) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        for (size_t i = queue.size(); i-- > 0;) {
            const DataLoadingInfo& item = queue[i];
            bool cached = false;
            switch (item.type) {
                case DataLoadingDef::LOADING_TYPE_TEMPLATE:
                    cached = cache->GetTemplate(item.address) != nullptr;
                    break;
                case DataLoadingDef::LOADING_TYPE_ICON_ASSET:
                    cached = cache->GetIconResources() != nullptr;
                    break;
                case DataLoadingDef::LOADING_TYPE_DIALOGUE_ASSET:
                    cached = cache->GetStoryBundle() != nullptr;
                    break;
                default:
                    break;
            }
            if (cached) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!queue.empty()) {
        Loading();
    } else {
        Complete();
    }
}

// ---- on-demand downloads ----

void LoadingMgr::Queue(int type, const std::string& name, int version) {
    if (!IsAcceptableName(name)) return;
    DataLoadingInfo info{type, name, version};
    ownQueue_.push_back(info);
    resDic[name] = info;
}

void LoadingMgr::CheckVideo(const std::string& item, const std::string* url) {
    if (resDic.count(item)) return;
    std::optional<ConfigGameVideo> row = VideoRow(item);
    if (!row) return;
    if (GetVersion(item) >= row->version && url && !url->empty()) return;
    Queue(DataLoadingDef::LOADING_TYPE_VIDEO, item, row->version);
}

void LoadingMgr::CheckRes(const std::string& item, bool hasRes) {
    ConfigGame* config = OrviConfig();
    std::optional<ConfigGameStoryRes> row = config ? config->GetStoryRes(item) : std::nullopt;
    if (!row) return;
    if (hasRes && GetVersion(item) >= row->version) return;
    if (resDic.count(item)) return;
    Queue(DataLoadingDef::LOADING_TYPE_RESOURCES, item, row->version);
}

void LoadingMgr::CheckVideoList() {
    ConfigGame* config = OrviConfig();
    if (!config) return;
    ResourcesLoad* cache = Cache();
    for (const ConfigGameVideo& row : config->GetAllVideoList()) {
        const std::string* path = cache ? cache->GetVideo(row.name) : nullptr;
        if (GetVersion(row.name) >= row.version && path && !path->empty()) continue;
        if (resDic.count(row.name)) continue;
        Queue(DataLoadingDef::LOADING_TYPE_VIDEO, row.name, row.version);
    }
}

void LoadingMgr::CheckResList() {
    ConfigGame* config = OrviConfig();
    if (!config) return;
    ResourcesLoad* cache = Cache();
    for (const ConfigGameStoryRes& row : config->GetResAllList()) {
        if (cache && cache->CheckResources(row.name) && GetVersion(row.name) >= row.version) continue;
        if (resDic.count(row.name)) continue;
        Queue(DataLoadingDef::LOADING_TYPE_RESOURCES, row.name, row.version);
    }
}

void LoadingMgr::StartLoading(const LoadingRes::List* videoList, const LoadingRes::List* audioList,
                              const LoadingRes::List* pictureList) {
    isInitLoad = false;
    currentProgress = 0;
    totalProgress = 0;
    ownQueue_.clear();
    loadingInfoList = &ownQueue_;
    requestSameName.clear();
    resDic.clear();
    ResourcesLoad* cache = Cache();
    if (videoList)
        for (const std::string& name : *videoList) CheckVideo(name, cache ? cache->GetVideo(name) : nullptr);
    for (const LoadingRes::List* list : {audioList, pictureList})
        if (list)
            for (const std::string& name : *list) CheckRes(name, cache && cache->CheckResources(name));
    if (!ownQueue_.empty()) {
        Loading();
    } else {
        Complete();
    }
}

void LoadingMgr::StartLoadingResidueRes() {
    isInitLoad = false;
    currentProgress = 0;
    totalProgress = 0;
    ownQueue_.clear();
    loadingInfoList = &ownQueue_;
    requestSameName.clear();
    resDic.clear();
    CheckVideoList();
    CheckResList();
    if (!ownQueue_.empty()) {
        Loading();
    } else {
        Complete();
    }
}

// ---- the task ----

void LoadingMgr::Loading() {
    // A new run supersedes one still under way; its request is cancelled.
    ReleaseRequest();
    ++run_;
    plat::FrameLoop::Current().StartTask(SelfRef(), LoadingTask(run_));
}

plat::Task LoadingMgr::LoadingTask(unsigned run) {
    DataLoading* data = LoadingData();
    const std::string base = data ? data->GetResourcesAddress() : std::string();
    const std::string configFolder = JoinPath(base, CONFIG_FOLDER);
    const std::string resFolder = JoinPath(base, RES_FOLDER);
    const std::string videoFolder = JoinPath(base, VIDEO_FOLDER);
    // Remote images need the config folder also when nothing is downloaded.
    if (data) data->SaveResourcesUrlAddress(configFolder);
    if (data && data->IsCloseLoadingBar() == 1) {
        Complete();
        co_return;
    }
    const std::vector<DataLoadingInfo> items = *loadingInfoList;
    totalProgress = static_cast<float>(items.size());
    plat::Log(configFolder);
    plat::Log(resFolder);
    plat::Log(videoFolder);

    for (const DataLoadingInfo& item : items) {
        const std::string& name = item.address;
        if (item.type == DataLoadingDef::LOADING_TYPE_VIDEO) {
            const std::string remote = JoinPath(videoFolder, plat::HttpClient::Escape(name)) + ".mp4";
            const std::string local = JoinPath(plat::Files::DataDir(), name + ".mp4");
            plat::Log(local);
            if (GetVersion(name) < item.version || !MP4FileExists(local, name)) {
                requestObj = http_->Get(remote);
                co_await plat::WaitUntil([this] { return !requestObj || requestObj->IsDone(); });
                if (run != run_ || !requestObj) co_return;
                if (!requestObj->Succeeded()) {
                    plat::Log("error : " + requestObj->Error());
                    plat::Log("error 1 : " + remote);
                    ReleaseRequest();
                    Fail();
                    co_return;
                }
                const std::vector<uint8_t>& bytes = requestObj->Bytes();
                if (!isInitLoad) {
                    if (std::optional<ConfigGameVideo> row = VideoRow(name)) {
                        plat::Log("fileInfo.Length" + std::to_string(bytes.size()) + "_video.realsize" +
                                  std::to_string(row->realsize));
                        if (bytes.size() < static_cast<size_t>(std::max(row->realsize, 0))) {
                            ReleaseRequest();
                            Fail();
                            co_return;
                        }
                    }
                }
                // The version and the list entry only once the whole file is in place.
                if (!CreateMp4File(local, bytes.data(), static_cast<int>(bytes.size()))) {
                    ReleaseRequest();
                    Fail();
                    co_return;
                }
                Prefs().SetInt(name, item.version);
                AddToList(DataLoadingDef::LOADING_TYPE_LOCALMP4, name);
                ReleaseRequest();
            }
            currentProgress += 1;
            Progress();
            if (ResourcesLoad* cache = Cache()) cache->SaveVideo(name, local);
            if (run != run_) co_return;
            continue;
        }

        const std::string& folder = item.type == DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG ? configFolder : resFolder;
        const std::string url =
            JoinPath(folder, plat::HttpClient::Escape(name)) + "?ver=" + std::to_string(item.version);
        bundleRequest = bundleCache_->Fetch(url, item.version);
        co_await plat::WaitUntil([this] { return !bundleRequest || bundleRequest->IsDone(); });
        if (run != run_ || !bundleRequest) co_return;
        if (!bundleRequest->Succeeded()) {
            plat::Log("error : " + bundleRequest->Error());
            plat::Log("error 1 : " + url);
            ReleaseRequest();
            Fail();
            co_return;
        }
        plat::BundlePtr bundle = bundleRequest->bundle();
        const bool isText = item.type == DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG ||
                            item.type == DataLoadingDef::LOADING_TYPE_DIALOGUE_CONFIG;
        std::string text;
        if (isText) {
            const std::string* asset = bundle->GetText(name);
            if (!asset) {
                plat::Log("error : no text asset " + name);
                plat::Log("error 1 : " + url);
                ReleaseRequest();
                Fail();
                co_return;
            }
            text = *asset;
        }
        if (item.type == DataLoadingDef::LOADING_TYPE_RESOURCES) {
            if (GetVersion(name) < item.version) Prefs().SetInt(name, item.version);
            AddToList(DataLoadingDef::LOADING_TYPE_LOCALRES, name);
        }
        plat::Log("item.address  " + name);
        ResourcesLoad* cache = Cache();
        switch (item.type) {
            case DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG:
                plat::Log(text);
                if (cache) cache->SaveConfig(name, std::move(text));
                bundle->Unload();
                break;
            case DataLoadingDef::LOADING_TYPE_RESOURCES:
                if (cache) cache->SaveResources(name, bundle);
                break;
            case DataLoadingDef::LOADING_TYPE_TEMPLATE:
                if (cache) cache->SaveTemplate(name, bundle);
                break;
            case DataLoadingDef::LOADING_TYPE_DIALOGUE_CONFIG:
                if (cache) cache->SaveStoryConfig(name, std::move(text));
                bundle->Unload();
                break;
            case DataLoadingDef::LOADING_TYPE_ICON_ASSET:
                if (cache) cache->SaveIconResources(bundle);
                break;
            case DataLoadingDef::LOADING_TYPE_DIALOGUE_ASSET:
                if (cache) cache->SaveStoryBundle(bundle);
                break;
            default:
                break;
        }
        currentProgress += 1;
        Progress();
        if (run != run_) co_return;
        ReleaseRequest();
    }
    Complete();
}

// ---- progress and files ----

float LoadingMgr::GetProgress() {
    if (!IsHaveRequest()) return 0;
    const float p = requestObj ? requestObj->Progress() : bundleRequest->Progress();
    const std::string& url = requestObj ? requestObj->Url() : bundleRequest->Url();
    if (p < 1) return p;
    if (requestSameName != url) {
        requestSameName = url;
        return 1;
    }
    return 0;
}

bool LoadingMgr::MP4FileExists(const std::string& path, const std::string& name) {
    if (!plat::Files::Exists(path)) return false;
    if (isInitLoad) return true;
    if (std::optional<ConfigGameVideo> row = VideoRow(name)) {
        const int64_t length = plat::Files::Length(path);
        plat::Log("fileInfo.Length" + std::to_string(length) + "_video.realsize" + std::to_string(row->realsize));
        return length >= row->realsize;
    }
    return true;
}

bool LoadingMgr::CreateMp4File(const std::string& path, const uint8_t* bytes, int length) {
    const bool existed = plat::Files::Exists(path);
    if (!plat::Files::WriteAtomic(path, bytes, static_cast<size_t>(std::max(length, 0)))) {
        plat::Log("Mp4File : " + path + "  save failed");
        return false;
    }
    if (existed) plat::Log("Mp4File : " + path + "  delete done");
    plat::Log("Mp4File : " + path + "  save done");
    return true;
}
