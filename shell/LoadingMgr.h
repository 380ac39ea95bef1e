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
    // A downloaded config table is logged as one line (name and rows);
    // whole when set (the app's flag).
    static inline bool logWholeConfigs = false;

    // Limits of every transfer: a body above the ceiling of its kind (or the
    // size its content declares) is refused, and a transfer that does not
    // connect, or gets no data, for that long fails.
    struct Limits {
        uint64_t configBytes = 32ull << 20;   // config tables and dialogue configs
        uint64_t bundleBytes = 512ull << 20;  // every other bundle
        uint64_t videoBytes = 2ull << 30;     // videos without a declared size
        uint64_t imageBytes = 16ull << 20;    // remote images
        long connectTimeoutMs = plat::HttpClient::kDefaultConnectTimeoutMs;
        long stallTimeoutMs = plat::HttpClient::kDefaultStallTimeoutMs;
    };
    void SetLimits(const Limits& limits);
    const Limits& limits() const { return limits_; }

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
    // Puts a finished streamed body in place at `path`, with the same log lines.
    bool CommitMp4File(const std::string& path, plat::HttpRequest& request);

    void Complete();
    void Fail();
    void Progress();

    // The version stored for the name (0 when absent).
    static int GetVersion(const std::string& name);
    // Adds the name to a comma-separated list preference and flushes.
    static void AddToList(const char* key, const std::string& name, bool flush = true);
    // Takes the name out of a comma-separated list preference and flushes.
    static void RemoveFromList(const char* key, const std::string& name);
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
    void Pump();
    void AppendCarryOver(const char* key, int type);
    void Queue(int type, const std::string& name, int version);
    // A carried-over item the server answers 404 (or 410) for: true when it
    // was dropped from its list and the run goes on.
    bool DropIfGone(const DataLoadingInfo& item, long status);
    void ApplyLimits();

    std::unique_ptr<plat::HttpClient> http_;
    std::unique_ptr<plat::BundleCache> bundleCache_;
    std::vector<DataLoadingInfo> ownQueue_;
    // Items of this run queued from "RESLIST" / "MP4LIST" only.
    std::map<std::string, int> carried_;
    Limits limits_;
    bool syncWrites_ = false;
    bool progressPolled_ = false;
    // Transfers on the wire at once (the client's per-host limit), and items
    // requested ahead of the one being stored: the worker goes on through
    // those while the main thread draws its frames. Results are still stored
    // one by one in queue order; a failure cancels everything after it.
    static constexpr long kInFlight = 6;
    static constexpr size_t kAhead = 64;
    struct Folders {
        std::string config, res, video;
    };
    // Requests issued ahead of the item being stored, by queue index.
    struct Ahead {
        bool issued = false;
        bool acceptable = true;
        std::unique_ptr<plat::HttpRequest> http;
        std::unique_ptr<plat::BundleRequest> bundle;
    };
    std::vector<Ahead> ahead_;
    void Issue(const std::vector<DataLoadingInfo>& items, size_t index, const Folders& folders);
    // Puts the video table of the queue (if any) before its first video, and
    // reads the rows already stored when the selected store has none yet.
    void PrepareVideoRows(std::vector<DataLoadingInfo>& items);
    // True while the queue's video table is not stored: no video is asked
    // for before its row says how long it is.
    bool videoRowsPending_ = false;
    unsigned run_ = 0;
    long long runFrame_ = -1;  // the frame the current run started in
};
