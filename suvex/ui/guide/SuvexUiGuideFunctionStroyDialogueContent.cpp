/*
 * Lets the tutorial advance the story dialogue by a click anywhere on the canvas. Here the target
 * is not a clone of a button but a new image stretched over the canvas, whose click is passed to
 * the dialogue.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionStroyDialogueContent.h"

#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"

namespace {

using F = SuvexUiGuideFunctionStroyDialogueContent;
const F::Entry<F> kTargets[] = {{"StroyBg", &F::StroyBg}};

}  // namespace

bool SuvexUiGuideFunctionStroyDialogueContent::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionStroyDialogueContent::StroyBg(const Params& params) {
    plat::Object* root = CanvasRoot();
    SuvexResources* res = SuvexUiLinks::Resources();
    if (!root || !res || !res->imgObj || !Page()) return;
    // A click catcher over the whole canvas.
    plat::Object* made = res->imgObj->Instantiate(Page(), {0, 0, 0}, SuvexUiLinks::Assets());
    if (!made) return;
    plat::RectTransform* rect = plat::RectTransform::Of(made);
    rect->SetLocalScale(1);
    rect->SetLocalPosition(0, 0, 0);
    const plat::Vec2 size = SizeOf(root);
    rect->SetSize(size);
    if (auto* img = made->GetComponent<plat::Image>()) {
        // Almost invisible, so the dialogue shows through, while the raycast target below makes
        // the image receive the clicks.
        img->SetAlpha(0.01f);
        img->SetRaycastTarget(true);
    }
    // Added only when the template brings no button of its own, and before Click binds the
    // handler.
    if (!made->GetComponent<plat::Button>()) made->AddComponent<plat::Button>();
    Click(made, [this] { StroyBgClick(); });
    // A quarter of the width and a fifth of the height: a 1000 by 500 canvas gives (250, 100).
    TwoEffects(params, {size.x * 0.5f - size.x * 0.25f, size.y * 0.2f, 0});
    Append(made);
}

void SuvexUiGuideFunctionStroyDialogueContent::StroyBgClick() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->stroy && ui->stroy->dialogue) ui->stroy->dialogue->BtnClick();
    Leave();
}
