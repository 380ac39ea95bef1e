#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/config/ConfigOrviGame.h"
#include "orvi/config/LanguageOrvi.h"
#include "platform/core/Log.h"
#include "tests/orvi/config/OrviConfigEnv.h"

namespace {

using D = ConfigDefOrvi;
using orvitest::OrviConfigEnv;

using testbench::Ids;

class SampleTables : public ::testing::Test {
protected:
    void SetUp() override {
        env.SelectGame(2);
        env.PutSample();
        env.config->Analytical();
    }
    plat::LogCapture log;
    OrviConfigEnv env;
    ConfigOrvi& s = env.store();
};

TEST_F(SampleTables, CharactersAreSortedAndCutIntoLevelStepsLabelsAndEvents) {
    // Sorted by quality; 12 and 13 share a quality and keep their table order.
    EXPECT_EQ(Ids(s.GetCharacterList(), [](const D::OrviCharacter& r) { return r.id; }),
              (std::vector<int>{1, 12, 13, 14}));

    const D::OrviCharacter* c = s.GetCharacter(12);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->labelList, (std::vector<int>{3, 0, 7}));
    EXPECT_EQ(c->equipList, (std::vector<int>{41, 42, 43}));
    // The third item has seven fields and is dropped; maxlevel counts kept
    // items only and replaces the 50 of the JSON.
    ASSERT_EQ(c->levelUplist.size(), 2u);
    EXPECT_EQ(c->maxlevel, 2);
    const D::OrviCharacterLevelUp& step = c->levelUplist[1];
    EXPECT_EQ(step.level, 2);
    EXPECT_EQ(step.icon, "c12_2");
    EXPECT_EQ(step.videoIcon, "v12_2");
    EXPECT_EQ(step.acting, 11);
    EXPECT_EQ(step.talent, 21);
    EXPECT_EQ(step.exert, 31);
    // The bonus range in tenths of a percent: 6.0 % to 12.0 %.
    EXPECT_EQ(step.minTotal, 60);
    EXPECT_EQ(step.maxTotal, 120);
    EXPECT_EQ(c->levelUplist[0].videoIcon, "0");
    ASSERT_EQ(c->weiXinEventList.size(), 1u);  // "5" alone is too short
    EXPECT_EQ(c->weiXinEventList[0].level, 2);
    EXPECT_EQ(c->weiXinEventList[0].eventID, 3001);
    ASSERT_EQ(c->phoneEventList.size(), 1u);
    EXPECT_EQ(c->phoneEventList[0].eventID, 4001);

    // Empty packed texts: no cut lists, empty made lists, maxlevel 0.
    const D::OrviCharacter* heroine = s.GetCharacter(1);
    ASSERT_NE(heroine, nullptr);
    EXPECT_FALSE(heroine->labelList.has_value());
    EXPECT_FALSE(heroine->equipList.has_value());
    EXPECT_TRUE(heroine->levelUplist.empty());
    EXPECT_EQ(heroine->maxlevel, 0);

    // A level step with a field that is not a number is dropped and logged.
    const D::OrviCharacter* d = s.GetCharacter(14);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->levelUplist.size(), 1u);
    EXPECT_EQ(d->maxlevel, 1);
    EXPECT_TRUE(log.Contains("config orvi_character : row 3 levelup : \"x\" is not a number, item dropped"));
}

TEST_F(SampleTables, EquipmentGrantsLabelsAtItsExactLevel) {
    const D::OrviGirlEquip* e = s.GetGirlEquip(41);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->labelList.size(), 2u);  // "9" holds a level only
    EXPECT_EQ(e->labelList[1].level, 3);
    EXPECT_EQ(e->labelList[1].labelIDList, (std::vector<int>{12, 13}));
    ASSERT_EQ(e->levelUpList.size(), 2u);  // "3" has too few fields
    EXPECT_EQ(e->levelUpList[1].acting, 6);
    EXPECT_EQ(e->levelUpList[1].talent, 1);

    struct Case {
        int id, level;
        std::optional<std::vector<int>> labels;
    };
    const Case cases[] = {
        {41, 2, std::vector<int>{9}}, {41, 3, std::vector<int>{12, 13}},
        {41, 4, std::vector<int>{}},  // not inherited from level 3
        {42, 2, std::vector<int>{}},  // levels 1 and 3 only
        {99, 1, std::nullopt},        // no such equipment
        {43, 1, std::nullopt},        // a Suvex row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.level));
        EXPECT_EQ(s.GetGirlEquipLabelList(c.id, c.level), c.labels);
    }
}

TEST_F(SampleTables, ChapterInvitationAndMoonCardFieldsAreCut) {
    const D::OrviChapter* node = s.GetChapter(101);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->labelTypeList, (std::vector<int>{1, 2}));
    EXPECT_EQ(node->scoreList, (std::vector<int>{100, 200, 300}));
    const D::OrviChapter* empty = s.GetChapter(102);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->labelTypeList.has_value());
    EXPECT_FALSE(empty->scoreList.has_value());
    EXPECT_EQ(s.GetChapter(201)->scoreList, (std::vector<int>{50, 150}));  // "x" dropped
    EXPECT_EQ(s.GetChapterMain(1)->nodeList, (std::vector<int>{101, 102}));
    EXPECT_FALSE(s.GetChapterMain(2)->nodeList.has_value());
    EXPECT_EQ(Ids(s.GetChapterList(1), [](const D::OrviChapter& r) { return r.id; }), (std::vector<int>{101, 102}));

    const D::OrviInvitation* inv = s.GetInvitationCurrent();
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(inv->cid, 12);
    ASSERT_EQ(inv->clotheList.size(), 1u);  // "1,a.png" has two fields only
    EXPECT_EQ(inv->clotheList[0].id, 2);
    EXPECT_EQ(inv->clotheList[0].icon, "b.png");
    EXPECT_EQ(inv->clotheList[0].price, 300);
    ASSERT_EQ(inv->labelList.size(), 2u);
    EXPECT_EQ(inv->labelList[1].id, 3);
    EXPECT_EQ(inv->labelList[1].label, "溫柔");

    const D::OrviMoonCard* card = s.GetMoonCardCurrent();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->itemList.size(), 1u);  // "7" is dropped
    EXPECT_EQ(card->itemList[0].equipID, 5);
    EXPECT_EQ(card->itemList[0].count, 1);
    EXPECT_TRUE((*s.moonCard.Data)[0].itemList.empty());
}

TEST_F(SampleTables, LookUpsGiveTheFirstMatchOfTheSelectedGame) {
    const D::OrviBase* base = s.GetBase();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->heroineID, 1);  // the first of two Orvi rows
    EXPECT_TRUE(base->isPlayFirstVideo);
    EXPECT_FLOAT_EQ(base->stroyContentPrintTime, 0.05f);
    EXPECT_EQ(base->powerShopID, 501);

    EXPECT_EQ(s.GetTipInfo()->luckdrawrule, "抽獎規則");
    EXPECT_EQ(Ids(s.GetGiftList(), [](const D::OrviGift& r) { return r.shopid; }), (std::vector<int>{501, 502}));
    EXPECT_EQ(s.GetGift(2, 502)->video, "gift_video");
    EXPECT_EQ(s.GetGift(1, 502), nullptr);
    EXPECT_EQ(s.GetEvent(1001)->tile, "初遇");
    EXPECT_EQ(s.GetStroyLine(1002)->stroyType, 2);
    EXPECT_EQ(s.GetStroyLine(1001)->nextID, "1002,1003");
    EXPECT_EQ(Ids(s.GetStroyLineList(), [](const D::OrviStroyLine& r) { return r.ID; }),
              (std::vector<int>{1001, 1002}));
    EXPECT_EQ(Ids(s.GetVideoList(3), [](const D::OrviVideo& r) { return r.id; }), (std::vector<int>{7, 10, 11}));
    EXPECT_EQ(s.GetVideo(8)->name, "v_story");
    EXPECT_EQ(s.GetVideo(std::string_view("v_home"))->id, 7);
    EXPECT_EQ(s.GetVideo(std::string_view("V_HOME")), nullptr);  // ordinal compare
    EXPECT_EQ(s.GetAllVideoList()->size(), 4u);
    EXPECT_FLOAT_EQ(s.GetRes("bg_pack")->size, 3.25f);
    EXPECT_EQ(s.GetResAllList()->size(), 3u);
    EXPECT_EQ(s.GetEquip(5)->name, "碎片");
    EXPECT_EQ(s.GetCharacterPieceEquip(12)->id, 5);
    EXPECT_EQ(s.GetCharacterPieceEquip(41), nullptr);  // type 6, not a piece
    EXPECT_EQ(Ids(s.GetShopList(2), [](const D::OrviShop& r) { return r.id; }), (std::vector<int>{501}));
    EXPECT_EQ(s.GetShopItem(101)->googlepayid, "gp.101");
    EXPECT_FLOAT_EQ(s.GetShopItem(101)->priceUSD, 0.99f);
    EXPECT_EQ(s.GetSignList(0)->size(), 2u);
    EXPECT_EQ(s.GetWardrobeList()->size(), 1u);
    EXPECT_EQ(s.GetCharacterWardrobe(std::string_view("v12_2"))->type, 2);
    EXPECT_EQ(s.GetCharacterWardrobe(1)->resname, "c12_2");
    EXPECT_EQ(s.GetLabelByType(1)->id, 3);
    EXPECT_EQ(s.GetLevel(2)->allExperience, 300);
    EXPECT_EQ(s.GetMainLevel(3)->totalExp, 600);
    EXPECT_EQ(s.GetMainLevelMax(), 5);
    EXPECT_EQ(s.GetEquipLevel(1)->totalNumber, 50);
    EXPECT_EQ(s.GetCompose(1)->composeCost, 500);
    EXPECT_EQ(s.GetGuide(1, 2)->target, "LoveBtn()");
    EXPECT_EQ(s.GetGuide(2, 1), nullptr);
    EXPECT_EQ(s.GetDaily(1)->power, 10);
}

TEST_F(SampleTables, EveryLookUpLeavesOutTheOtherGamesRows) {
    env.SelectGame(1);
    EXPECT_EQ(s.GetVideo(7), nullptr);  // only an Orvi row has id 7
    EXPECT_EQ(s.GetBase()->heroineID, 99);
    EXPECT_EQ(s.GetCharacter(12)->quality, 4);
    EXPECT_EQ(s.GetLabel(7), nullptr);
    EXPECT_EQ(s.GetLabel(3)->type, 9);
    EXPECT_EQ(s.GetShopItem(501)->type, 1);
    EXPECT_EQ(s.GetMainLevelMax(), 0);
    EXPECT_EQ(s.GetGirlEquipLabelList(43, 1), (std::vector<int>{3}));
    EXPECT_EQ(s.GetInvitationCurrent(), nullptr);
    EXPECT_EQ(s.GetAllVideoList()->size(), 1u);
    // Stories are kept per game: the Orvi story is not served to Suvex.
    EXPECT_FALSE(s.GetStroyInfo("1001").has_value());

    // The shell's download checks read the same filtered rows.
    ConfigGame& shell = *env.config->orvi;
    EXPECT_FALSE(shell.GetVideo("v_story").has_value());
    env.SelectGame(2);
    auto video = shell.GetVideo("v_story");
    ASSERT_TRUE(video.has_value());
    EXPECT_EQ(video->version, 2);
    EXPECT_FLOAT_EQ(video->size, 12.5f);
    EXPECT_EQ(video->realsize, 1000);
    EXPECT_EQ(shell.GetStoryRes("bg_pack")->version, 2);
    EXPECT_EQ(shell.GetAllVideoList().size(), 4u);
    EXPECT_EQ(shell.GetResAllList().size(), 3u);
}

TEST_F(SampleTables, StoryStepsComeFromTheStoryBundle) {
    auto steps = s.GetStroyInfo("1001");
    ASSERT_TRUE(steps.has_value());
    ASSERT_EQ(steps->size(), 4u);
    const D::OrviStory& first = (*steps)[0];
    ASSERT_EQ(first.face.size(), 1u);
    EXPECT_EQ(first.face[0].offset, "100,0");
    EXPECT_FLOAT_EQ(first.bgmdelay, 0.5f);
    EXPECT_TRUE(first.textmask);
    const D::OrviStory& choice = (*steps)[1];
    EXPECT_DOUBLE_EQ(choice.startTime, 2.5);
    EXPECT_EQ(choice.endframe, 120);
    ASSERT_EQ(choice.textselect.size(), 2u);
    EXPECT_EQ(choice.textselect[0].result, "heart=heart+3;gCharm=gCharm-1");
    EXPECT_EQ((*steps)[3].nextid, -1);

    // A fresh copy on every call.
    (*steps)[0].text = "changed";
    EXPECT_EQ((*s.GetStroyInfo("1001"))[0].text, "你好");

    // Missing asset (a Suvex row), broken asset, unknown story: nothing.
    EXPECT_FALSE(s.GetStroyInfo("2001").has_value());
    EXPECT_FALSE(s.GetStroyInfo("1002").has_value());
    EXPECT_FALSE(s.GetStroyInfo("9999").has_value());
    EXPECT_TRUE(log.Contains("storyResInfo : 2001 is not in the story bundle"));
    EXPECT_TRUE(log.Contains("storyResInfo : complete"));
}

TEST_F(SampleTables, PackedVideosAreRegisteredAsCurrent) {
    const std::string path = plat::Files::Join(plat::Files::PackedDir(), "Android/vd/v_home.mp4");
    ASSERT_NE(env.cache().GetVideo("v_home"), nullptr);
    EXPECT_EQ(*env.cache().GetVideo("v_home"), path);
    EXPECT_EQ(env.prefs->GetInt("v_home"), 3);
    EXPECT_EQ(env.prefs->GetInt("s_intro"), 5);  // of whichever game
    EXPECT_FALSE(env.prefs->HasKey("v_story"));  // not packed
    // A name that is a setting of the client, or that leaves the folder, is refused.
    EXPECT_FALSE(env.prefs->HasKey("LOGIN_TYPE"));
    EXPECT_EQ(env.cache().GetVideo("../evil"), nullptr);
    EXPECT_FALSE(env.prefs->HasPendingWrites());
}

TEST_F(SampleTables, ASecondLoadReplacesTablesButKeepsLoadedStories) {
    env.PutTable("orvi_basic", {{{"storyID", 2}, {"heroineID", 5}}});
    env.cache().configDic.erase("orvi_label");
    testbench::BundleBuilder stories;
    stories.Text("1001", testbench::ConfigTable({{{"id", 1}, {"text", "new"}}}));
    stories.Text("1002", testbench::ConfigTable({{{"id", 1}, {"text", "fixed"}}}));
    env.PutStoryBundle(stories);
    env.config->Analytical();

    EXPECT_EQ(s.GetBase()->heroineID, 5);
    EXPECT_FALSE(s.label.Data.has_value());  // no text this time
    EXPECT_EQ(s.GetLabel(3), nullptr);
    EXPECT_EQ((*s.GetStroyInfo("1001"))[0].text, "你好");  // the first copy stays
    ASSERT_TRUE(s.GetStroyInfo("1002").has_value());       // a failed story loads later
    EXPECT_EQ((*s.GetStroyInfo("1002"))[0].text, "fixed");
}

TEST(OrviTableLoading, NeverLoadedGivesNothingAndLoadedEmptyGivesEmptyLists) {
    plat::LogCapture log;
    OrviConfigEnv env;
    env.SelectGame(2);
    ConfigOrvi& s = env.store();
    auto nothing = [&] {
        EXPECT_FALSE(s.GetGiftList().has_value());
        EXPECT_FALSE(s.GetVideoList(1).has_value());
        EXPECT_FALSE(s.GetCharacterList().has_value());
        EXPECT_EQ(s.GetBase(), nullptr);
        EXPECT_EQ(s.GetMainLevelMax(), 0);
        EXPECT_FALSE(s.GetGirlEquipLabelList(41, 1).has_value());
    };
    nothing();
    env.config->Analytical();  // the cache has no tables
    nothing();

    for (const std::string& table : ConfigOrvi::TableNames()) env.PutTable(table, nlohmann::json::array());
    env.config->Analytical();
    ASSERT_TRUE(s.GetGiftList().has_value());
    EXPECT_TRUE(s.GetGiftList()->empty());
    ASSERT_TRUE(s.GetVideoList(1).has_value());
    EXPECT_TRUE(s.GetCharacterList()->empty());
    EXPECT_EQ(s.GetBase(), nullptr);
    EXPECT_EQ(s.GetMainLevelMax(), 0);

    // Without "Data", or when the text is not JSON: no rows again.
    env.PutText("orvi_gift", "{}");
    env.PutText("orvi_video", "not json");
    env.config->Analytical();
    EXPECT_FALSE(s.GetGiftList().has_value());
    EXPECT_FALSE(s.GetVideoList(1).has_value());
    EXPECT_TRUE(s.GetCharacterList().has_value());  // later tables still load
    EXPECT_TRUE(log.Contains("config orvi_video : "));
}

// A download reads the video table on its own, before the other tables.
TEST(OrviTableLoading, TheVideoTableAloneGivesTheVideoRows) {
    plat::LogCapture log;
    OrviConfigEnv env;
    env.SelectGame(2);
    ConfigGame& game = *env.config->orvi;
    game.LoadVideoTable(testbench::ConfigTable(nlohmann::json::array(
        {{{"id", 1}, {"gid", 2}, {"name", "sample_intro"}, {"version", 4}, {"realsize", 12953}}})));
    auto video = game.GetVideo("sample_intro");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->version, 4);
    EXPECT_EQ(video->realsize, 12953);
    EXPECT_EQ(env.store().GetBase(), nullptr);
}

TEST(OrviTableLoading, ACellOfTheWrongKindDropsItsRowOnly) {
    struct Case {
        const char* table;
        const char* json;
        const char* logged;  // part of the log line
        size_t rows;
    };
    const Case cases[] = {
        {"orvi_video", R"({"Data":[{"gid":2,"id":1},{"gid":2,"id":"two"},{"gid":2,"id":3}]})",
         "config orvi_video : row 1 dropped (id: expected int32, found string)", 2},
        {"orvi_basic", R"({"Data":[{"storyID":2,"isPlayFirstVideo":1},{"storyID":2,"heroineID":4}]})",
         "config orvi_basic : row 0 dropped (isPlayFirstVideo: expected bool", 1},
        {"orvi_character", R"({"Data":[{"gid":2,"id":1,"levelup":7},{"gid":2,"id":2,"quality":1}]})",
         "config orvi_character : row 0 dropped (levelup: expected string", 1},
        {"orvi_equipment", R"({"Data":[{"gid":2,"ID":1},"row",{"gid":2,"ID":2,"label":"1,5"}]})",
         "config orvi_equipment : row 1 dropped", 2},
        {"orvi_shangcheng", R"({"Data":[{"gid":2,"id":1,"price":4294967296},{"gid":2,"id":2}]})",
         "config orvi_shangcheng : row 0 dropped (price:", 1},
        {"orvi_label", R"({"Data":{"gid":2}})", "config orvi_label : Data: expected array", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        plat::LogCapture log;
        OrviConfigEnv env;
        env.SelectGame(2);
        env.PutText(c.table, c.json);
        env.config->Analytical();
        ConfigOrvi& s = env.store();
        size_t rows = 0;
        if (std::string(c.table) == "orvi_video") rows = s.GetAllVideoList()->size();
        if (std::string(c.table) == "orvi_basic") rows = s.basicInfo.Data->size();
        if (std::string(c.table) == "orvi_character") rows = s.GetCharacterList()->size();
        if (std::string(c.table) == "orvi_equipment") rows = s.girlEquip.Data->size();
        if (std::string(c.table) == "orvi_shangcheng") rows = s.shopInfo.Data->size();
        if (std::string(c.table) == "orvi_label") rows = s.label.Data ? s.label.Data->size() : 0;
        EXPECT_EQ(rows, c.rows);
        bool found = false;
        for (const std::string& line : log.Lines()) found = found || line.find(c.logged) != std::string::npos;
        std::string all;
        for (const std::string& line : log.Lines()) all += line + "\n";
        EXPECT_TRUE(found) << c.logged << "\n" << all;
    }
}

TEST(OrviTableLoading, NumberPiecesReadAsTheStringReaderDoes) {
    struct Case {
        const char* order;
        std::vector<int> nodes;
    };
    const Case cases[] = {
        {"1,-2,007,123456789", {1, -2, 7, 123456789}},
        {" 3,+4 ,-0", {3, 4, 0}},  // blanks and '+' as ParseInt takes them
        {"2147483647,-2147483648,2147483648,1234567890", {2147483647, -2147483648, 1234567890}},
        {"-,--1,1-,5,,6,1x", {5, 6}},  // not numbers: dropped
        {",", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        plat::LogCapture log;
        ConfigOrvi store;
        const std::string text = std::string(R"({"Data":[{"gid":2,"chapter":1,"order":")") + c.order + "\"}]}";
        ASSERT_TRUE(store.LoadTable("orvi_instanceall", &text));
        ASSERT_TRUE(store.chapterMain.Data);
        EXPECT_EQ((*store.chapterMain.Data)[0].nodeList, c.nodes);
    }
}

TEST(OrviLanguage, PagesOfSceneFourFillTheirPlaceholders) {
    OrviConfigEnv env;
    env.config->language->AnalyticalText(2, R"({"Data":[{"scene":4,"page":3,"index":1,"language":"錯誤<?>與<?>"},
                      {"scene":4,"page":16,"index":1,"language":"商店"},
                      {"scene":3,"page":16,"index":2,"language":"other scene"}]})");
    LanguageOrvi orvi;
    const std::vector<std::string> one{"A"};
    EXPECT_EQ(orvi.Error(1, &one), "錯誤A與<?>");
    EXPECT_EQ(orvi.Shop(1), "商店");
    EXPECT_EQ(orvi.Shop(2), "");
    EXPECT_EQ(orvi.Bag(1), "");
}

}  // namespace
