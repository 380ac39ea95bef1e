#pragma once

#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The home's live notice: a panel with a live button and a tip that slides
// out of a mask, stays out TIP_TIME seconds and slides back. The tip is out
// at local x 0 and in at the slide distance (half the mask's width plus
// half the tip's).
class SuvexUiIndexLive : public plat::Component {
public:
    static constexpr float MOVE_TIME = 1;
    static constexpr float TIP_TIME = 5;

    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::Button> liveBtn;
    plat::Ref<plat::Image> tipMask;
    plat::Ref<plat::Image> tipImg;
    plat::Ref<plat::Button> tipBtn;
    // A slide runs.
    bool isMoving = false;
    // The tip is out (after its slide in ended).
    bool isShowTip = false;
    // When the tip finished sliding in.
    float startTipTime = 0;

    void Init();
    // Slides the tip back once it has been out TIP_TIME seconds.
    void Run(float time);
    // Shown unless the home plays its first-run video.
    void Show();
    void Hide();
    void UpdateUi() {}
    void ShowTip();
    void HideTip(bool atOnce);
    void TipMoveComplete();
    void LiveBtnClick();
    void TipBtnClick();
    float Distance() const;

private:
    float TipX() const;
    void SetTipX(float x);
    // The running slide; a new slide or a snap stops it first.
    plat::Tween move_;
    float now_ = 0;
};
