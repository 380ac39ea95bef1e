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
    if (myInfo) {
        myInfo->Init();
        using Kind = OrviUiMyInfo::MyInfoItemType;
        myInfo->SetData(Kind::NULL_, Kind::NULL_, Kind::NULL_);
    }
    if (backBtn) backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    if (btnBar) btnBar->Init();
    if (girlList) girlList->Init();
    if (chatPage) chatPage->Init();
    if (phonePage) phonePage->Init();
    if (audio) audio->Init();
    if (video) video->EndPlayVideo();
    Close();
}

void OrviUiMessage::OpenWeiXin() {
    Clear();
    if (btnBar) btnBar->WeiXinBtnClick();
    object()->SetActive(true);
}

void OrviUiMessage::OpenPhone() {
    Clear();
    if (btnBar) btnBar->PhoneBtnClick();
    object()->SetActive(true);
}

void OrviUiMessage::Close() {
    Clear();
    if (chatPage) chatPage->Close();
    if (phonePage) phonePage->Close();
    if (video) video->EndPlayVideo();
    object()->SetActive(false);
}

void OrviUiMessage::Clear() {
    if (btnBar) btnBar->Clear();
    if (girlList) girlList->Clear();
    if (chatPage) chatPage->Clear();
    if (phonePage) phonePage->Clear();
    if (video) video->Clear();
    if (audio) audio->Clear();
}

void OrviUiMessage::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui) return;
    ui->OpenUi(OrviUi::UI_PAGE::INDEX);
    ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
}

void OrviUiMessage::UpdateUi() {
    if (myInfo) myInfo->UpdateUi();
}
