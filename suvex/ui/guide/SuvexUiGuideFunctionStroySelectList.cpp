/*
 * Answers one target name by laying a display-only copy over each visible choice of the story
 * dialogue. Find looks the name up in kTargets, and StroySelectList then makes the copies, adds
 * the optional effect and hands each copy to Append.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionStroySelectList.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"
#include "suvex/ui/story/SuvexUiStroyDialogueBtn.h"

namespace {

using F = SuvexUiGuideFunctionStroySelectList;
const F::Entry<F> kTargets[] = {{"StroySelectList", &F::StroySelectList}};

}  // namespace

bool SuvexUiGuideFunctionStroySelectList::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionStroySelectList::StroySelectList(const Params& params) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiStroyDialogue* dialogue = ui && ui->stroy ? ui->stroy->dialogue.get() : nullptr;
    if (!dialogue) return;
    // A copy of the list: the list may change while the copies are made.
    const auto buttons = dialogue->GetDialogueBtnList();
    for (const auto& btn : buttons) {
        // Choices that are empty or switched off get no copy.
        if (!btn || !btn->object()->activeSelf()) continue;
        plat::Object* clone = CloneOver(btn->object());
        if (!clone) continue;
        DisplayOnly(clone);
        // The effect needs both a second image to sit on and a first parameter to name it; without
        // either, the copy is still appended.
        if (plat::Object* second = SecondImage(clone); second && params && !params->empty())
            Effect((*params)[0], PosOf(second), second->parent());
        Append(clone);
    }
}
