/*
 * Builds the overlay of a tutorial step from its row and takes it down again. Init wires the page
 * button and stores the target resolver, then SetData creates tips, character pictures and targets
 * in that order. Pieces made here and the copies returned for a row's targets are collected in
 * guideObjList, which Clear destroys. A click on the page moves the guide on only while isPageBtn
 * is set.
 */
#include "suvex/ui/guide/SuvexUiGuidePage.h"

#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/guide/SuvexUiGuide.h"
#include "suvex/ui/guide/SuvexUiGuideFunction.h"
#include "suvex/ui/guide/SuvexUiGuideText.h"
#include "suvex/ui/guide/SuvexUiGuideTip.h"

namespace {

// Returns null without a template or when the instance cannot be made. Scale and position are
// written after parenting, so the piece stands at pos whatever scale the template had.
plat::Object* Made(const plat::TemplatePtr& tpl, plat::Object* parent, plat::Vec3 pos) {
    plat::Object* made = tpl ? tpl->Instantiate(parent, pos, SuvexUiLinks::Assets()) : nullptr;
    if (!made) return nullptr;
    plat::RectTransform* rect = plat::RectTransform::Of(made);
    rect->SetLocalScale(1);
    rect->SetLocalPosition(pos);
    return made;
}

}  // namespace

void SuvexUiGuidePage::Init(SuvexUiGuideFunction* fun) {
    bgImg->object()->SetActive(true);
    pageBtn->onClick.Set(SelfRef(), [this] { PageBtnClick(); });
    guideFun = plat::RefOf(fun);
    isPageBtn = false;
}

void SuvexUiGuidePage::SetData(const Row* row) {
    isPageBtn = false;
    if (!row) return;
    // Set before the tips are made, because CreateTip passes it on to decide whether the click
    // hint shows.
    isPageBtn = !row->isTargetClick;
    // An unmasked step keeps the background object active and only makes it almost invisible.
    if (row->isMask == 0 && bgImg) bgImg->SetAlpha(0.01f);
    CreateTip(*row);
    CreateRole(*row);
    CreateTarget(*row);
    // Done after the pieces are created: a later sibling lies on top, so the button covers them
    // and receives the click.
    if (isPageBtn && pageBtn) pageBtn->object()->SetAsLastSibling();
}

void SuvexUiGuidePage::PageBtnClick() {
    if (!isPageBtn) return;
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiGuide* guide = ui ? ui->guide.get() : nullptr;
    if (!guide) return;
    // The guide pointer is a local, so no member of this page is read once the page has been
    // deleted.
    guide->DelGudiePage();
    guide->NextGuide();
}

void SuvexUiGuidePage::Clear() {
    // Entries whose object is already gone are skipped, and the emptied list makes a second call
    // harmless.
    for (auto& obj : guideObjList)
        if (obj) obj->Destroy();
    guideObjList.clear();
}

void SuvexUiGuidePage::CreateTip(const Row& row) {
    SuvexResources* res = SuvexUiLinks::Resources();
    if (row.tip.empty() || !res || !res->guideTip) return;
    for (const SuvexUiGuideText::Tip& item : SuvexUiGuideText::Tips(row.tip)) {
        // The row's y is raised by half the height: y 100 with height 80 places the box at 140.
        // With a centred pivot, y is therefore the lower edge.
        plat::Object* made = Made(res->guideTip, object(), {item.x, item.y + item.height * 0.5f, 0});
        if (!made) continue;
        guideObjList.push_back(made->SelfRef());
        if (SuvexUiGuideTip* tip = made->GetComponent<SuvexUiGuideTip>()) {
            tip->Init();
            tip->SetData(item.width, item.height, item.text, isPageBtn);
        }
    }
}

void SuvexUiGuidePage::CreateRole(const Row& row) {
    SuvexResources* res = SuvexUiLinks::Resources();
    if (row.role.empty() || !res || res->guideRoleSpriteList.empty() || !res->imgObj) return;
    for (const SuvexUiGuideText::Role& item : SuvexUiGuideText::Roles(row.role)) {
        plat::TexturePtr sprite = res->GetGuideRoleSprite(item.name);
        if (!sprite) continue;
        const float h = static_cast<float>(sprite->height);
        // As with the tips, y is raised by half the height, here that of the picture: y 0 and a
        // 600 high sprite give 300.
        plat::Object* made = Made(res->imgObj, object(), {item.x, item.y + h * 0.5f, 0});
        if (!made) continue;
        guideObjList.push_back(made->SelfRef());
        if (auto* img = made->GetComponent<plat::Image>()) img->SetSprite(sprite);
        plat::RectTransform::Of(made)->SetSize(static_cast<float>(sprite->width), h);
    }
}

void SuvexUiGuidePage::CreateTarget(const Row& row) {
    if (row.target.empty() || !guideFun) return;
    for (const SuvexUiGuideText::Target& item : SuvexUiGuideText::Targets(row.target)) {
        auto made = guideFun->GuideFunction(row.page, item.name, item.param, this);
        // A target that does not resolve is logged and the rest of the row goes on; a result that
        // is present but empty adds nothing and logs nothing.
        if (!made) {
            plat::Log("SuvexUiGuidePage : no target " + item.name + " on page " + std::to_string(row.page));
            continue;
        }
        for (auto& obj : *made) guideObjList.push_back(obj);
    }
}

void SuvexUiGuidePage::CreateTarget(int page, const std::string& name, const std::string& param) {
    if (!guideFun) return;
    if (!guideFun->GuideFunction(page, name, param, this))
        plat::Log("SuvexUiGuidePage : no target " + name + " on page " + std::to_string(page));
}

void SuvexUiGuidePage::CreateEffect(const std::string& name, plat::Vec3 pos, plat::Object* parent, float rotationY) {
    SuvexResources* res = SuvexUiLinks::Resources();
    plat::TemplatePtr tpl = res ? res->GetGuideEffect(name) : nullptr;
    if (!tpl || !parent) return;
    plat::Object* made = Made(tpl, parent, pos);
    if (!made) return;
    plat::RectTransform::Of(made)->SetLocalEulerAngles({0, rotationY, 0});
    // Effects may hang under a parent outside the page, so they are recorded here for Clear to
    // find them.
    guideObjList.push_back(made->SelfRef());
}
