/*
 * Runs a named tutorial target and gives the target classes their tools for copying real controls
 * onto the guide page. GuideFunction stores the page, finds the operation and hands it the cut
 * parameters; the operation clones a control, wires its click, adds effects and appends the copy
 * to the list that is returned. Each shown, pressable copy raises the page's clickTargetCount,
 * from which the tutorial tells whether a step can be left. Clicks finish in Leave or
 * LeaveToCheck.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "hux/Hux_UtilString.h"
#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/guide/SuvexUiGuide.h"
#include "suvex/ui/guide/SuvexUiGuidePage.h"

std::optional<SuvexUiGuideFunctionBase::ObjList> SuvexUiGuideFunctionBase::GuideFunction(const std::string& name,
                                                                                         const std::string& param,
                                                                                         SuvexUiGuidePage* page) {
    if (!page) return std::nullopt;
    guidePage = plat::RefOf(page);
    Operation op;
    if (!Find(name, op)) return std::nullopt;
    // The list belongs to one call. The caller gets a copy of it, so clearing it here does not
    // disturb earlier results.
    guideGameObjList.clear();
    op(Hux_UtilString::CutString(param, ','));
    return guideGameObjList;
}

plat::Object* SuvexUiGuideFunctionBase::CanvasRoot() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    plat::Object* root = lab ? lab->canvasRoot.get() : nullptr;
    // CloneOver uses the root's canvas without testing it, so a root without one is turned into
    // null here.
    return root && plat::Canvas::Of(root) ? root : nullptr;
}

plat::Object* SuvexUiGuideFunctionBase::Page() const { return guidePage ? guidePage->object() : nullptr; }

plat::Object* SuvexUiGuideFunctionBase::CloneOver(plat::Object* source, bool keepScale) {
    plat::Object* root = CanvasRoot();
    if (!source || !source->IsAlive() || !root || !Page()) return nullptr;
    plat::Object* clone = plat::Duplicate(*source, Page());
    if (!clone) return nullptr;
    plat::RectTransform* rect = plat::RectTransform::Of(clone);
    if (!keepScale) rect->SetLocalScale(1);
    const plat::Canvas* canvas = plat::Canvas::Of(root);
    // The copy has another parent than the source, so the position goes from world to screen to a
    // point local to the canvas root. That point also fits the page, which CreateGuidePage puts at
    // 0, 0 with scale 1.
    plat::Vec2 screen = canvas->WorldToScreenPoint(plat::RectTransform::Of(source)->WorldPosition());
    plat::Vec2 local{0, 0};
    plat::Canvas::ScreenPointToLocalPointInRectangle(*plat::RectTransform::Of(root), screen, &local);
    rect->SetLocalPosition({local.x, local.y, 0});
    return clone;
}

void SuvexUiGuideFunctionBase::Click(plat::Object* clone, std::function<void()> click) {
    if (!clone) return;
    // A button on the copy itself wins over one in its children. With neither, the copy stays but
    // is not counted as a way off.
    plat::Button* btn = clone->GetComponent<plat::Button>();
    if (!btn) btn = clone->GetComponentInChildren<plat::Button>();
    if (!btn) return;
    // The copy takes over the source's state, so a control that is disabled at the moment would
    // otherwise give a dead target.
    btn->SetInteractable(true);
    btn->onClick.Set(SelfRef(), std::move(click));
    CountWayOff(clone, btn->object());
}

plat::Object* SuvexUiGuideFunctionBase::ClickableCopy(plat::Object* source, const Params& params,
                                                      std::function<void()> click, float rotation1, float rotation2) {
    plat::Object* clone = CloneOver(source);
    if (!clone) return nullptr;
    Click(clone, std::move(click));
    TwoEffects(params, PosOf(clone), rotation1, rotation2);
    Append(clone);
    return clone;
}

void SuvexUiGuideFunctionBase::CountWayOff(plat::Object* clone, plat::Object* pressed) {
    // A copy of a hidden control is hidden too: no way off the page.
    if (guidePage && clone && pressed && clone->activeSelf() && pressed->activeSelf()) ++guidePage->clickTargetCount;
}

void SuvexUiGuideFunctionBase::DisplayOnly(plat::Object* clone) {
    if (!clone) return;
    // The false argument takes in hidden widgets too, so a button shown later on the copy is also
    // disabled.
    clone->Walk(
        [](plat::Object& o) {
            if (plat::Button* btn = o.GetComponent<plat::Button>()) btn->SetInteractable(false);
            return true;
        },
        false);
}

void SuvexUiGuideFunctionBase::Effect(const std::string& name, plat::Vec3 pos, plat::Object* parent, float rotation) {
    if (name.empty() || !guidePage) return;
    guidePage->CreateEffect(name, pos, parent, rotation);
}

void SuvexUiGuideFunctionBase::TwoEffects(const Params& params, plat::Vec3 pos, float rotation1, float rotation2) {
    // With a single parameter neither effect is made, not even the first.
    if (!params || params->size() < 2) return;
    Effect((*params)[0], pos, Page(), rotation1);
    Effect((*params)[1], pos, Page(), rotation2);
}

void SuvexUiGuideFunctionBase::OneEffect(const Params& params, plat::Vec3 pos, float rotation) {
    if (!params || params->empty()) return;
    Effect((*params)[0], pos, Page(), rotation);
}

void SuvexUiGuideFunctionBase::Append(plat::Object* clone) {
    if (clone) guideGameObjList.push_back(clone->SelfRef());
}

bool SuvexUiGuideFunctionBase::Flag(const std::string& text) {
    std::string lower = text;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
}

std::optional<int> SuvexUiGuideFunctionBase::Id(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that is no digit, so the end must be reached too: "12"
    // gives 12, while "12a", " 12", an empty text and a number too large for int give none.
    if (text.empty() || ec != std::errc() || at != end) {
        plat::Log("Guide : \"" + text + "\" is no id");
        return std::nullopt;
    }
    return value;
}

plat::Vec3 SuvexUiGuideFunctionBase::PosOf(plat::Object* obj) { return plat::RectTransform::Of(obj)->localPosition(); }

plat::Vec2 SuvexUiGuideFunctionBase::SizeOf(plat::Object* obj) { return plat::RectTransform::Of(obj)->size(); }

plat::Object* SuvexUiGuideFunctionBase::SecondImage(plat::Object* obj) {
    plat::Object* found = nullptr;
    int seen = 0;
    if (!obj) return nullptr;
    obj->Walk(
        [&](plat::Object& o) {
            // Once an image is found, later visits return at once, so the hit is not replaced.
            if (found) return false;
            if (o.GetComponent<plat::Image>() && ++seen == 2) found = &o;
            return !found;
        },
        true);
    return found;
}

plat::Object* SuvexUiGuideFunctionBase::FirstChild(plat::Object* obj) {
    if (!obj) return nullptr;
    for (size_t i = 0; i < obj->ChildCount(); ++i) {
        plat::Object* c = obj->Child(i);
        // Only direct children are looked at, in index order; destroyed and hidden ones are passed
        // over.
        if (c && c->IsAlive() && c->activeSelf()) return c;
    }
    return nullptr;
}

void SuvexUiGuideFunctionBase::TextsWhite(plat::Object* obj) {
    if (!obj) return;
    obj->Walk(
        [](plat::Object& o) {
            if (auto* text = o.GetComponent<plat::Text>()) text->SetColor(plat::Color::White());
            return true;
        },
        true);
}

// Called last by the click handlers, as it removes the page that holds the pressed copy and may
// build the next one before it returns.
void SuvexUiGuideFunctionBase::Leave() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiGuide* guide = ui ? ui->guide.get() : nullptr;
    if (!guide) return;
    guide->DelGudiePage();
    guide->NextGuide();
}

// Leaves the cursor alone, because a start pointer is no step: if it stood before (5, 1), step (5,
// 1) is the one checked now.
void SuvexUiGuideFunctionBase::LeaveToCheck() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiGuide* guide = ui ? ui->guide.get() : nullptr;
    if (!guide) return;
    guide->DelGudiePage();
    guide->CheckGuide();
}
