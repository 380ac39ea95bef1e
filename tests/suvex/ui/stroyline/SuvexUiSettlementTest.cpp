// The settlement popup over the open Suvex scene: its header from the
// event, its rows and item slots from the finish reply the game server
// sends, the item tip, OK.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/protocol/GameProtocolClient.h"
#include "platform/ui/RectTransform.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiWeiXin.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/stroyline/SuvexUiSettlement.h"
#include "suvex/ui/stroyline/SuvexUiSettlementItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using suvexui::SuvexUiWorld;
namespace P = GameProtocolClient;

// Zero must come out as an empty text, not as "0" or "+0". A positive amount gets an explicit
// plus, and a negative one keeps just its own minus.
TEST(SuvexUiSettlementItem, AmountsCarryTheirSign) {
    const std::pair<int, const char*> cases[] = {{120, "+120"}, {1, "+1"}, {-3, "-3"}, {0, ""}};
    for (const auto& [value, text] : cases) EXPECT_EQ(SuvexUiSettlementItem::CheckText(value), text) << value;
}

// Rewards reach the popup in two ways here: as a Finish() frame sent through loginServer and
// pumped by FramesUntilShown(), or by a direct call to SettlementSetRewardData(), which needs
// neither connection nor waiting.
class SuvexUiSettlementTest : public SuvexUiWorld {
protected:
    // Language rows are queued before the base SetUp runs, and the tables are put in after it. A
    // fatal failure in the base only returns from the base, so HasFatalFailure() is what keeps
    // this method from going on with a half-built world.
    void SetUp() override {
        // The texts S1 to S3 show which row a label took: the role tip must read S2 and the item
        // tip S3.
        for (int i = 1; i <= 3; ++i) extraLanguage.push_back(Row(4, 10, i, "S" + std::to_string(i)));
        extraLanguage.push_back(Row(1, 0, 26, "小时"));
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        nlohmann::json affairs = nlohmann::json::array();
        // The type can be read from both id and title: 1002 is type 2, titled 事2, and its time of
        // 2 is shown as 2小时.
        for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
            affairs.push_back(
                {{"id", 1000 + type}, {"type", type}, {"tile", "事" + std::to_string(type)}, {"time", 2}});
        PutTable("affairInfo", affairs);
        // 601003 has no des, so it is the item that must give an empty tip text.
        PutTable("itemInfo", {{{"id", 601001}, {"name", "飲料"}, {"des", "回復體力"}},
                              {{"id", 601002}, {"name", "名片"}, {"des", "微信號"}},
                              {{"id", 601003}, {"name", "碎片"}}});
    }
    // SettlementPage() is asked before the member is dereferenced, so calling this is enough to
    // have the popup made. Code that must not cause that reads ui->settlement directly.
    SuvexUiSettlement& Popup() {
        EXPECT_NE(ui->SettlementPage(), nullptr);
        return *ui->settlement;
    }
    // The shown rows as "icon text", in order.
    std::vector<std::string> Rows() {
        // The sprite's name stands for the icon, so one string such as "金币 +120" checks that icon
        // and amount belong to the same row.
        std::vector<std::string> out;
        for (auto& row : Popup().roleItemList)
            if (row && row->IsShow()) out.push_back(row->img->sprite()->name + " " + row->text->text());
        return out;
    }
    // The shown item slots as "name count".
    std::vector<std::string> Slots() {
        // A slot counts by its own active flag, not by whether the popup around it is visible. An
        // empty result after OK therefore means that the slots themselves were switched off.
        std::vector<std::string> out;
        for (auto& slot : Popup().equipItemList)
            if (slot && slot->object()->activeSelf())
                out.push_back(slot->nameText->text() + " " + slot->countText->text());
        return out;
    }
    // Item tips under the slots' parent.
    int Tips() {
        // Each child adds 0 or 1. Counting, rather than testing for presence, shows a second tip
        // left behind when another slot is clicked.
        int n = 0;
        for (const auto& child : Popup().equipItemList[0]->object()->parent()->children())
            n += child->GetComponent<SuvexUiEquipTip>() != nullptr;
        return n;
    }
    // Runs frames until the popup shows (the reply read off the socket).
    bool FramesUntilShown() {
        // The reply arrives over a real socket, so the frame that reads it is not known in
        // advance. The loop gives up after 2000 frames with at least 1 ms of sleep each, so a
        // failure takes two seconds or more. It tests ui->settlement itself, because Popup() would
        // make the page while waiting for it.
        for (int i = 0; i < 2000; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            shell.app().Frame(0.001);
            if (ui->settlement && ui->settlement->IsShow()) return true;
        }
        return false;
    }
    // Encodes the reply as a whole frame, ready for loginServer.Send(). Leaving out the items
    // gives a reply with an empty list.
    static std::vector<uint8_t> Finish(const GamePexoDLL::Reward& reward,
                                       const std::vector<GamePexoDLL::ItemInfo>& items = {}) {
        P::SC_PlayerFinishScheme m;
        m.reward = reward;
        m.itemList = items;
        return gamekit::EncodeFrame(m);
    }
    // The item type is fixed at 3, while the filled slot is expected to report type 0, so the two
    // numbers must not be taken for the same thing.
    static GamePexoDLL::ItemInfo Item(int id, int count) {
        GamePexoDLL::ItemInfo i;
        i.itemtype = 3;
        i.itemid = id;
        i.itemcount = count;
        return i;
    }
};

TEST_F(SuvexUiSettlementTest, TheFinishReplyFillsRowsInOrderSkippingZeros) {
    ui->SettlementSetEventData(1002);
    EXPECT_FALSE(Popup().IsShow());
    // Taken before the reply, because the reply itself adds its money to the player record: the
    // expected end value is this plus 120.
    const int money = root->data->role->myMoney;
    // Crystal is set but has no row of its own, so of the three values just money and talent may
    // appear, money first.
    GamePexoDLL::Reward reward;
    reward.crystal = 7;
    reward.money = 120;
    reward.talent = -3;
    // The connection speaks the Suvex game, as after the hand-over.
    Kelvaro::netMgr->callBack.SelectGame(true);
    Kelvaro::netMgr->SetNetPhase(NetDef::GAME);
    ASSERT_TRUE(loginServer.Send(Finish(reward)));
    ASSERT_TRUE(FramesUntilShown());
    EXPECT_EQ(root->data->role->myMoney, money + 120);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"金币 +120", "修养 -3"}));
    EXPECT_EQ(Slots(), std::vector<std::string>{});
    EXPECT_EQ(Popup().nameText->text(), "事2");
    EXPECT_EQ(Popup().timeText->text(), "2小时");
    EXPECT_EQ(Popup().tipRoleInfoText->text(), "S2");
    EXPECT_TRUE(Popup().jobImg->object()->activeSelf());
    // Showing the popup on a reply must trigger the guide check exactly once.
    EXPECT_EQ(Count("SuvexUiGuide.CheckGuide"), 1);

    // Every value: the fixed order, and a second reply before OK replaces the rows.
    reward = {};
    // The size of each value is its place in the expected order, from money 1 to talent 8, so a
    // misplaced row shows at once. Health is negative to have a minus among them.
    reward.talent = 8;
    reward.favor = 7;
    reward.hot = 6;
    reward.theart = 5;
    reward.heart = 4;
    reward.charm = 3;
    reward.health = -2;
    reward.money = 1;
    ui->SettlementSetRewardData(&reward, {});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"金币 +1", "精力 -2", "魅力 +3", "心情男 +4", "心情女 +5", "活力 +6",
                                                "好感度 +7", "修养 +8"}));
    // Fewer rows than values: the first ones in that order.
    Popup().roleItemList.resize(3);
    ui->SettlementSetRewardData(&reward, {});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"金币 +1", "精力 -2", "魅力 +3"}));
    // A reward with nothing but crystal and then no reward at all: a null pointer is valid input
    // and must leave no row from the earlier calls.
    reward = {};
    reward.crystal = 9;
    ui->SettlementSetRewardData(&reward, {});
    ui->SettlementSetRewardData(nullptr, {});
    EXPECT_EQ(Rows(), std::vector<std::string>{});
}

TEST_F(SuvexUiSettlementTest, TheFinishReplysItemsFillTheSlotsAndASlotOpensItsTip) {
    ui->SettlementSetEventData(1001);
    Kelvaro::netMgr->callBack.SelectGame(true);
    Kelvaro::netMgr->SetNetPhase(NetDef::GAME);
    // The slot count comes from the page, so the expectations adapt to it. At least three are
    // needed, since slots 0, 1 and 2 are clicked below.
    const size_t slots = Popup().equipItemList.size();
    ASSERT_GE(slots, 3u);
    // The ids are out of numeric order, so the slots must follow the list and not the ids.
    std::vector<GamePexoDLL::ItemInfo> items = {Item(601002, 1), Item(601001, 4), Item(601003, 2)};
    std::vector<std::string> expected = {"名片 x 1", "飲料 x 4", "碎片 x 2"};
    // More items than slots: the first ones, in list order.
    for (size_t i = items.size(); i < slots + 2; ++i) {
        items.push_back(Item(601001, static_cast<int>(10 + i)));
        if (i < slots) expected.push_back("飲料 x " + std::to_string(10 + i));
    }
    // The default reward carries no values, so the popup must show on items alone, with no rows.
    ASSERT_TRUE(loginServer.Send(Finish({}, items)));
    ASSERT_TRUE(FramesUntilShown());
    EXPECT_EQ(Rows(), std::vector<std::string>{});
    EXPECT_EQ(Slots(), expected);
    EXPECT_EQ(Popup().equipItemList[0]->GetEquipItemData().type, 0);
    EXPECT_EQ(Popup().tipEquipText->text(), "S3");

    // A click through the input opens the tip above the slot, left edges together.
    EXPECT_EQ(shell.app().Click("equipItem1/itemBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(Popup().equipTip);
    EXPECT_EQ(Popup().equipTip->descText->text(), "回復體力");
    // Slot 1 holds 601001, whose des is the text just checked.
    SuvexUiEquipItem& slot = *Popup().equipItemList[1];
    plat::RectTransform* slotRect = plat::RectTransform::Of(slot.object());
    plat::RectTransform* tipRect = plat::RectTransform::Of(Popup().equipTip->object());
    // The slot's size counts after scaling, while the tip stands at scale 1. With a slot 100 wide
    // at x 0 and scale 0.5, its left edge is at -25, so a tip 60 wide must have its centre at x 5.
    const float sx = slotRect->localScale().x;
    const float sy = slotRect->localScale().y;
    const float tw = plat::RectTransform::Of(Popup().equipTip->tipImg->object())->width();
    const float th = plat::RectTransform::Of(Popup().equipTip->tipImg->object())->height();
    EXPECT_FLOAT_EQ(tipRect->localPosition().x - tw / 2, slotRect->localPosition().x - slot.GetWidth() * sx / 2);
    EXPECT_FLOAT_EQ(tipRect->localPosition().y, slotRect->localPosition().y + slot.GetHeight() * sy / 2 + th * sy / 2);
    EXPECT_FLOAT_EQ(tipRect->localScale().x, 1);
    EXPECT_EQ(Tips(), 1);

    // Another slot replaces it; an item without a description leaves it empty.
    EXPECT_EQ(shell.app().Click("equipItem2/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Tips(), 1);
    ASSERT_TRUE(Popup().equipTip);
    EXPECT_EQ(Popup().equipTip->descText->text(), "");

    // Without the tip template a click only closes the open tip.
    plat::TemplatePtr tpl = root->resources->equipTip;
    // The template is put back below, because the OK step needs a tip to close.
    root->resources->equipTip = nullptr;
    EXPECT_EQ(shell.app().Click("equipItem0/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Popup().equipTip);
    EXPECT_EQ(Tips(), 0);
    root->resources->equipTip = tpl;

    // OK empties the slots, drops their callbacks and closes the tip.
    EXPECT_EQ(shell.app().Click("equipItem0/itemBtn"), plat::Input::Result::Clicked);
    // Makes sure a tip is open, otherwise the check after OK would pass without anything having
    // been closed.
    EXPECT_EQ(Tips(), 1);
    Popup().okBtn->onClick();
    EXPECT_EQ(Slots(), std::vector<std::string>{});
    EXPECT_EQ(Tips(), 0);
    // An emptied slot must not keep a callback into the popup.
    for (auto& s : Popup().equipItemList) EXPECT_FALSE(s->itemClickFun);

    // A reply without items after one with items shows no slot.
    ui->SettlementSetRewardData(nullptr, {Item(601001, 1)});
    ui->SettlementSetRewardData(nullptr, {});
    EXPECT_EQ(Slots(), std::vector<std::string>{});
}

// Types 3, 6, 7 and 8 show the life icon, 1 and 4 love, 2 and 5 job. Types 0 and 9 show none of
// the three.
TEST_F(SuvexUiSettlementTest, TheHeaderShowsTheEventKind) {
    struct Case {
        int type;
        const char* icon;
    };
    const Case cases[] = {{3, "life"}, {6, "life"}, {7, "life"}, {8, "life"}, {1, "love"},
                          {4, "love"}, {2, "job"},  {5, "job"},  {0, ""},     {9, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ui->SettlementSetEventData(1000 + c.type);
        SuvexUiSettlement& p = Popup();
        // Wrapping the icon in std::string compares the text and not the pointers. Checking the
        // three flags every time also proves that the icon of the previous case went off.
        EXPECT_EQ(p.lifeImg->object()->activeSelf(), std::string(c.icon) == "life");
        EXPECT_EQ(p.loveImg->object()->activeSelf(), std::string(c.icon) == "love");
        EXPECT_EQ(p.jobImg->object()->activeSelf(), std::string(c.icon) == "job");
        EXPECT_EQ(p.nameText->text(), "事" + std::to_string(c.type));
    }
    // No row: the header stays.
    ui->SettlementSetEventData(4242);
    // The last case was type 9, so its title is what an unknown id must leave standing.
    EXPECT_EQ(Popup().nameText->text(), "事9");
}

TEST_F(SuvexUiSettlementTest, OkEmptiesAndHidesItAndRefreshesTheMapWhenShown) {
    GamePexoDLL::Reward reward;
    reward.money = 5;
    // The pass without the map has to come first: it makes the popup while no map exists, and the
    // second pass then makes the map after it.
    for (bool map : {false, true}) {
        SCOPED_TRACE(map);
        if (map) {
            // Made after the popup, the map still lies under it.
            ui->StroyLineShow();
            EXPECT_LT(ui->stroyLine->object()->SiblingIndex(), Popup().object()->SiblingIndex());
        }
        ui->SettlementSetEventData(1001);
        ui->SettlementSetRewardData(&reward, {});
        ui->SettlementShow();
        // Filling and showing the popup may log calls too, so the log is emptied to count what OK
        // alone causes.
        calls.clear();
        Popup().okBtn->onClick();
        EXPECT_FALSE(Popup().IsShow());
        EXPECT_EQ(Rows(), std::vector<std::string>{});
        EXPECT_EQ(Popup().nameText->text(), "");
        // Event 1001 is type 1, so love is the icon that was on and has to go off.
        EXPECT_FALSE(Popup().loveImg->object()->activeSelf());
        EXPECT_EQ(Count("SuvexUiStroyLine.SettlementFinish"), map ? 1 : 0);
    }
}

TEST_F(SuvexUiSettlementTest, PlayersMadeBeforeTheRunPagesStartOverThemAndUnderThePopup) {
    // The story made by an earlier run before the popup, both chats after
    // it, and the pages that start runs after them all.
    ui->StroyStartStroy(4242, 1);
    // Called for its effect: it fixes the popup's place among the siblings before the pages below
    // are made.
    Popup();
    ASSERT_TRUE(ui->PhonePage() && ui->WeiXinPage() && ui->stroy);
    ASSERT_TRUE(ui->CalendarPage() && ui->StroyLinePage());
    // Among siblings a higher index lies on top, so the order can be read from these numbers.
    const auto index = [](const plat::Component* c) { return c->object()->SiblingIndex(); };
    // Confirms the starting point. If the story already lay over the map, the checks after the
    // second start would prove nothing.
    ASSERT_LT(index(ui->stroy.get()), index(ui->stroyLine.get())) << "the map made later lies over the story";

    ui->StroyStartStroy(4242, 2);
    ui->PhoneStartChat(4243, 2);
    ui->WeiXinStartChat(4244, 2);
    // The casts give the list one element type, which a braced list in a range loop needs.
    for (const plat::Component* player :
         {static_cast<const plat::Component*>(ui->stroy.get()), static_cast<const plat::Component*>(ui->phone.get()),
          static_cast<const plat::Component*>(ui->weiXin.get())}) {
        SCOPED_TRACE(player->object()->name());
        EXPECT_GT(index(player), index(ui->stroyLine.get()));
        EXPECT_GT(index(player), index(ui->calendar.get()));
        // The player is raised over the pages but not to the very top: the popup must still cover
        // it.
        EXPECT_LT(index(player), index(ui->settlement.get()));
    }
}

}  // namespace
