/*
 * Tests the draw page from its prices to its result pages, both for characters and for equipment.
 * The fixture fills the config tables, then builds the page, registers it with the screen root and
 * calls Init(). Tables of cases feed reward items to single cells, or whole replies to the page,
 * and compare what is shown; button tests read the sent draws from a GameConnection. Cells and
 * pages are reused from case to case, so the tables also prove that old content is cleared.
 */
#include <gtest/gtest.h>

#include "net/NetService.h"

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "orvi/ui/draw/OrviUiLuckDrawEquipOnePage.h"
#include "orvi/ui/draw/OrviUiLuckDrawEquipTenPage.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlOnePage.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPage.h"
#include "tests/orvi/ui/draw/OrviDrawWorld.h"

namespace {

using orvidrawtest::DrawWorld;
using orvidrawtest::GameConnection;
using Reward = QuonGamePexoDLL::RewardItem;
using D = ConfigOrvi::D;

// The defaults of 0 describe a plain item. Gold makes it a money result, and a break id with a
// count says that a duplicate was turned into pieces.
Reward Item(int itemid, int itemcount, int gold = 0, int breakid = 0, int breakcount = 0) {
    Reward r;
    r.itemid = itemid;
    r.itemcount = itemcount;
    r.gold = gold;
    r.breakid = breakid;
    r.breakcount = breakcount;
    return r;
}

// Null counts as hidden. Parents are not looked at, so a closed page says nothing about its cells;
// tests that care about both ask for both.
bool Shown(const plat::Component* c) { return c && c->object()->activeSelf(); }

// The draw page on a game whose items are: 101 the card of character 1
// (quality 2), 102 pieces of character 4 (quality 4), 103 pieces of
// character 1, 104 the card of character 5 (quality 9), 201 equipment 7,
// 202 equipment 8 (no equipment row).
class LuckDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(draw.Build()) << draw.world.lastError;
        ConfigOrvi& config = draw.world.config();
        // The storyID of 2 equals the gid given to the rows of the other tables below.
        D::OrviBase base;
        base.storyID = 2;
        base.luckdrawGirlOne = 100;
        base.luckdrawGirlTen = 900;
        base.luckdrawEquipOne = 60;
        base.luckdrawEquipTen = 540;
        config.basicInfo.Data = std::vector<D::OrviBase>{base};
        D::OrviTipInfo tip;
        tip.gid = 2;
        tip.luckdrawrule = "每次招聘必得一張卡";
        config.tipInfo.Data = std::vector<D::OrviTipInfo>{tip};
        std::vector<D::OrviEquip> items;
        // The second number is the item's kind, 4 for a card, 5 for pieces and 6 for equipment,
        // and the third is the character or equipment it refers to. So {102, 5, 4} is pieces of
        // character 4. Item 301 has kind 1 and is none of these.
        for (auto [id, type, value, name] : std::vector<std::tuple<int, int, int, std::string>>{{101, 4, 1, "阿月"},
                                                                                                {102, 5, 4, "小星碎片"},
                                                                                                {103, 5, 1, "阿月碎片"},
                                                                                                {104, 4, 5, "無名"},
                                                                                                {201, 6, 7, "星光耳環"},
                                                                                                {202, 6, 8, "舊帽子"},
                                                                                                {301, 1, 0, "鑽石"}}) {
            D::OrviEquip e;
            e.gid = 2;
            e.id = id;
            e.type = type;
            e.typevalue = value;
            e.name = name;
            items.push_back(e);
        }
        config.equip.Data = items;
        std::vector<D::OrviCharacter> characters;
        // The qualities select the frames checked later: 2 gives frame a, 4 gives frame c, and 9
        // has no frame at all.
        for (auto [id, quality, icon] :
             std::vector<std::tuple<int, int, std::string>>{{1, 2, "c1"}, {4, 4, "c4"}, {5, 9, "c5"}}) {
            D::OrviCharacter c;
            c.gid = 2;
            c.id = id;
            c.quality = quality;
            c.icon = icon;
            characters.push_back(c);
        }
        config.characterInfo.Data = characters;
        // Equipment 7 is the one row here. Item 202 points to equipment 8, which leaves it without
        // a picture.
        D::OrviGirlEquip ge;
        ge.gid = 2;
        ge.ID = 7;
        ge.icon = "e7";
        config.girlEquip.Data = std::vector<D::OrviGirlEquip>{ge};
        // The names match the icon fields of the rows above; a cell finds its picture by that
        // name.
        for (const char* icon : {"c1", "c4", "c5", "e7"}) draw.Icon(icon, 120, 150);

        page = draw.Make<OrviUiLuckDraw>("orvi_ui_luck_draw");
        ASSERT_NE(page, nullptr) << draw.world.lastError;
        draw.world.ui->luckDraw = plat::RefOf(page);
        // Comes last because it reads the prices and the rule text from the tables.
        page->Init();
    }

    // at() turns a missing cell into a failed test instead of a read past the list.
    OrviUiLuckDrawGirlTenPageItem& GirlCell(size_t i) { return *page->girlTenPage->itemList.at(i); }
    OrviUiLuckDrawEquipTenPageItem& EquipCell(size_t i) { return *page->equipTenPage->itemList.at(i); }

    DrawWorld draw;
    OrviUiLuckDraw* page = nullptr;
};

TEST_F(LuckDraw, InitWritesThePricesAndEndsClosed) {
    EXPECT_FALSE(page->object()->activeSelf());
    EXPECT_EQ(page->girlOnePriceText->text(), "x100");
    EXPECT_EQ(page->girlTenPriceText->text(), "x900");
    EXPECT_EQ(page->equipOnePriceText->text(), "x60");
    EXPECT_EQ(page->equipTenPriceText->text(), "x540");
    // Ten cells per page is the limit that the reply tests below run into.
    ASSERT_EQ(page->girlTenPage->itemList.size(), 10u);
    ASSERT_EQ(page->equipTenPage->itemList.size(), 10u);
    // Each sub-page must be closed by its own flag, since Shown() would not notice that the page
    // around it is closed.
    for (const plat::Component* p : std::initializer_list<const plat::Component*>{
             page->girlTenPage.get(), page->girlOnePage.get(), page->equipTenPage.get(), page->equipOnePage.get(),
             page->rulePage.get()})
        EXPECT_FALSE(Shown(p));
}

// Which parts a character result shows, by the order of the checks: the
// item's kind, the character's quality, then a duplicate's pieces, then gold.
TEST_F(LuckDraw, CharacterCellDecisionOrder) {
    // For the pictures a null pointer means that the part must be hidden. The texts use an empty
    // string for the same purpose.
    struct Case {
        const char* what;
        Reward item;
        const char* icon;   // icon texture name, nullptr = hidden
        const char* frame;  // frame sprite, nullptr = hidden
        const char* badge;  // piece badge sprite, nullptr = hidden
        const char* pieceText;
        const char* other;  // other icon sprite, nullptr = hidden
        const char* otherText;
        const char* name;
        int girlID;
    };
    // Pieces win over gold, and gold wins over the card's picture. Item(101, 1, 300, 103, 2) shows
    // "x2" pieces and drops the 300 gold, while a break count of 0 does not count as pieces, so
    // Item(101, 1, 40, 103, 0) shows "x40" gold. The girlID comes from the item's own row and
    // stays 1 in both. A missing pieces row, 999, costs just the name, which remains that of the
    // card.
    const std::vector<Case> cases = {
        {"new card", Item(101, 1), "icon_c1", "orvi_draw_frame_a", nullptr, "", nullptr, "", "阿月", 1},
        {"duplicate into pieces", Item(101, 1, 0, 103, 5), nullptr, nullptr, nullptr, "", "orvi_draw_pieces", "x5",
         "阿月碎片", 1},
        {"pieces of a C card", Item(102, 3), "icon_c4", "orvi_draw_frame_c", "orvi_draw_piece_c", "3", nullptr, "",
         "小星碎片", 4},
        {"gold", Item(0, 0, 500), nullptr, nullptr, nullptr, "", "orvi_draw_money", "x500", "金币", 0},
        {"duplicate before gold", Item(101, 1, 300, 103, 2), nullptr, nullptr, nullptr, "", "orvi_draw_pieces", "x2",
         "阿月碎片", 1},
        {"break count 0 gives gold", Item(101, 1, 40, 103, 0), nullptr, nullptr, nullptr, "", "orvi_draw_money", "x40",
         "金币", 1},
        {"pieces row missing keeps the name", Item(101, 1, 0, 999, 4), nullptr, nullptr, nullptr, "",
         "orvi_draw_pieces", "x4", "阿月", 1},
        {"unknown quality hides the frame", Item(104, 1), "icon_c5", nullptr, nullptr, "", nullptr, "", "無名", 5},
        {"not a card", Item(301, 50), nullptr, nullptr, nullptr, "", nullptr, "", "鑽石", 0},
        {"unknown item", Item(888, 1), nullptr, nullptr, nullptr, "", nullptr, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same cell serves all the cases, so a part that SetData() fails to reset shows up as
        // an error in the next case.
        OrviUiLuckDrawGirlTenPageItem& cell = GirlCell(0);
        cell.Open();
        cell.SetData(c.item);
        EXPECT_EQ(Shown(cell.icon.get()), c.icon != nullptr);
        // The picture is compared when it should be visible; what a hidden image still holds does
        // not matter.
        if (c.icon) {
            EXPECT_EQ(cell.icon->texture(), draw.Texture(c.icon));
        }
        EXPECT_EQ(Shown(cell.frameImg.get()), c.frame != nullptr);
        if (c.frame) {
            EXPECT_EQ(cell.frameImg->sprite(), draw.Texture(c.frame));
        }
        EXPECT_EQ(Shown(cell.pieceIcon.get()), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(cell.pieceIcon->sprite(), draw.Texture(c.badge));
        }
        EXPECT_EQ(cell.pieceText->text(), c.pieceText);
        EXPECT_EQ(Shown(cell.otherIcon.get()), c.other != nullptr);
        if (c.other) {
            EXPECT_EQ(cell.otherIcon->sprite(), draw.Texture(c.other));
        }
        // The text of the other icon is hidden along with being emptied, so an expected empty
        // string checks both.
        EXPECT_EQ(Shown(cell.otherText.get()), c.otherText[0] != '\0');
        EXPECT_EQ(cell.otherText->text(), c.otherText);
        EXPECT_EQ(cell.nameText->text(), c.name);
        EXPECT_EQ(cell.girlID, c.girlID);
    }
}

TEST_F(LuckDraw, EquipmentCellDecisionOrder) {
    struct Case {
        const char* what;
        Reward item;
        bool picture;
        const char* otherText;
        const char* name;
        int girlEquipID;
    };
    // Gold again wins over the picture: Item(201, 1, 80) shows "x80" yet keeps girlEquipID 7.
    // Without an equipment row, item 202 still has its name and id 8, because both come from the
    // item's row. A card in an equipment cell gets its name but no id.
    const std::vector<Case> cases = {
        {"equipment", Item(201, 1), true, "", "星光耳環", 7},
        {"equipment without its row", Item(202, 1), false, "", "舊帽子", 8},
        {"a card is no equipment", Item(101, 1), false, "", "阿月", 0},
        {"gold", Item(0, 0, 250), false, "x250", "金币", 0},
        {"equipment turned into gold", Item(201, 1, 80), false, "x80", "金币", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrviUiLuckDrawEquipTenPageItem& cell = EquipCell(0);
        cell.Open();
        cell.SetData(c.item);
        // Both halves are needed, as a hidden icon may still hold the texture of an earlier case.
        EXPECT_EQ(Shown(cell.icon.get()) && cell.icon->texture() == draw.Texture("icon_e7"), c.picture);
        EXPECT_EQ(Shown(cell.otherIcon.get()), c.otherText[0] != '\0');
        EXPECT_EQ(cell.otherText->text(), c.otherText);
        EXPECT_EQ(cell.nameText->text(), c.name);
        EXPECT_EQ(cell.girlEquipID, c.girlEquipID);
    }
    // A drawn piece of equipment keeps the template's frame.
    EquipCell(0).Open();
    // The last case left the cell showing gold, so this also proves that the frame is back after
    // such a result.
    EquipCell(0).SetData(Item(201, 1));
    EXPECT_TRUE(Shown(EquipCell(0).frameImg.get()));
}

// The reply's count picks the page; ten-result pages fill cells in order.
TEST_F(LuckDraw, RepliesFillTheirPage) {
    struct Case {
        bool girl;
        int count;
        size_t results;
        const char* shows;  // "ten", "one" or "none"
        size_t openCells;
    };
    // The count selects the page and the results fill it. With 12 results the last two are
    // dropped, with 7 three cells stay closed, and a one-result page given two shows the first. A
    // count other than 1 or 10 opens nothing, and neither does a ten-draw with no results.
    const std::vector<Case> cases = {
        {true, 10, 10, "ten", 10}, {true, 10, 12, "ten", 10}, {true, 10, 7, "ten", 7},
        {true, 1, 1, "one", 1},    {true, 3, 3, "none", 0},   {true, 10, 0, "none", 0},
        {false, 10, 7, "ten", 7},  {false, 1, 2, "one", 1},   {false, 5, 5, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.girl ? "girl " : "equip ") + std::to_string(c.count) + " with " +
                     std::to_string(c.results));
        draw.world.ui->OpenUi(OrviUi::UI_PAGE::LUCKDRAW);
        std::vector<Reward> results;
        // The gold amount marks the position: result 2 is worth 12, so cell 2 has to read "x12". A
        // swapped or skipped result would show at once.
        for (size_t i = 0; i < c.results; ++i) results.push_back(Item(0, 0, 10 + static_cast<int>(i)));
        // Cleared after OpenUi(), so the list covers the reply alone, which is expected to record
        // no calls.
        draw.world.calls.clear();
        if (c.girl)
            draw.world.ui->LuckDrawLuckdrawGirlComplete(c.count, results);
        else
            draw.world.ui->LuckDrawLuckdrawEquipComplete(c.count, results);
        EXPECT_EQ(draw.world.calls, std::vector<std::string>{});
        // The two page types convert to each other in neither direction, so one side is cast to
        // the common base and the other follows.
        const plat::Component* ten =
            c.girl ? static_cast<const plat::Component*>(page->girlTenPage.get()) : page->equipTenPage.get();
        const plat::Component* one =
            c.girl ? static_cast<const plat::Component*>(page->girlOnePage.get()) : page->equipOnePage.get();
        EXPECT_EQ(Shown(ten), std::string(c.shows) == "ten");
        EXPECT_EQ(Shown(one), std::string(c.shows) == "one");
        size_t open = 0;
        if (std::string(c.shows) == "ten") {
            for (size_t i = 0; i < 10; ++i) {
                const bool shown = c.girl ? Shown(&GirlCell(i)) : Shown(&EquipCell(i));
                // Adds 1 for a shown cell and 0 for a hidden one.
                open += shown;
                if (shown) {
                    EXPECT_EQ(c.girl ? GirlCell(i).otherText->text() : EquipCell(i).otherText->text(),
                              "x" + std::to_string(10 + i));
                }
            }
        } else if (std::string(c.shows) == "one") {
            const plat::Component* cell = c.girl
                                              ? static_cast<const plat::Component*>(page->girlOnePage->girlItem.get())
                                              : page->equipOnePage->equipItem.get();
            open = Shown(cell);
            EXPECT_EQ(c.girl ? page->girlOnePage->girlItem->otherText->text()
                             : page->equipOnePage->equipItem->otherText->text(),
                      "x10");
        }
        // Catches cells left open by an earlier, fuller case, such as the 10 shown before the
        // reply with 7.
        EXPECT_EQ(open, c.openCells);
        // Closing the draw page must also close the result pages themselves, or they would be
        // showing again at the next opening.
        draw.world.ui->CloseUi(OrviUi::UI_PAGE::LUCKDRAW);
        EXPECT_FALSE(page->object()->activeSelf());
        EXPECT_FALSE(Shown(ten));
        EXPECT_FALSE(Shown(one));
    }
}

TEST_F(LuckDraw, ResultPagesCloseByTheirButtons) {
    draw.world.ui->OpenUi(OrviUi::UI_PAGE::LUCKDRAW);
    const std::vector<Reward> one{Item(101, 1)};
    // Calls the page directly, without the detour over the screen root that the replies test
    // takes.
    page->LuckdrawGirlComplete(1, one);
    ASSERT_TRUE(Shown(page->girlOnePage.get()));
    // The one-result page closes by a click on its background, and its cell must be closed too,
    // not just covered by the closed page.
    EXPECT_EQ(draw.world.app.Click("girlOnePage/bgBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Shown(page->girlOnePage.get()));
    EXPECT_FALSE(Shown(page->girlOnePage->girlItem.get()));

    const std::vector<Reward> ten(10, Item(201, 1));
    for (const char* button : {"equipTenPage/okBtn", "equipTenPage/closeBtn"}) {
        SCOPED_TRACE(button);
        // The page is filled again in each round because the click of the previous round has
        // closed it.
        page->LuckdrawEquipComplete(10, ten);
        ASSERT_TRUE(Shown(page->equipTenPage.get()));
        EXPECT_EQ(draw.world.app.Click(button), plat::Input::Result::Clicked);
        EXPECT_FALSE(Shown(page->equipTenPage.get()));
    }
}

TEST_F(LuckDraw, ButtonsSendTheDrawsOverTheGameConnection) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    draw.world.ui->OpenUi(OrviUi::UI_PAGE::LUCKDRAW);
    namespace Q = QuonGameProtocolClient;
    struct Case {
        const char* button;
        bool girl;
        const char* fields;
    };
    // The buttons inside the ten-result pages repeat a draw of ten of their own kind, so the
    // message type has to match the page they sit on.
    const std::vector<Case> cases = {
        {"girlOneBtn", true, "count=1 "},          {"girlTenBtn", true, "count=10 "},
        {"equipOneBtn", false, "count=1 "},        {"equipTenBtn", false, "count=10 "},
        {"girlTenPage/tenBtn", true, "count=10 "}, {"equipTenPage/tenBtn", false, "count=10 "},
    };
    const std::vector<Reward> ten(10, Item(0, 0, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case on its own: the earlier draw was answered (this server only records).
        NetService::Awaited.Clear();
        // A ten page's own button asks again while the page is open.
        page->Clear();
        // The tenBtn of a result page can be clicked only while that page is open, so it is opened
        // here, after Clear().
        if (std::string(c.button) == "girlTenPage/tenBtn") page->LuckdrawGirlComplete(10, ten);
        if (std::string(c.button) == "equipTenPage/tenBtn") page->LuckdrawEquipComplete(10, ten);
        // Counted directly before the click, so that Next() cannot pick up the draw of an earlier
        // case.
        const size_t before = game.Received();
        ASSERT_EQ(draw.world.app.Click(c.button), plat::Input::Result::Clicked);
        // The template argument selects the expected message, and the result lists its fields as
        // text, so a character button that sent an equipment draw would fail here.
        EXPECT_EQ(c.girl ? game.Next<Q::CS_RollLotteryCharacter>(before) : game.Next<Q::CS_RollLotteryEquip>(before),
                  c.fields);
    }
}

TEST_F(LuckDraw, BackHelpAndRefusals) {
    draw.world.ui->OpenUi(OrviUi::UI_PAGE::LUCKDRAW);
    ASSERT_TRUE(page->object()->activeSelf());
    ASSERT_EQ(draw.world.app.Click("helpBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(Shown(page->rulePage.get()));
    // The text is the luckdrawrule of the tip row from SetUp.
    EXPECT_EQ(page->rulePage->ruleText->text(), "每次招聘必得一張卡");
    // The rules are closed again before backBtn is clicked further down.
    ASSERT_EQ(draw.world.app.Click("rulePage/closeBtn"), plat::Input::Result::Clicked);

    struct Case {
        int code;
        const char* text;
    };
    // Known codes have their own wording; an unknown one, here 9, is shown as the bare number
    // behind the same prefix.
    for (const Case& c :
         std::vector<Case>{{-2, "抽獎失敗：鉆石不足"}, {-1, "抽獎失敗：id不正确"}, {9, "抽獎失敗：9"}}) {
        SCOPED_TRACE(c.code);
        draw.world.ui->LuckDrawLuckdrawFail(c.code);
        EXPECT_EQ(draw.world.app.TextOf("tipText"), c.text);
        // A refusal brings a tip and must not open a result page.
        EXPECT_FALSE(Shown(page->girlTenPage.get()));
        draw.world.tip->Clear();
    }

    // Drops what the opening recorded, so the list compared below holds just the calls made by
    // going back.
    draw.world.calls.clear();
    ASSERT_EQ(draw.world.app.Click("backBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(page->object()->activeSelf());
    EXPECT_EQ(draw.world.ui->uiPage, OrviUi::UI_PAGE::INDEX);
    // Comparing whole vectors checks the order and the number of calls: effects are cleared, the
    // home page opens, and effects are cleared once more.
    EXPECT_EQ(draw.world.calls,
              (std::vector<std::string>{"OrviUiEffect.Clear", "OrviUiIndex.Open", "OrviUiEffect.Clear"}));
}

}  // namespace
