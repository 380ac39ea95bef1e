/*
 * Tests how configuration text becomes rows, and which tables the configuration manager parses for
 * the selected game. The first test feeds JSON straight to the parser. The second saves text in
 * the resource cache, selects a game by its id and runs the manager, with counting stores in place
 * of the real ones. Its steps share one environment, so each check also shows what the previous
 * parse left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "shell/ConfigDef.h"
#include "shell/ConfigDefLanguage.h"
#include "tests/shell/DownloadFixture.h"

namespace {

using Info = ConfigDefLanguage::LanguageInfo;

TEST(ConfigEnvelope, RowsFollowTheMemberNames) {
    struct Case {
        const char* what;
        const char* json;
        // The return value and the presence of Data are separate: text without a Data member
        // parses well yet leaves the list unset, which differs from an empty table. A badly typed
        // cell does not fail the parse either, it just leaves fewer rows.
        bool ok;
        bool hasRows;
        size_t rows;
    };
    const Case cases[] = {
        {"a table", R"({"Data":[{"scene":1,"page":0,"index":3,"language":"x"},{"scene":4}]})", true, true, 2},
        {"an empty table", R"({"Data":[]})", true, true, 0},
        {"no Data member", R"({"Rows":[]})", true, false, 0},
        {"keys are case sensitive", R"({"data":[{"scene":1}]})", true, false, 0},
        {"malformed text", R"({"Data":[{"scene":1})", false, false, 0},
        {"a row with a value of the wrong kind", R"({"Data":[{"scene":"one"}]})", true, true, 0},
        {"Data not a list", R"({"Data":{"scene":1}})", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigDef::ConfigList<Info> list;
        EXPECT_FALSE(list.Data.has_value());
        EXPECT_EQ(ConfigDef::Parse(c.json, list, "test"), c.ok);
        EXPECT_EQ(list.Data.has_value(), c.hasRows);
        if (list.Data) {
            EXPECT_EQ(list.Data->size(), c.rows);
        }
    }
    {
        // One bad cell costs its row only, and the log says where.
        plat::LogCapture log;
        ConfigDef::ConfigList<Info> list;
        ASSERT_TRUE(
            ConfigDef::Parse(R"({"Data":[{"scene":1,"index":1},{"scene":1,"index":"two"},{"scene":1,"index":3}]})",
                             list, "languageInfo"));
        ASSERT_EQ(list.Data->size(), 2u);
        // Row numbers in the log count from 0 in the source text, while the kept rows close up:
        // the third source row is now at position 1.
        EXPECT_EQ((*list.Data)[1].index, 3);
        EXPECT_TRUE(log.Contains("languageInfo : row 1 dropped (index: expected int32, found string)"))
            << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
    ConfigDef::ConfigList<Info> list;
    ASSERT_TRUE(ConfigDef::Parse(R"({"Data":[{"Scene":5,"page":2,"extra":[1,2]}]})", list, "test"));
    ASSERT_EQ(list.Data->size(), 1u);
    // Unknown and differently cased members are ignored; absent ones are zero.
    EXPECT_EQ((*list.Data)[0].scene, 0);
    EXPECT_EQ((*list.Data)[0].page, 2);
    EXPECT_EQ((*list.Data)[0].index, 0);
    EXPECT_EQ((*list.Data)[0].language, "");
}

// A game store that records what the manager asks of it.
class CountingConfig : public ConfigGame {
public:
    // Static because the manager creates and owns the stores through its factories. Both games'
    // stores add to the same counters, so a count of 1 means that just one of the two was called.
    static inline int inits = 0, clears = 0, parses = 0;
    void Init() override { ++inits; }
    void Clear() override { ++clears; }
    void Analytical() override { ++parses; }
};

TEST(ConfigManager, ParsesTheLanguageOfTheSelectedGameAndTheOrviTables) {
    shelltest::ShellEnv env;
    // The environment has already run Init with its own Orvi store, so the factories are replaced
    // before Init runs again below, and the counters start from zero after that.
    ConfigMgr::SetSuvexFactory([] { return std::make_unique<CountingConfig>(); });
    ConfigMgr::SetOrviFactory([] { return std::make_unique<CountingConfig>(); });
    CountingConfig::inits = CountingConfig::clears = CountingConfig::parses = 0;
    ConfigMgr& mgr = *env.config;
    mgr.Init();
    // The factory is static and would outlast this test. The Orvi one is reset by the
    // environment's destructor.
    ConfigMgr::SetSuvexFactory({});
    EXPECT_EQ(CountingConfig::inits, 1);  // the Suvex store only
    ASSERT_NE(mgr.Orvi<CountingConfig>(), nullptr);
    ASSERT_NE(mgr.language, nullptr);
    EXPECT_FALSE(mgr.language->orviLanguageInfo.Data.has_value());
    EXPECT_FALSE(mgr.language->suvexLanguageInfo.Data.has_value());

    env.cache().SaveConfig("languageInfo", R"({"Data":[{"scene":1,"index":1,"language":"hello"}]})");
    // Id 2 selects Orvi and id 1 Suvex; the same cached table name then fills a different list
    // depending on this id.
    env.data->stroy->SaveStroyID(2);
    mgr.Analytical();
    EXPECT_EQ(CountingConfig::parses, 1);  // the Orvi tables; the Suvex tables are not parsed
    ASSERT_TRUE(mgr.language->orviLanguageInfo.Data.has_value());
    EXPECT_EQ(mgr.language->orviLanguageInfo.Data->size(), 1u);
    EXPECT_FALSE(mgr.language->suvexLanguageInfo.Data.has_value());

    // Game 1 parses into its own list and leaves the other one as it was.
    env.cache().SaveConfig("languageInfo", R"({"Data":[]})");
    env.data->stroy->SaveStroyID(1);
    mgr.Analytical();
    ASSERT_TRUE(mgr.language->suvexLanguageInfo.Data.has_value());
    EXPECT_TRUE(mgr.language->suvexLanguageInfo.Data->empty());
    EXPECT_EQ(mgr.language->orviLanguageInfo.Data->size(), 1u);

    // No game selected: nothing is parsed.
    env.cache().SaveConfig("languageInfo", R"({"Data":[{"scene":2}]})");
    env.data->stroy->SaveStroyID(0);
    // Calls the language part directly, so the check on the unselected game does not pass through
    // the manager. The cached row with scene 2 must show up in neither list.
    mgr.language->Analytical();
    EXPECT_TRUE(mgr.language->suvexLanguageInfo.Data->empty());
    EXPECT_EQ(mgr.language->orviLanguageInfo.Data->size(), 1u);

    mgr.Clear();
    EXPECT_EQ(CountingConfig::clears, 1);
}

}  // namespace
