/*
 * Slides a notice tip in and out and opens the live page's tip on a click. ShowTip and HideTip
 * start a slide, and TipMoveComplete ends it and settles the state. Run must be called regularly
 * with the current time, since it stores the clock that TipMoveComplete reads and sends the tip
 * back when its time is up.
 */
#include "suvex/ui/info/SuvexUiIndexLive.h"

#include "platform/ui/RectTransform.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLive.h"

void SuvexUiIndexLive::Init() {
    nameText->SetText(SuvexUiLinks::General(14));
    tipText->SetText(LanguageSuvex().Index(2));
    liveBtn->onClick.Set(SelfRef(), [this] { LiveBtnClick(); });
    tipBtn->onClick.Set(SelfRef(), [this] { TipBtnClick(); });
    SetTipX(TipX() + Distance());
    isMoving = false;
    isShowTip = false;
    startTipTime = 0;
    Hide();
}

void SuvexUiIndexLive::Run(float time) {
    now_ = time;
    // A tip whose slide in ended at 12 goes back at the first call with time 17 or later. The
    // isMoving test keeps the slide back from being started again on the next call.
    if (isShowTip && !isMoving && time - startTipTime >= TIP_TIME) HideTip(false);
}

void SuvexUiIndexLive::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    // During the first-run video the panel is left as it is, not hidden.
    if (ui && ui->IndexIsPlayFirstVideo()) return;
    object()->SetActive(true);
}

void SuvexUiIndexLive::Hide() { object()->SetActive(false); }

float SuvexUiIndexLive::Distance() const {
    float d = 0;
    // A mask 300 wide and a tip 200 wide give 150 + 100 = 250, the offset at which centred
    // pictures no longer overlap.
    if (tipMask) d += plat::RectTransform::Of(tipMask->object())->width() * 0.5f;
    if (tipImg) d += plat::RectTransform::Of(tipImg->object())->width() * 0.5f;
    return d;
}

float SuvexUiIndexLive::TipX() const { return tipImg ? plat::RectTransform::Of(tipImg->object())->localX() : 0; }

void SuvexUiIndexLive::SetTipX(float x) {
    if (!tipImg) return;
    plat::RectTransform* rect = plat::RectTransform::Of(tipImg->object());
    plat::Vec3 p = rect->localPosition();
    rect->SetLocalPosition(x, p.y, p.z);
}

void SuvexUiIndexLive::ShowTip() {
    move_.Kill();
    SetTipX(TipX() + Distance());
    isMoving = true;
    // While a slide runs, isShowTip holds the state being left, and TipMoveComplete flips it:
    // false here ends as true, and true in HideTip ends as false.
    isShowTip = false;
    // Without a tip picture there is nothing to animate, so the slide counts as finished and the
    // timer still starts.
    if (!tipImg) {
        TipMoveComplete();
        return;
    }
    move_ = plat::Tween::MoveLocalX(plat::RectTransform::Of(tipImg->object()), 0, MOVE_TIME).OnEnd(SelfRef(), [this] {
        TipMoveComplete();
    });
}

void SuvexUiIndexLive::HideTip(bool atOnce) {
    move_.Kill();
    isMoving = true;
    isShowTip = true;
    if (atOnce || !tipImg) {
        SetTipX(Distance());
        TipMoveComplete();
        return;
    }
    move_ = plat::Tween::MoveLocalX(plat::RectTransform::Of(tipImg->object()), Distance(), MOVE_TIME)
                .OnEnd(SelfRef(), [this] { TipMoveComplete(); });
}

void SuvexUiIndexLive::TipMoveComplete() {
    isMoving = false;
    if (isShowTip) {
        isShowTip = false;
    } else {
        isShowTip = true;
        // The time comes from the last Run, as the end of a slide brings none of its own.
        startTipTime = now_;
    }
}

void SuvexUiIndexLive::LiveBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui(); ui && ui->live) ui->live->OpenTip();
}

void SuvexUiIndexLive::TipBtnClick() { LiveBtnClick(); }
