#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"

class MyRawImgVideoPlayer;

// Plays one gallery video once over the gallery: fetches it through the
// download overlay when needed, then places a copy of the shared video
// player and a back button under `parent`. The music stops while it plays
// and comes back at its end or on back.
class OrviUiGalleryVideoPlay : public plat::Component {
public:
    static constexpr const char* LOAD_FAIL_TEXT = "下载视屏失败";

    // The back-button templates of gallery and phone (DH) videos.
    plat::TemplatePtr backBtnObj;
    plat::TemplatePtr phoneBackBtnObj;
    plat::Ref<plat::Object> parent;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    std::string videoName;
    bool isPhoneVideo = false;

    void Init(plat::Object* parentObj);
    void Clear();
    void PlayVideo(const std::string& name, bool isPhone);
    void LoadingResComplete();
    void LoadingResFail();
    void VideoPlay();
    void VideoPlayEnd(int64_t frame);
    void BackBtnClick();
    bool IsPlaying() const { return videoPlayer.get() != nullptr; }

private:
    void DropCallbacks();
    // The music back on, then Clear; how: "ended" or "left".
    void End(const char* how);
};
