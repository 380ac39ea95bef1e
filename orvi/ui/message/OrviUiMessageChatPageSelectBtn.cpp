/*
 * Carries one reply choice, with the ids of its chat, from the story data to the reply bar.
 * SetWeiXinData must come before a click can mean anything, because BtnClick works from the stored
 * values alone. The bar is found through the current message screen, and the reply then waits
 * there for the send button.
 */
#include "orvi/ui/message/OrviUiMessageChatPageSelectBtn.h"

#include "hux/Hux_StringCode.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageChatPageMsgBar.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"

void OrviUiMessageChatPageSelectBtn::Init() {
    if (btn) btn->onClick.Set(SelfRef(), [this] { BtnClick(); });
    if (contentText) contentText->SetText("");
    nextID = 0;
}

void OrviUiMessageChatPageSelectBtn::SetWeiXinData(const ConfigDefOrvi::OrviStoryChoose& choose, int next, int girl,
                                                   int event, int stroy) {
    // Kept as a copy, so a later click does not depend on the caller's step data.
    chooseData = choose;
    nextID = next;
    girlID = girl;
    eventID = event;
    stroyID = stroy;
    if (contentText) contentText->SetText(choose.text);
}

void OrviUiMessageChatPageSelectBtn::BtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The choice's effect on the story values; its result is not used.
    if (!chooseData.result.empty() && Kelvaro::stringCode) Kelvaro::stringCode->Analysis(chooseData.result);
    OrviUiMessage* message = OrviUiMessage::Current();
    OrviUiMessageChatPage* page = message ? message->chatPage.get() : nullptr;
    // The choice's own id fills the bar's stepID, so that is what gets sent as the step.
    if (page && page->msgBar) page->msgBar->Select(chooseData.text, girlID, eventID, stroyID, chooseData.id, nextID);
}

float OrviUiMessageChatPageSelectBtn::GetWidth() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->width() : 0;
}

float OrviUiMessageChatPageSelectBtn::GetHeight() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->height() : 0;
}
