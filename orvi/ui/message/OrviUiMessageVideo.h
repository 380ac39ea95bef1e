#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"

class MyRawImgVideoPlayer;

// The full-screen panel that plays a call's video after fetching it; a call
// seen before gets a back button, a new one is reported watched at its end.
// When there is nothing to play (a failed fetch, no local file) the panel
// keeps only its back button.
class OrviUiMessageVideo : public plat::Component {
public:
    static constexpr const char* LOAD_FAIL_TEXT = "下载视屏失败";

    plat::TemplatePtr backBtnObj;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    std::string videoName;
    int girlID = 0;
    int eventID = 0;
    int stroyID = 0;
    int phoneState = 1;

    void Init() { EndPlayVideo(); }
    void EndPlayVideo();
    void Clear();
    void PlayVideo(const std::string& name, int girlID, int eventID, int stroyID, int state);
    void LoadingResComplete();
    void LoadingResFail();
    void VideoPlay();
    void VideoPlayEnd(int64_t frame);
    void BackBtnClick() { EndPlayVideo(); }
    void UpdateUi() {}

private:
    void DropCallbacks();
    // Steps 1 to 4 of a playback; false when nothing could be started.
    bool StartPlayer();
    void ShowBackBtn();
};
