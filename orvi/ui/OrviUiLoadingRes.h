#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

class LoadingMgr;
class OrviUiLoadingResNormal;

// The download overlay of the Orvi screens: finds out which of the videos,
// sounds and pictures a screen needs are missing, asks before a download off
// Wi-Fi, shows the progress across the files and calls the screen back.
// Callbacks of a run that was closed (or replaced) are never called.
class OrviUiLoadingRes : public plat::Component {
public:
    using LoadingCompleteFun = plat::Slot<>;
    using LoadingFailFun = plat::Slot<>;
    using LoadingStartFun = plat::Slot<>;
    using List = std::vector<std::string>;

    static constexpr const char* ASK_PREFIX = "需要下载";
    static constexpr const char* ASK_SUFFIX = "MB资源，是否下载？";

    plat::Ref<OrviUiLoadingResNormal> normal;
    LoadingCompleteFun loadingCompleteFun;
    LoadingFailFun loadingFailFun;
    LoadingStartFun loadingStartFun;
    List videoList;
    List audioList;
    List pictureList;
    bool isTip = true;
    float totalLoad = 0;
    float loadingProgress = 0;
    float loadingCount = 0;

    void Init();
    void Open();
    void UpdateUi() {}
    // Drops the lists and the progress; the callbacks stay set.
    void Clear();
    // Clear, then the progress view and the overlay are hidden; a download
    // under way no longer reaches the callbacks.
    void Close();
    // The screens' entry: progress view at 0 %, then StartLoadingRes.
    void LoadingRes(const List& videoList, const List& audioList, const List& pictureList, bool isTip);
    void StartLoadingRes(const List& videoList, const List& audioList, const List& pictureList);
    // Runs the download of the stored lists.
    void LoadingRes();
    void LoadingResComplete();
    void LoadingResFail();
    void Run(float time);

    // The size question ("需要下载" + size + "MB资源，是否下载？").
    static std::string AskText(float sizeMB);

private:
    // Closes the overlay and runs the screen's fail callback.
    void Refuse();
    static LoadingMgr* Mgr();
    // Bumped by every start and close: a callback of an older run is stale.
    unsigned run_ = 0;
    bool running_ = false;
};
