/*
 * Offers the replies to a waiting chat step and sends the picked one. CreateSelectList stacks a
 * button per choice, Select stores a reply's text and ids, and SendBtnClick passes those ids to
 * the WeiXin story engine. The ids are the shared state: Clear zeroes them, and a zero girl, event
 * or story means that nothing can be sent.
 */
#include "orvi/ui/message/OrviUiMessageChatPageMsgBar.h"

#include <string>

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviStroyMessage.h"
#include "orvi/core/OrviStroyMessageWeiXin.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectListBtn.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

void OrviUiMessageChatPageMsgBar::Init() {
    sendBtn->onClick.Set(SelfRef(), [this] { SendBtnClick(); });
    messageTextBtn->onClick.Set(SelfRef(), [this] { MessageTextBtnClick(); });
    Clear();
}

void OrviUiMessageChatPageMsgBar::Clear() {
    messageText->SetText("");
    for (auto& btn : selectBtnList)
        if (btn) btn->object()->Destroy();
    selectBtnList.clear();
    girlID = eventID = stroyID = stepID = nextID = 0;
}

void OrviUiMessageChatPageMsgBar::CreateSelectList(const ConfigDefOrvi::OrviStory* step, int girl, int event,
                                                   int stroy) {
    Clear();
    // Clear has already run, so a null step or one without choices leaves the bar empty, not with
    // the previous step's buttons.
    if (!step || step->textselect.empty() || !selectBtnObj) return;
    const float barHeight = bgImg ? plat::RectTransform::Of(bgImg->object())->height() : 0;
    const float btnHeight = selectBtnObj->root().size.y;
    // With a bar 80 high and buttons 60 high, the first button sits at 40 + 10 + 60 = 110 and the
    // second at 180.
    float y = barHeight * 0.5f + 10 + btnHeight;
    for (const auto& choose : step->textselect) {
        std::string error;
        plat::Object* obj = selectBtnObj->Instantiate(object(), {0, y, 0}, OrviUiLinks::Assets(), &error);
        auto* btn = obj ? obj->GetComponent<OrviUiStroyPlotSelectListBtn>() : nullptr;
        if (!btn) {
            if (obj) obj->Destroy();
            plat::Log("OrviUiMessageChatPageMsgBar: no choice button: " + error);
            return;
        }
        obj->SetName("selectBtn_" + std::to_string(selectBtnList.size()));
        btn->Init();
        // The next id comes from the step, so it is the same for the whole column.
        btn->SetWeiXinData(&choose, step->nextid, girl, event, stroy);
        selectBtnList.push_back(plat::RefOf(btn));
        y += btnHeight + 10;
    }
}

void OrviUiMessageChatPageMsgBar::Select(const std::string& text, int girl, int event, int stroy, int step, int next) {
    messageText->SetText(text);
    girlID = girl;
    eventID = event;
    stroyID = stroy;
    stepID = step;
    nextID = next;
    // Hidden, not destroyed: MessageTextBtnClick shows them again, so the pick can be changed
    // before sending.
    for (auto& btn : selectBtnList)
        if (btn) btn->object()->SetActive(false);
}

void OrviUiMessageChatPageMsgBar::MessageTextBtnClick() {
    for (auto& btn : selectBtnList)
        if (btn) btn->object()->SetActive(true);
}

void OrviUiMessageChatPageMsgBar::SendBtnClick() {
    if (girlID == 0 || eventID == 0 || stroyID == 0) return;
    // Copied before Clear zeroes the fields.
    const int girl = girlID, event = eventID, stroy = stroyID, step = stepID, next = nextID;
    // Cleared first: the engine may show the next step (and new choices) at once.
    Clear();
    Orvi* orvi = Orvi::Current();
    if (orvi && orvi->stroyMsg && orvi->stroyMsg->weiXin)
        orvi->stroyMsg->weiXin->Select(girl, event, stroy, step, next);
}
