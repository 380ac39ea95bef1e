/*
 * Gives character tests a fixture with one known character, its config rows and the real UI root
 * with its two panels. Setup registers managers, tables, the player's entry and templates before
 * it builds the root, because the root's Init makes the panels out of what is already registered.
 * Tests then change the entry or the config through the accessors and read the widgets of the same
 * live pages. The resource manager is static and is released at teardown.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfo.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace chartest {

using D = ConfigDefOrvi;

// One level row of a character. An empty video name stands for a level that has a picture alone,
// and stats left out are 0.
inline D::OrviCharacterLevelUp Step(int level, std::string icon, std::string video, int acting = 0, int talent = 0,
                                    int exert = 0) {
    D::OrviCharacterLevelUp s;
    s.level = level;
    s.icon = std::move(icon);
    s.videoIcon = std::move(video);
    s.acting = acting;
    s.talent = talent;
    s.exert = exert;
    return s;
}

// experience is what this level asks for by itself, all the running total up to its end: levels 1
// to 3 ask for 100, 200 and 300, so their totals are 100, 300 and 600.
inline D::OrviLevel Level(int lv, int experience, int all, int gold) {
    D::OrviLevel l;
    l.gid = 2;
    l.lv = lv;
    l.experience = experience;
    l.allExperience = all;
    l.gold = gold;
    return l;
}

// resname repeats an icon or videoIcon of a level row, which links the skin to its level: "v12_3"
// is the video of level 3. Type 2 marks the video, type 1 the pictures.
inline D::OrviCharacterWardrobe Skin(int id, std::string resname, std::string name, int type, std::string icon) {
    D::OrviCharacterWardrobe w;
    w.gid = 2;
    w.id = id;
    w.resname = std::move(resname);
    w.name = std::move(name);
    w.type = type;
    w.icon = std::move(icon);
    return w;
}

// The character page and the skins panel built by the screen root from the
// packed templates, for character 12 ("小夏", top level 5) whose skins are
// a picture at level 1, a picture and a video at 3 and a picture at 5; the
// player owns it at level 3 (100 into the level) with three equipment slots.
class CharacterWorld : public ::testing::Test {
protected:
    static constexpr int GIRL = 12;

    void SetUp() override {
        // What the root builds its pages with.
        plat::Object* managers = world.app.canvas().AddChild("characterManagers");
        auto* resources = managers->AddComponent<ResourcesMgr>();
        resources->load = std::make_unique<ResourcesLoad>();
        auto* lab = managers->AddComponent<ResourcesLab>();
        lab->canvasRoot = plat::RefOf(&world.app.canvas());
        lab->assets = &world.app.assets();
        resources->lab = plat::RefOf(lab);
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        ConfigOrvi& config = world.config();
        D::OrviBase base;
        base.storyID = 2;
        base.expItemID = 6;
        base.wardrobeSelectInterval = 0.5f;
        config.basicInfo.Data = std::vector<D::OrviBase>{base};
        D::OrviCharacter c;
        c.gid = 2;
        c.id = GIRL;
        c.name = "小夏";
        c.quality = 2;
        c.desc = "喜歡唱歌";
        c.maxlevel = 5;
        c.levelUplist = {Step(1, "c12_1", "0", 10, 20, 30), Step(3, "c12_3", "v12_3", 12, 22, 32),
                         Step(5, "c12_5", "", 15, 25, 35)};
        // Listed out of level order, so code that takes the first entry in place of the lowest
        // fitting one gives a wrong answer.
        c.phoneEventList = {{5, 1001}, {3, 1002}};
        c.weiXinEventList = {{4, 1003}};
        config.characterInfo.Data = std::vector<D::OrviCharacter>{c};
        config.level.Data =
            std::vector<D::OrviLevel>{Level(1, 100, 100, 10), Level(2, 200, 300, 20), Level(3, 300, 600, 30),
                                      Level(4, 400, 1000, 40), Level(5, 500, 1500, 50)};
        config.characterWardrobe.Data =
            std::vector<D::OrviCharacterWardrobe>{Skin(1, "c12_1", "初始", 1, "s1"), Skin(2, "c12_3", "校服", 1, "s2"),
                                                  Skin(3, "v12_3", "動態", 2, "s3"), Skin(4, "c12_5", "禮服", 1, "s4")};
        for (const char* sprite : {"s1", "s2", "s3", "s4", "orvi_character_skin_normal", "orvi_character_skin_select"})
            world.app.assets().AddTexture(sprite, 8, 8);

        OrviDataCharacterItem entry;
        entry.ID = GIRL;
        entry.level = 3;
        // A running total, not progress within the level: 400 less the 300 that levels 1 and 2
        // take leaves 100.
        entry.exp = 400;
        entry.isUnlock = 1;
        entry.skin = "c12_3";
        entry.labelList = {3, 0, 7};
        entry.equipList = {{41, 1, 20}, {42, 0, 0}, {43, 2, 120}};
        world.data().character->itemList = {entry};

        for (const char* name : {"orvi_ui_card", "orvi_ui_company_character_info", "orvi_ui_company_character_wardrobe",
                                 "orvi_ui_company_character_wardrobe_item"})
            ASSERT_TRUE(world.UseTemplate(name)) << world.lastError;
        // An ASSERT inside BuildUi ends that function alone, but gtest skips the test body after a
        // fatal failure in SetUp, so the accessors below are not reached with a null panel.
        BuildUi();
        if (HasFatalFailure()) return;
    }

    // The root with both panels named in its template fields, as the game
    // scene has them.
    void BuildUi() {
        for (const char* name : {"orvi_ui_tip_page1", "orvi_ui_tip_page2", "orvi_ui_tip_page3",
                                 "orvi_ui_role_info_change_tip_item", "orvi_ui_tip"})
            ASSERT_TRUE(world.UseTemplate(name)) << world.lastError;
        const char* json = R"({"root": {"name": "ui", "components": [{"kind": "OrviUi", "fields": {
              "companyCharacterInfoObj": "orvi_ui_company_character_info",
              "companyCharacterWardrobeObj": "orvi_ui_company_character_wardrobe"}}],
            "children": [{"name": "errorTip", "components": [{"kind": "OrviUiErrorTip"}]}]}})";
        plat::Object* root = world.app.Show(json, "ui");
        ASSERT_NE(root, nullptr) << world.app.lastError();
        std::string error;
        plat::Object* tipObj =
            world.app.assets().FindTemplate("orvi_ui_tip")->Instantiate(root, {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_NE(tipObj, nullptr) << error;
        world.ui = root->GetComponent<OrviUi>();
        // Assigned ahead of Init, so the root already has its tip when it starts up.
        world.ui->tip = plat::RefOf(tipObj->GetComponent<OrviUiTip>());
        world.orvi->ui = plat::RefOf(world.ui);
        world.ui->Init();
        world.tip = world.ui->tip.get();
        ASSERT_TRUE(world.ui->companyCharacterInfo);
        ASSERT_TRUE(world.ui->companyCharacterWardrobe);
        world.calls.clear();
    }

    // Refers to the stored entry itself, so a test can change level or exp in place; a page
    // already open is then refreshed with an update call. The entry for GIRL must exist, as the
    // pointer is not checked.
    OrviDataCharacterItem& entry() { return *world.data().character->GetCharacter(GIRL); }
    D::OrviCharacter& row() { return world.config().characterInfo.Data->front(); }
    OrviUiCompanyCharacterInfo& page() { return *world.ui->companyCharacterInfo; }
    OrviUiCompanyCharacterWardrobe& skins() { return *world.ui->companyCharacterWardrobe; }
    // Empty text covers a missing tip, page or text widget as well as a blank one.
    std::string TipText() const {
        OrviUiTipPage* tip = world.tip ? world.tip->tipPage.get() : nullptr;
        return tip && tip->tipText ? tip->tipText->text() : std::string();
    }
    void CloseTip() {
        if (world.tip) world.tip->Clear();
    }

    void TearDown() override { Kelvaro::resourcesMgr.reset(); }

    orviuitest::OrviUiWorld world;
};

// Null counts as not shown, so a missing widget gives false and no crash.
inline bool Shown(const plat::Component* c) { return c && c->object()->activeSelf(); }

}  // namespace chartest
