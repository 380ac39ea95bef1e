/*
 * Handles one choice button that serves either a story or a chat. Init hooks up the pointer events
 * and leaves the button without a type; SetStroyData or SetWeiXinData then copies the choice in
 * and sets the type that decides where a press goes. A press first runs the choice's script
 * through RunResult, then passes the choice's id and the next id to the story or to the chat
 * page's message bar.
 */
#include "orvi/ui/story/OrviUiStroyPlotSelectListBtn.h"

#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageChatPageMsgBar.h"

#include "hux/Hux_StringCode.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataPlotCopy.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"

void OrviUiStroyPlotSelectListBtn::Init() {
    // The sprite and the text colour found here become the released look that OnPointerUp
    // restores, so Init has to run while the button is not pressed.
    if (btnImg) upSprite = btnImg->sprite();
    btn->onClick.Set(plat::RefOf(this), [this] { BtnClick(); });
    btn->onPointerDown.Set(plat::RefOf(this), [this] { OnPointerDown(); });
    btn->onPointerUp.Set(plat::RefOf(this), [this] { OnPointerUp(); });
    contentText->SetText("");
    contentTextNormalColor = contentText->color();
    nextID = 0;
    btnType = BtnType::NULL_;
}

void OrviUiStroyPlotSelectListBtn::SetStroyData(const ConfigDefOrvi::OrviStoryChoose* choose, int _nextID) {
    if (!choose) return;
    // A copy, so a later press does not depend on the step or chat row the choice came from.
    chooseData = *choose;
    nextID = _nextID;
    btnType = BtnType::STROY;
    contentText->SetText(choose->text);
}

void OrviUiStroyPlotSelectListBtn::SetWeiXinData(const ConfigDefOrvi::OrviStoryChoose* choose, int _nextID, int _girlID,
                                                 int _eventID, int _stroyID) {
    if (!choose) return;
    chooseData = *choose;
    nextID = _nextID;
    girlID = _girlID;
    eventID = _eventID;
    stroyID = _stroyID;
    btnType = BtnType::WEIXIN;
    contentText->SetText(choose->text);
}

void OrviUiStroyPlotSelectListBtn::OnPointerDown() {
    if (btnImg && downSprite) btnImg->SetSprite(downSprite);
    contentText->SetColor(contentTextDownColor);
}

void OrviUiStroyPlotSelectListBtn::OnPointerUp() {
    if (btnImg && upSprite) btnImg->SetSprite(upSprite);
    contentText->SetColor(contentTextNormalColor);
}

float OrviUiStroyPlotSelectListBtn::GetWidth() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->width() : 0;
}

float OrviUiStroyPlotSelectListBtn::GetHeight() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->height() : 0;
}

bool OrviUiStroyPlotSelectListBtn::RunResult(const std::string& script) {
    // With no script or no interpreter nothing runs, and that counts as success.
    if (script.empty() || !Kelvaro::stringCode) return true;
    OrviData* data = OrviUiLinks::Data();
    OrviDataPlotCopy* copy = data && data->plotCopy ? data->plotCopy.get() : nullptr;
    // A script may fail after its first statements ran: keep the values it
    // started from and put them back when the interpreter reports a fault.
    OrviDataPlotCopy before;
    if (copy) before = *copy;
    Hux_StringCode& code = *Kelvaro::stringCode;
    // The earlier handler is kept by value: the wrapper still passes each message on to it, and it
    // is put back after the run. The wrapper refers to the local flag, so it must not stay
    // installed once this method returns.
    auto sink = code.error.errorOutput;
    bool faulty = false;
    code.error.errorOutput = [&faulty, sink](const std::string& text) {
        faulty = true;
        sink(text);
    };
    const auto result = code.Analysis(script);
    code.error.errorOutput = sink;
    // A fault can show as a reported message or as an error result; either one is enough to undo
    // the script.
    if (result.type == Hux_StringCodeDef::ERROR) faulty = true;
    if (faulty) {
        plat::Log("stroy choice script refused : " + script);
        if (copy) *copy = before;
    }
    return !faulty;
}

void OrviUiStroyPlotSelectListBtn::BtnClick() {
    OrviUiLinks::PlayBtnSound();
    // A button that has not been given a choice plays the sound and does nothing else.
    if (btnType == BtnType::NULL_) return;
    // Runs before the choice is passed on, so the scratch values already carry its effect by then.
    // The return value is not used: after a refused script the values are as before and the choice
    // still goes through.
    RunResult(chooseData.result);
    if (btnType == BtnType::WEIXIN) {
        OrviUiMessage* message = OrviUiMessage::Current();
        OrviUiMessageChatPage* page = message ? message->chatPage.get() : nullptr;
        if (page && page->msgBar)
            page->msgBar->Select(chooseData.text, girlID, eventID, stroyID, chooseData.id, nextID);
        return;
    }
    if (OrviUiStroy* target = stroy.get()) target->NextStroy(chooseData.id, nextID, this);
}
