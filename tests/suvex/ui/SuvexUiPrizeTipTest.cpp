// The reward tips over the open Suvex scene: the queue on the frame clock,
// the icon and digit row, item tips, item use, the role copy's tips and
// moving the tips to another page.
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using suvexui::SuvexUiWorld;

class SuvexUiPrizeTipTest : public SuvexUiWorld {
protected:
    SuvexUiPrizeTip& Tips() { return *ui->prizeTip; }
    SuvexUiPrizeTipItem& At(size_t i) { return *Tips().tipItemList.at(i); }
    static float X(plat::Object* obj) { return plat::RectTransform::Of(obj)->localPosition().x; }
    static float Y(plat::Object* obj) { return plat::RectTransform::Of(obj)->localPosition().y; }
    // "+2:40 5:60" for the digits' picture names and x positions.
    static std::string Row(SuvexUiPrizeTipItem& tip) {
        std::string out;
        for (const auto& digit : tip.numberList) {
            if (!out.empty()) out += ' ';
            out += digit->sprite()->name + ':' + std::to_string(static_cast<int>(X(digit->object())));
        }
        return out;
    }
    // Frames of the screen root, as the game root runs them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ui->Run(static_cast<float>(++frame_) / 60);
    }
    int frame_ = 0;
};

TEST_F(SuvexUiPrizeTipTest, TipsRiseOneAtATimeForThirtyFiveFramesInQueueOrder) {
    ui->PrizeTips()->Money(5);
    ui->PrizeTips()->Power(-3);
    ASSERT_EQ(Tips().tipItemList.size(), 2u);
    plat::Object* first = At(0).object();
    plat::Object* second = At(1).object();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // The home screen takes the tips when it starts.
    EXPECT_EQ(first->parent(), ui->index->object());

    Frames(1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FLOAT_EQ(Y(first), 3);
    Frames(33);
    EXPECT_FLOAT_EQ(Y(first), 102);
    EXPECT_EQ(Tips().tipItemList.size(), 2u);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FLOAT_EQ(Y(second), 0);

    Frames(1);  // the 35th frame at the head removes it
    ASSERT_EQ(Tips().tipItemList.size(), 1u);
    EXPECT_EQ(Tips().tipItemList[0]->object(), second);
    EXPECT_FALSE(second->activeSelf());
    Frames(1);
    EXPECT_TRUE(second->activeSelf());
    Frames(34);
    EXPECT_TRUE(Tips().tipItemList.empty());
}

TEST_F(SuvexUiPrizeTipTest, RowIsIconThenSignedDigitsCentredOnTheTip) {
    struct Case {
        int amount;
        float iconX;
        std::string digits;
    };
    // Icon 40 wide at 0, then 10 units, then 20-wide digits; the row shifts
    // left by half of icon + gap + digits.
    const Case cases[] = {
        {25, -55, "+:-15 2:5 5:25"},
        {-5, -45, "-:-5 5:15"},
        {0, -25, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Tips().Clear();
        Tips().Money(c.amount);
        SuvexUiPrizeTipItem& tip = At(0);
        EXPECT_EQ(tip.img->sprite()->name, "金币");
        EXPECT_FLOAT_EQ(X(tip.img->object()), c.iconX);
        EXPECT_EQ(Row(tip), c.digits);
    }
}

// Names the resources do not list (an asset name holds no "+" nor these
// characters) take the client's own pictures; a name it has none for hides
// its icon.
TEST_F(SuvexUiPrizeTipTest, UnlistedIconsAndFiguresTakeTheClientsOwnPictures) {
    SuvexResources& r = *root->resources;
    r.eventDescIconSpriteList.clear();
    r.prizeNumberSpriteList.clear();
    Tips().Money(25);
    Tips().Power(-3);
    SuvexUiPrizeTipItem& money = At(0);
    ASSERT_TRUE(money.img->sprite());
    EXPECT_EQ(money.img->sprite()->name, "suvex_ui_calendar_icon_money");
    EXPECT_TRUE(money.img->object()->activeSelf());
    std::vector<std::string> names;
    for (const auto& digit : money.numberList) names.push_back(digit->sprite() ? digit->sprite()->name : "none");
    EXPECT_EQ(names,
              (std::vector<std::string>{"suvex_ui_prize_num_plus", "suvex_ui_prize_num_2", "suvex_ui_prize_num_5"}));
    ASSERT_FALSE(At(1).numberList.empty());
    ASSERT_TRUE(At(1).numberList[0]->sprite());
    EXPECT_EQ(At(1).numberList[0]->sprite()->name, "suvex_ui_prize_num_minus");

    Tips().Clear();
    Tips().Money(1);
    At(0).InitImg("無此圖", 1);
    EXPECT_FALSE(At(0).img->object()->activeSelf());
}

// What the shown item tip draws: the plate, the item frame with the item's
// own icon inside it, and the digits; the digits alone are shifted.
TEST_F(SuvexUiPrizeTipTest, ItemTipDrawsTheItemsIconInItsFrame) {
    // The game's built-in icons are the packed "1images/" pictures.
    struct Packed {
        std::string before = plat::Files::PackedDir();
        Packed() { plat::Files::SetPackedDir(std::string(KELVARO_SOURCE_DIR) + "/assets"); }
        ~Packed() { plat::Files::SetPackedDir(before); }
    } packed;
    PutTable("itemInfo", nlohmann::json::array({{{"id", 603001}, {"name", "能量飲料"}, {"icon", "suvex_shop_gift"}}}));
    plat::TexturePtr picture = Kelvaro::resourcesMgr->load->GetIconResources("suvex_shop_gift");
    ASSERT_TRUE(picture);

    ui->PrizeTipEquip(603001, 12);
    SuvexUiPrizeTipItem& tip = At(0);
    EXPECT_FALSE(tip.img->object()->activeSelf());
    ASSERT_TRUE(tip.equipItem);
    EXPECT_EQ(tip.equipItem->GetEquipItemData().ID, 603001);
    EXPECT_EQ(tip.equipItem->GetEquipItemData().count, 12);
    // Widget 48 wide at -40: digits from -40 + 10 + 24 = -6, shifted by 30.
    EXPECT_FLOAT_EQ(X(tip.equipItem->object()), -40);
    EXPECT_EQ(Row(tip), "+:-26 1:-6 2:14");
    EXPECT_EQ(Count("SuvexUiPrizeTip.Equip 603001 12"), 1);

    Frames(1);
    std::vector<plat::DrawItem> drawn;
    plat::BuildDrawList(*tip.object(), &drawn);
    const plat::Rect frame = plat::RectTransform::Of(tip.equipItem->object())->WorldRect();
    const plat::DrawItem* icon = nullptr;
    int digits = 0;
    for (const plat::DrawItem& d : drawn) {
        if (const auto* raw = dynamic_cast<const plat::RawImage*>(d.graphic);
            raw && raw->texture() && raw->texture()->name == picture->name)
            icon = &d;
        if (const auto* image = dynamic_cast<const plat::Image*>(d.graphic))
            digits += image->sprite() && image->sprite()->name.size() == 1;
    }
    ASSERT_TRUE(icon) << "no item icon drawn";
    const plat::Rect at = plat::RectTransform::Of(icon->graphic->object())->WorldRect();
    EXPECT_TRUE(frame.Contains({at.xMin, at.yMin}) && frame.Contains({at.xMax, at.yMax}));
    EXPECT_GT(at.xMax - at.xMin, 0);
    EXPECT_EQ(digits, 3);
}

TEST_F(SuvexUiPrizeTipTest, UsingAnItemQueuesTheTipOfItsEffect) {
    PutTable("itemInfo", nlohmann::json::array({{{"id", 1}, {"effect", 9}, {"value", 20}},
                                                {{"id", 2}, {"effect", 10}, {"value", 3}},
                                                {{"id", 3}, {"effect", 8}, {"value", 5}},
                                                {{"id", 4}, {"effect", 11}, {"value", 5}}}));
    ui->PrizeTipUseEquip(1, 2);
    ui->PrizeTipUseEquip(2, 1);
    ui->PrizeTipUseEquip(3, 1);  // no tip for these effects
    ui->PrizeTipUseEquip(4, 1);
    ui->PrizeTipUseEquip(99, 1);  // no such item
    ASSERT_EQ(Tips().tipItemList.size(), 2u);
    EXPECT_EQ(At(0).img->sprite()->name, "体力");
    EXPECT_EQ(Row(At(0)), "+:-15 4:5 0:25");
    EXPECT_EQ(At(1).img->sprite()->name, "水晶");
    EXPECT_EQ(At(1).numberList.size(), 2u);
}

TEST_F(SuvexUiPrizeTipTest, RoleCopyChangesBecomeTipsInItsOrder) {
    SuvexDataRoleCopy& copy = *root->data->roleCopy;
    ASSERT_EQ(copy.tips, ui->PrizeTips());
    copy.CopyData();
    copy.StartData();
    copy.myPower -= 5;
    copy.myMoney += 20;
    copy.girlFavor += 1;
    copy.EndData();
    std::vector<std::string> icons;
    for (const auto& tip : Tips().tipItemList) icons.push_back(tip->img->sprite()->name);
    EXPECT_EQ(icons, (std::vector<std::string>{"金币", "体力", "好感度"}));
}

TEST_F(SuvexUiPrizeTipTest, MovingTheTipsToAPageDropsTheQueueAndBuildsThereAtItsDepth) {
    Tips().Money(1);
    Tips().Money(2);
    Frames(3);
    plat::Object* page = ui->object()->children().front().get();
    ui->MovePrizeTip(page, -2);
    Frames(1);
    EXPECT_TRUE(Tips().tipItemList.empty());
    Tips().Talent(7);
    ASSERT_EQ(Tips().tipItemList.size(), 1u);
    EXPECT_EQ(At(0).object()->parent(), page);
    EXPECT_FLOAT_EQ(plat::RectTransform::Of(At(0).numberList.at(0)->object())->localPosition().z, -2);
}

TEST_F(SuvexUiPrizeTipTest, NoTipWithoutAPageOrTemplate) {
    root->resources->prizeTipItem = nullptr;
    Tips().Money(5);
    EXPECT_TRUE(Tips().tipItemList.empty());
    Frames(2);
}

}  // namespace
