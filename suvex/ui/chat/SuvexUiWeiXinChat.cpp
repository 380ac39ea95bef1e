/*
 * Splits answering into two steps: taking an answer stores it with its next id and shows its text
 * in the screen's bar, and sending it later runs its script and moves the story on. The templates
 * for bubbles and answer buttons come from the game resources.
 */
#include "suvex/ui/chat/SuvexUiWeiXinChat.h"

#include "platform/template/AssetResolver.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiWeiXin.h"

namespace {

// The resources' field wins; the name is looked up only when that field is null, and without a
// resolver the result is null too.
plat::TemplatePtr Or(const plat::TemplatePtr& field, std::string_view name) {
    if (field) return field;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(name) : nullptr;
}

}  // namespace

plat::TemplatePtr SuvexUiWeiXinChat::MyTemplate() const {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->weiXinMyChat : nullptr, MY_CHAT);
}

plat::TemplatePtr SuvexUiWeiXinChat::GirlTemplate() const {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->weiXinGirlChat : nullptr, GIRL_CHAT);
}

plat::TemplatePtr SuvexUiWeiXinChat::AnswerTemplate() const {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->weiXinSelectBtn : nullptr, SELECT_BTN);
}

SuvexUiWeiXin* SuvexUiWeiXinChat::WeiXin() const { return dynamic_cast<SuvexUiWeiXin*>(phone.get()); }

void SuvexUiWeiXinChat::SelectBtnClick(const Answer& answer, int next) {
    // A copy: hiding the list may destroy the button that holds it.
    const Answer taken = answer;
    // A later pick overwrites one not yet sent, so only the last answer taken is applied.
    dialogueData = taken;
    nextID = next;
    HideBtnList();
    if (SuvexUiWeiXin* screen = WeiXin()) {
        screen->isCanSendMsg = true;
        if (screen->sendText) screen->sendText->SetText(taken.text);
    }
}

bool SuvexUiWeiXinChat::IsCanOpenBtnList() const { return stroyData && !stroyData->textselect.empty(); }

void SuvexUiWeiXinChat::SendSelect() {
    if (!dialogueData) return;
    // Taken out first: the answer applies once, and moving on may end the chat.
    const Answer answer = *dialogueData;
    const int next = nextID;
    dialogueData.reset();
    RunResult(answer);
    if (SuvexUiPhone* screen = phone.get()) screen->NextStroy(answer.id, next);
}
