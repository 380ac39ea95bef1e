/*
 * Sets up the screen environment that the draw-page and invitation tests run in. The constructor
 * hangs the resource components under the canvas and publishes them through the global
 * Kelvaro::resourcesMgr. Build() then registers templates and pictures before it asks the world
 * for the screen root, and Make() instantiates screens under that root, so the order is construct,
 * Build(), Make(). Icon lookups from the screens are answered out of the `icons` map, which tests
 * fill through Icon().
 */
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/MessageForm.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIcons.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SceneWaitMask.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace orvidrawtest {

// The screen root of OrviUiWorld with the packed screens of the draw page,
// the ranking and the invitation built from their templates on the test
// assets; every picture a template names exists (4x4) and icons come from
// `icons` by name.
class DrawWorld {
public:
    DrawWorld() {
        plat::Object* managers = world.app.canvas().AddChild("drawManagers");
        resources_ = managers->AddComponent<ResourcesMgr>();
        resources_->load = std::make_unique<ResourcesLoad>();
        lab_ = managers->AddComponent<ResourcesLab>();
        lab_->canvasRoot = plat::RefOf(&world.app.canvas());
        lab_->assets = &world.app.assets();
        resources_->lab = plat::RefOf(lab_);
        Kelvaro::resourcesMgr = plat::RefOf(resources_);
        // The map is read at lookup time, so icons added after construction are found too, and an
        // unknown name gives a null texture. The lambda keeps `this`, so the DrawWorld has to stay
        // at its address while screens look up icons.
        OrviUiIcons::Current().icon = [this](std::string_view name) -> plat::TexturePtr {
            auto it = icons.find(std::string(name));
            return it == icons.end() ? nullptr : it->second;
        };
    }
    // Runs before the members are destroyed, so the global lets go of the component while its
    // owner still exists.
    ~DrawWorld() { Kelvaro::resourcesMgr.reset(); }

    // The root with the packed templates (and their pictures) known.
    bool Build() {
        // Stops at the first template that cannot be used; SetUp prints world.lastError in that
        // case.
        for (const char* name : {"orvi_ui_rule_page", "orvi_ui_card", "orvi_ui_luck_draw", "orvi_ui_rank",
                                 "orvi_ui_rank_item", "orvi_ui_invitation"})
            if (!world.UseTemplate(name)) return false;
        for (const char* sprite : {"orvi_draw_bg",          "orvi_draw_panel_girl",   "orvi_draw_panel_equip",
                                   "orvi_draw_result",      "orvi_draw_cell",         "orvi_draw_btn",
                                   "orvi_draw_btn_gold",    "orvi_draw_frame_s",      "orvi_draw_frame_a",
                                   "orvi_draw_frame_b",     "orvi_draw_frame_c",      "orvi_draw_piece_s",
                                   "orvi_draw_piece_a",     "orvi_draw_piece_b",      "orvi_draw_piece_c",
                                   "orvi_draw_money",       "orvi_draw_pieces",       "orvi_draw_hero",
                                   "orvi_draw_gem",         "orvi_rank_panel",        "orvi_rank_stripe",
                                   "orvi_rank_medal1",      "orvi_rank_medal2",       "orvi_rank_medal3",
                                   "orvi_rank_tab_on",      "orvi_rank_tab_off",      "orvi_rank_btn",
                                   "orvi_invitation_panel", "orvi_invitation_select", "orvi_invitation_unselect",
                                   "orvi_invitation_mark",  "orvi_index_btn"})
            world.app.assets().AddTexture(sprite, 4, 4);
        return world.BuildUi() != nullptr;
    }

    // Instantiates a packed template under the screen root and gives its T.
    template <class T>
    T* Make(const std::string& name, plat::Object* parent = nullptr) {
        // The name must be one that Build() has registered, because the found template is
        // dereferenced straight away. A failed instantiation leaves its message in world.lastError
        // and gives null.
        std::string error;
        plat::Object* obj = world.app.assets().FindTemplate(name)->Instantiate(parent ? parent : world.ui->object(),
                                                                               {0, 0, 0}, &world.app.assets(), &error);
        if (!obj) {
            world.lastError = error;
            return nullptr;
        }
        return obj->GetComponent<T>();
    }

    // The scene's wait mask, built from a small template over the game root.
    SceneWaitMask* UseWaitMask() {
        // Optional, for tests that check the mask. It hands the lab the mask's template, gives the
        // game root its resources and registers the new component with the scene manager. No mask
        // is open yet on return.
        std::string error;
        lab_->waitMaskObj = plat::Template::Parse(
            R"({"root": {"name": "waitMask", "children": [{"name": "TipText", "text": {}}, {"name": "WaitText", "text": {}}]}})",
            "waitMask", &error);
        auto* resources = world.orvi->object()->AddComponent<OrviResources>();
        world.orvi->resources = plat::RefOf(resources);
        auto* mask = world.orvi->object()->AddComponent<SceneWaitMask>();
        Kelvaro::sceneMgr->waitMask = plat::RefOf(mask);
        return mask;
    }

    // What the screens instantiate their parts with.
    void UseAssets(const plat::AssetResolver* assets) { lab_->assets = assets; }

    // A full-screen node for the home screen's pop-ups.
    plat::Object* Home() {
        // Anchors at 0 and 1 with a size of zero stretch the node over its whole parent, whatever
        // the canvas measures.
        return world.app.Show(
            R"({"root": {"name": "index", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}})",
            "index");
    }

    plat::TexturePtr Texture(const std::string& name) { return world.app.assets().FindTexture(name); }
    // The texture is stored under a prefixed name but mapped under the bare one: Icon("c1") is
    // found by screens as "c1" and by tests as Texture("icon_c1"). Repeating a name replaces its
    // map entry.
    plat::TexturePtr Icon(const std::string& name, int w = 8, int h = 8) {
        return icons[name] = world.app.assets().AddTexture("icon_" + name, w, h);
    }

    orviuitest::OrviUiWorld world;
    std::map<std::string, plat::TexturePtr> icons;

private:
    // Both pointers are borrowed: the components belong to the "drawManagers" object inside world.
    ResourcesMgr* resources_ = nullptr;
    ResourcesLab* lab_ = nullptr;
};

using orviuitest::GameConnection;

}  // namespace orvidrawtest
