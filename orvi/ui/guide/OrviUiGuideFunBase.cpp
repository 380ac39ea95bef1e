/*
 * Turns a named target into copies of game widgets placed on the tutorial overlay. Fun splits the
 * parameters and runs the subclass's RunTarget, which uses Clickable or Display to make the copies
 * and collect them in guideGameObjList. That list and guidePage are set anew for each lookup, so
 * the helpers rely on being reached through Fun first.
 */
#include "orvi/ui/guide/OrviUiGuideFunBase.h"

#include "hux/Hux_UtilString.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/guide/OrviUiGuide.h"
#include "orvi/ui/guide/OrviUiGuidePage.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"

std::optional<OrviUiGuideFunBase::ObjList> OrviUiGuideFunBase::Fun(const std::string& key, const std::string& param,
                                                                   OrviUiGuidePage* page) {
    if (!page) return std::nullopt;
    guidePage = plat::RefOf(page);
    // Emptied first, so the result holds only the copies of this lookup.
    guideGameObjList.clear();
    Params params = Hux_UtilString::CutString(param, ',');
    if (!RunTarget(key, params)) return std::nullopt;
    return guideGameObjList;
}

plat::Object* OrviUiGuideFunBase::CreateObj(plat::Object* widget) {
    if (!widget || !guidePage) return nullptr;
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    plat::Object* root = lab ? lab->canvasRoot.get() : nullptr;
    plat::Canvas* canvas = root ? plat::Canvas::Of(root) : nullptr;
    if (!canvas) return nullptr;
    plat::Object* copy = plat::Duplicate(*widget, guidePage->object());
    if (!copy) return nullptr;
    plat::RectTransform* rect = plat::RectTransform::Of(copy);
    rect->SetLocalScale(1);
    // The copy has another parent than the widget, so the widget's local position cannot be
    // reused. It goes from world to screen to the canvas root's local space, which fits as long as
    // the page shares the root's origin and scale.
    plat::Vec2 screen = canvas->WorldToScreenPoint(plat::RectTransform::Of(widget)->WorldPosition());
    plat::Vec2 local{0, 0};
    plat::Canvas::ScreenPointToLocalPointInRectangle(*plat::RectTransform::Of(root), screen, &local);
    rect->SetLocalPosition({local.x, local.y, 0});
    return copy;
}

plat::Object* OrviUiGuideFunBase::Clickable(plat::Object* widget, const Params& params, std::function<void()> click) {
    plat::Object* copy = CreateObj(widget);
    if (!copy) return nullptr;
    // A widget whose button lies under it (a map node) takes the click there.
    if (auto* btn = copy->GetComponentInChildren<plat::Button>()) btn->onClick.Set(SelfRef(), std::move(click));
    // Both markers or none: "a,b" puts a and b at the copy, while "a" alone places nothing.
    if (params && params->size() >= 2) {
        Marker((*params)[0], PosOf(copy));
        Marker((*params)[1], PosOf(copy));
    }
    guideGameObjList.push_back(copy->SelfRef());
    return copy;
}

plat::Object* OrviUiGuideFunBase::Display(plat::Object* widget, const Params& params, plat::Vec3 offset) {
    plat::Object* copy = CreateObj(widget);
    if (!copy) return nullptr;
    plat::Vec3 at = PosOf(copy);
    // One parameter is enough here, and the offset moves the marker, not the copy: a copy at (10,
    // 20, 0) with offset (0, 30, 0) gets its marker at (10, 50, 0).
    if (params && !params->empty()) Marker((*params)[0], {at.x + offset.x, at.y + offset.y, at.z + offset.z});
    guideGameObjList.push_back(copy->SelfRef());
    return copy;
}

void OrviUiGuideFunBase::Marker(const std::string& name, plat::Vec3 pos) {
    if (name.empty() || !guidePage) return;
    guidePage->CreateEffect(name, pos, guidePage->object(), 0);
}

plat::Vec3 OrviUiGuideFunBase::PosOf(const plat::Object* obj) {
    // The cast is there because Of takes a non-const object; the position is only read.
    return plat::RectTransform::Of(const_cast<plat::Object*>(obj))->localPosition();
}

void OrviUiGuideFunBase::Next() {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->guide) ui->guide->NextGuide();
}

void OrviUiGuideFunBase::OpenPage(int open, int close) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui) return;
    // The new page opens before the old one closes. The numbers are cast unchecked, so callers
    // must pass UI_PAGE values.
    ui->OpenUi(static_cast<OrviUi::UI_PAGE>(open));
    ui->CloseUi(static_cast<OrviUi::UI_PAGE>(close));
}
