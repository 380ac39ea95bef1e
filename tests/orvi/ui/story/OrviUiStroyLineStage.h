/*
 * Builds the story-line page for tests, either from small inline templates with round sizes or
 * from the packed ones. Rows go in through SetRows before Small() or Packed(), because both end in
 * Bind, whose Init creates the items from the rows present then. The constructor sets the global
 * resource manager and the destructor clears it together with the global picture hooks, so two
 * stages must not be alive at once. Failures leave their text in world.lastError.
 */
#pragma once

#include <string>
#include <vector>

#include "orvi/ui/story/OrviUiStroyLine.h"
#include "orvi/ui/story/OrviUiStroyLineItem.h"
#include "orvi/ui/story/OrviUiStroyLineLine.h"
#include "orvi/ui/story/OrviUiStroyLinePictures.h"
#include "platform/ui/RectTransform.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace stroylinetest {

using Row = ConfigDefOrvi::OrviStroyLine;

// A story-line row of the selected game (2).
inline Row MakeRow(int index, int id, const std::string& previous = "", int stroyType = 1) {
    // Icon and tip follow from the id: 3 gives "ev3" and "event 3". Previous ids are a
    // comma-separated list such as "1,77". Day and requirements keep their defaults until a test
    // sets them.
    Row row;
    row.gid = 2;
    row.index = index;
    row.ID = id;
    row.previousID = previous;
    row.stroyType = stroyType;
    row.icon = "ev" + std::to_string(id);
    row.tip = "event " + std::to_string(id);
    return row;
}

inline plat::Vec3 PosOf(const plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }

// The story-line page on the screen root. Small() lays it out with an item of
// 100 x 100 in a content 600 high and 500 wide; Packed() uses the packed
// templates of the game.
class StroyLineStage {
public:
    // The screens build their items with the test's assets.
    StroyLineStage() {
        plat::Object* managers = world.app.canvas().AddChild("resources");
        auto* resources = managers->AddComponent<ResourcesMgr>();
        auto* lab = managers->AddComponent<ResourcesLab>();
        lab->assets = &world.app.assets();
        lab->canvasRoot = plat::RefOf(&world.app.canvas());
        resources->load = std::make_unique<ResourcesLoad>();
        resources->lab = plat::RefOf(lab);
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        // A gtest ASSERT cannot be used in a constructor, so the result is kept for the test to
        // check first.
        ok = world.BuildUi() != nullptr;
    }
    ~StroyLineStage() {
        // Both are global. Tests install picture hooks that refer to their own local variables, so
        // a hook left behind would reach dead variables in the next test. The body runs before
        // world is destroyed.
        OrviUiStroyLinePictures::Current() = {};
        Kelvaro::resourcesMgr.reset();
    }

    // Replaces the whole table but does not rebuild a page that already exists.
    void SetRows(const std::vector<Row>& rows) { world.config().stroyLineInfo.Data = rows; }

    // Builds the small page: both line templates are 4 units thick.
    OrviUiStroyLine* Small() {
        auto add = [&](const char* name, const char* json) {
            std::string error;
            auto t = plat::Template::Parse(json, name, &error);
            if (!t) {
                world.lastError = error;
                return false;
            }
            world.app.assets().AddTemplate(name, t);
            return true;
        };
        // The pivots fix how a line grows: the horizontal one to the right from the middle of its
        // left end, the vertical one down from the middle of its top. The root names h and v tell
        // the two apart in tests. The first template that fails to parse ends the chain with null.
        if (!add("line_h", R"({"root": {"name": "h", "rect": {"size": [10, 4], "pivot": [0, 0.5]}, "image": {},
                 "components": [{"kind": "OrviUiStroyLineLine", "fields": {"lineImg": ".", "normalSprite": "dim",
                 "lightSprite": "lit"}}]}})") ||
            !add("line_v", R"({"root": {"name": "v", "rect": {"size": [4, 10], "pivot": [0.5, 1]}, "image": {},
                 "components": [{"kind": "OrviUiStroyLineLine", "fields": {"lineImg": ".", "normalSprite": "dim",
                 "lightSprite": "lit"}}]}})") ||
            !add("item", R"({"root": {"name": "item", "rect": {"size": [100, 100], "pivot": [0, 1]},
                 "components": [{"kind": "OrviUiStroyLineItem"}],
                 "children": [{"name": "iconImg", "rect": {"size": [100, 100], "pivot": [0, 1]}, "rawImage": {}},
                   {"name": "selectImg", "image": {}}, {"name": "maskImg", "image": {}},
                   {"name": "tipText", "text": {}}, {"name": "dayText", "text": {}},
                   {"name": "unlockIconList", "children": [{"name": "i0", "image": {}}, {"name": "i1", "image": {}}]},
                   {"name": "unlockTextList", "children": [{"name": "t0", "text": {}}, {"name": "t1", "text": {}}]}]}})"))
            return nullptr;
        // The line templates name these two as their sprites, so they are added before a page
        // creates lines.
        world.app.assets().AddTexture("dim");
        world.app.assets().AddTexture("lit");
        // The content's pivot is its top left corner. At (-640, 300) it lies on the top left
        // corner of the 1280 x 600 scroll, half the size away from the centre.
        const char* page = R"({"root": {"name": "stroyLine", "components": [{"kind": "OrviUiStroyLine",
            "fields": {"line0": "line_h", "line1": "line_v", "lineItem": "item"}}],
            "children": [{"name": "loveBtn", "image": {}, "button": {}}, {"name": "backBtn", "image": {}, "button": {}},
              {"name": "itemScroll", "rect": {"size": [1280, 600]}, "scroll": {"vertical": false},
               "children": [{"name": "Content", "rect": {"position": [-640, 300], "size": [500, 600], "pivot": [0, 1]}}]}]}})";
        return Place(page);
    }

    // Builds the packed page (and its item and line templates).
    OrviUiStroyLine* Packed() {
        // The page's item and line templates are in place before the page is instantiated below.
        for (const char* name : {"orvi_ui_stroy_line_item", "orvi_ui_stroy_line_line0", "orvi_ui_stroy_line_line1",
                                 "orvi_ui_my_info", "orvi_ui_girl_info"})
            if (!world.UseTemplate(name)) return nullptr;
        auto tpl = plat::Template::Load(orviuitest::UiTemplatePath("orvi_ui_stroy_line"), &world.lastError);
        if (!tpl) return nullptr;
        plat::Object* obj = tpl->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &world.lastError);
        return obj ? Bind(obj) : nullptr;
    }

    // The item of that event, the finale for 0.
    OrviUiStroyLineItem& Item(int eventID) { return *line->GetItem(eventID); }

    orviuitest::OrviUiWorld world;
    OrviUiStroyLine* line = nullptr;
    bool ok = false;

private:
    OrviUiStroyLine* Place(const char* json) {
        std::string error;
        auto tpl = plat::Template::Parse(json, "page", &error);
        plat::Object* obj =
            tpl ? tpl->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error) : nullptr;
        if (!obj) {
            world.lastError = error;
            return nullptr;
        }
        return Bind(obj);
    }
    OrviUiStroyLine* Bind(plat::Object* obj) {
        line = obj->GetComponent<OrviUiStroyLine>();
        // The root knows the page before Init. Calls logged during the build are cleared, so a
        // test sees just those that follow.
        world.ui->stroyLine = plat::RefOf(line);
        line->Init();
        world.calls.clear();
        return line;
    }
};

}  // namespace stroylinetest
