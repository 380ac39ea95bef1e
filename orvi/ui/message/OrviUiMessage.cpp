/*
 * Coordinates the parts of the message screen: Init starts them, Clear empties them, and opening
 * goes through the tab bar, whose click handler brings in the contact list. The tab bar and the
 * chat bubbles find their way back here through Current, so they depend on the root UI holding
 * this screen.
 */
#include "orvi/ui/message/OrviUiMessage.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/message/OrviUiMessageAudio.h"
#include "orvi/ui/message/OrviUiMessageBtnBar.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "orvi/ui/message/OrviUiMessagePhonePage.h"
#include "orvi/ui/message/OrviUiMessageVideo.h"

OrviUiMessage* OrviUiMessage::Current() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->message.get() : nullptr;
}

void OrviUiMessage::Init() {
    myInfo->Init();
    using Kind = OrviUiMyInfo::MyInfoItemType;
    myInfo->SetData(Kind::NULL_, Kind::NULL_, Kind::NULL_);
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    btnBar->Init();
    girlList->Init();
    chatPage->Init();
    phonePage->Init();
    audio->Init();
    if (video) video->EndPlayVideo();
    // Close reaches into the parts, so it comes after their Init; it leaves the screen empty and
    // hidden.
    Close();
}

void OrviUiMessage::OpenWeiXin() {
    // Clear resets the tab bar's selection first. Without that, reopening on the tab used last
    // would return early in the click handler and select nothing.
    Clear();
    btnBar->WeiXinBtnClick();
    object()->SetActive(true);
}

void OrviUiMessage::OpenPhone() {
    Clear();
    btnBar->PhoneBtnClick();
    object()->SetActive(true);
}

void OrviUiMessage::Close() {
    Clear();
    chatPage->Close();
    phonePage->Close();
    if (video) video->EndPlayVideo();
    object()->SetActive(false);
}

void OrviUiMessage::Clear() {
    btnBar->Clear();
    girlList->Clear();
    chatPage->Clear();
    phonePage->Clear();
    if (video) video->Clear();
    audio->Clear();
}

void OrviUiMessage::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    // With no root UI there is no page to go back to, so the screen stays open.
    if (!ui) return;
    ui->OpenUi(OrviUi::UI_PAGE::INDEX);
    ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
}

void OrviUiMessage::UpdateUi() { myInfo->UpdateUi(); }
