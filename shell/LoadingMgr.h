#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/BundleCache.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "platform/core/Task.h"
#include "platform/http/HttpClient.h"
#include "shell/DataLoadingInfo.h"
#include "shell/LoadingRes.h"
#include "shell/LoadingUrl.h"

// Downloads content from the resource server one item at a time in a
// step-wise task: config tables, bundles and mp4 videos, with per-item
// versions and the "RESLIST" / "MP4LIST" carry-over to the next start.
class LoadingMgr : public plat::Component {
public:
    using LoadingComplete = plat::Slot<>;
    using LoadingFail = plat::Slot<>;
    using LoadingProgress = plat::Slot<float, float>;

    static constexpr const char* CONFIG_FOLDER = "AndroidConfigGG2p5";
    static constexpr const char* RES_FOLDER = "AndroidResGG2p4";
    static constexpr const char* VIDEO_FOLDER = "VideoCS";

    LoadingComplete loadingComplete;
    LoadingFail loadingFail;
    LoadingProgress loadingProgress;
    std::unique_ptr<LoadingRes> loadingRes;
    plat::Ref<LoadingUrl> loadingUrl;
    // The queue of the current run: DataLoading's own list for the start-up
    // download, a queue of this manager's for the on-demand runs.
    std::vector<DataLoadingInfo>* loadingInfoList = &ownQueue_;
    float currentProgress = 0;
    float totalProgress = 0;
    std::map<std::string, DataLoadingInfo> resDic;
    std::string requestSameName;
    // The request in flight: a plain GET (videos) or a cached bundle fetch.
    std::unique_ptr<plat::HttpRequest> requestObj;
    std::unique_ptr<plat::BundleRequest> bundleRequest;
    bool isInitLoad = false;

    LoadingMgr() = default;
    ~LoadingMgr() override;
    void Init();
    void Run(float time) { (void)time; }
    void OnDestroy() override;

    // The start-up download over DataLoading's list.
    void StartLoading();
    // On-demand: what is missing of the given names (each list may be null).
    void StartLoading(const LoadingRes::List* videoList, const LoadingRes::List* audioList,
                      const LoadingRes::List* pictureList);
    void StartLoadingResidueRes();
    void CheckVideo(const std::string& item, const std::string* url);
    void CheckRes(const std::string& item, bool hasRes);
    void CheckVideoList();
    void CheckResList();

    void Loading();
    float GetProgress();
    bool IsHaveRequest() const { return requestObj != nullptr || bundleRequest != nullptr; }
    bool IsHaveWWW() const { return IsHaveRequest(); }

    bool MP4FileExists(const std::string& path, const std::string& name);
    // Written to a temporary file and renamed over `path`; false when the
    // file could not be written (the old file, if any, stays).
    bool CreateMp4File(const std::string& path, const uint8_t* bytes, int length);

    void Complete();
    void Fail();
    void Progress();

    // The version stored for the name (0 when absent).
    static int GetVersion(const std::string& name);
    // Adds the name to a comma-separated list preference and flushes.
    static void AddToList(const char* key, const std::string& name);
    // "a" + "/" + "b", with no second "/" when a already ends with one.
    static std::string JoinPath(std::string_view a, std::string_view b);
    // Keys the client keeps for its own settings and accounts.
    static bool IsReservedKey(std::string_view name);
    // A name from the server may become a file name, a URL segment and a
    // preference key: it must pass the platform's name check and must not be
    // one of the client's own keys.
    static bool IsAcceptableName(std::string_view name);

    plat::HttpClient& http() { return *http_; }
    plat::BundleCache& bundleCache() { return *bundleCache_; }

private:
    plat::Task LoadingTask(unsigned run);
    void ReleaseRequest();
    void AppendCarryOver(const char* key, int type);
    void Queue(int type, const std::string& name, int version);

    std::unique_ptr<plat::HttpClient> http_;
    std::unique_ptr<plat::BundleCache> bundleCache_;
    std::vector<DataLoadingInfo> ownQueue_;
    unsigned run_ = 0;
};
