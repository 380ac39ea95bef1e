/*
 * Downloads configs, bundles and videos for the selected game and hands them to the resource
 * cache. The start functions build a queue, and Loading starts one coroutine that requests a
 * window of items ahead but stores them strictly in queue order. Versions and the lists of stored
 * names live in the preferences, where the next start-up finds them. A run ends in Complete or
 * Fail unless a newer run replaces it; run_ tells the two apart, so the task compares it again
 * after waits and callbacks.
 */
#include "shell/LoadingMgr.h"

#include <algorithm>
#include <array>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/io/Files.h"
#include "platform/io/JsonRecord.h"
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

// The selected game's rows.
ConfigGame* GameConfig() { return Kelvaro::configMgr ? Kelvaro::configMgr->Selected() : nullptr; }

// Versions and lists must be read and written through the same store, so the choice between the
// data manager's store and the shared one is made here alone.
plat::Preferences& Prefs() { return Kelvaro::dataMgr ? Kelvaro::dataMgr->Prefs() : plat::Preferences::Shared(); }

// No value means the size and version are unknown: the checks that use it then fall back to weaker
// evidence, or skip the item.
std::optional<ConfigGameVideo> VideoRow(const std::string& name) {
    ConfigGame* config = GameConfig();
    return config ? config->GetVideo(name) : std::nullopt;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. A
// caller that must not see a nameless entry has to test for empty text first.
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

// Compares names and ignores the type, so one name is queued once even if two lists carry it under
// different types.
bool HasAddress(const std::vector<DataLoadingInfo>& queue, const std::string& name) {
    return std::any_of(queue.begin(), queue.end(), [&](const DataLoadingInfo& i) { return i.address == name; });
}

// "NAME : N rows" of a config table's {"Data": [rows]} envelope.
std::string ConfigSummary(const std::string& name, const std::string& text) {
    // The parsed elements point into the thread's shared parser and last only until its next
    // parse, so the row count is taken right here and nothing of them is kept.
    simdjson::dom::element root;
    simdjson::dom::array rows;
    if (plat::json_detail::ThreadParser().parse(text).get(root) == simdjson::SUCCESS &&
        root["Data"].get_array().get(rows) == simdjson::SUCCESS)
        return "config " + name + " : " + std::to_string(rows.size()) + " rows";
    return "config " + name + " : " + std::to_string(text.size()) + " bytes, not a table";
}

}  // namespace

// ---- names, versions and lists ----

bool LoadingMgr::IsReservedKey(std::string_view name) {
    // A download's version is stored in the preferences under its bare name. An item with one of
    // these names would overwrite the client's own setting of that name.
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
    // The name becomes a file name as well as a preference key, so it has to pass both tests. The
    // file test comes first, so the message below only prints names that passed it.
    if (!plat::Files::IsSafeName(name, "download item")) return false;
    if (IsReservedKey(name)) {
        plat::Log("download item refused, the name is a setting of the client: " + std::string(name));
        return false;
    }
    return true;
}

// An item without a stored version reads 0, which makes it older than a row whose version is 1 or
// more.
int LoadingMgr::GetVersion(const std::string& name) { return Prefs().GetInt(name, 0); }

void LoadingMgr::AddToList(const char* key, const std::string& name, bool flush) {
    plat::Preferences& prefs = Prefs();
    std::string text = prefs.GetString(key);
    if (text.empty()) {
        prefs.SetString(key, name);
    } else {
        // Whole pieces are compared, not substrings: with "intro2" in the list, "intro" is still
        // added. An entry already present leaves the text as it is, so repeated downloads do not
        // grow the list.
        std::vector<std::string> pieces = Split(text);
        if (std::find(pieces.begin(), pieces.end(), name) == pieces.end()) prefs.SetString(key, text + "," + name);
    }
    // The download task passes false and leaves the flush to its next wait or to the end of the
    // run, which saves one disk write per item.
    if (flush) prefs.Flush();
}

void LoadingMgr::RemoveFromList(const char* key, const std::string& name) {
    plat::Preferences& prefs = Prefs();
    std::string kept;
    // Rebuilds the text without the name, whatever its number of entries: "a,b,a" without "a"
    // becomes "b". The separator goes in only once something has been kept, so no comma leads the
    // result.
    for (const std::string& piece : Split(prefs.GetString(key))) {
        if (piece == name) continue;
        if (!kept.empty()) kept += ',';
        kept += piece;
    }
    prefs.SetString(key, kept);
    prefs.Flush();
}

std::string LoadingMgr::JoinPath(std::string_view a, std::string_view b) {
    std::string joined(a);
    // Exactly one slash is added when it is missing: "x" and "x/" joined with "y" both give "x/y".
    // An empty first part gives "/y", a path from the root.
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += b;
    return joined;
}

// ---- lifecycle ----

void LoadingMgr::Init() {
    loadingRes = std::make_unique<LoadingRes>();
    // Writes a kill interrupted are never current; their leftovers go.
    plat::Files::RemoveStaleTemps(plat::Files::DataDir());
    // The client comes first because the bundle cache is built on it and the image loader below
    // borrows its pointer.
    http_ = std::make_unique<plat::HttpClient>(plat::HttpClient::Mode::Worker);
    http_->SetMaxPerHost(kInFlight);
    // Limits set before Init were only remembered, since there was no client to take them; they
    // reach it here.
    ApplyLimits();
    http_->AttachTo(plat::FrameLoop::Current());
    bundleCache_ = std::make_unique<plat::BundleCache>(plat::Files::Join(plat::Files::DataDir(), "bundles"), *http_);
    // Copies are checked when read (bundles by their CRCs, videos by their
    // size), so they are not synced one by one.
    bundleCache_->SetSyncWrites(syncWrites_);
    // The image loader is a component, so it needs an object to sit on. Without one the Ref stays
    // empty and the steps below are skipped.
    loadingUrl = object() ? plat::RefOf(object()->AddComponent<LoadingUrl>()) : plat::Ref<LoadingUrl>();
    if (loadingUrl) {
        loadingUrl->http = http_.get();
        loadingUrl->Init();
    }
}

void LoadingMgr::SetLimits(const Limits& limits) {
    limits_ = limits;
    ApplyLimits();
}

void LoadingMgr::ApplyLimits() {
    // Before Init there is nothing to configure. The limits for videos, bundles and configs are
    // not passed on here: Issue reads them for each request, so a change affects later requests
    // only.
    if (!http_) return;
    http_->SetConnectTimeoutMs(limits_.connectTimeoutMs);
    http_->SetStallTimeoutMs(limits_.stallTimeoutMs);
    http_->SetMaxBodyBytes(limits_.imageBytes);
}

// Requests go before the client and the cache they run on.
LoadingMgr::~LoadingMgr() { ReleaseRequest(); }

void LoadingMgr::OnDestroy() {
    // The image loader borrows this manager's client.
    if (loadingUrl) loadingUrl->http = nullptr;
    ReleaseRequest();
}

void LoadingMgr::Complete() {
    // The state is settled and the preferences are written before the listeners hear of it. A
    // listener may therefore start the next run from inside the callback, and the callers do
    // nothing more to the run afterwards.
    isInitLoad = false;
    Prefs().Flush();
    loadingComplete();
}

void LoadingMgr::Fail() {
    // What was stored before the failure stays; the rest is cancelled.
    ReleaseRequest();
    Prefs().Flush();
    loadingFail();
}

void LoadingMgr::Progress() { loadingProgress(currentProgress, totalProgress); }

void LoadingMgr::Pump() {
    // Takes what the worker finished now rather than in this frame's ticker
    // phase, which runs after the tasks. Not in the frame the run started:
    // a poller of GetProgress sees the first item finish in a later frame.
    if (http_ && plat::FrameLoop::Current().FrameCount() != runFrame_) http_->Step();
}

void LoadingMgr::ReleaseRequest() {
    // Also ends a wait in the task: its condition accepts a null request, and the check after it
    // returns. Entries of ahead_ must not be used after this call, because the vector is emptied.
    requestObj.reset();
    bundleRequest.reset();
    ahead_.clear();
}

// ---- start-up download ----

void LoadingMgr::AppendCarryOver(const char* key, int type) {
    std::string text = Prefs().GetString(key);
    // Split would turn an empty text into one nameless item, and the run would then stop at it.
    if (text.empty()) return;
    for (const std::string& name : Split(text)) {
        // An entry already queued wins, so its own version is the one requested, not the version
        // stored locally.
        if (HasAddress(*loadingInfoList, name)) continue;
        plat::LogDetail(name);
        // A carried item asks for the version already stored. For a video this means that a file
        // passing MP4FileExists is used without a request.
        loadingInfoList->push_back(DataLoadingInfo{type, name, GetVersion(name)});
        // Remembers which items came from the stored lists, since DropIfGone may strike those and
        // no others.
        carried_.emplace(name, type);
    }
}

void LoadingMgr::StartLoading() {
    currentProgress = 0;
    totalProgress = 0;
    requestSameName.clear();
    isInitLoad = true;
    DataLoading* data = LoadingData();
    // This is a pointer to the data object's own list, so names appended and entries erased below
    // change that list itself and not a copy. The private queue serves only when there is no data
    // object.
    loadingInfoList = data ? &data->GetLoadingInfoList() : &ownQueue_;
    carried_.clear();
    AppendCarryOver(DataLoadingDef::LOADING_TYPE_LOCALRES, DataLoadingDef::LOADING_TYPE_RESOURCES);
    AppendCarryOver(DataLoadingDef::LOADING_TYPE_LOCALMP4, DataLoadingDef::LOADING_TYPE_VIDEO);

    // Names the name check refuses stay queued: the run fails at them.
    std::vector<DataLoadingInfo>& queue = *loadingInfoList;
    if (ResourcesLoad* cache = Cache()) {
        // Walking from the back keeps the indexes still to visit valid: erasing entry 1 of three
        // moves entry 2 down, and that one has already been checked.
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
                    // The icon and story bundles are looked up without a name, so one that is
                    // loaded removes each queued entry of its type.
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
        // With nothing left to fetch, completion is reported inside this call, so listeners must
        // be connected before it.
        Complete();
    }
}

// ---- on-demand downloads ----

void LoadingMgr::Queue(int type, const std::string& name, int version) {
    DataLoadingInfo info{type, name, version};
    ownQueue_.push_back(info);
    // The queue and this map are filled together: the checks look a name up here to avoid queueing
    // it twice.
    resDic[name] = info;
}

void LoadingMgr::CheckVideo(const std::string& item, const std::string* url) {
    if (resDic.count(item)) return;
    std::optional<ConfigGameVideo> row = VideoRow(item);
    if (!row) return;
    // Both conditions are needed to skip. With row version 3, a stored version 2 is fetched again,
    // and so is a stored 3 when the cache has no path for the video.
    if (GetVersion(item) >= row->version && url && !url->empty()) return;
    Queue(DataLoadingDef::LOADING_TYPE_VIDEO, item, row->version);
}

void LoadingMgr::CheckRes(const std::string& item, bool hasRes) {
    ConfigGame* config = GameConfig();
    std::optional<ConfigGameStoryRes> row = config ? config->GetStoryRes(item) : std::nullopt;
    // A name without a row is passed over quietly: there is no version to compare with or to
    // request.
    if (!row) return;
    if (hasRes && GetVersion(item) >= row->version) return;
    if (resDic.count(item)) return;
    Queue(DataLoadingDef::LOADING_TYPE_RESOURCES, item, row->version);
}

void LoadingMgr::CheckVideoList() {
    ConfigGame* config = GameConfig();
    if (!config) return;
    ResourcesLoad* cache = Cache();
    for (const ConfigGameVideo& row : config->GetAllVideoList()) {
        const std::string* path = cache ? cache->GetVideo(row.name) : nullptr;
        // Same rule as CheckVideo, but applied to the whole table, so the path is looked up for
        // each row.
        if (GetVersion(row.name) >= row.version && path && !path->empty()) continue;
        if (resDic.count(row.name)) continue;
        Queue(DataLoadingDef::LOADING_TYPE_VIDEO, row.name, row.version);
    }
}

void LoadingMgr::CheckResList() {
    ConfigGame* config = GameConfig();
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
    carried_.clear();
    ownQueue_.clear();
    loadingInfoList = &ownQueue_;
    requestSameName.clear();
    // Forgetting the earlier names lets this run ask for them again; within the run they still
    // guard against duplicates. A task already under way works on its own copy of the queue, not
    // on the one cleared here.
    resDic.clear();
    ResourcesLoad* cache = Cache();
    // Null lists are allowed and skipped. Videos are queued before audio and pictures.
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
    carried_.clear();
    ownQueue_.clear();
    loadingInfoList = &ownQueue_;
    requestSameName.clear();
    resDic.clear();
    // Compares the full video and resource tables with what is stored, so the run fetches whatever
    // the named downloads have not brought in yet.
    CheckVideoList();
    CheckResList();
    if (!ownQueue_.empty()) {
        Loading();
    } else {
        Complete();
    }
}

// ---- the task ----

bool LoadingMgr::DropIfGone(const DataLoadingInfo& item, long status) {
    // Only these two answers say that the file is gone. A timeout or a status 500 may pass, so it
    // fails the run and the list entry stays for the next attempt.
    if (status != 404 && status != 410) return false;
    auto it = carried_.find(item.address);
    // Name and type must both match a carried item. The same status for an item the current list
    // asks for is a real failure.
    if (it == carried_.end() || it->second != item.type) return false;
    const char* key = item.type == DataLoadingDef::LOADING_TYPE_VIDEO ? DataLoadingDef::LOADING_TYPE_LOCALMP4
                                                                      : DataLoadingDef::LOADING_TYPE_LOCALRES;
    plat::Log("dropped " + item.address + " from " + key + ": the server no longer has it (HTTP status " +
              std::to_string(status) + ")");
    // The item belongs to the task's copy of the queue, so it stays valid while the entry is
    // erased from loadingInfoList below. The list is flushed at once, which keeps the name from
    // coming back at the next start.
    RemoveFromList(key, item.address);
    carried_.erase(it);
    // Also out of this run's queue, so a restart does not ask for it again.
    std::erase_if(*loadingInfoList,
                  [&](const DataLoadingInfo& i) { return i.address == item.address && i.type == item.type; });
    return true;
}

void LoadingMgr::Loading() {
    // A new run supersedes one still under way; its request is cancelled.
    ReleaseRequest();
    progressPolled_ = false;
    runFrame_ = plat::FrameLoop::Current().FrameCount();
    // The new number retires an older task: it finds the mismatch when it resumes and returns
    // without calling Complete or Fail.
    ++run_;
    plat::FrameLoop::Current().StartTask(SelfRef(), LoadingTask(run_));
}

void LoadingMgr::Issue(const std::vector<DataLoadingInfo>& items, size_t index, const Folders& folders) {
    // The request windows of neighbouring items overlap, so this is called repeatedly for the same
    // index; the flag makes later calls do nothing.
    if (index >= items.size() || ahead_[index].issued) return;
    // Leaves the flag unset, so the video is tried again on a later pass, once the table with its
    // size has been read.
    if (items[index].type == DataLoadingDef::LOADING_TYPE_VIDEO && videoRowsPending_) return;
    Ahead& slot = ahead_[index];
    slot.issued = true;
    const DataLoadingInfo& item = items[index];
    const std::string& name = item.address;
    slot.acceptable = IsAcceptableName(name);
    if (!slot.acceptable) return;
    if (item.type == DataLoadingDef::LOADING_TYPE_VIDEO) {
        const std::string local = JoinPath(plat::Files::DataDir(), name + ".mp4");
        // No request is made for a video that is already in place. The task takes the empty slot
        // as the sign to register the stored file.
        if (GetVersion(name) >= item.version && MP4FileExists(local, name)) return;
        // The body streams to a temporary file beside `local`; it becomes
        // current only once its size is the declared one.
        const std::optional<ConfigGameVideo> row = VideoRow(name);
        plat::HttpOptions options;
        options.bodyFile = local;
        // With a declared size of 5000 the body may not exceed 5000 bytes; without one the general
        // video limit applies.
        options.maxBytes = row && row->realsize > 0 ? static_cast<uint64_t>(row->realsize) : limits_.videoBytes;
        slot.http = http_->Get(JoinPath(folders.video, plat::HttpClient::Escape(name)) + ".mp4", std::move(options));
        return;
    }
    const bool isText = item.type == DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG ||
                        item.type == DataLoadingDef::LOADING_TYPE_DIALOGUE_CONFIG;
    // Dialogue configs are text but come from the resource folder; only system configs use the
    // config folder.
    const std::string& folder = item.type == DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG ? folders.config : folders.res;
    const std::string url = JoinPath(folder, plat::HttpClient::Escape(name)) + "?ver=" + std::to_string(item.version);
    slot.bundle = bundleCache_->Fetch(url, item.version, isText ? limits_.configBytes : limits_.bundleBytes);
}

void LoadingMgr::PrepareVideoRows(std::vector<DataLoadingInfo>& items) {
    videoRowsPending_ = false;
    ConfigGame* config = GameConfig();
    const std::string table = config ? std::string(config->VideoTableName()) : std::string();
    if (table.empty()) return;
    auto isTable = [&](const DataLoadingInfo& i) {
        return i.type == DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG && i.address == table;
    };
    auto isVideo = [](const DataLoadingInfo& i) { return i.type == DataLoadingDef::LOADING_TYPE_VIDEO; };
    auto at = std::find_if(items.begin(), items.end(), isTable);
    if (at != items.end()) {
        auto firstVideo = std::find_if(items.begin(), items.end(), isVideo);
        // Moves the table to just before the first video and keeps the order of the rest: video A,
        // video B, table becomes table, video A, video B. This changes the task's copy, not the
        // stored queue.
        if (firstVideo < at) std::rotate(firstVideo, at, at + 1);
        // Holds the videos back in Issue until the task has read the table and cleared this again.
        videoRowsPending_ = std::any_of(items.begin(), items.end(), isVideo);
        return;
    }
    // Not downloaded in this run: the stored table, when the store has not read it yet.
    if (!config->GetAllVideoList().empty()) return;
    // Without rows the declared sizes are unknown, so the copy of the table in the cache is read
    // before a video is checked.
    if (ResourcesLoad* cache = Cache())
        if (const std::string* text = cache->GetConfig(table)) config->LoadVideoTable(*text);
}

plat::Task LoadingMgr::LoadingTask(unsigned run) {
    DataLoading* data = LoadingData();
    const std::string base = data ? data->GetResourcesAddress() : std::string();
    const std::string configFolder = JoinPath(base, CONFIG_FOLDER);
    const std::string resFolder = JoinPath(base, RES_FOLDER);
    const std::string videoFolder = JoinPath(base, VIDEO_FOLDER);
    // Remote images need the config folder also when nothing is downloaded.
    if (data) data->SaveResourcesUrlAddress(configFolder);
    // Ends the run as complete without a single request. The folder address has to be saved before
    // this exit.
    if (data && data->IsCloseLoadingBar() == 1) {
        Complete();
        co_return;
    }
    // The loop runs over a copy, because DropIfGone erases from the list and a listener may start
    // a run that clears it.
    std::vector<DataLoadingInfo> items = *loadingInfoList;
    PrepareVideoRows(items);
    totalProgress = static_cast<float>(items.size());
    plat::Log(configFolder);
    plat::Log(resFolder);
    plat::Log(videoFolder);
    const Folders folders{configFolder, resFolder, videoFolder};
    ahead_.clear();
    // One slot per item, with the same index as in items. The vector is not resized again during
    // the run, so references to its slots hold while a request is being made.
    ahead_.resize(items.size());

    // Up to kAhead items are requested, kInFlight of them on the wire; they
    // are stored one by one in queue order, as many in a frame as have arrived.
    for (size_t index = 0; index < items.size(); ++index) {
        // Nothing is asked for past a refused name: the run stops there.
        for (size_t k = index; k < std::min(items.size(), index + kAhead); ++k) {
            Issue(items, k, folders);
            if (!ahead_[k].acceptable) break;
        }
        const DataLoadingInfo& item = items[index];
        const std::string& name = item.address;
        // The request moves from its slot to the member, since GetProgress and ReleaseRequest work
        // on the current item through the members.
        requestObj = std::move(ahead_[index].http);
        bundleRequest = std::move(ahead_[index].bundle);
        if (!ahead_[index].acceptable) {
            plat::Log("error : refused download item " + plat::Files::Printable(name));
            Fail();
            co_return;
        }
        if (item.type == DataLoadingDef::LOADING_TYPE_VIDEO) {
            const std::string remote = JoinPath(videoFolder, plat::HttpClient::Escape(name)) + ".mp4";
            const std::string local = JoinPath(plat::Files::DataDir(), name + ".mp4");
            plat::LogDetail(local);
            bool gone = false;
            // An empty request means that Issue found a usable file, so the item goes straight to
            // being counted and registered.
            if (requestObj) {
                const std::optional<ConfigGameVideo> row = VideoRow(name);
                const int64_t realsize = row && row->realsize > 0 ? row->realsize : -1;
                if (!requestObj->IsDone()) {
                    Pump();
                    // The step may have run code that started another run or released the request;
                    // neither may be touched after that.
                    if (run != run_ || !requestObj) co_return;
                }
                if (!requestObj->IsDone() || progressPolled_) {
                    // The wait can be long, so the versions and list entries stored so far are
                    // written out before it.
                    Prefs().Flush();
                    co_await plat::WaitUntil([this] {
                        Pump();
                        return !requestObj || requestObj->IsDone();
                    });
                    // Someone adds up finished items: this one reads 1 for a frame.
                    if (progressPolled_ && run == run_ && requestObj) co_await plat::NextFrame();
                }
                if (run != run_ || !requestObj) co_return;
                if (!requestObj->Succeeded()) {
                    plat::Log("error : " + requestObj->Error());
                    plat::Log("error 1 : " + remote);
                    // The status is read before the request is dropped on the next line.
                    gone = DropIfGone(item, requestObj->Status());
                    requestObj.reset();
                    if (!gone) {
                        Fail();
                        co_return;
                    }
                }
                if (!gone) {
                    const int64_t received = static_cast<int64_t>(requestObj->ReceivedBytes());
                    if (row) {
                        plat::LogDetail("fileInfo.Length" + std::to_string(received) + "_video.realsize" +
                                        std::to_string(row->realsize));
                    }
                    // The row's size goes before the one the response announced; a negative value
                    // means neither is known and the check is skipped. With 1000 declared and 990
                    // received the run fails before the commit, so a file already at that path is
                    // left alone.
                    const int64_t declared = realsize > 0 ? realsize : requestObj->ExpectedBytes();
                    if (declared >= 0 && received != declared) {
                        plat::Log("error : " + name + " has " + std::to_string(received) + " bytes, " +
                                  std::to_string(declared) + " declared");
                        plat::Log("error 1 : " + remote);
                        ReleaseRequest();
                        Fail();
                        co_return;
                    }
                    // The version and the list entry only once the whole file is in place.
                    if (!CommitMp4File(local, *requestObj)) {
                        ReleaseRequest();
                        Fail();
                        co_return;
                    }
                    Prefs().SetInt(name, item.version);
                    AddToList(DataLoadingDef::LOADING_TYPE_LOCALMP4, name, false);
                    requestObj.reset();
                }
            }
            if (gone) {
                // A dropped item still counts as done, so the progress can reach the total, but
                // there is no file to register.
                currentProgress += 1;
                Progress();
                if (run != run_) co_return;
                continue;
            }
            currentProgress += 1;
            Progress();
            // The listener has already run, and the file is registered even if it started another
            // run: the download is complete and valid whichever run is current. The run check
            // therefore comes after this line.
            if (ResourcesLoad* cache = Cache()) cache->SaveVideo(name, local);
            if (run != run_) co_return;
            continue;
        }

        const std::string& folder = item.type == DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG ? configFolder : resFolder;
        // Built the same way as in Issue, but used here only for the log lines; the two should
        // change together.
        const std::string url =
            JoinPath(folder, plat::HttpClient::Escape(name)) + "?ver=" + std::to_string(item.version);
        const bool isText = item.type == DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG ||
                            item.type == DataLoadingDef::LOADING_TYPE_DIALOGUE_CONFIG;
        if (!bundleRequest->IsDone()) {
            Pump();
            if (run != run_ || !bundleRequest) co_return;
        }
        // A bundle from the cache skips the extra frame when it is already done, even if someone
        // polls the progress. One fetched over the network stays current for a frame so that the
        // poller can see it finish.
        if (!bundleRequest->IsDone() || (progressPolled_ && !bundleRequest->FromCache())) {
            Prefs().Flush();
            co_await plat::WaitUntil([this] {
                Pump();
                return !bundleRequest || bundleRequest->IsDone();
            });
            // Someone adds up finished items: this one reads 1 for a frame.
            if (progressPolled_ && run == run_ && bundleRequest) co_await plat::NextFrame();
        }
        if (run != run_ || !bundleRequest) co_return;
        if (!bundleRequest->Succeeded()) {
            plat::Log("error : " + bundleRequest->Error());
            plat::Log("error 1 : " + url);
            const bool gone = DropIfGone(item, bundleRequest->Status());
            bundleRequest.reset();
            if (!gone) {
                Fail();
                co_return;
            }
            currentProgress += 1;
            Progress();
            if (run != run_) co_return;
            continue;
        }
        plat::BundlePtr bundle = bundleRequest->bundle();
        std::string text;
        if (isText) {
            // The bundle must hold a text asset with the same name as the download item; otherwise
            // the run fails.
            const std::string* asset = bundle->GetText(name);
            if (!asset) {
                plat::Log("error : no text asset " + name);
                plat::Log("error 1 : " + url);
                ReleaseRequest();
                Fail();
                co_return;
            }
            // Copied because the bundle is unloaded further down, while the text goes on to the
            // cache.
            text = *asset;
        }
        if (item.type == DataLoadingDef::LOADING_TYPE_RESOURCES) {
            // The stored version is only ever raised. The list entry is what makes AppendCarryOver
            // ask for this resource at the next start-up.
            if (GetVersion(name) < item.version) Prefs().SetInt(name, item.version);
            AddToList(DataLoadingDef::LOADING_TYPE_LOCALRES, name, false);
        }
        plat::LogDetail("item.address  " + name);
        ResourcesLoad* cache = Cache();
        switch (item.type) {
            case DataLoadingDef::LOADING_TYPE_SYSTEM_CONFIG:
                plat::Log(logWholeConfigs ? text : ConfigSummary(name, text));
                if (ConfigGame* config = GameConfig(); config && name == config->VideoTableName()) {
                    // The rows govern the videos still to come in this run.
                    config->LoadVideoTable(text);
                    // From the next pass of the loop Issue requests the videos it held back, now
                    // with their sizes known.
                    videoRowsPending_ = false;
                }
                if (cache) cache->SaveConfig(name, std::move(text));
                bundle->Unload();
                break;
            case DataLoadingDef::LOADING_TYPE_RESOURCES:
                // The bundle is handed over still loaded, unlike the text configs, whose bundles
                // are unloaded once the text is out.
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
        // If a listener started another run, bundleRequest belongs to that run, and the reset
        // below would cancel its request.
        if (run != run_) co_return;
        bundleRequest.reset();
    }
    ReleaseRequest();
    Complete();
}

// ---- progress and files ----

float LoadingMgr::GetProgress() {
    // Someone adds up finished items: from now on each one stays current
    // for a frame, so it reads 1 once.
    progressPolled_ = true;
    if (!IsHaveRequest()) return 0;
    // The members hold at most one current request, a video's or a bundle's, and whichever is
    // present is read.
    const float p = requestObj ? requestObj->Progress() : bundleRequest->Progress();
    const std::string& url = requestObj ? requestObj->Url() : bundleRequest->Url();
    if (p < 1) return p;
    // A finished item reads 1 once and then 0 until the next one is current, so polls may give
    // 0.4, 1, 0, 0.2. A caller that adds up the ones counts each item a single time; the
    // remembered address tells the items apart.
    if (requestSameName != url) {
        requestSameName = url;
        return 1;
    }
    return 0;
}

bool LoadingMgr::MP4FileExists(const std::string& path, const std::string& name) {
    if (!plat::Files::Exists(path)) return false;
    // A file of another size than its row declares is never used, also at
    // start-up (when the rows are known).
    if (std::optional<ConfigGameVideo> row = VideoRow(name); row && row->realsize > 0) {
        const int64_t length = plat::Files::Length(path);
        plat::LogDetail("fileInfo.Length" + std::to_string(length) + "_video.realsize" + std::to_string(row->realsize));
        // Without a declared size the file's existence is enough. With one, a file of 990 bytes
        // against 1000 counts as absent, and Issue requests it again.
        return length == row->realsize;
    }
    return true;
}

bool LoadingMgr::CommitMp4File(const std::string& path, plat::HttpRequest& request) {
    // Asked before the commit, which puts a file at this path in either case; the answer only
    // decides the log line.
    const bool existed = plat::Files::Exists(path);
    if (!request.CommitBody(syncWrites_)) {
        plat::Log("Mp4File : " + path + "  save failed");
        return false;
    }
    if (existed) plat::Log("Mp4File : " + path + "  delete done");
    plat::LogDetail("Mp4File : " + path + "  save done");
    return true;
}

bool LoadingMgr::CreateMp4File(const std::string& path, const uint8_t* bytes, int length) {
    const bool existed = plat::Files::Exists(path);
    // A negative length counts as 0 and writes an empty file; converted directly to size_t it
    // would become a huge count.
    if (!plat::Files::WriteAtomic(path, bytes, static_cast<size_t>(std::max(length, 0)))) {
        plat::Log("Mp4File : " + path + "  save failed");
        return false;
    }
    if (existed) plat::Log("Mp4File : " + path + "  delete done");
    plat::LogDetail("Mp4File : " + path + "  save done");
    return true;
}
