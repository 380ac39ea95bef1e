/*
 * Tests how the Suvex config store loads its tables and answers look-ups. The Tables fixture feeds
 * a bare ConfigSuvex from memory: a test puts texts or stories in place, calls Analytical, then
 * queries the store and sometimes the captured log. The last two tests go through ConfigMgr and
 * the ConfigGame interface instead, with SuvexConfigEnv installing the store. Throughout, a
 * missing row is a null pointer, and a list that was not loaded differs from a loaded list with no
 * matching rows.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/suvex/SuvexConfigEnv.h"

namespace {

using D = ConfigDefSuvex;
using nlohmann::json;

// The store over in-memory table texts and a real story bundle.
class Tables : public ::testing::Test {
protected:
    // The sources read the fixture's fields when they are called, so a test can change game, texts
    // or bundle after SetUp; table and story changes show after the next Analytical.
    void SetUp() override {
        s.sources.gameID = [this] { return game; };
        s.sources.config = [this](const std::string& table) -> const std::string* {
            // Records every request, including those for tables with no text, so a test can check
            // which tables were asked for and in what order.
            asked.push_back(table);
            auto it = texts.find(table);
            // Null stands for a table with no text. The pointer leads into texts, where a map
            // entry keeps its address while others are added.
            return it == texts.end() ? nullptr : &it->second;
        };
        s.sources.storyBundle = [this] { return bundle; };
    }
    // Replaces an earlier text of the same table, which the reload test relies on.
    void Put(const std::string& table, const json& rows) { texts[table] = testbench::ConfigTable(rows); }
    // Builds a whole new bundle each time; stories from an earlier call are not carried over.
    void PutStories(const std::map<std::string, std::string>& stories) {
        testbench::BundleBuilder b;
        for (const auto& [name, text] : stories) b.Text(name, text);
        auto bytes = b.Bytes();
        bundle = plat::Bundle::LoadFromBytes("storyconfig", bytes);
    }
    // Dialogue tables use the same text form as the other tables.
    static std::string Steps(const json& steps) { return testbench::ConfigTable(steps); }

    plat::LogCapture log;
    ConfigSuvex s;
    int game = 1;
    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;
    plat::BundlePtr bundle;
};

using testbench::Ids;

// Analytical is not called here, so even the list look-ups must answer no list rather than an
// empty one.
TEST_F(Tables, BeforeAnalyticalEveryLookUpAnswersNothing) {
    EXPECT_EQ(s.GetEventInfo(1), nullptr);
    EXPECT_FALSE(s.GetStroyInfo("1"));
    EXPECT_EQ(s.GetMainStroyInfo(1), nullptr);
    EXPECT_EQ(s.GetEquip(1), nullptr);
    EXPECT_FALSE(s.GetSign(1));
    EXPECT_EQ(s.GetSign(1, 1), nullptr);
    EXPECT_EQ(s.GetVideo("a"), nullptr);
    EXPECT_EQ(s.GetVideo(1), nullptr);
    EXPECT_FALSE(s.GetVideoList(1));
    EXPECT_FALSE(s.GetVideoAllList());
    EXPECT_EQ(s.GetWeekTask(1), nullptr);
    EXPECT_FALSE(s.GetShopList(1));
    EXPECT_EQ(s.GetShopItem(1), nullptr);
    EXPECT_EQ(s.GetRes("a"), nullptr);
    EXPECT_FALSE(s.GetResAllList());
    EXPECT_FALSE(s.GetWardrobeList());
    EXPECT_EQ(s.GetWardrobe(1), nullptr);
    EXPECT_EQ(s.GetBase(1), nullptr);
    EXPECT_EQ(s.GetSuvexBase(), nullptr);
    EXPECT_EQ(s.GetGuide(1, 1), nullptr);
    EXPECT_FALSE(s.GetDailyList());
    EXPECT_FALSE(s.GetStroyLineList());
    EXPECT_EQ(s.GetStroyLine(1), nullptr);
}

TEST_F(Tables, TablesLoadInOrderAndRowsReadEveryKind) {
    // The row of game 2 comes first and sets refreshPower, so picking the first row instead of the
    // selected game's would fail the checks below.
    Put("basicInfo", json::array({{{"storyID", 2}, {"refreshPower", 1}},
                                  {{"storyID", 1},
                                   {"isPlayFirstVideo", true},
                                   {"stroyContentPrintTime", 0.05},
                                   {"dailyUnlockIcon", "fast"},
                                   {"isCloseGameLoadingBar", 1}}}));
    Put("affairInfo", json::array({{{"id", 7}, {"tile", "約會"}, {"daylimit", "1,3"}, {"addfavor", -2}}}));
    Put("shangchengInfo", json::array({{{"id", 5}, {"type", 1}, {"priceUSD", 4.99}, {"items", "3,10"}},
                                       {{"id", 6}, {"type", 2}},
                                       {{"id", 7}, {"type", 1}}}));
    Put("richanglineInfo", json::array({{{"index", 1}, {"ID", 101}, {"previousID", "100"}, {"day", 3}}}));
    s.Analytical();

    // Just four tables have a text here, yet all 13 must be asked for, once each and in the order
    // of TableNames.
    EXPECT_EQ(asked, ConfigSuvex::TableNames());
    ASSERT_EQ(ConfigSuvex::TableNames().size(), 13u);
    const D::SuvexBase* base = s.GetSuvexBase();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->isPlayFirstVideo);
    // The field is a float, so it is compared with 0.05f and within rounding.
    EXPECT_FLOAT_EQ(base->stroyContentPrintTime, 0.05f);
    EXPECT_EQ(base->dailyUnlockIcon, "fast");
    EXPECT_EQ(base->isCloseGameLoadingBar, 1);
    EXPECT_EQ(base->refreshPower, 0);  // absent: zero
    const D::SuvexAffairInfo* event = s.GetEventInfo(7);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->tile, "約會");
    // The comma list stays the text it was in the table; the store does not split it.
    EXPECT_EQ(event->daylimit, "1,3");
    EXPECT_EQ(event->addfavor, -2);
    // The list filters by type: row 6 has type 2 and is left out.
    EXPECT_EQ(Ids(s.GetShopList(1), [](const D::SuvexShop& r) { return r.id; }), (std::vector<int>{5, 7}));
    EXPECT_FLOAT_EQ(s.GetShopItem(5)->priceUSD, 4.99f);
    // The key is the ID 101, not the index 1.
    EXPECT_EQ(s.GetStroyLine(101)->day, 3);
    // Tables with no text answer nothing, their lists included.
    EXPECT_FALSE(s.GetDailyList());
    EXPECT_FALSE(s.GetSign(1));
}

// Each table here holds a repeated key, or rows out of their natural order, so that a sorted or
// last-wins look-up would show.
TEST_F(Tables, TheFirstOfEqualKeysIsFoundAndListsKeepTableOrder) {
    Put("itemInfo", json::array({{{"id", 3}, {"name", "first"}}, {{"id", 3}, {"name", "second"}}}));
    Put("guideInfo", json::array({{{"guide", 1}, {"skip", 2}, {"tip", "a"}},
                                  {{"guide", 1}, {"skip", 1}, {"tip", "b"}},
                                  {{"guide", 1}, {"skip", 2}, {"tip", "c"}}}));
    Put("videoInfo", json::array({{{"id", 1}, {"videotype", 2}, {"name", "Intro"}},
                                  {{"id", 2}, {"videotype", 1}, {"name", "intro"}},
                                  {{"id", 3}, {"videotype", 2}, {"name", "intro"}}}));
    Put("signinInfo", json::array({{{"week", 1}, {"day", 2}, {"item", 9}}, {{"week", 1}, {"day", 1}, {"item", 8}}}));
    s.Analytical();

    EXPECT_EQ(s.GetEquip(3)->name, "first");
    // Guide 1 with skip 2 matches rows "a" and "c"; the earlier one wins.
    EXPECT_EQ(s.GetGuide(1, 2)->tip, "a");
    EXPECT_EQ(s.GetGuide(1, 1)->tip, "b");
    // The arguments are guide, then skip; a match on swapped values would find row "a".
    EXPECT_EQ(s.GetGuide(2, 1), nullptr);
    // Row 1 is "Intro" and doesn't match; of rows 2 and 3, both "intro", the first is taken.
    EXPECT_EQ(s.GetVideo("intro")->id, 2);  // exact, case-sensitive
    EXPECT_EQ(s.GetVideo("INTRO"), nullptr);
    EXPECT_EQ(Ids(s.GetVideoList(2), [](const D::SuvexVideo& r) { return r.id; }), (std::vector<int>{1, 3}));
    // Day 2 stands before day 1 in the table, and the list keeps it so: items 9, 8.
    EXPECT_EQ(Ids(s.GetSign(1), [](const D::SuvexSignin& r) { return r.item; }), (std::vector<int>{9, 8}));
    EXPECT_EQ(s.GetSign(1, 1)->item, 8);
    // A loaded table without the week: an empty list, not none.
    auto week3 = s.GetSign(3);
    // Fatal on failure, because the next line dereferences the list.
    ASSERT_TRUE(week3);
    EXPECT_TRUE(week3->empty());
    EXPECT_TRUE(s.GetVideoList(4) && s.GetVideoList(4)->empty());
}

TEST_F(Tables, TheSelectedGameWithoutItsOwnBaseRowHasNone) {
    Put("basicInfo", json::array({{{"storyID", 2}}}));
    s.Analytical();
    EXPECT_NE(s.GetBase(2), nullptr);
    EXPECT_EQ(s.GetSuvexBase(), nullptr);
    // No reload follows: the store asks for the game ID at each call, so the switch takes effect
    // at once.
    game = 2;
    // Compares addresses: both look-ups must give the same stored row.
    EXPECT_EQ(s.GetSuvexBase(), s.GetBase(2));
}

TEST_F(Tables, BadTextsAndBadRowsCostOnlyThemselves) {
    // Cut off in the middle of a row, so the whole text fails to parse and the table has no Data
    // at all.
    texts["itemInfo"] = "{\"Data\": [ {\"id\": 1 ";
    // The middle row has text where a number belongs; that costs this one row, unlike a text that
    // doesn't parse.
    Put("affairInfo", json::array({{{"id", 1}}, {{"id", "two"}}, {{"id", 3}}}));
    Put("clothesInfo", json::array({{{"id", 4}, {"audio4", "v4"}}}));
    s.Analytical();

    EXPECT_FALSE(s.equip.Data);
    EXPECT_EQ(s.GetEquip(1), nullptr);
    EXPECT_TRUE(log.Contains("itemInfo"));
    // The bad row is dropped with its place; the others stay.
    EXPECT_NE(s.GetEventInfo(1), nullptr);
    EXPECT_NE(s.GetEventInfo(3), nullptr);
    // Rows 1 and 3 now sit at places 0 and 1, with no blank row between them.
    ASSERT_EQ(s.affairInfo.Data->size(), 2u);
    // The logged row number counts from 0 in the source table, so row 1 is the one with the ID
    // "two".
    EXPECT_TRUE(log.Contains("affairInfo : row 1"));
    EXPECT_EQ(s.GetWardrobe(4)->audio4, "v4");
}

TEST_F(Tables, DialogueTablesComeFromTheStoryBundleByExactName) {
    // Type 7 marks the rows whose dialogue tables are loaded. 1001 is listed twice, to show that a
    // repeated name does no harm.
    Put("storyResInfo", json::array({{{"name", "1001"}, {"type", 7}},
                                     {{"name", "2001"}, {"type", 2}},
                                     {{"name", "1002"}, {"type", 7}},
                                     {{"name", "1003"}, {"type", 7}},
                                     {{"name", "1001"}, {"type", 7}}}));
    json steps =
        json::array({{{"id", 1},
                      {"text", "你好"},
                      {"nextid", 2},
                      {"face", json::array({{{"name", "lin"}, {"offset", "0,10"}, {"mask", true}}})}},
                     {{"id", 2},
                      {"nextid", -1},
                      {"startTime", 1.5},
                      {"textselect", json::array({{{"id", 9}, {"text", "去"}, {"func", "a>1"}, {"result", "a=2"}}})}}});
    // 1002 is broken JSON; 1003 is not in the bundle; 2001 is not a dialogue table.
    PutStories({{"1001", Steps(steps)}, {"1002", "{\"Data\": [ {\"id\": 1 "}, {"2001", Steps(steps)}});
    s.Analytical();

    auto story = s.GetStroyInfo("1001");
    ASSERT_TRUE(story);
    // Two steps, not four: the second 1001 row did not append the table again.
    ASSERT_EQ(story->size(), 2u);
    EXPECT_EQ((*story)[0].text, "你好");
    ASSERT_EQ((*story)[0].face.size(), 1u);
    EXPECT_TRUE((*story)[0].face[0].mask);
    EXPECT_EQ((*story)[0].face[0].offset, "0,10");
    EXPECT_DOUBLE_EQ((*story)[1].startTime, 1.5);
    ASSERT_EQ((*story)[1].textselect.size(), 1u);
    EXPECT_EQ((*story)[1].textselect[0].result, "a=2");
    // Names are compared as text, so a leading zero makes another name, though the number would be
    // equal.
    EXPECT_FALSE(s.GetStroyInfo("01001"));
    EXPECT_FALSE(s.GetStroyInfo("1002"));
    EXPECT_FALSE(s.GetStroyInfo("1003"));
    // Its text is in the bundle and valid, but its row has type 2.
    EXPECT_FALSE(s.GetStroyInfo("2001"));
    EXPECT_TRUE(log.Contains("1003 is not in the story bundle"));

    // Each call gives a copy of its own.
    story->front().text = "changed";
    // Changes the order of the copy as well as a text, so a shared list would show either way at
    // the front.
    std::swap((*story)[0], (*story)[1]);
    EXPECT_EQ(s.GetStroyInfo("1001")->front().text, "你好");

    // A second load replaces the tables but keeps the dialogue tables stored
    // first; only new names are added.
    json other = json::array({{{"id", 1}, {"text", "新的"}, {"nextid", -1}}});
    PutStories({{"1001", Steps(other)}, {"1003", Steps(other)}});
    Put("storyResInfo", json::array({{{"name", "1001"}, {"type", 7}}, {{"name", "1003"}, {"type", 7}}}));
    s.Analytical();
    // The new bundle holds another text for 1001, but the one stored by the first load stays.
    EXPECT_EQ(s.GetStroyInfo("1001")->front().text, "你好");
    // 1003 was missing at the first load; that failure is not remembered, so it is added now.
    EXPECT_EQ(s.GetStroyInfo("1003")->front().text, "新的");
    // The resource table itself was replaced, and the new one has no 2001 row.
    EXPECT_EQ(s.GetRes("2001"), nullptr);
}

// Through ConfigMgr and the real resource cache, as the start-up reads them.
TEST(ConfigSuvexGameTest, ReadsTheCacheOfTheSelectedGameAndAnswersTheDownloadChecks) {
    plat::LogCapture log;
    // Must come before the store is used: its constructor installs the Suvex factory and selects
    // game 1, the storyID of the basicInfo row below.
    suvextest::SuvexConfigEnv env;
    env.PutTable("basicInfo", json::array({{{"storyID", 1}, {"eventPower", 5}}}));
    env.PutTable("videoInfo",
                 json::array({{{"id", 1}, {"name", "first"}, {"version", 3}, {"size", 1.5}, {"realsize", 99}}}));
    env.PutTable("storyResInfo", json::array({{{"name", "1001"}, {"type", 7}, {"version", 2}}}));
    testbench::BundleBuilder stories;
    stories.Text("1001", testbench::ConfigTable(json::array({{{"id", 1}, {"nextid", -1}}})));
    env.PutStoryBundle(stories);

    // The test holds the store both as a ConfigGame and, through env.store(), as a ConfigSuvex;
    // one Analytical call must serve both.
    ConfigGame& game = *env.config->suvex;
    game.Analytical();
    ConfigSuvex& s = env.store();
    EXPECT_EQ(s.GetSuvexBase()->eventPower, 5);
    EXPECT_TRUE(s.GetStroyInfo("1001"));
    auto video = game.GetVideo("first");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->version, 3);
    EXPECT_EQ(video->realsize, 99);
    // An unknown name answers nothing, not a video with zero fields.
    EXPECT_FALSE(game.GetVideo("second"));
    ASSERT_EQ(game.GetResAllList().size(), 1u);
    EXPECT_EQ(game.GetStoryRes("1001")->version, 2);
}

// A download reads the video table on its own, before the other tables.
TEST(ConfigSuvexGameTest, TheVideoTableAloneGivesTheVideoRows) {
    plat::LogCapture log;
    suvextest::SuvexConfigEnv env;
    ConfigGame& game = *env.config->suvex;
    // The text is passed in directly; no table was put into env and Analytical is not called.
    game.LoadVideoTable(testbench::ConfigTable(
        json::array({{{"id", 1}, {"name", "first"}, {"version", 3}, {"size", 1.5}, {"realsize", 99}}})));
    auto video = game.GetVideo("first");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->realsize, 99);
    // The base row stays absent, which shows that loading the video table did not bring in the
    // others.
    EXPECT_EQ(env.store().GetSuvexBase(), nullptr);
}

}  // namespace
