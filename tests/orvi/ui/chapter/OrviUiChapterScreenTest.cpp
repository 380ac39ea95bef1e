// The chapter screen built from its packed template: chapter buttons and
// their numerals, the map's nodes and hearts, the heart count, the node-info
// popup and the cast selection with its grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiMyInfoItem.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/chapter/OrviUiChapterBtn.h"
#include "orvi/ui/chapter/OrviUiChapterIndex.h"
#include "orvi/ui/chapter/OrviUiChapterMap.h"
#include "orvi/ui/chapter/OrviUiChapterNodeImg.h"
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"
#include "orvi/ui/chapter/OrviUiChapterNodeNormal.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"
#include "orvi/ui/chapter/OrviUiChapterSelectItem.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/chapter/OrviUiChapterWorld.h"

namespace {

using chaptertest::ChapterWorld;

// True only if the object and all its parents are active; a null component counts as not shown.
bool Shown(const plat::Component* c) { return c && c->object()->IsActiveInTree(); }

class OrviUiChapterScreen : public ::testing::Test {
protected:
    // The accessors below dereference the chapter without a check. A fatal failure here keeps the
    // test body from running on a null one.
    void SetUp() override { ASSERT_TRUE(w.chapter) << w.error; }
    OrviUiChapterIndex& index() { return *w.chapter->index; }
    OrviUiChapterMap& map() { return *index().map; }
    OrviUiChapterSelect& select() { return *w.chapter->selectPage; }
    std::string TipText() { return w.world.app.TextOf("orvi_ui_tip_page1/panel/tipText"); }
    // Lets tests pass a widget reference as it is; the work is done by the pointer overload.
    template <class T>
    void Click(const plat::Ref<T>& c) {
        Click(c.get());
    }
    // Goes through the input backend, so a button covered by another panel fails here instead of
    // having its handler run. The null check only leaves this helper, and the test itself goes on.
    void Click(const plat::Component* c) {
        ASSERT_TRUE(c);
        EXPECT_EQ(w.world.app.backend().Click(*c->object()), plat::Input::Result::Clicked) << c->object()->Path();
    }
    void OpenChapters() { w.world.ui->OpenUi(OrviUi::UI_PAGE::CHAPTER); }
    ChapterWorld w;
};

TEST_F(OrviUiChapterScreen, HeartCountFollowsTheChapterRowAndTheEntries) {
    OpenChapters();
    ASSERT_TRUE(w.world.ui->IsPageChapter());
    ASSERT_TRUE(Shown(w.chapter));
    // Nothing reached yet: every button locked, no hearts earned of 3 x 10.
    EXPECT_EQ(index().heartText->text(), "0/30");
    for (auto& btn : index().chapterBtnList) EXPECT_TRUE(Shown(btn->lockImg.get()));

    // Each entry is node id, unlocked flag, hearts. Chapter 1 has 3 + 2 = 5 hearts; the one heart
    // of 201 counts for chapter 2 only.
    w.Reached({{101, 1, 3}, {102, 1, 2}, {201, 1, 1}});
    // The page is already open, so this call brings the new entries to it. Tests that set their
    // entries before OpenChapters do without it.
    w.world.ui->ChapterUpdateUi();
    EXPECT_EQ(index().heartText->text(), "5/30");
    EXPECT_FALSE(Shown(index().chapterBtnList[0]->lockImg.get()));

    index().SelectChapter(index().chapterBtnList[1].get());
    // Chapter 2 has two nodes, so its total is 2 * 3 = 6.
    EXPECT_EQ(index().heartText->text(), "1/6");
    EXPECT_TRUE(Shown(index().titleImg.get()));

    // A chapter without its row: the earned count over 30, no title.
    map().SetData(7);
    // The chapter was set on the map directly and not through SelectChapter, so the count is
    // refreshed by hand.
    index().UpdateHeartText();
    EXPECT_EQ(index().heartText->text(), "0/30");
}

TEST_F(OrviUiChapterScreen, ButtonsCarryTheirNumeralsAndLocks) {
    ASSERT_EQ(index().chapterBtnList.size(), 2u);
    OrviUiChapterBtn& first = *index().chapterBtnList[0];
    ASSERT_EQ(first.chapterImgList.size(), 3u);
    // A Chinese character is named by its code point in the sprite name, a digit by itself.
    EXPECT_EQ(first.chapterImgList[0]->sprite()->name, "orvi_ui_chapter_num_u7b2c");
    EXPECT_EQ(first.chapterImgList[1]->sprite()->name, "orvi_ui_chapter_num_1");
    EXPECT_EQ(first.chapterImgList[2]->sprite()->name, "orvi_ui_chapter_num_u7ae0");
    // Centred: the row's edges are symmetric about the face's centre.
    float left = plat::RectTransform::Of(first.chapterImgList[0]->object())->localX();
    float right = plat::RectTransform::Of(first.chapterImgList[2]->object())->localX();
    EXPECT_FLOAT_EQ(left, -right);
    // The lock draws over the numeral.
    EXPECT_EQ(first.lockImg->object()->SiblingIndex() + 1, static_cast<int>(first.object()->ChildCount()));
    // The second button sits one button height and 5 below the first.
    float y0 = plat::RectTransform::Of(first.object())->localPosition().y;
    float y1 = plat::RectTransform::Of(index().chapterBtnList[1]->object())->localPosition().y;
    // Local y grows upwards, so the lower button has the smaller value and the difference is
    // positive.
    EXPECT_FLOAT_EQ(y0 - y1, first.GetHeight() + 5);

    OpenChapters();
    // An entry with no hearts is enough to open chapter 1. Chapter 2 has no entry and stays
    // locked.
    w.Reached({{101, 1, 0}});
    w.world.ui->ChapterUpdateUi();
    // A locked chapter's button changes nothing.
    Click(index().chapterBtnList[1]->btn);
    // The click did land, as Click demands, so it is the button's handler that turns a locked
    // chapter down.
    EXPECT_EQ(map().GetChapter(), 1);
}

TEST_F(OrviUiChapterScreen, NodesShowLocksHeartsAndKind) {
    // 101 is unlocked with two hearts, 102 is reached but still locked, and the other nodes have
    // no entry at all.
    w.Reached({{101, 1, 2}, {102, 0, 1}});
    OpenChapters();
    OrviUiChapterNodeNormal& n0 = *map().normaNodelList[0];
    OrviUiChapterNodeNormal& n1 = *map().normaNodelList[1];
    OrviUiChapterNodeNormal& n2 = *map().normaNodelList[2];
    EXPECT_EQ(n0.GetNodeID(), 101);
    EXPECT_EQ(n0.chapterText->text(), "1");
    EXPECT_EQ(n0.nodeText->text(), "1");
    EXPECT_FALSE(Shown(n0.lockImg.get()));
    EXPECT_EQ(n0.heartList[0]->sprite(), w.heartOn);
    EXPECT_EQ(n0.heartList[1]->sprite(), w.heartOn);
    EXPECT_EQ(n0.heartList[2]->sprite(), w.heartOff);
    // Reached but not unlocked: lock and hearts both shown.
    EXPECT_TRUE(Shown(n1.lockImg.get()));
    EXPECT_TRUE(Shown(n1.heartList[0].get()));
    // Not reached: locked, hearts hidden.
    EXPECT_TRUE(Shown(n2.lockImg.get()));
    EXPECT_FALSE(Shown(n2.heartList[0].get()));
    // The tenth node has a picture: its normal slot closes, the picture shows.
    EXPECT_FALSE(Shown(map().normaNodelList[9].get()));
    EXPECT_TRUE(Shown(map().imgNodeList[9].get()));
    // The two lists share their index: slot 9 shows the picture and closes the normal node, slot 0
    // the other way round.
    EXPECT_FALSE(Shown(map().imgNodeList[0].get()));

    // Chapter 2 has two nodes: the slots past them do not keep chapter 1's.
    map().SetData(2);
    EXPECT_TRUE(Shown(map().normaNodelList[1].get()));
    EXPECT_FALSE(Shown(map().normaNodelList[2].get()));
    EXPECT_FALSE(Shown(map().imgNodeList[9].get()));
}

// On the packed layout a shown padlock leaves the node's chapter and node
// numbers free, and the chapter's title clears the heart count and every
// counter of the resource bar.
TEST_F(OrviUiChapterScreen, LocksAndTitleLeaveNumbersAndCountersFree) {
    // World rectangles put widgets under different parents into one space, so they can be compared
    // directly.
    auto box = [](const plat::Component* c) { return plat::RectTransform::Of(c->object())->WorldRect(); };
    auto overlap = [](const plat::Rect& a, const plat::Rect& b) {
        // The comparisons are strict, so boxes that only touch don't count: one ending at x 10 and
        // one starting at x 10 are apart.
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    OpenChapters();
    int locked = 0;
    for (auto& node : map().normaNodelList) {
        // Slots that aren't on screen are passed over, such as the tenth normal node, whose place
        // the picture takes.
        if (!Shown(node.get()) || !Shown(node->lockImg.get())) continue;
        ++locked;
        const plat::Rect lock = box(node->lockImg.get());
        EXPECT_FALSE(overlap(lock, box(node->nodeText.get()))) << node->object()->name();
        EXPECT_FALSE(overlap(lock, box(node->chapterText.get()))) << node->object()->name();
    }
    // Ten nodes less the one shown as a picture. The count also keeps the loop from passing
    // without having compared anything.
    EXPECT_EQ(locked, 9) << "before any entry every normal node is locked";

    ASSERT_TRUE(Shown(index().titleImg.get()));
    const plat::Rect title = box(index().titleImg.get());
    EXPECT_FALSE(overlap(title, box(index().heartText.get())));
    ASSERT_TRUE(index().myInfo);
    for (auto& counter : index().myInfo->itemList) {
        ASSERT_TRUE(Shown(counter.get()));
        EXPECT_FALSE(overlap(title, box(counter.get()))) << counter->object()->name();
    }
}

TEST_F(OrviUiChapterScreen, NodeInfoEntersOnlyAnUnlockedNode) {
    w.Reached({{101, 1, 2}, {102, 0, 0}});
    OpenChapters();
    OrviUiChapterNodeInfo& info = *w.chapter->nodeInfo;
    // 102 has been reached but not unlocked: its popup still opens, only without the enter button.
    Click(map().normaNodelList[1]->nodeBtn);
    ASSERT_TRUE(Shown(&info));
    EXPECT_EQ(info.nodeID, 102);
    EXPECT_FALSE(Shown(info.enterBtn.get()));
    info.Close();

    Click(map().normaNodelList[0]->nodeBtn);
    EXPECT_EQ(info.chapterText->text(), "1 - 1");
    EXPECT_EQ(info.descText->text(), "node 101");
    EXPECT_TRUE(Shown(info.labelList[0].get()));
    EXPECT_TRUE(Shown(info.labelList[1].get()));
    // Node 101 fills two label slots, and the spare third one must be hidden.
    EXPECT_FALSE(Shown(info.labelList[2].get()));
    EXPECT_EQ(info.scoreTextList[2]->text(), "300");
    ASSERT_TRUE(Shown(info.enterBtn.get()));
    // Entering closes the popup and passes its node id on to the cast selection.
    Click(info.enterBtn);
    EXPECT_FALSE(Shown(&info));
    EXPECT_TRUE(Shown(&select()));
    EXPECT_EQ(select().nodeID, 101);
    EXPECT_TRUE(Shown(select().labelList[0].get()));
}

TEST_F(OrviUiChapterScreen, QuickPickFillsTheCellsAndOkNeedsThree) {
    // Each pair is a character id and its level. Character 1 is owned at level 3 but must not be
    // picked.
    w.Own({{21, 2}, {25, 1}, {22, 2}, {23, 3}, {24, 1}, {1, 3}});
    OpenChapters();
    select().Open();
    select().SetData(101);
    Click(select().quickBtn);
    EXPECT_EQ(select().selectCharacterIDList, (std::vector<int>{21, 25, 22}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Shown(select().selectItemList[i].get()));
        EXPECT_EQ(select().selectItemList[i]->GetCharacterID(), select().selectCharacterIDList[i]);
        // In the cast cells a card comes without its toggle button, and it takes the place of the
        // add button.
        EXPECT_FALSE(Shown(select().selectItemList[i]->selectBtn.get()));
        EXPECT_FALSE(Shown(select().addBtnList[i].get()));
    }
    // The values at the player's level: 21 at level 2.
    EXPECT_EQ(select().selectItemList[0]->actingText->text(), "23");
    EXPECT_EQ(select().selectItemList[0]->exertText->text(), "102");

    // A fourth is refused with the tip; removing one moves the rest up.
    select().SelectCharacter(23, false);
    EXPECT_EQ(TipText(), "出演人数已满");
    // The same call adds a character who isn't in the cast and removes one who is.
    select().SelectCharacter(21, false);
    EXPECT_EQ(select().selectCharacterIDList, (std::vector<int>{25, 22}));
    // The list closes up: 25 moves from cell 1 to cell 0 and 22 to cell 1, so cell 2 gets its add
    // button back.
    EXPECT_EQ(select().selectItemList[0]->GetCharacterID(), 25);
    EXPECT_FALSE(Shown(select().selectItemList[2].get()));
    EXPECT_TRUE(Shown(select().addBtnList[2].get()));
    // Puts away the tip about the full cast before OK is tried. Two characters are left, one short
    // of the three that OK asks for.
    w.world.tip->Close();
    Click(select().okBtn);
    EXPECT_EQ(TipText(), "选择卡牌数量不足");
}

TEST_F(OrviUiChapterScreen, RefusedLevelKeepsTheCastOpen) {
    w.Own({{21, 2}, {25, 1}, {22, 2}});
    OpenChapters();
    select().Open();
    select().SetData(101);
    Click(select().quickBtn);
    // Code -3 must give its own message and leave the page, the cast and the node as they were, so
    // the player can try again.
    w.world.ui->ChapterSelectChapterFinishFail(-3);
    EXPECT_EQ(TipText(), "關卡進行失敗：關卡不存在");
    EXPECT_TRUE(Shown(&select()));
    EXPECT_EQ(select().selectCharacterIDList, (std::vector<int>{21, 25, 22}));
    EXPECT_EQ(select().nodeID, 101);
}

TEST_F(OrviUiChapterScreen, QuickPickWithoutCandidatesTips) {
    // Character 1 is the only one owned and is no candidate, so the quick pick has nothing to
    // choose from and must say so.
    w.Own({{1, 3}}, 21);
    OpenChapters();
    select().Open();
    Click(select().quickBtn);
    EXPECT_TRUE(select().selectCharacterIDList.empty());
    EXPECT_EQ(TipText(), "你的公司旗下还有没有艺人，先去招聘一些");
}

TEST_F(OrviUiChapterScreen, GridListsUnlockedNonHeroineFourToARow) {
    w.Own({{21, 1}, {25, 1}, {22, 1}, {23, 1}, {24, 1}, {1, 1}}, 13);
    OpenChapters();
    select().Open();
    select().SetData(101);
    Click(select().addBtnList[0]);
    OrviUiChapterSelectCharacter& grid = *w.chapter->selectCharacter;
    ASSERT_TRUE(Shown(&grid));
    EXPECT_FALSE(Shown(&select()));
    // The cast page is hidden while the grid is up, but it must keep its node for the way back.
    EXPECT_EQ(select().nodeID, 101);
    // Six characters are owned; character 1 is left out of the grid.
    ASSERT_EQ(grid.selectItemList.size(), 5u);
    std::vector<int> ids;
    for (auto& item : grid.selectItemList) ids.push_back(item->GetCharacterID());
    EXPECT_EQ(ids, (std::vector<int>{21, 25, 22, 23, 24}));
    // Sizes are read from a built item, so the expected places follow the template.
    float w0 = grid.selectItemList[0]->GetWidth(), h0 = grid.selectItemList[0]->GetHeight();
    auto pos = [&](int i) { return plat::RectTransform::Of(grid.selectItemList[i]->object())->localPosition(); };
    EXPECT_FLOAT_EQ(pos(0).x, OrviUiChapterParts::GridX(grid.scrollWidth, w0, 0));
    EXPECT_FLOAT_EQ(pos(3).x, OrviUiChapterParts::GridX(grid.scrollWidth, w0, 3));
    EXPECT_FLOAT_EQ(pos(0).y, -20);
    EXPECT_FLOAT_EQ(pos(4).x, pos(0).x);
    // Item 4 starts the second row: 4 % 4 = 0 gives the first column again, one item height and a
    // gap of 20 further down.
    EXPECT_FLOAT_EQ(pos(4).y, -20 - (h0 + 20));

    // A click toggles in and out, and the markers follow.
    OrviUiChapterSelectItem& item = *grid.selectItemList[2];
    Click(item.selectBtn);
    EXPECT_EQ(select().selectCharacterIDList, std::vector<int>{22});
    EXPECT_EQ(item.selectBtn->object()->GetComponent<plat::Image>()->sprite()->name, "orvi_ui_chapter_mark_on");
    Click(item.selectBtn);
    EXPECT_TRUE(select().selectCharacterIDList.empty());
    // Picked once more, so that closing the grid has a character to carry back to the first cast
    // cell.
    Click(item.selectBtn);
    Click(grid.closeBtn);
    EXPECT_FALSE(Shown(&grid));
    EXPECT_TRUE(Shown(&select()));
    EXPECT_EQ(select().selectItemList[0]->GetCharacterID(), 22);
}

TEST_F(OrviUiChapterScreen, BackAndCloseAllEndEveryPanel) {
    OpenChapters();
    Click(index().backBtn);
    EXPECT_TRUE(w.world.ui->IsPageIndex());
    EXPECT_FALSE(Shown(w.chapter));
    OpenChapters();
    select().Open();
    // Puts someone in the cast, so that the empty list at the end shows a real reset.
    select().SelectCharacter(21, false);
    // The open cast selection covers the map's buttons.
    EXPECT_EQ(w.world.app.backend().Click(*index().backBtn->object()), plat::Input::Result::Blocked);
    w.world.ui->CloseAll();
    EXPECT_FALSE(Shown(w.chapter));
    // Looks at the panel's own flag. Shown would be false already because the chapter page above
    // it is closed, and would miss a panel left open inside.
    EXPECT_FALSE(select().object()->activeSelf());
    EXPECT_TRUE(select().selectCharacterIDList.empty());
}

}  // namespace
