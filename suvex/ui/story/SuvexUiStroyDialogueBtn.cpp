/*
 * A choice button is filled by SetData and does its work in BtnClick: the answer's script runs
 * first, then the view finishes its fade-in, then the story gets the answer's id and the next id.
 * Until SetData has stored an answer, hasDialogueData is false and a press does nothing, not even
 * the click sound.
 */
#include "suvex/ui/story/SuvexUiStroyDialogueBtn.h"

#include "hux/Hux_StringCode.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"

void SuvexUiStroyDialogueBtn::Init() {
    contentText->SetText("");
    btn->onClick.Set(plat::RefOf(this), [this] { BtnClick(); });
}

void SuvexUiStroyDialogueBtn::SetData(const ConfigDefSuvex::SuvexStoryChooseAnswer* choice, int _nextID) {
    if (!choice) return;
    hasDialogueData = true;
    dialogueData = *choice;
    nextID = _nextID;
    contentText->SetText(choice->text);
}

float SuvexUiStroyDialogueBtn::GetHeight() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->height() : 0;
}

void SuvexUiStroyDialogueBtn::BtnClick() {
    if (!hasDialogueData) return;
    SuvexUiLinks::PlayBtnSound();
    // Copies: moving on destroys this button.
    const int choiceID = dialogueData.id;
    const int next = nextID;
    const plat::Ref<SuvexUiStroyDialogue> view = dialogue;
    // A script that is refused is only logged; the story moves on either way.
    if (!dialogueData.result.empty() && Kelvaro::stringCode) {
        if (Kelvaro::stringCode->Analysis(dialogueData.result).type == Hux_StringCodeDef::ERROR)
            plat::Log("stroy choice script refused : " + dialogueData.result);
    }
    if (!view) return;
    view->FadeInImmediately();
    if (SuvexUiStroy* stroy = view->stroy.get()) stroy->NextStroy(choiceID, next);
}
