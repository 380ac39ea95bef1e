/*
 * Shows one answer and, on a click, runs its script and passes its id and the fallback id to the
 * phone. Init comes before SetData, since it empties the text.
 */
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"

#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"

void SuvexUiPhoneSelectBtn::Init() {
    contentText->SetText("");
    btn->onClick.Set(plat::RefOf(this), [this] { BtnClick(); });
}

void SuvexUiPhoneSelectBtn::SetData(const ConfigDefSuvex::SuvexStoryChooseAnswer& answer, int _nextID) {
    hasDialogueData = true;
    dialogueData = answer;
    nextID = _nextID;
    contentText->SetText(answer.text);
}

float SuvexUiPhoneSelectBtn::GetHeight() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->height() : 0;
}

void SuvexUiPhoneSelectBtn::BtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (!hasDialogueData) return;
    // Copies: moving on destroys this button.
    const int answerID = dialogueData.id;
    const int next = nextID;
    const plat::Ref<SuvexUiPhoneChat> view = chat;
    // Runs before moving on, so its effects are in place when the conditions of the next answers
    // are checked.
    SuvexUiPhoneChat::RunResult(dialogueData);
    if (!view) return;
    // Only hides the buttons; they are destroyed by the next BtnList or by Clear.
    view->HideBtnList();
    if (SuvexUiPhone* phone = view->phone.get()) phone->NextStroy(answerID, next);
}
