/*
 * Sets up a chapter screen that tests can drive outside the game: row builders feed small config
 * tables, and a world object joins them to managers, sprites and the packed templates.
 * Construction has a fixed order: UI root and managers, then templates and textures, then tables,
 * and last the screen, which is instantiated and initialised on top of them. Player state goes in
 * afterwards through the data helpers, and time moves by stepping frames. Managers, icon sources
 * and the mixer are reached through static state, so two worlds alive at once would overwrite each
 * other's.
 */
#pragma once

#include <string>
#include <vector>

#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiEffect.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "platform/core/FrameLoop.h"
#include "platform/media/AudioMixer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SoundMgr.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace chaptertest {

using D = ConfigDefOrvi;

// gid is 2, the same number as storyID in the base row below. A node built from the first four
// arguments has no label types and the map icon "0".
inline D::OrviChapter Node(int id, int chapter, int order, std::vector<int> scores, std::vector<int> labels = {},
                           std::string mapicon = "0") {
    D::OrviChapter row;
    row.gid = 2;
    row.id = id;
    row.chapter = chapter;
    row.order = order;
    row.des = "node " + std::to_string(id);
    row.mapicon = std::move(mapicon);
    row.exp = 30;
    row.scoreList = std::move(scores);
    row.labelTypeList = std::move(labels);
    return row;
}

inline D::OrviChapterMain Chapter(int chapter, std::vector<int> nodes) {
    D::OrviChapterMain row;
    row.gid = 2;
    row.chapter = chapter;
    row.chaptertitleicon = "t" + std::to_string(chapter);
    row.nodeList = std::move(nodes);
    return row;
}

// The figures keep stats and levels apart: character 21 at level 2 has acting 21 + 2 = 23, talent
// 10 * 2 = 20 and exert 100 + 2 = 102.
inline D::OrviCharacter Character(int id, int quality, std::vector<int> labels = {}) {
    D::OrviCharacter row;
    row.gid = 2;
    row.id = id;
    row.name = "c" + std::to_string(id);
    row.quality = quality;
    row.maxlevel = 3;
    for (int lv = 1; lv <= 3; ++lv) {
        D::OrviCharacterLevelUp l;
        l.level = lv;
        l.icon = row.name;
        l.acting = id + lv;
        l.talent = 10 * lv;
        l.exert = 100 + lv;
        row.levelUplist.push_back(l);
    }
    row.labelList = std::move(labels);
    return row;
}

// The screen root with the packed chapter screen under it, the game's
// resources (the image template and named sprites) and a small set of tables:
// chapter 1 of ten nodes (101..110, 110 a picture node) and chapter 2 of two
// nodes, labels of types 1 to 3, the heroine 1 and characters 21..25.
class ChapterWorld {
public:
    ChapterWorld() {
        // A step that fails copies its message into error and leaves the constructor early.
        // chapter then stays null, and the destructor still runs later because the constructor
        // returned normally.
        if (!world.BuildUi()) {
            error = world.lastError;
            return;
        }
        auto& assets = world.app.assets();
        plat::AudioMixer::Install(&mixer);
        plat::Object* managers = world.app.canvas().AddChild("chapterManagers");
        resources = managers->AddComponent<ResourcesMgr>();
        resources->load = std::make_unique<ResourcesLoad>();
        lab = managers->AddComponent<ResourcesLab>();
        lab->assets = &assets;
        resources->lab = plat::RefOf(lab);
        sound = managers->AddComponent<SoundMgr>();
        sound->Init();
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        Kelvaro::sound = plat::RefOf(sound);
        for (const char* name : {"orvi_ui_chapter_img", "orvi_ui_chapter_btn_item", "orvi_ui_chapter_select_item",
                                 "orvi_ui_chapter_glow_s_fx", "orvi_ui_chapter_glow_a_fx", "orvi_ui_chapter_glow_b_fx",
                                 "orvi_ui_chapter_glow_c_fx", "orvi_ui_chapter_badge_s_fx",
                                 "orvi_ui_chapter_badge_a_fx", "orvi_ui_chapter"})
            if (!world.UseTemplate(name)) {
                error = world.lastError;
                return;
            }
        heartOn = assets.AddTexture("orvi_ui_chapter_heart_on");
        heartOff = assets.AddTexture("orvi_ui_chapter_heart_off");
        assets.AddTexture("orvi_ui_chapter_mark_on");
        assets.AddTexture("orvi_ui_chapter_mark_off");
        for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "x", "dian", "bei"})
            assets.AddTexture(std::string("orvi_ui_chapter_mul_") + d, 10, 20);
        for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "u21", "u672cu6b21u5f97u5206"})
            assets.AddTexture(std::string("orvi_ui_chapter_score_") + d, 10, 20);

        res = world.orvi->object()->AddComponent<OrviResources>();
        world.orvi->resources = plat::RefOf(res);
        res->img = assets.FindTemplate("orvi_ui_chapter_img");
        res->chapterWinSound = assets.AddClip("win");
        res->chapterLoseSound = assets.AddClip("lose");
        // The list is positional: two written signs, then "10", then the digits, so digit n sits
        // at index n + 3, as "7" at index 10.
        for (const char* piece : {"第", "章", "10", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
            res->chapterNumSpriteList.push_back(
                assets.AddTexture("orvi_ui_chapter_num_" + OrviUiIcons::AsciiName(piece), 20, 30));
        // These callbacks make a texture for whatever id or name is asked for, so no icon has to
        // be registered first. They hold a reference to this world's assets.
        OrviUiIcons::Current().label = [&assets](int id) { return assets.AddTexture("label" + std::to_string(id)); };
        OrviUiIcons::Current().icon = [&assets](std::string_view name) {
            return assets.AddTexture("icon_" + std::string(name));
        };
        OrviUiCard::MediaSource() = {[&assets](const std::string& name) { return assets.AddTexture(name); },
                                     [](const std::string&) { return std::string(); },
                                     [](const std::string&) { return false; }};

        auto& c = world.config();
        std::vector<D::OrviChapter> nodes;
        std::vector<int> ids;
        for (int i = 0; i < 10; ++i) {
            nodes.push_back(Node(101 + i, 1, i + 1, {100, 200, 300}, {1, 2}, i == 9 ? "boss" : "0"));
            ids.push_back(101 + i);
        }
        nodes.push_back(Node(201, 2, 1, {200, 300, 400}, {3}));
        nodes.push_back(Node(202, 2, 2, {200, 300, 400}, {}));
        c.chapter.Data = nodes;
        c.chapterMain.Data = std::vector<D::OrviChapterMain>{Chapter(1, ids), Chapter(2, {201, 202})};
        D::OrviLabel l1, l2, l3;
        l1 = {};
        l1.gid = 2, l1.id = 3, l1.type = 1, l1.icon = "l3";
        l2.gid = 2, l2.id = 7, l2.type = 2, l2.icon = "l7";
        l3.gid = 2, l3.id = 11, l3.type = 3, l3.icon = "l11";
        c.label.Data = std::vector<D::OrviLabel>{l1, l2, l3};
        D::OrviBase base;
        base.storyID = 2;
        base.heroineID = 1;
        c.basicInfo.Data = std::vector<D::OrviBase>{base};
        // Label types tie characters to nodes: 21 (label 3, type 1) and 22 (label 7, type 2) have
        // the types listed by chapter 1's nodes, 25 (label 11, type 3) has the one of node 201,
        // and the rest have no labels.
        c.characterInfo.Data =
            std::vector<D::OrviCharacter>{Character(21, 1, {3}), Character(25, 1, {11}), Character(22, 2, {7}),
                                          Character(23, 3),      Character(24, 4),       Character(1, 1)};

        plat::Object* obj =
            assets.FindTemplate("orvi_ui_chapter")->Instantiate(world.ui->object(), {0, 0, 0}, &assets, &error);
        if (!obj) return;
        chapter = obj->GetComponent<OrviUiChapter>();
        world.ui->chapter = plat::RefOf(chapter);
        chapter->Init();
        // Drops what building the screen recorded, so a test reads the calls it caused itself.
        world.calls.clear();
    }
    // The body runs before the members are destroyed, so the callbacks and static references go
    // while the world they point into still exists.
    ~ChapterWorld() {
        OrviUiIcons::Current() = {};
        OrviUiCard::MediaSource() = {};
        Kelvaro::resourcesMgr.reset();
        Kelvaro::sound.reset();
        plat::AudioMixer::Install(nullptr);
    }

    // Replaces the player's characters. Labels come from the config row, so an id without a row
    // gets none. A nonzero locked id adds an entry at level 1 with isUnlock left at its default:
    // Own({{21, 2}}, 24) gives 21 unlocked at level 2, then 24.
    void Own(std::vector<std::pair<int, int>> idLevel, int locked = 0) {
        auto& list = world.data().character->itemList;
        list.clear();
        for (auto [id, level] : idLevel) {
            OrviDataCharacterItem item;
            item.ID = id;
            item.level = level;
            item.isUnlock = 1;
            if (const auto* row = world.config().GetCharacter(id); row && row->labelList)
                item.labelList = *row->labelList;
            list.push_back(item);
        }
        if (locked) {
            OrviDataCharacterItem item;
            item.ID = locked;
            item.level = 1;
            list.push_back(item);
        }
    }

    void Reached(std::vector<OrviDataChapterItem> items) { world.data().chapter->itemList = std::move(items); }

    // Frames on the fake clock, with the screen root's run each frame as the
    // game root gives it.
    void Step(double seconds, double dt = 1.0 / 60) {
        // The 1e-9 absorbs rounding in the summed t, so Step(1) makes 60 frames, not 61. Zero
        // seconds makes none, and a remainder shorter than dt costs a whole frame: Step(0.1, 0.25)
        // passes 0.25.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            world.app.Frame(dt);
            if (world.ui) world.ui->Run(plat::FrameLoop::Current().Now());
        }
    }

    // Declared before world, so it is destroyed after it.
    plat::AudioMixer mixer;
    orviuitest::OrviUiWorld world;
    ResourcesMgr* resources = nullptr;
    ResourcesLab* lab = nullptr;
    SoundMgr* sound = nullptr;
    OrviResources* res = nullptr;
    OrviUiChapter* chapter = nullptr;
    plat::TexturePtr heartOn, heartOff;
    std::string error;
};

}  // namespace chaptertest
