/*
 * Switches the message screen between chat and phone: a click closes the other tab's page, records
 * the choice, repaints the tabs and has the contact list select for the new tab. A click on the
 * tab already selected does nothing, so Clear must reset selectType before that tab can be opened
 * afresh.
 */
#include "orvi/ui/message/OrviUiMessageBtnBar.h"

#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "orvi/ui/message/OrviUiMessagePhonePage.h"

void OrviUiMessageBtnBar::Init() {
    weiXinBtn->onClick.Set(SelfRef(), [this] { WeiXinBtnClick(); });
    phoneBtn->onClick.Set(SelfRef(), [this] { PhoneBtnClick(); });
    // Calls belong to the Orvi story only.
    phoneBtn->object()->SetActive(!OrviUiLinks::IsSuvexGame());
    selectType = SelectType::NULL_;
    UpdateUi();
}

// NULL_ matches neither branch, so after Clear the tabs keep their last sprites until the next
// choice.
void OrviUiMessageBtnBar::UpdateUi() {
    if (selectType == SelectType::WEIXIN) {
        weiXinBtnImg->SetSprite(weiXinSelectSprite);
        phoneBtnImg->SetSprite(phoneNormalSprite);
    } else if (selectType == SelectType::PHONE) {
        weiXinBtnImg->SetSprite(weiXinNormalSprite);
        phoneBtnImg->SetSprite(phoneSelectSprite);
    }
}

void OrviUiMessageBtnBar::WeiXinBtnClick() {
    if (selectType == SelectType::WEIXIN) return;
    OrviUiMessage* message = OrviUiMessage::Current();
    // Without a current screen the tab still changes its look, but no page or list follows.
    if (message && message->phonePage) message->phonePage->Close();
    // Set before the contact list is called, so code run from there already sees the new tab.
    selectType = SelectType::WEIXIN;
    UpdateUi();
    if (message && message->girlList) message->girlList->SelectWeiXin();
}

void OrviUiMessageBtnBar::PhoneBtnClick() {
    if (selectType == SelectType::PHONE) return;
    OrviUiMessage* message = OrviUiMessage::Current();
    if (message && message->chatPage) message->chatPage->Close();
    selectType = SelectType::PHONE;
    UpdateUi();
    if (message && message->girlList) message->girlList->SelectPhone();
}

void OrviUiMessageBtnBar::Clear() {
    selectType = SelectType::NULL_;
    UpdateUi();
}
