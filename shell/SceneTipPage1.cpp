#include "shell/SceneTipPage1.h"

#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"
#include "shell/SceneTip.h"
#include "shell/SoundMgr.h"

namespace {

void PlayBtnSound() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBtnSound();
}

SceneTip* LauncherTip() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->tip.get() : nullptr; }

}  // namespace

void SceneTipPage1::Init() {
    tipText->SetText("");
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
    cancelBtn->onClick.Set(SelfRef(), [this] { CancelBtnClick(); });
}

void SceneTipPage1::OkBtnClick() {
    PlayBtnSound();
    if (SceneTip* tip = LauncherTip()) tip->OkBtnClick();
}

void SceneTipPage1::CancelBtnClick() {
    PlayBtnSound();
    if (SceneTip* tip = LauncherTip()) tip->CancelBtnClick();
}

void SceneTipPage1::SetData(const std::string& text) { tipText->SetText(text); }
