// The bag over the open Suvex scene: the grid's origin and cells, paging
// bounds, the whole-page slide inside the mask, refreshes, and what a
// touched cell opens; the use pages' count entry and their requests.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "net/NetService.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneTipPage.h"
#include "shell/SoundMgr.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiBagGrid.h"
#include "suvex/ui/store/SuvexUiEquipUsePage.h"
#include "suvex/ui/store/SuvexUiEquipWeiXinUsePage.h"
#include "tests/suvex/ui/store/SuvexStoreWorld.h"

namespace {

class SuvexUiBagTest : public storetest::SuvexStoreWorld {
protected:
    SuvexUiBag* OpenBag() {
        ui->BagShow();
        SuvexUiBag* bag = ui->bag.get();
        EXPECT_TRUE(bag);
        if (bag) bag->Run(0);  // the refresh's one frame without paging
        return bag;
    }
    std::vector<SuvexUiBagGrid*> Cells(SuvexUiBag* bag) const {
        std::vector<SuvexUiBagGrid*> out;
        for (const auto& g : bag->gridList)
            if (g) out.push_back(g.get());
        return out;
    }
    float Pitch(SuvexUiBag* bag) const { return Cells(bag).front()->GetWidth() + SuvexUiBag::GRID_SPACE; }
    // Runs frames until the slide ends; the frames it took.
    int Slide(SuvexUiBag* bag) {
        int frames = 0;
        while (bag->isGridMoving && frames < 1000) {
            bag->Run(0.016f);
            ++frames;
        }
        return frames;
    }
    // Touches the widget of cell i.
    void Touch(SuvexUiBag* bag, size_t i) {
        SuvexUiEquipItem* item = Cells(bag)[i]->GetEquipItem();
        ASSERT_TRUE(item);
        item->ItemClick();
    }
};

TEST_F(SuvexUiBagTest, ThePageSitsAroundTheOriginWithItsEightCells) {
    Fill({{POTION, 3}, {LETTER, 1}, {WEI_XIN, 2}});
    SuvexUiBag* bag = OpenBag();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->object()->activeSelf());
    const std::vector<SuvexUiBagGrid*> cells = Cells(bag);
    ASSERT_EQ(cells.size(), 8u);
    const float w = cells[0]->GetWidth(), h = cells[0]->GetHeight();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // The four columns at -1.5 .. 1.5 pitches, the rows centred on the previous button.
    EXPECT_FLOAT_EQ(bag->gridStartX, (w + 10) * -1.5f);
    EXPECT_FLOAT_EQ(bag->gridStartY, Pos(bag->previousBtn.get()).y + (h + 10) * 0.5f);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->object()->parent(), bag->gridMask->object());
        EXPECT_EQ(cells[i]->bagIndex, i);
        EXPECT_FLOAT_EQ(Pos(cells[i]).x, bag->gridStartX + (i % 4) * (w + 10));
        EXPECT_FLOAT_EQ(Pos(cells[i]).y, bag->gridStartY - (i / 4) * (h + 10));
        // Owned items fill the first cells; the others hide but still count.
        EXPECT_EQ(Shown(cells[i]), i < 3);
        EXPECT_EQ(cells[i]->GetEquipItem() != nullptr, i < 3);
        EXPECT_FALSE(Shown(cells[i]->selectImg.get()));
    }
    EXPECT_EQ(cells[1]->GetEquipItem()->countText->text(), "x 1");
    EXPECT_EQ(bag->GetFirstGrid(), cells[0]);
    EXPECT_TRUE(Shown(bag->nextBtn.get()));
    EXPECT_TRUE(Shown(bag->previousBtn.get()));
    EXPECT_FALSE(Shown(bag->noText.get()));

    // An empty bag: no arrows, the empty text; its eight cells hide.
    Fill({});
    bag->UpdateUi();
    EXPECT_FALSE(Shown(bag->nextBtn.get()));
    EXPECT_FALSE(Shown(bag->previousBtn.get()));
    EXPECT_TRUE(Shown(bag->noText.get()));
    EXPECT_EQ(bag->noText->text(), "背包空空");
    for (SuvexUiBagGrid* cell : Cells(bag)) EXPECT_FALSE(Shown(cell));
}

TEST_F(SuvexUiBagTest, PagingStopsAtTheEndsAndRefusesWhileAPageSlides) {
    struct Case {
        int items;
        int startIndex;
        bool next;
        bool slides;
    };
    const Case cases[] = {
        {8, 0, true, false},   // exactly one page
        {9, 0, true, true},    // a ninth item opens a second page
        {17, 8, true, true},   // the third page
        {16, 8, true, false},  // the last page
        {9, 0, false, false},  // Previous on the first page
        {9, 8, false, true},  {0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items from " << c.startIndex << (c.next ? " next" : " prev"));
        FillN(c.items);
        SuvexUiBag* bag = OpenBag();
        ASSERT_TRUE(bag);
        bag->startIndex = c.startIndex;
        bag->UpdateUi();
        bag->Run(0);
        const size_t before = bag->gridList.size();
        Kelvaro::sound->btnSound->Stop();
        if (c.next)
            bag->NextBtnClick();
        else
            bag->PreviousBtnClick();
        // Refused or not, the button sounds.
        EXPECT_TRUE(Kelvaro::sound->btnSound->IsPlaying());
        EXPECT_EQ(bag->isGridMoving, c.slides);
        EXPECT_EQ(bag->gridList.size(), c.slides ? before + 8 : before);
        EXPECT_EQ(bag->startIndex, c.slides ? c.startIndex + (c.next ? 8 : -8) : c.startIndex);
        if (!c.slides) continue;
        // A second press while the page slides is refused.
        const int index = bag->startIndex;
        bag->NextBtnClick();
        bag->PreviousBtnClick();
        EXPECT_EQ(bag->startIndex, index);
        EXPECT_EQ(bag->gridList.size(), before + 8);
        Slide(bag);
        EXPECT_EQ(bag->gridList.size(), 8u);
        EXPECT_EQ(Cells(bag)[0]->bagIndex, index);
        bag->BackBtnClick();
    }
}

TEST_F(SuvexUiBagTest, ASlideMovesWholePagesThirtyUnitsAFrameAndRestsExactly) {
    FillN(9);
    SuvexUiBag* bag = OpenBag();
    ASSERT_TRUE(bag);
    const float pitch = Pitch(bag);
    const float page = 4 * pitch;
    std::vector<SuvexUiBagGrid*> old = Cells(bag);
    bag->NextBtnClick();
    std::vector<SuvexUiBagGrid*> all = Cells(bag);
    ASSERT_EQ(all.size(), 16u);
    // The outgoing page first, the new one a page to the right.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(all[i], old[i]);
    EXPECT_FLOAT_EQ(Pos(all[8]).x, bag->gridStartX + page);
    for (SuvexUiBagGrid* cell : all) {
        EXPECT_EQ(cell->moveType, SuvexUiBagGrid::MoveType::LEFT);
        EXPECT_FLOAT_EQ(cell->moveTargetX, Pos(cell).x - page);
    }
    bag->Run(0);
    EXPECT_FLOAT_EQ(Pos(all[8]).x, bag->gridStartX + page - 30);
    // The test before the step: the frame that begins at or past the target ends it.
    const int frames = 1 + Slide(bag);
    EXPECT_EQ(frames, static_cast<int>(std::ceil(page / 30)) + 1);
    const std::vector<SuvexUiBagGrid*> now = Cells(bag);
    ASSERT_EQ(now.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(now[i], all[8 + i]);
        EXPECT_FLOAT_EQ(Pos(now[i]).x, bag->gridStartX + (i % 4) * pitch);
        EXPECT_EQ(now[i]->bagIndex, 8 + i);
        // The ninth item alone on its page.
        EXPECT_EQ(Shown(now[i]), i == 0);
    }

    // Back: the new page comes from a page to the left and slides right.
    bag->PreviousBtnClick();
    ASSERT_EQ(bag->gridList.size(), 16u);
    EXPECT_FLOAT_EQ(Pos(Cells(bag)[8]).x, bag->gridStartX - page);
    EXPECT_EQ(Cells(bag)[8]->moveType, SuvexUiBagGrid::MoveType::RIGHT);
    Slide(bag);
    ASSERT_EQ(bag->gridList.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(Pos(Cells(bag)[i]).x, bag->gridStartX + (i % 4) * pitch);
    EXPECT_EQ(bag->startIndex, 0);
}

TEST_F(SuvexUiBagTest, ARefreshRebuildsThePageAtRestAndStepsBackPastTheEnd) {
    FillN(9);
    SuvexUiBag* bag = OpenBag();
    ASSERT_TRUE(bag);
    bag->NextBtnClick();
    bag->Run(0);
    // A refresh during the slide: the current page at rest, the slide over after one frame.
    bag->UpdateUi();
    ASSERT_EQ(bag->gridList.size(), 8u);
    EXPECT_EQ(bag->startIndex, 8);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(Pos(Cells(bag)[i]).x, bag->gridStartX + (i % 4) * Pitch(bag));
    EXPECT_TRUE(bag->isGridMoving);
    bag->Run(0);
    EXPECT_FALSE(bag->isGridMoving);

    // The last item of the last page used up: the previous page comes back.
    FillN(8);
    bag->UpdateUi();
    EXPECT_EQ(bag->startIndex, 0);
    EXPECT_EQ(Cells(bag)[7]->bagIndex, 7);
    EXPECT_TRUE(Shown(Cells(bag)[7]));

    // The item list reply refreshes the bag through the root.
    FillN(2);
    ui->BagUpdateUi();
    EXPECT_FALSE(Shown(Cells(bag)[2]));
}

TEST_F(SuvexUiBagTest, ATouchedCellIsSelectedAndOpensItsItemsPage) {
    Fill({{POTION, 5}, {WEI_XIN, 2}, {LETTER, 1}, {ODD, 1}, {999, 4}});
    SuvexUiBag* bag = OpenBag();
    ASSERT_TRUE(bag);
    std::vector<SuvexUiBagGrid*> cells = Cells(bag);

    Touch(bag, 0);
    EXPECT_EQ(bag->currentGrid.get(), cells[0]);
    EXPECT_TRUE(Shown(cells[0]->selectImg.get()));
    SuvexUiEquipUsePage* page = bag->GetEquipUsePage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->object()->parent(), bag->object());
    EXPECT_EQ(page->nameText->text(), "能量飲料");
    EXPECT_EQ(page->descText->text(), "回復體力");
    EXPECT_EQ(page->countText->text(), "擁有5個");
    EXPECT_EQ(page->useInput->text(), "1");
    ASSERT_TRUE(page->equipItem);
    EXPECT_FLOAT_EQ(Pos(page->equipItem.get()).x, SuvexUiEquipUsePage::EQUIP_X);
    EXPECT_FLOAT_EQ(Pos(page->equipItem.get()).y, SuvexUiEquipUsePage::EQUIP_Y);
    EXPECT_FLOAT_EQ(plat::RectTransform::Of(page->equipItem->object())->localScale().x, 0.8f);
    EXPECT_EQ(page->equipItem->countText->text(), "");

    // Closed, then the same cell again: still selected, the page anew.
    page->CloseBtnClick();
    EXPECT_FALSE(bag->GetEquipUsePage());
    Touch(bag, 0);
    EXPECT_EQ(bag->currentGrid.get(), cells[0]);
    EXPECT_TRUE(Shown(cells[0]->selectImg.get()));
    ASSERT_TRUE(bag->GetEquipUsePage());
    bag->CloseEquipUsePage();

    // The WeChat item: its own page, the item higher up.
    Touch(bag, 1);
    EXPECT_FALSE(Shown(cells[0]->selectImg.get()));
    EXPECT_TRUE(Shown(cells[1]->selectImg.get()));
    ASSERT_TRUE(bag->equipWeiXinUsePage);
    EXPECT_FLOAT_EQ(Pos(bag->equipWeiXinUsePage->equipItem.get()).y, SuvexUiEquipWeiXinUsePage::EQUIP_Y);
    EXPECT_EQ(bag->equipWeiXinUsePage->tipText->text(), "輸入兩次微信號");
    EXPECT_EQ(bag->equipWeiXinUsePage->weiXinText->Placeholder()->text(), "微信號");
    bag->CloseEquipWeiXinUsePage();

    // No use page: the description in the message page.
    Touch(bag, 2);
    EXPECT_FALSE(bag->GetEquipUsePage());
    EXPECT_EQ(TipText(), "一封情書");
    Tip().Clear();
    // Another use type, or no row: selected, nothing opens.
    for (size_t i : {3u, 4u}) {
        Touch(bag, i);
        EXPECT_EQ(bag->currentGrid.get(), cells[i]);
        EXPECT_FALSE(bag->GetEquipUsePage());
        EXPECT_FALSE(bag->equipWeiXinUsePage);
        EXPECT_FALSE(TipShown());
    }

    // Hide drops the use page; Clear also the WeChat page.
    Touch(bag, 0);
    bag->Hide();
    EXPECT_FALSE(bag->GetEquipUsePage());
    EXPECT_FALSE(bag->object()->activeSelf());
}

TEST_F(SuvexUiBagTest, TheUsePageClampsTheCountAndSendsTheUse) {
    Fill({{POTION, 5}});
    SuvexUiBag* bag = OpenBag();
    ASSERT_TRUE(bag);
    struct Case {
        std::string typed;
        int count;
    };
    // 5 owned; the count starts at 1.
    const Case cases[] = {{"99", 5}, {"3", 3}, {"5", 5}, {"0", 0}, {"-2", -2}, {"", 1}, {"abc", 1}, {"2x", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        // Each case on its own: the earlier use was answered (this server only records).
        NetService::Awaited.Clear();
        Touch(bag, 0);
        SuvexUiEquipUsePage* page = bag->GetEquipUsePage();
        ASSERT_TRUE(page);
        page->UseInpuChange(c.typed);
        EXPECT_EQ(page->useCount, c.count);
        EXPECT_EQ(page->useInput->text(), std::to_string(c.count));
        const size_t from = Settled();
        page->UseBtnClick();
        // Sent only for a count above 0; the page closes either way.
        EXPECT_FALSE(bag->GetEquipUsePage());
        const std::vector<std::string> sent = UseRequests(from);
        if (c.count > 0)
            EXPECT_EQ(sent, (std::vector<std::string>{"CS_PlayerUseItem itemid=601001 itemcount=" +
                                                      std::to_string(c.count) + " unlockid=0 all=false"}));
        else
            EXPECT_TRUE(sent.empty());
    }

    // The buttons stay within 1 .. owned.
    Touch(bag, 0);
    SuvexUiEquipUsePage* page = bag->GetEquipUsePage();
    ASSERT_TRUE(page);
    page->ReduceBtnClick();
    EXPECT_EQ(page->useCount, 1);
    for (int i = 0; i < 6; ++i) page->AddBtnClick();
    EXPECT_EQ(page->useCount, 5);
    EXPECT_EQ(page->useInput->text(), "5");
    page->ReduceBtnClick();
    EXPECT_EQ(page->useInput->text(), "4");

    // A record with nothing owned: the field keeps the owned count.
    SuvexDataEquipItem none;
    none.ID = POTION;
    bag->CreateEquipUsePage(none);
    page = bag->GetEquipUsePage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->useInput->text(), "0");
    page->UseInpuChange("3");
    EXPECT_EQ(page->useInput->text(), "0");
    EXPECT_EQ(page->useCount, 1);
    page->AddBtnClick();
    EXPECT_EQ(page->useCount, 1);
}

TEST_F(SuvexUiBagTest, TheWeChatPageChecksBothIdsInOrderBeforeInviting) {
    Fill({{WEI_XIN, 2}});
    SuvexUiBag* bag = OpenBag();
    ASSERT_TRUE(bag);
    struct Case {
        std::string id, again;
        std::string tip;  // "" when the invitation goes out
    };
    const Case cases[] = {
        {"", "", "請輸入微信號"},           {"", "mirrin", "請輸入微信號"},
        {"mirrin", "", "請再次輸入"},       {"mirrin", "mirrin ", "兩次不一致"},  // compared untrimmed
        {"Mirrin", "mirrin", "兩次不一致"}, {"mirrin_77", "mirrin_77", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + "|" + c.again);
        Touch(bag, 0);
        SuvexUiEquipWeiXinUsePage* page = bag->equipWeiXinUsePage.get();
        ASSERT_TRUE(page);
        page->AddBtnClick();
        page->weiXinText->SetText(c.id);
        page->weiXinAgainText->SetText(c.again);
        const size_t from = Settled();
        page->UseBtnClick();
        const auto sent = Requests<GameProtocolClient::CS_WXVideoChat>("CS_WXVideoChat", from);
        if (c.tip.empty()) {
            EXPECT_FALSE(bag->equipWeiXinUsePage);
            EXPECT_EQ(sent, (std::vector<std::string>{"CS_WXVideoChat wechatid=\"mirrin_77\" itemid=601002 count=2"}));
        } else {
            EXPECT_EQ(TipText(), c.tip);
            EXPECT_TRUE(bag->equipWeiXinUsePage);
            EXPECT_TRUE(sent.empty());
            Tip().Clear();
            bag->CloseEquipWeiXinUsePage();
        }
    }
}

}  // namespace
