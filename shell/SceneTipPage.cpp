#include "shell/SceneTipPage.h"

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

void SceneTipPage::Init() {
    tipText->SetText("");
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
}

void SceneTipPage::OkBtnClick() {
    PlayBtnSound();
    if (SceneTip* tip = LauncherTip()) tip->OkBtnClick();
}

void SceneTipPage::SetData(const std::string& text) { tipText->SetText(text); }
