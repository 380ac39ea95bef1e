#include "login/SceneStroyListDescPage.h"

#include "login/LoginFront.h"

void SceneStroyListDescPage::Init() {
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    Close();
}

void SceneStroyListDescPage::Open() {
    if (object()) object()->SetActive(true);
}

void SceneStroyListDescPage::Close() {
    if (object()) object()->SetActive(false);
}

void SceneStroyListDescPage::BackBtnClick() {
    LoginFront::PlayBtnSound();
    Close();
}
