/*
 * Checks the bag page: the arithmetic of its grid, the cells built from the bag data, and the
 * dialog that a press on a cell opens. SaveBag has to come before OpenUi or BagUpdateUi, because
 * those build the cells from the stored data. A press sets the page's selected item and fills one
 * of two dialogs, which the UI root shares with the bag so that server replies reach them. Clicks
 * and texts are addressed by object names such as bagItem1102, made from the item's ID.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"
#include "tests/orvi/ui/mail/OrviUiMailWorld.h"

namespace {

using namespace mailtest;

// The left margin is (1280 - 630) / 2 = 325 and the column step 120 + 50 = 170, giving 325, 495,
// 665 and 835. Rows start at -50 and step down by 100 + 50, so cell 9, in row 2 and column 1, sits
// at 495, -350.
TEST(OrviUiBagGrid, CellsSitFourToARowCentredAndTheHeightCoversTheLastRow) {
    // Cells 120 wide: four columns span 4w + 150 = 630 centred on a 1280 content.
    const float w = 120, h = 100, width = 1280;
    struct Cell {
        size_t index;
        float x, y;
    };
    for (const Cell& c :
         {Cell{0, 325, -50}, Cell{1, 495, -50}, Cell{3, 835, -50}, Cell{4, 325, -200}, Cell{9, 495, -350}}) {
        plat::Vec3 at = OrviUiBagList::CellPosition(c.index, w, h, width);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.index;
    }
    // Left edge of the first cell to right edge of the fourth: 835 + 120 - 325 = 630.
    EXPECT_FLOAT_EQ(OrviUiBagList::CellPosition(3, w, h, width).x + w - OrviUiBagList::CellPosition(0, w, h, width).x,
                    4 * w + 150);
    // Either way a row takes h + 50, plus 50 once: five cells make two rows, 2 * 150 + 50 = 350.
    struct Height {
        size_t count;
        float needed;
    };
    // A full last row adds a final 50, a started one h + 100.
    for (const Height& c :
         {Height{1, 200}, Height{3, 200}, Height{4, 200}, Height{5, 350}, Height{8, 350}, Height{9, 500}})
        EXPECT_FLOAT_EQ(OrviUiBagList::NeededHeight(c.count, h), c.needed) << c.count;
}

class OrviUiBagTest : public MailFixture {};

TEST_F(OrviUiBagTest, TheGridIsBuiltFromTheBagAndAnEmptyBagRestoresTheContent) {
    OrviUiBagList& list = *bag->list;
    plat::RectTransform* content = list.equipScroll->Content();
    // Read before the page opens, as building a long grid changes the content's height.
    const float savedHeight = list.scrollHeight;
    std::vector<std::pair<int, int>> many;
    // Plain filler; the first and last entries are replaced so that their texts show the bag's
    // order was kept.
    for (int i = 0; i < 13; ++i) many.push_back({8, 1});
    many[0] = {1102, 3};
    many[12] = {1001, 2};
    SaveBag(many);
    world.ui->OpenUi(Page::BAG);
    ASSERT_TRUE(bag->object()->activeSelf());
    ASSERT_EQ(list.itemList.size(), 13u);
    const float w = list.itemList[0]->GetWidth(), h = list.itemList[0]->GetHeight();
    ASSERT_GT(w, 0);
    // Cells from the first, second and fourth rows, the last one alone in its row.
    for (size_t i : {size_t{0}, size_t{5}, size_t{12}}) {
        plat::Vec3 at = Rect(list.itemList[i].get())->localPosition();
        plat::Vec3 want = OrviUiBagList::CellPosition(i, w, h, list.scrollWidth);
        EXPECT_FLOAT_EQ(at.x, want.x) << i;
        EXPECT_FLOAT_EQ(at.y, want.y) << i;
    }
    EXPECT_EQ(list.itemList[0]->nameText->text(), "香水");
    EXPECT_EQ(list.itemList[0]->countText->text(), "x3");
    EXPECT_EQ(list.itemList[12]->countText->text(), "x2");
    // Three full rows and a started one need more than the view.
    ASSERT_GT(OrviUiBagList::NeededHeight(13, h), savedHeight);
    EXPECT_FLOAT_EQ(content->height(), OrviUiBagList::NeededHeight(13, h));

    // The last units used: the next change notice rebuilds from the bag.
    content->SetLocalPosition(list.scrollPos.x, list.scrollPos.y + 300, 0);
    SaveBag({});
    world.ui->BagUpdateUi();
    EXPECT_TRUE(list.itemList.empty());
    EXPECT_EQ(list.equipScroll->Content()->object()->ChildCount(), 0u);
    EXPECT_FLOAT_EQ(content->height(), savedHeight);
    EXPECT_FLOAT_EQ(content->localPosition().y, list.scrollPos.y);
}

// Item 1102 opens the use dialog, 1001 the other dialog, and 1201 goes to the rename page without
// being selected. The remaining three do nothing when pressed, among them 555, which has no table
// row.
TEST_F(OrviUiBagTest, APressOpensTheDialogOfItsUseType) {
    SaveBag({{1102, 2}, {1001, 1}, {1201, 1}, {1101, 4}, {77, 1}, {555, 1}});
    world.ui->OpenUi(Page::BAG);
    struct Case {
        int id;
        bool use, weiXin, selected;
        const char* call;
    };
    for (const Case& c :
         {Case{1102, true, false, true, nullptr}, Case{1001, false, true, true, nullptr},
          Case{1201, false, false, false, "OrviUiRename.Open"}, Case{1101, false, false, false, nullptr},
          Case{77, false, false, false, nullptr}, Case{555, false, false, false, nullptr}}) {
        // Reopening drops the dialog and selection of the previous press, which is why the other
        // dialog's equipID is expected to be 0 again.
        world.ui->OpenUi(Page::BAG);
        world.calls.clear();
        const std::string cell = "bagItem" + std::to_string(c.id);
        ASSERT_EQ(Click(cell + "/itemBtn"), plat::Input::Result::Clicked) << cell;
        EXPECT_EQ(bag->equipUse->object()->activeSelf(), c.use) << cell;
        EXPECT_EQ(bag->equipWeiXinUse->object()->activeSelf(), c.weiXin) << cell;
        EXPECT_EQ(bag->selectItem != nullptr, c.selected) << cell;
        EXPECT_EQ(Shown(cell + "/selectImg"), c.selected) << cell;
        EXPECT_EQ(bag->equipUse->equipID, c.use ? c.id : 0) << cell;
        EXPECT_EQ(bag->equipWeiXinUse->equipID, c.weiXin ? c.id : 0) << cell;
        const bool called =
            std::find(world.calls.begin(), world.calls.end(), c.call ? c.call : "") != world.calls.end();
        EXPECT_EQ(called, c.call != nullptr) << cell;
    }
    EXPECT_EQ(Text("bagItem555/nameText"), "") << "an item without a row leaves a blank cell";
}

TEST_F(OrviUiBagTest, ASecondSelectionMovesTheFrameAndARefreshDropsIt) {
    SaveBag({{1102, 2}, {8, 5}});
    world.ui->OpenUi(Page::BAG);
    ASSERT_EQ(Click("bagItem1102/itemBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("equipUse/panel/closeBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("bagItem8/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Shown("bagItem1102/selectImg"));
    EXPECT_TRUE(Shown("bagItem8/selectImg"));
    EXPECT_EQ(Text("equipUse/panel/countText"), "剩余：5件");
    // A refresh builds new cells from the data, so the selection does not survive it.
    world.ui->BagUpdateUi();
    EXPECT_FALSE(Shown("bagItem8/selectImg"));
}

TEST_F(OrviUiBagTest, TheUseRepliesReachTheBagsDialogs) {
    // Replies go through the root's pointers; if these were different objects, the dialog on
    // screen would never hear of its result.
    EXPECT_EQ(world.ui->equipUse.get(), bag->equipUse.get());
    EXPECT_EQ(world.ui->equipWeiXinUse.get(), bag->equipWeiXinUse.get());
    SaveBag({{1102, 2}});
    world.ui->OpenUi(Page::BAG);
    GameConnection game;
    ASSERT_TRUE(game.Open());
    ASSERT_EQ(Click("bagItem1102/itemBtn"), plat::Input::Result::Clicked);
    size_t before = game.Received();
    ASSERT_EQ(Click("equipUse/panel/useBtn"), plat::Input::Result::Clicked);
    // One unit is asked for although the bag holds two.
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_PlayerUseItem>(before), "itemid=1102 itemcount=1 unlockid=0 all=0 ");

    ASSERT_EQ(Click("bagItem1102/itemBtn"), plat::Input::Result::Clicked);
    QuonGameProtocolClient::SC_PlayerUseItem refused;
    // A refusal closes the dialog just as a success would.
    refused.result = -4;
    Command().RtUseEquip(refused);
    EXPECT_FALSE(bag->equipUse->object()->activeSelf());
}

// The mail's read page shows attachments with the same cell type as the bag. Item 1102 would open
// the use dialog from the bag, so the hidden page is what stops the press here.
TEST_F(OrviUiBagTest, AMailsCellDoesNothingWhileTheBagIsHidden) {
    SaveBag({{1102, 2}});
    ASSERT_FALSE(bag->object()->activeSelf());
    OrviUiBagItem* cell = mail->readPage->equipList.at(0).get();
    cell->SetData(OrviDataBagItem{1102, 1});
    cell->ItemClick();
    EXPECT_EQ(bag->equipUse->equipID, 0);
    EXPECT_FALSE(bag->selectItem);
}

TEST_F(OrviUiBagTest, BackReturnsHome) {
    world.ui->OpenUi(Page::BAG);
    world.calls.clear();
    ASSERT_EQ(Click("bag/backBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(bag->object()->activeSelf());
    EXPECT_TRUE(world.ui->IsPageIndex());
}

}  // namespace
