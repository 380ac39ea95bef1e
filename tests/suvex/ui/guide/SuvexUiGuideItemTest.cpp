// The tutorial's steps on the bag and its item-use page: the copy of the
// first item and what its touch opens, the back and use copies, and copies
// whose real controls are gone.
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "suvex/ui/guide/SuvexUiGuideFunction.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiBagGrid.h"
#include "suvex/ui/store/SuvexUiEquipUsePage.h"
#include "tests/suvex/ui/guide/SuvexUiGuideWorld.h"
#include "tests/suvex/ui/store/SuvexStoreWorld.h"

namespace {

using guidetest::G;
using guidetest::Step;

class SuvexUiGuideBagTest : public guidetest::GuideWorld<storetest::SuvexStoreWorld> {
protected:
    void SetUp() override {
        GuideWorld::SetUp();
        if (HasFatalFailure()) return;
        BaseRow();
        Fill({{POTION, 5}, {LETTER, 1}});
        ui->BagShow();
        ASSERT_TRUE(ui->bag);
        bag = ui->bag.get();
        bag->Run(0);
        ASSERT_TRUE(bag->GetFirstGrid());
        calls.clear();
    }
    SuvexUiEquipItem* FirstItem() const { return bag->GetFirstGrid()->GetEquipItem(); }
    // The copy of the first item, by its component.
    SuvexUiEquipItem* ItemCopy() const {
        if (Page())
            for (const auto& obj : Page()->guideObjList)
                if (auto* item = obj ? obj->GetComponent<SuvexUiEquipItem>() : nullptr) return item;
        return nullptr;
    }
    SuvexUiBag* bag = nullptr;
};

TEST_F(SuvexUiGuideBagTest, TheFirstItemsCopyShowsItsItemAndOpensItsUsePageWhereTheNextStepShows) {
    Rows({Step(1, 1, G::PAGE_BAG, "BagFirstEquip(zhishi_02,zhishi_03)", true),
          Step(1, 2, G::PAGE_EQUIP_USE, "EquipUseBtn(zhishi_02,zhishi_03)", true), Step(1, 3, G::PAGE_BAG)});
    guide->StartGuide();
    ASSERT_TRUE(Page());
    SuvexUiEquipItem* copy = ItemCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(Made(), (std::vector<std::string>{"zhishi_02", "zhishi_03", copy->object()->name()}));
    // Its own record, the same item and count as the cell's.
    EXPECT_NE(&copy->GetEquipItemData(), &FirstItem()->GetEquipItemData());
    EXPECT_EQ(copy->GetEquipItemData().ID, POTION);
    EXPECT_EQ(copy->GetEquipItemData().count, 5);
    EXPECT_EQ(copy->nameText->text(), FirstItem()->nameText->text());
    EXPECT_EQ(copy->countText->text(), FirstItem()->countText->text());
    EXPECT_EQ(World(copy->object()), World(FirstItem()->object()));

    ASSERT_EQ(Press(copy->itemBtn->object()), plat::Input::Result::Clicked);
    SuvexUiEquipUsePage* use = bag->GetEquipUsePage();
    ASSERT_TRUE(use);
    EXPECT_EQ(use->data.ID, POTION);
    EXPECT_EQ(bag->currentGrid.get(), bag->GetFirstGrid());
    // Step 2 on the use page, over its use button.
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    ASSERT_TRUE(Page());
    ASSERT_TRUE(Made("useBtn"));
    const size_t from = Settled();
    ASSERT_EQ(Press(Made("useBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(UseRequests(from).size(), 1u);
    EXPECT_EQ(bag->GetEquipUsePage(), nullptr);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 3);
}

TEST_F(SuvexUiGuideBagTest, CopiesWhoseControlsAreGoneOpenNothing) {
    // The bag emptied under the item's copy: nothing opens, the step is left.
    Rows({Step(1, 1, G::PAGE_BAG, "BagFirstEquip(zhishi_02,zhishi_03)", true), Step(1, 2, G::PAGE_BAG)});
    guide->StartGuide();
    SuvexUiEquipItem* copy = ItemCopy();
    ASSERT_TRUE(copy);
    Fill({});
    bag->Clear();
    shell.app().Frame();
    ASSERT_EQ(Press(copy->itemBtn->object()), plat::Input::Result::Clicked);
    EXPECT_EQ(bag->GetEquipUsePage(), nullptr);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();

    // Without a use page the use target makes nothing.
    guide->CreateGuidePage(nullptr);
    ASSERT_TRUE(Page());
    auto made = guide->guideFun->GuideFunction(G::PAGE_EQUIP_USE, "EquipUseBtn", "zhishi_02,zhishi_03", Page());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->empty());
    guide->EndGuide();

    // The use page closed under its button's copy: the click does nothing at all.
    Fill({{POTION, 5}});
    bag->UpdateUi();
    bag->Run(0);
    FirstItem()->ItemClick();
    ASSERT_TRUE(bag->GetEquipUsePage());
    Rows({Step(1, 1, G::PAGE_EQUIP_USE, "EquipUseBtn(zhishi_02,zhishi_03)", true), Step(1, 2, G::PAGE_BAG)});
    guide->StartGuide();
    plat::Object* useCopy = Made("useBtn");
    ASSERT_TRUE(useCopy);
    bag->CloseEquipUsePage();
    shell.app().Frame();
    const size_t from = Settled();
    SuvexUiGuidePage* before = Page();
    ASSERT_EQ(Press(useCopy), plat::Input::Result::Clicked);
    EXPECT_EQ(UseRequests(from), std::vector<std::string>{});
    EXPECT_EQ(Page(), before);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 1);
}

TEST_F(SuvexUiGuideBagTest, TheBackCopyMirrorsItsSecondEffectAndLeavesTheBagForTheHome) {
    Rows({Step(1, 1, G::PAGE_BAG, "BagBackBtn(zhishi_02,zhishi_03)", true), Step(1, 2, G::PAGE_INDEX)});
    guide->StartGuide();
    ASSERT_EQ(Made(), (std::vector<std::string>{"zhishi_02", "zhishi_03", "backBtn"}));
    EXPECT_EQ(TurnOf(Page()->guideObjList[0].get()), 0.0f);
    EXPECT_EQ(TurnOf(Page()->guideObjList[1].get()), -180.0f);
    ASSERT_EQ(Press(Made("backBtn")), plat::Input::Result::Clicked);
    EXPECT_FALSE(bag->IsShow());
    EXPECT_TRUE(bag->gridList.empty());
    for (const char* call :
         {"SuvexUiIndex.videoBg.Play", "SuvexUiLive.CheckData", "SuvexUiIndexMenu.CheckLoveBtnEffect true",
          "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"})
        EXPECT_EQ(Count(call), 1u) << call;
    // The home's step follows.
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    EXPECT_TRUE(Page());
}

}  // namespace
