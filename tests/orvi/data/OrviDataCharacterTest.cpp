/*
 * Builds small config tables for game 2 and checks what a character record makes of server card
 * data: labels, equipment, skins, level and unlock state. The fixture loads the tables and hands
 * the config to the record, and the tests then send list, add, level-up and skin replies through
 * it. The last test needs no tables and covers how a bag merges, sweeps and caps item counts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataBag.h"
#include "orvi/data/OrviDataCharacter.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

using Info = QuonGamePexoDLL::PlayerCharacterInfo;
using Equip = QuonGamePexoDLL::PlayerEquipInfo;

// Labels 3 and 9 are of type 1, 7 of type 2, 12 and 13 of type 4; 55 has no row.
class CharacterTables : public ::testing::Test {
protected:
    void SetUp() override {
        // Tables are read for game 2, so label 55, whose row has gid 1, counts as a label without
        // a type.
        config.sources.gameID = [] { return 2; };
        Load("orvi_label", {{{"gid", 2}, {"id", 3}, {"type", 1}},
                            {{"gid", 2}, {"id", 7}, {"type", 2}},
                            {{"gid", 2}, {"id", 9}, {"type", 1}},
                            {{"gid", 2}, {"id", 12}, {"type", 4}},
                            {{"gid", 2}, {"id", 13}, {"type", 4}},
                            {{"gid", 1}, {"id", 55}, {"type", 8}}});
        Load("orvi_character", {{{"gid", 2}, {"id", 12}, {"label", "3;0;7"}},
                                {{"gid", 2}, {"id", 13}, {"label", ""}},
                                {{"gid", 2}, {"id", 1}, {"label", "55;9"}}});
        // Parts between semicolons each start with an equipment level, followed by the labels
        // granted at that level. Level 2 grants 9, level 4 grants 12 and 13, and a level not
        // listed, such as 3, grants nothing.
        Load("orvi_equipment", {{{"gid", 2}, {"ID", 41}, {"label", "2,9;4,12,13"}}, {{"gid", 2}, {"ID", 42}}});
        // GetHeroineCharacter finds its character through this heroineID, so the card list must
        // hold id 1 for it to return one.
        Load("orvi_basic", {{{"storyID", 2}, {"heroineID", 1}}});
        characters.config = &config;
    }
    void Load(const std::string& table, const nlohmann::json& rows) {
        const std::string text = testbench::ConfigTable(rows);
        ASSERT_TRUE(config.LoadTable(table, &text));
    }
    // Builds a server card whose skin is "c" plus the id and whose idle video is "v" plus the id.
    // With allSlots false only the second slot is left out, which is enough to make the record
    // drop the other two as well.
    static Info Card(int id, std::optional<int> equipLevel, bool allSlots = true) {
        Info info;
        info.persionid = id;
        info.level = 3;
        info.exp = 120;
        info.unlock = 1;
        info.skin = info.idle = std::to_string(id);
        info.skin.insert(0, 1, 'c');
        info.idle.insert(0, 1, 'v');
        if (equipLevel) {
            info.equip1 = Equip{41, *equipLevel, 5};
            if (allSlots) info.equip2 = Equip{42, 1, 0};
            info.equip3 = Equip{43, 0, 0};
        }
        return info;
    }

    ConfigOrvi config;
    OrviDataCharacter characters;
};

TEST_F(CharacterTables, LabelsComeFromTheRowAndTheEquipmentOnePerType) {
    struct Case {
        const char* what;
        Info info;
        std::vector<int> labels;
    };
    // For Card(13, 4) the row gives no labels and the equipment offers 12 and 13. Both are of type
    // 4, so only 12, the earlier one, stays.
    const Case cases[] = {
        // Row labels 3 and 7 (0 skipped); equipment level 2 grants 9, a second type 1.
        {"row and equipment", Card(12, 2), {3, 7}},
        {"equipment at level 0 grants nothing", Card(12, 0), {3, 7}},
        {"equipment at a level it does not list", Card(12, 3), {3, 7}},
        {"equipment labels alone, one per type", Card(13, 4), {12}},
        {"a missing slot gives no slots", Card(13, 4, false), {}},
        // The first label stays even without a row; 9 follows by its own type.
        {"a first label without a row", Card(1, 0), {55, 9}},
        {"a character without a row", Card(99, 2), {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is shared by all cases, and each save replaces the whole list, so the size
        // stays 1.
        std::vector<Info> list = {c.info};
        characters.SaveCharacter(&list);
        ASSERT_EQ(characters.itemList.size(), 1u);
        EXPECT_EQ(characters.itemList[0].labelList, c.labels);
    }
    std::vector<Info> list = {Card(12, 2)};
    characters.SaveCharacter(&list);
    const OrviDataCharacterItem& item = characters.itemList[0];
    ASSERT_EQ(item.equipList.size(), 3u);
    EXPECT_EQ(item.equipList[0].ID, 41);
    EXPECT_EQ(item.equipList[0].level, 2);
    EXPECT_EQ(item.equipList[0].exp, 5);
    EXPECT_EQ(item.skin, "c12");
    EXPECT_EQ(item.videoSkin, "v12");

    EXPECT_EQ(characters.CheckLabelList(nullptr), std::vector<int>{});
    const std::vector<int> raw = {7, 3, 9, 12, 13, 55};
    // Input order decides which label of a type wins: 7 and 3 stay, 9 falls to 3, 12 stays, 13
    // falls to 12. The untyped 55 is dropped here because it is not first.
    EXPECT_EQ(characters.CheckLabelList(&raw), (std::vector<int>{7, 3, 12}));
    // The second argument is a label type and not a label id: 7 is of type 2, while neither label
    // is of type 4.
    EXPECT_TRUE(characters.IsHaveSameLabelType({3, 7}, 2));
    EXPECT_FALSE(characters.IsHaveSameLabelType({3, 7}, 4));
}

TEST_F(CharacterTables, ListAddLevelUpAndSkinReplies) {
    std::vector<Info> list = {Card(12, 2), Card(13, 0), Card(1, 0)};
    characters.SaveCharacter(&list);
    ASSERT_EQ(characters.GetCharacterList().size(), 3u);
    ASSERT_NE(characters.GetHeroineCharacter(), nullptr);
    // The heroine is found by id and not by position, as card 1 is last in the list.
    EXPECT_EQ(characters.GetHeroineCharacter()->ID, 1);

    // An add reply rebuilds known entries in place and ignores unknown ids.
    Info changed = Card(13, 4);
    changed.unlock = 0;
    std::vector<Info> add = {changed, Card(77, 0)};
    characters.AddCharacter(&add);
    ASSERT_EQ(characters.itemList.size(), 3u);
    EXPECT_EQ(characters.itemList[1].labelList, std::vector<int>{12});
    EXPECT_FALSE(characters.IsUnlockCharacter(13));
    EXPECT_TRUE(characters.IsUnlockCharacter(12));
    // An id that is not held reads as locked.
    EXPECT_FALSE(characters.IsUnlockCharacter(77));

    // A level-up keeps the labels until the next list or add reply.
    characters.LevelUpCharacter(12, 900, 4);
    EXPECT_EQ(characters.GetCharacter(12)->level, 4);
    EXPECT_EQ(characters.GetCharacter(12)->exp, 900);
    EXPECT_EQ(characters.GetCharacter(12)->labelList, (std::vector<int>{3, 7}));
    characters.ChangeSkin(12, "c12_2", "v12_2");
    EXPECT_EQ(characters.GetCharacter(12)->skin, "c12_2");
    EXPECT_EQ(characters.GetCharacter(12)->videoSkin, "v12_2");

    // A null list empties the characters, whereas a null list given to the bag keeps its entries.
    characters.SaveCharacter(nullptr);
    EXPECT_TRUE(characters.itemList.empty());
    EXPECT_EQ(characters.GetHeroineCharacter(), nullptr);
}

TEST(OrviDataBag, AddMergesAndDeleteSweepsEveryEmptyEntry) {
    using Items = std::vector<QuonGamePexoDLL::ItemInfo>;
    struct Entry {
        int id, count;
        bool operator==(const Entry&) const = default;
    };
    struct Case {
        const char* what;
        Items saved;
        Items added;
        Items deleted;
        std::vector<Entry> result;
    };
    // In the second row the delete takes 1 from id 6, leaving 3, and also removes id 5, which it
    // does not name, because that entry stands at 0. In the last row 2147483647 plus 10 stays at
    // 2147483647 and does not wrap to a negative count.
    const Case cases[] = {
        {"delete removes an entry that reaches 0 or less", {{5, 2}}, {}, {{5, 3}}, {}},
        {"a saved 0 stays until a delete sweeps it", {{5, 0}, {6, 4}}, {}, {{6, 1}}, {{6, 3}}},
        {"add merges into the first entry of its id", {{5, 2}, {5, 1}}, {{5, 3}}, {}, {{5, 5}, {5, 1}}},
        {"add of an unknown id appends", {{5, 2}}, {{8, 1}}, {}, {{5, 2}, {8, 1}}},
        {"delete of an unknown id changes nothing", {{5, 2}}, {}, {{9, 1}}, {{5, 2}}},
        {"counts stop at the 32-bit end", {{5, 2147483647}}, {{5, 10}}, {}, {{5, 2147483647}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrviDataBag bag;
        bag.SaveEquipList(&c.saved);
        // An empty column means that the call is skipped, not that it is made with an empty list.
        if (!c.added.empty()) bag.AddEquip(&c.added);
        if (!c.deleted.empty()) bag.DelEquip(&c.deleted);
        std::vector<Entry> got;
        for (const auto& item : bag.GetItemList()) got.push_back({item.equipID, item.count});
        EXPECT_EQ(got, c.result);
    }
    OrviDataBag bag;
    Items items = {{5, 2}};
    bag.SaveEquipList(&items);
    bag.SaveEquipList(nullptr);  // an absent list keeps the bag
    EXPECT_EQ(bag.GetItemCount(5), 2);
    // An id that is not held counts as 0.
    EXPECT_EQ(bag.GetItemCount(6), 0);
}

}  // namespace
