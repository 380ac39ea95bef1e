/*
 * Checks the character page from its arithmetic up to its buttons. The static helpers for
 * experience, story levels and percentages are tried with tables of cases, without the page. The
 * other tests open the page through the UI root, press buttons by calling onClick, and read
 * widgets, tip text or the recorded calls to see what happened. They share the fixture's character
 * at level 3, so many expected figures come from its config rows, and tests change the entry or
 * tables before opening or updating the page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfo.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipItem.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipTip.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/character/OrviCharacterWorld.h"

namespace {

using chartest::CharacterWorld;
using chartest::D;
using chartest::Shown;
using Info = OrviUiCompanyCharacterInfo;
using Tip = OrviUiCompanyCharacterInfoEquipTip;

class CharacterInfo : public CharacterWorld {
protected:
    // Opens the page for the fixture's character. The ASSERT ends this helper and not the calling
    // test, which carries on after a failure here.
    void Open() {
        world.ui->CompanyCharacterInfoOpen(GIRL);
        ASSERT_TRUE(page().IsOpen());
    }
    OrviUiCompanyCharacterInfoEquipItem& Slot(size_t i) { return *page().equipList.at(i); }
};

// exp is a running total, so the line subtracts the total of the level before: at level 3 with
// 650, 650 - 300 = 350 gained of 300 needed. Text keeps the surplus, while the bar stops at full.
// The arrow needs strictly more than the level asks for and a level below the top, which is the
// argument 5.
TEST_F(CharacterInfo, ExperienceLineAndArrow) {
    // Levels 1..5 need 100, 200, 300, 400, 500; the top is level 5.
    struct Case {
        int level, exp;
        bool setText;
        const char* text;
        float fill;
        bool arrow;
    } cases[] = {
        {1, 50, true, "50/100", 0.5f, false},
        {1, 100, true, "100/100", 1.0f, false},  // exactly enough: no arrow yet
        {1, 130, true, "130/100", 1.0f, true},   // more than needed: arrow, full bar
        {2, 200, true, "100/200", 0.5f, false},  // counted from the total of level 1
        {3, 650, true, "350/300", 1.0f, true},
        // Behind the level's start: none gained, an empty bar, never a
        // negative figure.
        {3, 200, true, "0/300", 0.0f, false},
        {2, 60, true, "0/200", 0.0f, false},
        {1, -20, true, "0/100", 0.0f, false},
        {5, 9999, true, "MAX", 1.0f, false},  // the top: full, and no arrow to level up
        {6, 10, false, "", 0.0f, false},      // no orvi_level row
    };
    for (const Case& c : cases) {
        Info::Exp line;
        const bool known = Info::ExpLine(world.config(), c.level, c.exp, 5, &line);
        SCOPED_TRACE(testing::Message() << "level " << c.level << " exp " << c.exp);
        // With no row for the level the result is false and the line is not compared, so the other
        // values of that case are fillers.
        if (c.level == 6) {
            EXPECT_FALSE(known);
            continue;
        }
        ASSERT_TRUE(known);
        EXPECT_EQ(line.setText, c.setText);
        EXPECT_EQ(line.text, c.text);
        EXPECT_FLOAT_EQ(line.fill, c.fill);
        EXPECT_EQ(line.arrow, c.arrow);
    }
    // Level 3 without the row of level 2: the text stays, the bar empties.
    world.config().level.Data->erase(world.config().level.Data->begin() + 1);
    Info::Exp line;
    // Level 3 counts from level 2's total, so without that row the gain can't be worked out. The
    // call still succeeds, but setText is false, and 650 no longer gives the "350/300" and arrow
    // seen above.
    ASSERT_TRUE(Info::ExpLine(world.config(), 3, 650, 5, &line));
    EXPECT_FALSE(line.setText);
    EXPECT_EQ(line.fill, 0);
    EXPECT_FALSE(line.arrow);
}

// The search spans both story lists and is strict: level 3 skips the story at 3 and finds the
// WeChat story at 4. With nothing above, the result is 0, which the page turns into an empty line.
TEST_F(CharacterInfo, NextStoryLevelIsTheLowestAboveTheCharacter) {
    // Phone stories at 5 and 3, a WeChat story at 4.
    struct Case {
        int level;
        int next;
    } cases[] = {{0, 3}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {9, 0}};
    for (const Case& c : cases) EXPECT_EQ(Info::NextEventLevel(row(), c.level), c.next) << "level " << c.level;

    entry().level = 3;
    Open();
    EXPECT_EQ(page().eventUnlockText->text(), "LV4解鎖下壹劇情");
    entry().level = 5;
    page().UpdateUi();
    EXPECT_EQ(page().eventUnlockText->text(), "");
}

// The percentage is cut, not rounded, so 0.999 gives 99% and a bar just short of full doesn't read
// 100%. Values outside 0 to 1 are clamped first.
TEST_F(CharacterInfo, TipPercentIsTheWholePercentOfTheFill) {
    struct Case {
        float fill;
        const char* text;
    } cases[] = {{0.456f, "45%"}, {1.0f, "100%"}, {0.999f, "99%"}, {0, "0%"}, {1e-7f, "0%"},  // never in exponent form
                 {-0.2f, "0%"},   {1.7f, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(Tip::PercentText(c.fill), c.text) << c.fill;

    // Equipment levels: 1 needs 50 in all, 2 needs 150 more.
    D::OrviEquipLevel one, two;
    one.gid = two.gid = 2;
    one.lv = 1;
    one.totalNumber = 50;
    two.lv = 2;
    two.number = 50;
    two.totalNumber = 150;
    world.config().equipLevel.Data = std::vector<D::OrviEquipLevel>{one, two};
    // Level 2 with 110 has passed the 50 of level 1, which leaves 60 of 150, or 0.4. With 20 it
    // would be below its start and gives 0, and level 1 with 80 of 50 stops at 1. Levels 0 and 3
    // have no row, so the fill is unknown.
    struct Fill {
        int level, exp;
        bool known;
        float fill;
    } fills[] = {{1, 20, true, 0.4f}, {1, 80, true, 1.0f}, {2, 110, true, 0.4f},
                 {2, 20, true, 0.0f}, {0, 10, false, 0},   {3, 10, false, 0}};
    for (const Fill& f : fills) {
        // Starts at a value no valid case expects, so a known level that leaves fill unwritten is
        // caught.
        float fill = -1;
        EXPECT_EQ(Tip::ExpFill(world.config(), f.level, f.exp, &fill), f.known) << f.level << "/" << f.exp;
        if (f.known) {
            EXPECT_FLOAT_EQ(fill, f.fill) << f.level << "/" << f.exp;
        }
    }
}

TEST_F(CharacterInfo, PageShowsTheCharactersLevelStatsLabelsAndSlots) {
    // Level 3 with 400: 100 of the 300 level 3 asks for.
    D::OrviGirlEquip hair;
    hair.gid = 2;
    hair.ID = 41;
    hair.name = "髮飾";
    world.config().girlEquip.Data = std::vector<D::OrviGirlEquip>{hair};
    entry().labelList = {3, 0, 7, 9, 11, 12, 13};
    Open();
    EXPECT_TRUE(Shown(page().card.get()));
    EXPECT_EQ(page().card->GetID(), GIRL);
    EXPECT_EQ(page().levelText->text(), "LV:3");
    EXPECT_EQ(page().levelUpText->text(), "x30");
    EXPECT_EQ(page().expText->text(), "100/300");
    EXPECT_NEAR(page().expBar->fillAmount(), 1.0f / 3, 1e-6);
    EXPECT_FALSE(Shown(page().levelUpArrowImg.get()));
    // The first label carries acting, the second talent.
    EXPECT_EQ(page().valueText->text(), "才藝:12       演藝:22       臨場發揮:32");
    EXPECT_EQ(page().descText->text(), "喜歡唱歌");
    EXPECT_EQ(page().labelTitleText->text(), "角色風格");
    // Label 0 takes no icon; six labels for the template's five icons.
    ASSERT_EQ(page().labelIconList.size(), 5u);
    for (const auto& icon : page().labelIconList) EXPECT_TRUE(Shown(icon.get()));

    ASSERT_EQ(page().equipList.size(), 3u);
    EXPECT_EQ(Slot(0).GetID(), 41);
    EXPECT_EQ(Slot(0).nameText->text(), "髮飾");
    EXPECT_EQ(Slot(0).levelText->text(), "Lv:1");
    EXPECT_TRUE(Slot(0).itemBtn->interactable());
    // Level 0: nothing to show and nothing to press.
    EXPECT_TRUE(Shown(Slot(1).noText.get()));
    EXPECT_EQ(Slot(1).noText->text(), "未獲取");
    EXPECT_FALSE(Shown(Slot(1).nameText.get()));
    EXPECT_FALSE(Slot(1).itemBtn->interactable());
    // The data has id 42 in this slot, but at level 0 the slot reports 0, as if it were empty.
    EXPECT_EQ(Slot(1).GetID(), 0);
    EXPECT_EQ(Slot(2).levelText->text(), "Lv:2");

    // Levelled up past what level 3 needs: the arrow shows.
    entry().exp = 700;
    world.ui->CompanyCharacterInfoUpdateUi();
    EXPECT_TRUE(Shown(page().levelUpArrowImg.get()));
    // 700 - 300 = 400 gained of the 300 needed.
    EXPECT_EQ(page().expText->text(), "400/300");
    EXPECT_FLOAT_EQ(page().expBar->fillAmount(), 1);
    // At the top the arrow goes.
    entry().level = 5;
    world.ui->CompanyCharacterInfoUpdateUi();
    EXPECT_EQ(page().expText->text(), "MAX");
    EXPECT_FALSE(Shown(page().levelUpArrowImg.get()));
    // The stats come from the level 5 row now, where the first check read the level 3 row.
    EXPECT_EQ(page().valueText->text(), "才藝:15       演藝:25       臨場發揮:35");

    page().Close();
    // Closing puts the widgets back to neutral values, so the next character opened does not start
    // with this one's figures.
    EXPECT_EQ(page().characterID, 0);
    EXPECT_EQ(page().levelText->text(), "LV:1");
    EXPECT_EQ(page().expText->text(), "0/100");
    EXPECT_EQ(page().valueText->text(), Info::EMPTY_VALUE_TEXT);
    for (const auto& icon : page().labelIconList) EXPECT_FALSE(Shown(icon.get()));
}

// An id the player has no entry for still opens the page, but empty. Its buttons must then do
// nothing: no tip and no skins panel. That differs from a locked character, which has an entry and
// answers with a tip.
TEST_F(CharacterInfo, UnknownCharacterLeavesThePageCleared) {
    world.ui->CompanyCharacterInfoOpen(99);
    EXPECT_TRUE(page().IsOpen());
    EXPECT_FALSE(Shown(page().card.get()));
    EXPECT_EQ(page().valueText->text(), Info::EMPTY_VALUE_TEXT);
    page().levelUpBtn->onClick();
    page().changeBtn->onClick();
    page().expBtn->onClick();
    EXPECT_EQ(TipText(), "");
    EXPECT_FALSE(skins().IsOpen());
}

TEST_F(CharacterInfo, LockedCharacterAnswersEveryButtonWithTheLockTip) {
    entry().isUnlock = 0;
    Open();
    EXPECT_EQ(page().eventUnlockText->text(), Info::LOCKED_TEXT);
    for (auto* btn : {page().levelUpBtn.get(), page().changeBtn.get(), page().expBtn.get()}) {
        // Clears the previous tip, so that its identical text cannot satisfy the check for the
        // next button.
        CloseTip();
        btn->onClick();
        EXPECT_EQ(TipText(), Info::LOCKED_TEXT) << btn->object()->name();
    }
    EXPECT_FALSE(skins().IsOpen());
    EXPECT_FALSE(Shown(page().equipUse.get()));
}

// A slot press depends on what the tip shows: closed, it opens; on another slot, it moves; on the
// same slot, it closes.
TEST_F(CharacterInfo, SlotPressOpensMovesAndClosesTheTip) {
    Open();
    Tip& tip = *page().equipTip;
    EXPECT_FALSE(tip.IsOpen());
    Slot(0).itemBtn->onClick();
    ASSERT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetID(), 41);
    auto at = [](plat::Component& c) { return plat::RectTransform::Of(c.object())->localPosition(); };
    EXPECT_EQ(at(tip).x, at(Slot(0)).x);
    // Another slot moves it there.
    Slot(2).itemBtn->onClick();
    EXPECT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetID(), 43);
    EXPECT_EQ(at(tip).x, at(Slot(2)).x);
    // The same slot again closes it, as does a press on the tip.
    Slot(2).itemBtn->onClick();
    EXPECT_FALSE(tip.IsOpen());
    Slot(0).itemBtn->onClick();
    tip.tipBtn->onClick();
    EXPECT_FALSE(tip.IsOpen());
    // An empty slot does nothing.
    Slot(1).itemBtn->onClick();
    // onClick is called directly although this slot's button isn't interactable, so the handler
    // itself has to ignore a level 0 slot.
    EXPECT_FALSE(tip.IsOpen());
}

TEST_F(CharacterInfo, TipShowsTheStatAndLabelsOfTheLevel) {
    D::OrviGirlEquip hair;
    hair.gid = 2;
    hair.ID = 41;
    hair.name = "髮飾";
    hair.des = "可愛的髮飾";
    hair.levelUpList = {{1, 0, 0, 0}, {2, 0, 6, 1}};
    hair.labelList = {{2, {9}}, {3, {12, 13, 3, 7}}};
    world.config().girlEquip.Data = std::vector<D::OrviGirlEquip>{hair};
    Tip& tip = *page().equipTip;
    tip.Open();
    // Level 2 picks the row {2, 0, 6, 1}: the first stat is 0, so the second, 6, is shown and the
    // third is left out. Current labels come from the level 2 entry with one label, next labels
    // from level 3 with four, of which three fit.
    tip.SetData(41, 2, 110, {10, 20, 0});
    EXPECT_EQ(tip.nameText->text(), "髮飾");
    EXPECT_EQ(tip.descText->text(), "可愛的髮飾");
    EXPECT_EQ(tip.valueText->text(), "演艺值:6") << "the first stat above 0";
    EXPECT_TRUE(Shown(tip.currentLabelIconList[0].get()));
    EXPECT_FALSE(Shown(tip.currentLabelIconList[1].get()));
    // Four labels of the next level for three icons.
    for (const auto& icon : tip.nextLabelIconList) EXPECT_TRUE(Shown(icon.get()));
    EXPECT_EQ(tip.expText->text(), "");  // no equipment level table
    tip.Open();
    // Level 1 has a row with zeros for its stats, so the value text must be emptied and not keep
    // the 6 from before.
    tip.SetData(41, 1, 0, {0, 0, 0});
    EXPECT_EQ(tip.valueText->text(), "") << "no stat above 0";
}

TEST_F(CharacterInfo, ExperienceButtonOpensTheUseDialogOrOffersTheShop) {
    D::OrviEquip item;
    item.gid = 2;
    item.id = 6;
    item.name = "經驗書";
    // Id 6 matches expItemID in the fixture's base row, so this row supplies the name used in the
    // tip. The bag doesn't hold the item yet, which leads to the shop offer.
    world.config().equip.Data = std::vector<D::OrviEquip>{item};
    Open();
    page().expBtn->onClick();
    EXPECT_EQ(TipText(), "你还没經驗書,要去商城购买吗？");
    world.calls.clear();
    world.tip->PageOkBtnClick();
    EXPECT_FALSE(page().IsOpen()) << "the shop replaces the company";
    // Searches the record for one entry, since other calls made on the way to the shop don't
    // matter here.
    EXPECT_NE(std::find(world.calls.begin(), world.calls.end(), "OrviUiShop.OpenEquip"), world.calls.end());

    // With the item in the bag: the dialog for this character.
    world.data().bag->itemList.push_back({6, 3});
    // The page has to be opened again because accepting the shop offer closed it.
    Open();
    page().expBtn->onClick();
    OrviUiEquipUse& use = *page().equipUse;
    EXPECT_TRUE(Shown(&use));
    EXPECT_EQ(use.useType, OrviUiEquipUse::UseType::EXP);
    EXPECT_EQ(use.characterID, GIRL);
    EXPECT_EQ(use.equipID, 6);
    // The use reply reaches this dialog while it is open.
    world.ui->EquipUseUseComplete(6, 1);
    EXPECT_FALSE(Shown(&use));
}

TEST_F(CharacterInfo, SkinsButtonOpensThePanelAtTheCharactersLevel) {
    Open();
    page().changeBtn->onClick();
    ASSERT_TRUE(skins().IsOpen());
    EXPECT_EQ(skins().characterID, GIRL);
    EXPECT_EQ(skins().characterLevel, 3);
    // The comparison below is exact, in content and order, so calls made while opening the panels
    // are dropped first.
    world.calls.clear();
    page().backBtn->onClick();
    EXPECT_FALSE(page().IsOpen());
    EXPECT_EQ(world.calls,
              (std::vector<std::string>{"OrviUiCompanyCharacter.Show", "OrviUiCompanyCharacter.PlayCardVideoIcon"}));
    // The page is already closed here; closing the company UI must take the skins panel down as
    // well.
    world.ui->CloseUi(OrviUi::UI_PAGE::COMPANY);
    EXPECT_FALSE(skins().IsOpen());
}

}  // namespace
