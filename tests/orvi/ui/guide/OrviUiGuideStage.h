#pragma once

#include <string>
#include <vector>

#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/guide/OrviUiGuide.h"
#include "orvi/ui/guide/OrviUiGuideFun.h"
#include "orvi/ui/guide/OrviUiGuidePage.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/story/OrviUiStroyLineStage.h"

namespace guidetest {

using Row = ConfigDefOrvi::OrviGuide;
using Page = OrviUi::UI_PAGE;

// A guide row of the selected game (2).
inline Row Step(int id, int skip, int scene, const std::string& target = "", int bgClick = 0) {
    Row row;
    row.gid = 2;
    row.id = id;
    row.skip = skip;
    row.scene = scene;
    row.target = target;
    row.isbgclick = bgClick;
    return row;
}

inline plat::Vec3 WorldOf(plat::Object* obj) { return plat::RectTransform::Of(obj)->WorldPosition(); }

// The packed tutorial overlay and its markers, last under the world's screen
// root, initialised; null with lastError set on failure.
inline OrviUiGuide* AttachGuide(orviuitest::OrviUiWorld& w) {
    for (const char* name : {"orvi_ui_guide_hand", "orvi_ui_guide_ring"})
        if (!w.UseTemplate(name)) return nullptr;
    w.app.assets().AddTexture("guide", 120, 200);
    auto tpl = plat::Template::Load(orviuitest::UiTemplatePath("orvi_ui_guide"), &w.lastError);
    plat::Object* overlay = tpl ? tpl->Instantiate(w.ui->object(), {0, 0, 0}, &w.app.assets(), &w.lastError) : nullptr;
    if (!overlay) return nullptr;
    OrviUiGuide* guide = overlay->GetComponent<OrviUiGuide>();
    w.ui->guide = plat::RefOf(guide);
    guide->Init();
    return guide;
}

// The names of what the overlay shows for the step, in order.
inline std::vector<std::string> Shown(const OrviUiGuidePage& page) {
    std::vector<std::string> out;
    for (const auto& obj : page.objList)
        if (obj) out.push_back(obj->name());
    return out;
}

inline plat::Input::Result ClickCopy(orviuitest::OrviUiWorld& w, const OrviUiGuidePage& page, const std::string& name) {
    for (const auto& obj : page.objList) {
        if (!obj || obj->name() != name) continue;
        // Where the player presses: the copy's button, which may lie under it.
        auto* btn = obj->GetComponentInChildren<plat::Button>();
        return w.app.backend().input().Click(w.app.canvas(), btn ? *btn->object() : *obj);
    }
    return plat::Input::Result::NotShown;
}

// The screen root over the whole canvas with the packed tutorial overlay and
// its markers, a small home screen with four page buttons, the small story
// line and the packed reward popup.
class GuideStage {
public:
    GuideStage() { ok = stage.ok && Build(); }

    orviuitest::OrviUiWorld& world() { return stage.world; }
    OrviUi& ui() { return *stage.world.ui; }
    void SetSteps(const std::vector<Row>& rows) { world().config().guide.Data = rows; }
    // The objects the overlay made for the current step.
    size_t Made() const {
        size_t n = 0;
        for (const auto& obj : page->objList)
            if (obj) ++n;
        return n;
    }
    // The copy of a widget on the overlay, found by name.
    plat::Object* Copy(const std::string& name) const {
        for (const auto& obj : page->objList)
            if (obj && obj->name() == name) return obj.get();
        return nullptr;
    }
    size_t Markers(const std::string& name) const {
        size_t n = 0;
        for (const auto& obj : page->objList)
            if (obj && obj->name() == name) ++n;
        return n;
    }
    plat::Input::Result ClickCopy(const std::string& name) { return guidetest::ClickCopy(world(), *page, name); }
    // Frames of the fake clock, with the screen root's per-frame run.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            world().app.Frame(0.02);
            ui().Run(plat::FrameLoop::Current().Now());
        }
    }

    stroylinetest::StroyLineStage stage;
    OrviUiGuide* guide = nullptr;
    OrviUiGuidePage* page = nullptr;
    OrviUiIndex* index = nullptr;
    OrviUiStroySettlement* popup = nullptr;
    bool ok = false;

private:
    bool Build() {
        auto& w = world();
        plat::RectTransform* root = plat::RectTransform::Of(ui().object());
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        plat::Object* home = Place(R"({"root": {"name": "index",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [{"kind": "OrviUiIndex"}],
            "children": [{"name": "bottomMenu", "components": [{"kind": "OrviUiIndexBottomMenu"}], "children": [
              {"name": "loveBtn", "rect": {"position": [-300, -250], "size": [120, 80]},
               "image": {"raycastTarget": true}, "button": {}},
              {"name": "companyBtn", "rect": {"position": [0, -250], "size": [120, 80]},
               "image": {"raycastTarget": true}, "button": {}},
              {"name": "luckDrawBtn", "rect": {"position": [150, -250], "size": [120, 80]},
               "image": {"raycastTarget": true}, "button": {}},
              {"name": "barrierBtn", "rect": {"position": [300, -250], "size": [120, 80]},
               "image": {"raycastTarget": true}, "button": {}}]}]}})",
                                   "home");
        if (!home) return false;
        index = home->GetComponent<OrviUiIndex>();
        ui().index = plat::RefOf(index);
        auto settlement = plat::Template::Load(orviuitest::UiTemplatePath("orvi_ui_stroy_settlement"), &w.lastError);
        plat::Object* obj =
            settlement ? settlement->Instantiate(ui().object(), {0, 0, 0}, &w.app.assets(), &w.lastError) : nullptr;
        if (!obj) return false;
        popup = obj->GetComponent<OrviUiStroySettlement>();
        ui().stroySettlement = plat::RefOf(popup);
        popup->Init();
        guide = AttachGuide(w);
        if (!guide) return false;
        page = guide->page.get();
        w.calls.clear();
        return true;
    }
    plat::Object* Place(const char* json, const char* name) {
        auto& w = world();
        auto tpl = plat::Template::Parse(json, name, &w.lastError);
        return tpl ? tpl->Instantiate(ui().object(), {0, 0, 0}, &w.app.assets(), &w.lastError) : nullptr;
    }
};

}  // namespace guidetest
