/*
 * Checks the launcher's text lookup in two parts: filling placeholders in a string, and finding
 * the row that matches scene, page and index. The placeholder part is a static function tested
 * from a table. The lookup part loads JSON rows into lists 1 and 2 of the configuration and picks
 * the list to read through the stored game id, so the id has to be saved before a lookup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/LanguageMgr.h"
#include "tests/shell/DownloadFixture.h"

namespace {

using List = std::vector<std::string>;

// Each item replaces the first placeholder in the text as it stands at that moment. "<?>-<?>" with
// "x<?>" and "y" becomes "x<?>-<?>" and then "xy-<?>". Spare items are ignored and unfilled
// placeholders stay.
TEST(LanguagePlaceholders, FilledInOrderFromTheStartOfTheText) {
    struct Case {
        const char* text;
        std::optional<List> items;
        const char* expected;
    };
    const Case cases[] = {
        {"a<?>b<?>c", List{"1", "2"}, "a1b2c"},
        {"a<?>b<?>c", List{"1"}, "a1b<?>c"},
        {"a<?>", List{"1", "2", "3"}, "a1"},
        {"a<?>b", std::nullopt, "a<?>b"},
        {"a<?>b", List{}, "a<?>b"},
        {"", List{"1"}, ""},
        {"no placeholder", List{"1"}, "no placeholder"},
        // An item that holds a placeholder is filled by the next item.
        {"<?>-<?>", List{"x<?>", "y"}, "xy-<?>"},
        {"<?><?>", List{"", "z"}, "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A missing list is passed as null and an empty one as a pointer to it; both leave the
        // text alone.
        EXPECT_EQ(LanguageMgr::GetString(c.text, c.items ? &*c.items : nullptr), c.expected);
    }
}

class LanguageLookup : public ::testing::Test {
protected:
    void SetUp() override {
        language.Init();
        const char* orvi = R"({"Data":[
            {"scene":1,"page":7,"index":3,"language":"general 3"},
            {"scene":2,"page":7,"index":3,"language":"login page 7"},
            {"scene":2,"page":0,"index":3,"language":"login <?>"},
            {"scene":5,"page":9,"index":1,"language":"sdk 1"},
            {"scene":3,"page":0,"index":1,"language":"loading 1"},
            {"scene":4,"page":16,"index":2,"language":"shop <?> <?>"},
            {"scene":1,"page":0,"index":3,"language":"second general 3"}]})";
        env.config->language->AnalyticalText(2, orvi);
        env.config->language->AnalyticalText(1,
                                             R"({"Data":[{"scene":4,"page":3,"index":1,"language":"suvex error"}]})");
    }
    shelltest::ShellEnv env;
    LanguageMgr language;
};

TEST_F(LanguageLookup, ScenesOneAndFiveIgnoreThePage) {
    // Selects list 2, the one filled with the longer table.
    env.data->stroy->SaveStroyID(2);
    const List x = {"x"};
    const List ab = {"a", "b"};
    struct Case {
        const char* what;
        std::string got;
        const char* expected;
    };
    // The lookups all run while this array is built, so they share the game id saved above. A
    // missing row gives an empty string.
    const Case cases[] = {
        {"general ignores the page, first row wins", language.General(3), "general 3"},
        {"login needs page 0", language.Login(3, &x), "login x"},
        {"sdk ignores the page", language.SDK(1), "sdk 1"},
        {"loading", language.Loading(1), "loading 1"},
        {"a page of scene 4", language.Language(4, 16, 2, &ab), "shop a b"},
        {"another page of scene 4", language.Language(4, 15, 2), ""},
        {"no row", language.General(99), ""},
        {"the Orvi facade reads scene 4", language.orvi->Shop(2, &ab), "shop a b"},
        {"the Suvex facade reads its own list whatever the game", language.suvex->Error(1), "suvex error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(LanguageLookup, OnlyTheSelectedGamesListIsRead) {
    // Ids 0 and 3 have no rows loaded and give empty strings. Id 1 reads the one-row list, so the
    // general text held by list 2 is not found.
    env.data->stroy->SaveStroyID(0);
    EXPECT_EQ(language.General(3), "");
    EXPECT_EQ(language.Language(4, 3, 1), "");
    env.data->stroy->SaveStroyID(1);
    EXPECT_EQ(language.General(3), "");
    EXPECT_EQ(language.Language(4, 3, 1), "suvex error");
    env.data->stroy->SaveStroyID(3);
    EXPECT_EQ(language.Language(4, 3, 1), "");
}

}  // namespace
