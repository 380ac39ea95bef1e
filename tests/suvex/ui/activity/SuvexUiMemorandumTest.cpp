// The memorandum over the open Suvex scene: tabs and paging, the drawing of
// a task (title width, mark place, state marks, prizes), the claim request
// in the server's log, the reward tips of the accepted claim, and a redraw
// that finds the shown task gone.
#include <string>
#include <vector>

#include "suvex/data/SuvexDataEquip.h"
#include "suvex/data/SuvexDataMemorandum.h"
#include "suvex/ui/activity/SuvexUiMemorandum.h"
#include "suvex/ui/activity/SuvexUiMemorandumPrizeItem.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "tests/suvex/ui/activity/SuvexUiActivityWorld.h"

namespace {

using Task = GamePexoDLL::WorkPlanInfo;

// Adds a small task table to the shared scene. Lists come in through the command handler as the
// server's replies would, and the helpers turn the drawn page back into plain text, so one
// comparison covers what is shown and what is hidden.
class SuvexUiMemorandumTest : public activitytest::ActivityWorld {
protected:
    void SetUp() override {
        ActivityWorld::SetUp();
        if (HasFatalFailure()) return;
        // Type 2 tasks land on the job tab and type 4 on the love tab. Row 12 has four prizes for
        // three slots and row 13 has three items but two counts, which drives the edge cases of
        // the prize drawing.
        config->weekTaskInfo.Data = std::vector<ConfigDefSuvex::SuvexWeekTask>{
            Row(11, 2, "打工", "601001,603001", "2,4"),
            Row(12, 2, "加班加班", "601001,603001,602001,601001", "1,2,3,4"),
            Row(13, 2, "出差", "601001,603001,602001", "5,1"), Row(21, 4, "約會", "603001", "3")};
    }
    static ConfigDefSuvex::SuvexWeekTask Row(int id, int type, const std::string& title, const std::string& items,
                                             const std::string& nums) {
        ConfigDefSuvex::SuvexWeekTask r;
        r.id = id;
        r.type = type;
        r.title = title;
        r.desc = title + "的說明";
        r.targetdesc = "完成" + title;
        r.eventdesc = title + "事件";
        r.items = items;
        r.nums = nums;
        return r;
    }
    // idx is the number a claim sends to the server, while taskid picks the row of the table
    // above; two tasks may share a taskid, as in the first list below.
    static Task T(int idx, int taskid, int state, int need = 2, int done = 1) {
        Task t;
        t.idx = idx;
        t.taskid = taskid;
        t.state = state;
        t.needtime = need;
        t.finishtime = done;
        return t;
    }
    void ListReply(const std::vector<Task>& list) {
        GameProtocolClient::SC_PlayerWorkPlanList reply;
        reply.workplanlist = list;
        CommandSuvex::Current()->RtGetMemorandumList(reply);
    }
    SuvexUiMemorandum* Memo() {
        SuvexUiMemorandum* page = ui->MemorandumPage();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Hidden slots are left out, so an empty result means that no prize is shown; an entry joins
    // the item id and the slot's text, such as 601001x2.
    std::vector<std::string> Prizes() {
        std::vector<std::string> out;
        for (auto& slot : Memo()->prizeItem)
            if (Shown(slot.get()))
                out.push_back(std::to_string(slot->equipItem->GetEquipItemData().ID) + slot->prizeText->text());
        return out;
    }
    // Every visible mark adds its word, so comparing with "running " also proves the other four
    // hidden.
    std::string Mark() {
        SuvexUiMemorandum* m = Memo();
        std::string out;
        if (Shown(m->runingTipImg.get())) out += "running ";
        if (Shown(m->finishTipImg.get())) out += "finished ";
        if (Shown(m->overTimeTipImg.get())) out += "expired ";
        if (Shown(m->getBtn.get())) out += "claim ";
        if (Shown(m->getedImg.get())) out += "claimed ";
        return out;
    }
};

TEST_F(SuvexUiMemorandumTest, ATaskShowsItsTextsMarkAndPrizesByState) {
    // States 0 to 3 give running, claimable, claimed and expired, and 9 is unknown. Four of the
    // tasks are of type 2, so the job tab ends at index 3 and the love tab has just the one with
    // row 21.
    ListReply({T(1, 11, 0), T(2, 12, 1, 3, 3), T(3, 13, 2), T(4, 21, 3), T(5, 11, 9)});
    ui->MemorandumShow();
    SuvexUiMemorandum* m = Memo();
    EXPECT_EQ(m->selectType, SuvexUiMemorandum::TYPE_JOB);
    EXPECT_TRUE(Shown(m->jobBtnImg.get()));
    EXPECT_FALSE(Shown(m->jobBtnBgImg.get()));
    EXPECT_TRUE(Shown(m->loveBtnBgImg.get()));
    EXPECT_FALSE(Shown(m->loveBtnImg.get()));
    EXPECT_EQ(m->nameText->text(), "打工");
    EXPECT_EQ(m->descText->text(), "打工的說明");
    EXPECT_EQ(m->taskText->text(), "完成打工 (1/2)");
    EXPECT_EQ(m->taskDescText->text(), "打工事件");
    EXPECT_EQ(m->prizeTitleText->text(), "任務獎勵");
    EXPECT_TRUE(Shown(m->prizeTitleText.get()));
    EXPECT_EQ(Mark(), "running ");
    EXPECT_EQ(Prizes(), (std::vector<std::string>{"601001x2", "603001x4"}));
    // The title is as wide as its characters at the font size; the mark follows it.
    plat::RectTransform* title = plat::RectTransform::Of(m->nameText->object());
    // Two characters at a font size of 30 would make the title 60 wide and put the mark at the
    // title's localX plus 70.
    EXPECT_FLOAT_EQ(title->width(), static_cast<float>(m->nameText->fontSize()) * 2);
    EXPECT_FLOAT_EQ(Pos(m->runingTipImg.get()).x, title->localX() + title->width() + 10);
    EXPECT_FLOAT_EQ(Pos(m->runingTipImg.get()).y, Pos(m->overTimeTipImg.get()).y);

    struct Case {
        std::string title;
        std::string mark;
        std::vector<std::string> prizes;
    };
    const Case next[] = {
        // Four prizes for three slots: three are shown.
        {"加班加班", "finished claim ", {"601001x1", "603001x2", "602001x3"}},
        // Three items, two counts: no prizes and no heading.
        {"出差", "finished claimed ", {}},
        // An unknown state leaves the marks as they were drawn last (cleared).
        {"打工", "", {"601001x2", "603001x4"}},
    };
    for (const Case& c : next) {
        SCOPED_TRACE(c.title);
        // Each step must redraw everything, since the marks and slots of the task before are still
        // on the page.
        m->NextBtnClick();
        EXPECT_EQ(m->nameText->text(), c.title);
        EXPECT_EQ(Mark(), c.mark);
        EXPECT_EQ(Prizes(), c.prizes);
        EXPECT_EQ(Shown(m->prizeTitleText.get()), !c.prizes.empty());
    }
    // The finished mark was placed last after the two characters of "出差".
    EXPECT_FLOAT_EQ(Pos(m->finishTipImg.get()).x,
                    plat::RectTransform::Of(m->nameText->object())->localX() + 2.0f * m->nameText->fontSize() + 10);
    // On the last task next changes nothing.
    m->NextBtnClick();
    EXPECT_EQ(m->showIndex, 3);
    // The love tab: its own first task; previous at the first changes nothing.
    m->LoveBtnClick();
    EXPECT_EQ(m->nameText->text(), "約會");
    EXPECT_EQ(Mark(), "expired ");
    EXPECT_TRUE(Shown(m->loveBtnImg.get()));
    EXPECT_FALSE(Shown(m->jobBtnImg.get()));
    m->PreviousBtnClick();
    EXPECT_EQ(m->showIndex, 0);
    EXPECT_EQ(m->nameText->text(), "約會");
}

TEST_F(SuvexUiMemorandumTest, OnlyAFinishedTaskIsClaimedAndTheAcceptedClaimShowsTheGain) {
    // The idx values differ from the places in the list, so the request shows that idx is sent and
    // not the position.
    ListReply({T(5, 11, 0), T(8, 12, 1, 3, 3)});
    ui->MemorandumShow();
    size_t from = Settled();
    // The handler is called directly because the claim button is hidden for a running task; it
    // must hold the request back by itself.
    Memo()->GetBtnClick();
    EXPECT_TRUE(Requests<GameProtocolClient::CS_PlayerWorkPlanReward>("CS_PlayerWorkPlanReward", from).empty());

    Memo()->NextBtnClick();
    from = Settled();
    ASSERT_EQ(shell.app().Click("memorandum/panel/getBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Requests<GameProtocolClient::CS_PlayerWorkPlanReward>("CS_PlayerWorkPlanReward", from),
              std::vector<std::string>{"CS_PlayerWorkPlanReward idx=8"});

    std::vector<GamePexoDLL::ItemInfo> gained(1);
    gained[0].itemid = 603001;
    gained[0].itemcount = 2;
    // The bag has to grow before the reply, as the tip shows the difference.
    root->data->equip->AddEquip(&gained);
    calls.clear();
    GameProtocolClient::SC_PlayerWorkPlanReward reply;
    CommandSuvex::Current()->RtMemorandumGetPrize(reply);
    EXPECT_EQ(Count("SuvexUiPrizeTip.Equip 603001 2"), 1) << ::testing::PrintToString(calls);
    EXPECT_EQ(Mark(), "finished claim ") << "the stamp waits for the update";

    GameProtocolClient::SC_PlayerWorkPlanUpdate update;
    // Only the changed task is sent. The page stays on it and redraws, so the button gives way to
    // the claimed stamp without a new list.
    update.workplanlist = {T(8, 12, 2, 3, 3)};
    CommandSuvex::Current()->RtMemorandumUpdate(update);
    EXPECT_EQ(Mark(), "finished claimed ");
}

TEST_F(SuvexUiMemorandumTest, ARedrawStopsWhenTheShownTaskIsGone) {
    ListReply({T(1, 11, 0), T(2, 12, 1)});
    ui->MemorandumShow();
    Memo()->NextBtnClick();
    ASSERT_EQ(Memo()->nameText->text(), "加班加班");
    // Index 1 no longer exists on the job tab. The page lets go of its task but keeps the old
    // texts, and later redraws have no task to follow until a tab is chosen.
    ListReply({T(1, 11, 0)});
    EXPECT_FALSE(Memo()->memorandumData) << "the task at that place is gone";
    EXPECT_EQ(Memo()->nameText->text(), "加班加班") << "nothing is redrawn";
    // A later list does not bring it back on its own.
    ListReply({T(1, 11, 0), T(2, 12, 1)});
    EXPECT_FALSE(Memo()->memorandumData);
    // An empty tab opened, then its first task arrives: not drawn until the tab is chosen again.
    Memo()->LoveBtnClick();
    // Choosing a tab without tasks does clear the texts, unlike the redraw above.
    EXPECT_EQ(Memo()->nameText->text(), "");
    ListReply({T(1, 11, 0), T(3, 21, 0)});
    EXPECT_EQ(Memo()->nameText->text(), "");
    Memo()->LoveBtnClick();
    EXPECT_EQ(Memo()->nameText->text(), "約會");
}

TEST_F(SuvexUiMemorandumTest, ASecondPrizeTipClosesTheFirst) {
    ListReply({T(1, 11, 0)});
    ui->MemorandumShow();
    SuvexUiMemorandumPrizeItem* a = Memo()->prizeItem[0].get();
    SuvexUiMemorandumPrizeItem* b = Memo()->prizeItem[1].get();
    a->equipItem->ItemClick();
    ASSERT_TRUE(a->equipTip);
    EXPECT_EQ(a->equipTip->descText->text(), "回復體力");
    // The tip hangs under its own prize slot, not under the item's parent by rule as on the
    // activity page, so its place is measured in the slot's space.
    EXPECT_EQ(a->equipTip->object()->parent(), a->object());
    SuvexUiEquipItem* item = a->equipItem.get();
    const float tw = plat::RectTransform::Of(a->equipTip->tipImg->object())->width();
    const float th = plat::RectTransform::Of(a->equipTip->tipImg->object())->height();
    const float s = plat::RectTransform::Of(item->object())->localScale().y;
    EXPECT_FLOAT_EQ(Pos(a->equipTip.get()).x, Pos(item).x - item->GetWidth() * s / 2 + tw / 2);
    // The tip is raised by half the item's and half its own scaled height: an item of 100, a tip
    // of 60 and a scale of 0.5 give 25 + 15 = 40 above the item.
    EXPECT_FLOAT_EQ(Pos(a->equipTip.get()).y, Pos(item).y + item->GetHeight() * s / 2 + th * s / 2);
    b->equipItem->ItemClick();
    // Each slot holds its own tip, so opening one has to close the tip of another slot.
    EXPECT_FALSE(a->equipTip);
    ASSERT_TRUE(b->equipTip);
    Memo()->CloseBtnClick();
    EXPECT_FALSE(b->equipTip);
    EXPECT_FALSE(Memo()->IsShow());
}

}  // namespace
