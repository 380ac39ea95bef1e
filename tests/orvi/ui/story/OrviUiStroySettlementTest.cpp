/*
 * Checks how the story reward popup turns a reward, an item list and an event id into rows. The
 * fixture builds the popup from its packed template, links it to the screen root and swaps the
 * picture look-ups for ones that name what was asked, so a filled row compares as a plain string.
 * The filling tests call Open and then SetData, in that order, because Open clears the rows that
 * SetData fills. The last two come in through the finish reply and the plot copy, and follow the
 * values to the role's money and the change tips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "orvi/ui/story/OrviUiStroySettlementEquip.h"
#include "orvi/ui/story/OrviUiStroySettlementValue.h"
#include "platform/core/FrameLoop.h"
#include "tests/orvi/ui/story/OrviUiStroyLineStage.h"

namespace {

using RoleType = OrviDataRoleDef::RoleType;

// The packed reward popup on the screen root, with icon look-ups that name
// what they were asked for.
class Settlement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.ok) << stage.world.lastError;
        auto tpl = plat::Template::Load(orviuitest::UiTemplatePath("orvi_ui_stroy_settlement"), &error);
        ASSERT_TRUE(tpl) << error;
        plat::Object* obj = tpl->Instantiate(world().ui->object(), {0, 0, 0}, &world().app.assets(), &error);
        ASSERT_TRUE(obj) << error;
        popup = obj->GetComponent<OrviUiStroySettlement>();
        world().ui->stroySettlement = plat::RefOf(popup);
        popup->Init();
        OrviUiIcons::Current().icon = [this](std::string_view name) {
            return world().app.assets().AddTexture(std::string(name));
        };
        // The prefix keeps item pictures apart from value icons: a row filled from the other
        // look-up would read "flower" instead of "item:flower".
        OrviUiStroyLinePictures::Current().iconTexture = [this](std::string_view name) {
            return world().app.assets().AddTexture("item:" + std::string(name));
        };
        ConfigOrvi::D::OrviEquip flower;
        flower.gid = 2;
        flower.id = 8;
        flower.name = "花";
        flower.icon = "flower";
        ConfigOrvi::D::OrviEquip book = flower;
        book.id = 6;
        book.name = "經驗書";
        book.icon = "book";
        world().config().equip.Data = std::vector<ConfigOrvi::D::OrviEquip>{flower, book};
        ConfigOrvi::D::OrviEventInfo event;
        event.gid = 2;
        event.id = 1001;
        event.tile = "初遇";
        world().config().eventInfo.Data = std::vector<ConfigOrvi::D::OrviEventInfo>{event};
        world().calls.clear();
    }
    orviuitest::OrviUiWorld& world() { return stage.world; }

    // The open value rows as "icon amount".
    std::vector<std::string> Values() {
        std::vector<std::string> out;
        for (auto& row : popup->valueList)
            if (row->IsOpen())
                out.push_back((row->icon->sprite() ? row->icon->sprite()->name : "-") + " " + row->valueText->text());
        return out;
    }
    // The open item rows as "icon name count".
    std::vector<std::string> Items() {
        std::vector<std::string> out;
        for (auto& row : popup->equipList)
            if (row->IsOpen())
                out.push_back((row->icon->texture() ? row->icon->texture()->name : "-") + " " + row->nameText->text() +
                              row->countText->text());
        return out;
    }

    stroylinetest::StroyLineStage stage;
    // Points into the object tree under the screen root, so it is usable only while stage lives.
    OrviUiStroySettlement* popup = nullptr;
    std::string error;
};

TEST_F(Settlement, InitTitlesAndHidesEveryRow) {
    EXPECT_EQ(popup->valueTitleText->text(), "总计：");
    EXPECT_EQ(popup->equipTitleText->text(), "獎勵：");
    EXPECT_EQ(popup->valueList.size(), 3u);
    EXPECT_EQ(popup->equipList.size(), 3u);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(Values().empty());
    EXPECT_TRUE(Items().empty());
}

// Diamonds, gold, favour in that order, positive only, one row each from the
// first; what does not fit is dropped.
TEST_F(Settlement, FillsValueRowsInOrderWithPositiveAmountsOnly) {
    struct Case {
        const char* what;
        int crystal, money, favor;
        // How many rows stay in the list for this case, from 0 to 3.
        size_t rows;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"no diamonds", 0, 500, 3, 3, {"金币 500", "好感度 3"}},
        {"all three", 10, 20, 30, 3, {"钻石 10", "金币 20", "好感度 30"}},
        {"negative and zero are left out", -5, 7, 0, 3, {"金币 7"}},
        {"favour dropped without a row", 1, 2, 3, 2, {"钻石 1", "金币 2"}},
        {"no rows", 1, 2, 3, 0, {}},
        {"the other values are not shown", 0, 0, 0, 3, {}},
    };
    // Kept aside because the cases shorten the popup's own list; each case cuts it afresh from
    // this copy, and the full list goes back afterwards.
    const auto rows = popup->valueList;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With rows = 2 and the amounts 1, 2, 3, diamonds and gold take the two rows and favour
        // finds none. With rows = 0 the list is empty, and SetData must cope without a first row.
        popup->valueList.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(c.rows));
        QuonGamePexoDLL::Reward reward;
        reward.crystal = c.crystal;
        reward.money = c.money;
        reward.favor = c.favor;
        // Heart and gCharm are non-zero in every case, so the last one, with its three shown
        // amounts at zero, would expose a row opened for them.
        reward.heart = 9;
        reward.gCharm = 4;
        popup->Open();
        popup->SetData(&reward, {}, 1001, 1001);
        EXPECT_EQ(Values(), c.shown);
        EXPECT_EQ(popup->stroyNameText->text(), "初遇");
    }
    popup->valueList = rows;
    popup->Open();
    // A null reward is allowed and opens no value row. Of the two ids only the last differs from
    // the calls above, so it is the one that picks the event whose title is shown; 77 is not in
    // the table.
    popup->SetData(nullptr, {}, 1001, 77);
    EXPECT_TRUE(Values().empty());
    EXPECT_EQ(popup->stroyNameText->text(), "") << "no event row";
}

TEST_F(Settlement, GivesEachItemTheNextRowUntilTheRowsRunOut) {
    popup->Open();
    // Each pair is an item id and a count. The later {8, 5} is not added to {8, 2}: the flower
    // reads x 2, not x 7. The unknown id 4040 uses up the third row, so the last two pairs get
    // none.
    popup->SetData(nullptr, {{8, 2}, {6, 1}, {4040, 3}, {8, 5}, {6, 6}}, 1001, 1001);
    // An item without a table row opens its row but leaves it empty.
    EXPECT_EQ(Items(), (std::vector<std::string>{"item:flower 花 x 2", "item:book 經驗書 x 1", "- "}));

    popup->Open();
    EXPECT_TRUE(Items().empty()) << "Open clears";
    EXPECT_EQ(popup->stroyNameText->text(), "");
}

// A value or item whose picture the content lacks shows its name, never the
// template's coin or another value's picture; the next value with a picture
// takes the row back.
TEST_F(Settlement, AValueOrItemWithoutItsPictureShowsItsName) {
    OrviUiIcons::Current().icon = [this](std::string_view name) -> plat::TexturePtr {
        if (name == "金币") return nullptr;
        return world().app.assets().AddTexture(std::string(name));
    };
    OrviUiStroyLinePictures::Current().iconTexture = [this](std::string_view name) -> plat::TexturePtr {
        if (name == "book") return nullptr;
        return world().app.assets().AddTexture("item:" + std::string(name));
    };
    // Each open value row as "icon|name amount", "-" where hidden.
    auto rows = [this] {
        std::vector<std::string> out;
        for (auto& row : popup->valueList) {
            if (!row->IsOpen()) continue;
            // activeSelf reads the object's own switch, which is how a row swaps between picture
            // and name. Gold without a picture gives "-|金币 20", favour with one gives "好感度|- 30".
            const bool icon = row->icon->object()->activeSelf();
            const bool name = row->nameText->object()->activeSelf();
            out.push_back(std::string(icon && row->icon->sprite() ? row->icon->sprite()->name : "-") + "|" +
                          (name ? row->nameText->text() : "-") + " " + row->valueText->text());
        }
        return out;
    };
    QuonGamePexoDLL::Reward reward;
    reward.money = 20;
    reward.favor = 30;
    popup->Open();
    popup->SetData(&reward, {{8, 2}, {6, 1}}, 1001, 1001);
    EXPECT_EQ(rows(), (std::vector<std::string>{"-|金币 20", "好感度|- 30"}));
    EXPECT_TRUE(popup->equipList[0]->icon->object()->activeSelf());
    EXPECT_FALSE(popup->equipList[1]->icon->object()->activeSelf()) << "no picture for the book";
    EXPECT_EQ(popup->equipList[1]->nameText->text(), "經驗書");

    // Adding diamonds moves the other values down one row: the first row changes from gold by name
    // to a picture, the second from a picture to gold by name. The items are swapped for the same
    // reason, so both directions of the switch are seen.
    reward.crystal = 10;
    popup->Open();
    popup->SetData(&reward, {{6, 1}, {8, 2}}, 1001, 1001);
    EXPECT_EQ(rows(), (std::vector<std::string>{"钻石|- 10", "-|金币 20", "好感度|- 30"}));
    EXPECT_FALSE(popup->equipList[0]->icon->object()->activeSelf());
    EXPECT_TRUE(popup->equipList[1]->icon->object()->activeSelf()) << "the flower's row shows its picture again";
}

// The finish reply settles the role, then opens and fills the popup; OK
// closes it, and so does CloseAll.
TEST_F(Settlement, TheFinishReplyOpensThePopupWithTheRewards) {
    world().data().role->money = 100;
    QuonGameProtocolClient::SC_PlayerFinishScheme reply;
    reply.affairid = 1001;
    reply.storyid = 1001;
    QuonGamePexoDLL::Reward reward;
    reward.crystal = 0;
    reward.money = 500;
    reward.favor = 3;
    reply.reward = reward;
    reply.itemList = {{8, 1}};
    CommandOrvi::Of(*Kelvaro::commandMgr)->RtStroyLineFinish(reply);
    EXPECT_TRUE(world().ui->IsOpenStroySettlement());
    EXPECT_EQ(Values(), (std::vector<std::string>{"金币 500", "好感度 3"}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"item:flower 花 x 1"}));
    EXPECT_EQ(popup->stroyNameText->text(), "初遇");
    EXPECT_EQ(world().data().role->money, 600);
    EXPECT_EQ(std::count(world().calls.begin(), world().calls.end(), "OrviUiGuide.CheckGuide"), 1);
    // rfind from position 0 can match only at the start, so this counts the recorded calls whose
    // name begins with the prefix.
    EXPECT_EQ(std::count_if(world().calls.begin(), world().calls.end(),
                            [](const std::string& c) { return c.rfind("OrviUiStroySettlement.", 0) == 0; }),
              0)
        << "the popup answers itself";

    ASSERT_EQ(world().app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(world().ui->IsOpenStroySettlement());
    EXPECT_TRUE(Values().empty());

    // A refused finish opens nothing.
    reply.result = -1;
    // The reply still carries its reward and items, so the result alone decides that the popup
    // stays closed.
    CommandOrvi::Of(*Kelvaro::commandMgr)->RtStroyLineFinish(reply);
    EXPECT_FALSE(world().ui->IsOpenStroySettlement());

    popup->Open();
    world().ui->CloseAll();
    EXPECT_FALSE(world().ui->IsOpenStroySettlement());
}

// A story's value changes reach the change tip: one every half second.
TEST_F(Settlement, StoryValueChangesComeUpAsChangeTipsHalfASecondApart) {
    // Copy and StartPlot come before the changes, and Settlement after them posts the three
    // differences to the tip queue.
    OrviDataPlotCopy& copy = *world().data().plotCopy;
    copy.Copy();
    copy.StartPlot();
    copy.heart += 3;
    copy.gCharm -= 1;
    copy.favor += 2;
    // Lets the clock run on before start is read, so the waits are shown to count from Settlement
    // and not from the set-up.
    world().app.RunFor(0.25);
    const float start = plat::FrameLoop::Current().Now();
    copy.Settlement();
    OrviUiRoleInfoChangeTip& tips = *world().tip->roleInfoChangeTip;
    std::vector<std::pair<float, std::string>> shown;
    for (int i = 0; i < 200; ++i) {
        world().app.Frame(0.01);
        const float now = plat::FrameLoop::Current().Now();
        world().ui->Run(now);
        // A tip leaves dataList when it is shown. Three waiting and none noted make 3; once one
        // has left, 2 + 0 is below 3, so the newest item is noted and the sum is 3 again until the
        // next leaves.
        if (tips.dataList.size() + shown.size() < 3)
            shown.emplace_back(now - start, tips.itemList.back()->valueText->text());
    }
    ASSERT_EQ(shown.size(), 3u);
    // Favour, heart, then gCharm: the fixed order of the settlement.
    EXPECT_EQ(shown[0].second, "+2");
    EXPECT_EQ(shown[1].second, "+3");
    EXPECT_EQ(shown[2].second, "-1");
    // Expected at 0.5, 1.0 and 1.5 s. A tip can only appear on a frame, so the tolerance is just
    // over one frame of 0.01 s.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(shown[k].first, 0.5f * static_cast<float>(k + 1), 0.011f) << k;
    EXPECT_TRUE(tips.dataList.empty());
}

}  // namespace
