/*
 * Drives the invitation pop-up through its buttons and through server replies, and checks its
 * texts, its cells and the messages it sends. The fixture writes the event, rule and character
 * tables first and calls Init() last, because Init() fills the pop-up from them. Replies enter
 * through the command handlers, or through the screen root's completion and failure methods.
 * Requests are read back from a GameConnection: a test notes Received() before an action and
 * passes that count to Next() or Quiet().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "orvi/ui/invitation/OrviUiInvitation.h"
#include "orvi/ui/invitation/OrviUiInvitationChotheItem.h"
#include "orvi/ui/invitation/OrviUiInvitationLabelItem.h"
#include "orvi/ui/invitation/OrviUiInvitationRankItem.h"
#include "tests/orvi/ui/draw/OrviDrawWorld.h"

namespace {

using orvidrawtest::DrawWorld;
using orvidrawtest::GameConnection;
namespace Q = QuonGameProtocolClient;
using D = ConfigOrvi::D;

// A null component counts as hidden. The check reads the object's own flag and ignores its
// parents, so a cell can count as shown while the pop-up around it is closed.
bool Shown(const plat::Component* c) { return c && c->object()->activeSelf(); }

// The invitation pop-up of character 21 (steps of 30 up to 100 at 2 a
// unit), with five outfits for the template's four cells and two labels.
class Invitation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(draw.Build()) << draw.world.lastError;
        ConfigOrvi& config = draw.world.config();
        D::OrviInvitation row;
        row.gid = 2;
        row.current = 1;
        row.cid = 21;
        row.desc = "本期主咖";
        row.everytime = 30;
        row.maxtime = 100;
        row.price = 2;
        // Gives ids 101 to 105 at prices 50 to 250; i = 1 yields {101, "cloth1", 50}. The middle
        // value is the icon name, which has to match the Icon() calls further down.
        for (int i = 1; i <= 5; ++i) row.clotheList.push_back({100 + i, "cloth" + std::to_string(i), 50 * i});
        row.labelList = {{7, "溫柔"}, {8, "勇敢"}};
        config.invitation.Data = std::vector<D::OrviInvitation>{row};
        D::OrviTipInfo tip;
        tip.gid = 2;
        tip.invitationrule = "邀請規則";
        config.tipInfo.Data = std::vector<D::OrviTipInfo>{tip};
        D::OrviCharacter c;
        c.gid = 2;
        c.id = 21;
        c.name = "小雨";
        config.characterInfo.Data = std::vector<D::OrviCharacter>{c};
        for (int i = 1; i <= 5; ++i) draw.Icon("cloth" + std::to_string(i));

        plat::Object* home = draw.Home();
        ASSERT_NE(home, nullptr) << draw.world.app.lastError();
        index = home->AddComponent<OrviUiIndex>();
        draw.world.ui->index = plat::RefOf(index);
        pop = draw.Make<OrviUiInvitation>("orvi_ui_invitation", home);
        ASSERT_NE(pop, nullptr) << draw.world.lastError;
        index->invitation = plat::RefOf(pop);
        // Has to follow the tables and the references above. Init() can run again later to pick up
        // a changed table, as the test without an event does.
        pop->Init();
    }

    // The player owns outfit 102, has `votes` votes, 12 on label 7 and two
    // places of the ranking.
    void InfoReply(int votes, int result = 0) {
        // A non-zero result makes this a refused reply, although the lists are filled the same
        // way. The message goes through the command handler instead of straight to the pop-up, so
        // the handling of the wait mask is covered as well.
        Q::SC_PlayerInvitationInfo message;
        message.result = result;
        message.mylablenum = votes;
        message.mytimecount = 345;
        message.clothlist = {102};
        message.labellist = {{7, 12}};
        QuonGamePexoDLL::InvitationRankInfo first, second;
        first.idx = 1;
        first.name = "阿花";
        first.timecount = 900;
        second.idx = 2;
        second.name = "小明";
        second.timecount = 600;
        message.invitationranklist = {first, second};
        OrviUiLinks::Command()->RtGetInvitationInfo(message);
    }

    // at() throws on a bad index, so a missing cell fails the test instead of reading past the
    // list.
    OrviUiInvitationChotheItem& Outfit(size_t i) { return *pop->chotheList.at(i); }

    DrawWorld draw;
    OrviUiIndex* index = nullptr;
    OrviUiInvitation* pop = nullptr;
};

TEST_F(Invitation, InitShowsTheEventWithinTheTemplateCells) {
    EXPECT_FALSE(pop->object()->activeSelf());
    EXPECT_EQ(pop->characterID, 21);
    EXPECT_EQ(pop->descText->text(), "本期主咖");
    // Five outfits are configured but the template has four cells, so outfit 105 gets no cell and
    // the ids end at 104.
    ASSERT_EQ(pop->chotheList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(&Outfit(i)));
        EXPECT_EQ(Outfit(i).GetID(), 101 + static_cast<int>(i));
    }
    // Here the cells outnumber the data: two labels fill cells 0 and 1, and the spare cells stay
    // hidden.
    ASSERT_EQ(pop->labelList.size(), 4u);
    EXPECT_TRUE(Shown(pop->labelList[1].get()));
    EXPECT_FALSE(Shown(pop->labelList[2].get()));
    EXPECT_EQ(pop->labelList[1]->labelText->text(), "勇敢");
    // The places are numbered from 1 during Init(), while the cells stay hidden until an info
    // reply brings names for them.
    for (size_t i = 0; i < pop->rankList.size(); ++i) {
        EXPECT_EQ(pop->rankList[i]->rank, static_cast<int>(i) + 1);
        EXPECT_FALSE(Shown(pop->rankList[i].get()));
    }
    EXPECT_TRUE(Shown(pop->card.get()));
}

TEST_F(Invitation, DurationStepsUpToTheMaximum) {
    struct Step {
        const char* button;
        const char* time;
        const char* price;
        bool tip;
    };
    // The time is held between 0 and 100. From 90 a step of 30 would give 120, which is cut to
    // 100, and the price follows as 100 * 2 = 200. The tip comes with the next click, the one that
    // can no longer add anything. Stepping down subtracts from the cut value, so 100 goes to 70
    // and not back to 90.
    const std::vector<Step> steps = {
        {"timeReduceBtn", "0", "0", false},    {"timeAddBtn", "30", "60", false},   {"timeAddBtn", "60", "120", false},
        {"timeAddBtn", "90", "180", false},    {"timeAddBtn", "100", "200", false}, {"timeAddBtn", "100", "200", true},
        {"timeReduceBtn", "70", "140", false},
    };
    // Marks the media as already fetched, so Open() shows the pop-up directly instead of starting
    // a download.
    pop->isLoadingRes = true;
    pop->Open();
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + s.time);
        // Without this a tip left by one step would still be read in the next, where an empty text
        // is expected.
        draw.world.tip->Clear();
        ASSERT_EQ(draw.world.app.Click(s.button), plat::Input::Result::Clicked);
        EXPECT_EQ(pop->timeText->text(), s.time);
        EXPECT_EQ(pop->priceText->text(), s.price);
        EXPECT_EQ(draw.world.app.TextOf("tipText"), s.tip ? "已達最大上限" : "");
    }
}

TEST_F(Invitation, WithoutAnEventEveryStepUpIsAtTheMaximum) {
    // The second Init() has to wipe what the first one showed: the character id falls back to 0,
    // and the card and the outfits are hidden.
    draw.world.config().invitation.Data = std::vector<D::OrviInvitation>{};
    pop->Init();
    EXPECT_EQ(pop->characterID, 0);
    EXPECT_FALSE(Shown(pop->card.get()));
    EXPECT_FALSE(Shown(&Outfit(0)));
    // With no event the maximum is 0, so a time of 0 is already at the top and at the bottom.
    // Adding brings the tip, and reducing stays at 0.
    pop->TimeAddBtn();
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "已達最大上限");
    pop->TimeReduceBtn();
    EXPECT_EQ(pop->timeText->text(), "0");
}

TEST_F(Invitation, OnlyOwnedOutfitsAreSelected) {
    // The reply lists outfit 102 as owned, which is cell 1. Cell 0 holds 101 and keeps its unlock
    // button.
    InfoReply(0);
    EXPECT_TRUE(Shown(Outfit(0).unlockBtn.get()));
    EXPECT_FALSE(Shown(Outfit(1).unlockBtn.get()));
    EXPECT_EQ(Outfit(1).icon->texture(), draw.icons["cloth2"]);

    // Clicking a locked outfit is ignored, and the selected id stays 0, which stands for no
    // selection.
    Outfit(0).ItemBtnClick();
    EXPECT_EQ(pop->selectChotherID, 0);
    Outfit(1).ItemBtnClick();
    EXPECT_EQ(pop->selectChotherID, 102);
    EXPECT_TRUE(Shown(Outfit(1).selectIcon.get()));
    EXPECT_EQ(Outfit(1).selectBg->sprite(), draw.Texture("orvi_invitation_select"));
    EXPECT_FALSE(Shown(Outfit(0).selectIcon.get()));
    EXPECT_EQ(Outfit(0).selectBg->sprite(), draw.Texture("orvi_invitation_unselect"));
    // A second click on the selected outfit keeps it selected; the button is no toggle.
    Outfit(1).ItemBtnClick();
    EXPECT_EQ(pop->selectChotherID, 102);

    // Buying a locked one asks first; OK sends the unlock.
    GameConnection game;
    ASSERT_TRUE(game.Open());
    Outfit(0).UnlockBtnClick();
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "是否花費50鉆石解鎖服裝？");
    // Counted once the question is on screen, so Next() reads what the OK click sends. The 50 in
    // the question is the price of outfit 101 from SetUp.
    const size_t before = game.Received();
    ASSERT_EQ(draw.world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<Q::CS_InvitationClothUnlock>(before), "character=21 clothid=101 ");
    EXPECT_FALSE(draw.world.tip->tipPage);
}

TEST_F(Invitation, VotesNeedVotesLeft) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    InfoReply(0);
    // The reply carries 12 votes for label 7 and no entry for label 8, whose count is then left
    // empty and not written as "+0".
    EXPECT_EQ(pop->labelList[0]->countText->text(), "+12");
    EXPECT_EQ(pop->labelList[1]->countText->text(), "");
    const size_t before = game.Received();
    // With no votes left the click is answered locally by a tip.
    pop->labelList[1]->LabelBtnClick();
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "與本期主咖連線可獲得投票次數噢");
    draw.world.tip->Clear();
    // A newer reply replaces the number of votes left, so the same click now goes out to the
    // server for label 8.
    InfoReply(3);
    pop->labelList[1]->LabelBtnClick();
    EXPECT_EQ(game.Next<Q::CS_InvitationLable>(before), "characterid=21 lableid=8 ");
    EXPECT_FALSE(draw.world.tip->tipPage);
    // The server's refusal with code -1 ends in the same words as the local tip, behind a prefix
    // saying that the vote failed.
    draw.world.ui->InvitationAddLabelFail(-1);
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "添加標簽失敗：與本期主咖連線可獲得投票次數噢");
}

// The pop-up shows a confirmed unlock or vote without waiting for the next
// info reply; a refused one changes nothing.
TEST_F(Invitation, AnUnlockOrAVoteShowsAtOnce) {
    InfoReply(1);
    pop->isLoadingRes = true;
    pop->Open();
    CommandOrvi& command = *OrviUiLinks::Command();
    Q::SC_InvitationClothUnlock refused;
    refused.result = -2;
    refused.character = 21;
    refused.clothid = 101;
    command.RtInvitationUnlockChother(refused);
    draw.world.tip->Clear();
    EXPECT_TRUE(Shown(Outfit(0).unlockBtn.get()));

    // A copy that differs in its result alone, so nothing but the result can decide whether the
    // outfit is unlocked.
    Q::SC_InvitationClothUnlock unlocked = refused;
    unlocked.result = 0;
    command.RtInvitationUnlockChother(unlocked);
    EXPECT_FALSE(Shown(Outfit(0).unlockBtn.get()));
    // Being selectable shows that the outfit now counts as owned, and not merely that its button
    // was hidden.
    Outfit(0).ItemBtnClick();
    EXPECT_EQ(pop->selectChotherID, 101);
    EXPECT_TRUE(Shown(Outfit(0).selectIcon.get()));

    Q::SC_InvitationLable voted;
    voted.lableid = 8;
    command.RtInvitationLabel(voted);
    // Label 8 had no votes and goes to "+1", while label 7 keeps its 12: a vote is added to the
    // label named in the reply.
    EXPECT_EQ(pop->labelList[1]->countText->text(), "+1");
    EXPECT_EQ(pop->labelList[0]->countText->text(), "+12");
    // That was the last vote: the next one is held back with the tip.
    GameConnection game;
    ASSERT_TRUE(game.Open());
    const size_t before = game.Received();
    // InfoReply(1) gave one vote and the confirmed one used it up, so 0 are left without a new
    // info reply.
    pop->labelList[0]->LabelBtnClick();
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "與本期主咖連線可獲得投票次數噢");
    EXPECT_TRUE(game.Quiet(before));
}

TEST_F(Invitation, InfoReplyShowsTheRankingAndTheOwnValue) {
    InfoReply(0);
    EXPECT_EQ(pop->myValueText->text(), "345");
    EXPECT_TRUE(Shown(pop->rankList[0].get()));
    EXPECT_EQ(pop->rankList[0]->nameText->text(), "阿花");
    // Names in the ranking come from players. With rich text off, markup inside a name is
    // displayed as typed and cannot alter the list.
    EXPECT_FALSE(pop->rankList[0]->nameText->richText());
    EXPECT_EQ(pop->rankList[1]->valueText->text(), "600");
    // The reply holds two places, so the third cell stays hidden.
    EXPECT_FALSE(Shown(pop->rankList[2].get()));
}

TEST_F(Invitation, ASuccessResetsTheDurationAndTheLineButKeepsTheOutfit) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    InfoReply(0);
    pop->isLoadingRes = true;
    // Opening sends an info request of its own. It is counted and read here first, so that the
    // later check sees the invitation by itself.
    const size_t opened = game.Received();
    pop->Open();
    ASSERT_EQ(game.Next<Q::CS_PlayerInvitationInfo>(opened), "");
    Outfit(1).ItemBtnClick();
    pop->TimeAddBtn();
    ASSERT_EQ(draw.world.app.Type("lineInput", "晚安"), plat::Input::Result::Clicked);
    const size_t before = game.Received();
    ASSERT_EQ(draw.world.app.Click("invitationBtn"), plat::Input::Result::Clicked);
    // The fields combine the event's character, one step of 30 and the owned outfit selected
    // above.
    EXPECT_EQ(game.Next<Q::CS_Invitation>(before), "character=21 timecount=30 clothid=102 ");

    // A refusal leaves the chosen time and the typed line in place, so the player can try again
    // without entering them anew.
    draw.world.ui->InvitationInvitationFail(-3);
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "邀請失敗：鉆石不足");
    EXPECT_EQ(pop->timeText->text(), "30");
    EXPECT_EQ(pop->lineInput->text(), "晚安");

    // Success clears the time, the price and the line. The outfit is still owned and stays
    // selected for the next invitation.
    draw.world.ui->InvitationInvitationComplete();
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "邀請成功");
    EXPECT_EQ(pop->timeText->text(), "0");
    EXPECT_EQ(pop->priceText->text(), "0");
    EXPECT_EQ(pop->lineInput->text(), "");
    EXPECT_EQ(pop->selectChotherID, 102);
}

// The first opening fetches the media; without a download manager the
// fetch fails and the pop-up stays hidden. Once fetched, every opening
// shows the wait mask and asks at once.
TEST_F(Invitation, OpeningsAskBehindTheWaitMask) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    SceneWaitMask* mask = draw.UseWaitMask();
    plat::Object* overlay = draw.world.ui->object()->AddChild("loadingRes");
    draw.world.ui->loadingRes = plat::RefOf(overlay->AddComponent<OrviUiLoadingRes>());
    draw.world.ui->loadingRes->Init();

    size_t before = game.Received();
    // The failed fetch must leave no trace but its tip: no mask that nobody would clear, and no
    // request on the connection.
    OrviUiIndex::PopUp("OrviUiInvitation.Open");
    EXPECT_FALSE(pop->object()->activeSelf());
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "资源下載失敗");
    EXPECT_FALSE(mask->mask);
    EXPECT_EQ(game.Received(), before);
    draw.world.tip->Clear();

    // Takes the place of a finished download. It records that the media is there and carries on
    // with the opening, which shows the pop-up, raises the mask and sends the request.
    pop->LoadComplete();
    EXPECT_TRUE(pop->isLoadingRes);
    EXPECT_TRUE(pop->object()->activeSelf());
    ASSERT_TRUE(mask->mask);
    EXPECT_EQ(mask->tipText->text(), "数据加载中");
    EXPECT_EQ(game.Next<Q::CS_PlayerInvitationInfo>(before), "");
    InfoReply(0);
    EXPECT_FALSE(mask->mask);

    // Closing and counting afresh lets the second opening be judged alone. It skips the fetch,
    // because isLoadingRes is still set.
    pop->Close();
    before = game.Received();
    OrviUiIndex::PopUp("OrviUiInvitation.Open");
    EXPECT_TRUE(pop->object()->activeSelf());
    EXPECT_TRUE(mask->mask);
    EXPECT_EQ(game.Next<Q::CS_PlayerInvitationInfo>(before), "");
    // A refused reply has to take the mask down as well, or the screen would stay covered with no
    // further reply to wait for.
    InfoReply(0, -1);
    EXPECT_FALSE(mask->mask);
}

// The start-up asks for the same info behind its own mask, which its last
// reply clears: an early invitation reply leaves it up.
TEST_F(Invitation, TheStartUpMaskOutlivesTheInfoReply) {
    SceneWaitMask* mask = draw.UseWaitMask();
    // The mask is raised by hand the way a start-up would leave it; it gets its parent through
    // SetData() before Open().
    mask->SetData(draw.world.orvi->resources->GetOrviRoot(), 0);
    mask->Open("start");
    // While this flag is set, an info reply still updates the pop-up, as the 345 shows, but keeps
    // its hands off the mask.
    draw.world.orvi->isInitData = true;
    InfoReply(0);
    EXPECT_TRUE(mask->mask);
    EXPECT_EQ(pop->myValueText->text(), "345");
    // Refused replies follow the same rule during the start-up.
    InfoReply(0, -1);
    EXPECT_TRUE(mask->mask);
    // With the flag down, the very same reply clears the mask, so the flag alone makes the
    // difference.
    draw.world.orvi->isInitData = false;
    InfoReply(0);
    EXPECT_FALSE(mask->mask);
}

TEST_F(Invitation, HelpShowsTheRules) {
    pop->isLoadingRes = true;
    pop->Open();
    ASSERT_EQ(draw.world.app.Click("helpBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(pop->rulePage->ruleText->text(), "邀請規則");
    // The rules cover the pop-up until closed.
    EXPECT_EQ(draw.world.app.Click("invitation/panel/closeBtn"), plat::Input::Result::Blocked);
    // Both the rule page and the pop-up have a closeBtn, so the paths name the parent. The
    // pop-up's button, blocked a moment ago, works once the rules are gone.
    ASSERT_EQ(draw.world.app.Click("rulePage/closeBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(draw.world.app.Click("invitation/panel/closeBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(pop->object()->activeSelf());
}

}  // namespace
