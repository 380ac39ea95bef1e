/*
 * Checks the mail box: the ID lists and row layout as plain functions, then the list, the bulk
 * buttons and the read page against a test server. Mails are saved first and the box opened after,
 * since opening builds the rows from the stored data. Requests are read from the frames the server
 * received, while replies are passed straight to the Command() handlers. Replies that change the
 * set of mails rebuild the list, and the others update the rows in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/data/OrviDataMailDef.h"
#include "tests/orvi/ui/mail/OrviUiMailWorld.h"

namespace {

using namespace mailtest;
using QuonGameProtocolClient::CS_DeleteMail;
using QuonGameProtocolClient::CS_GetMailAttachment;
using QuonGameProtocolClient::CS_ReadMail;

// Sets just the two fields that the ID lists look at.
OrviDataMailItem Mail(int id, int8_t state) {
    OrviDataMailItem mail;
    mail.ID = id;
    mail.state = state;
    return mail;
}

// State 0 is a new mail, 1 a read one and 2 one whose attachments are taken. Deleting covers any
// state, while taking picks 0 and 1: from 7, 3, 9, 4 with states 2, 0, 1, 2 it keeps 3 and 9,
// unsorted.
TEST(OrviUiMailIds, TheBulkButtonsTakeTheirIdsByStateInListOrder) {
    struct Case {
        std::vector<OrviDataMailItem> mails;
        std::vector<int> all, notTaken;
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{Mail(7, 2), Mail(3, 0), Mail(9, 1), Mail(4, 2)}, {7, 3, 9, 4}, {3, 9}},
        {{Mail(5, 2), Mail(6, 2)}, {5, 6}, {}},
        // A state the server should not send is neither new nor read.
        {{Mail(8, 3), Mail(2, 1)}, {8, 2}, {2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrviUiMail::AllIDs(c.mails), c.all);
        EXPECT_EQ(OrviUiMail::NotTakenIDs(c.mails), c.notTaken);
    }
}

// A row 760 wide on a content of 800 leaves 20 at the left. Rows step down by 90 + 10, so row 4 is
// at -400 and six rows need 600.
TEST(OrviUiMailLayout, RowsStackDownCentredTenApart) {
    struct Case {
        size_t index;
        float x, y;
    };
    for (const Case& c : {Case{0, 20, 0}, Case{1, 20, -100}, Case{4, 20, -400}}) {
        plat::Vec3 at = OrviUiMail::RowPosition(c.index, 760, 90, 800);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
    EXPECT_FLOAT_EQ(OrviUiMail::NeededHeight(0, 90), 0);
    EXPECT_FLOAT_EQ(OrviUiMail::NeededHeight(6, 90), 600);
}

class OrviUiMailTest : public MailFixture {
protected:
    // Also works on a box that is already open: the second opening rebuilds the list.
    void OpenWith(const std::vector<Head>& heads) {
        SaveMails(heads);
        world.ui->OpenUi(Page::MAIL);
    }
    // The ID in the head decides which read page accepts the body; state 1 marks the mail as read.
    QuonGameProtocolClient::SC_ReadMail Body(int id, const std::string& text) {
        QuonGameProtocolClient::SC_ReadMail reply;
        reply.head = MailHead(id, "", 1);
        reply.content = text;
        return reply;
    }
    // Shares its name with the Page used in Page::MAIL. That still compiles, because name lookup
    // before :: ignores functions.
    OrviUiMailReadPage& Page() { return *mail->readPage; }
    // Not connected until a test calls Open, so tests that look at no requests leave it closed.
    GameConnection game;
};

TEST_F(OrviUiMailTest, TheListIsBuiltInMailOrderAndGrowsOnlyWhenItMust) {
    plat::RectTransform* content = mail->itemScroll->Content();
    // The height the content has before any rows; short lists must leave it alone and long ones
    // are put back to it.
    const float saved = mail->scrollHeight;
    // IDs out of order on purpose: the rows must follow the stored order, not the numbers.
    OpenWith({MailHead(3, "b", 1), MailHead(1, "a", 0)});
    ASSERT_EQ(mail->itemList.size(), 2u);
    EXPECT_EQ(mail->itemList[0]->GetMailID(), 3);
    EXPECT_EQ(mail->itemList[1]->titleText->text(), "a");
    const float h = mail->itemList[0]->GetHeight();
    EXPECT_FLOAT_EQ(Rect(mail->itemList[1].get())->localPosition().y, -(h + 10));
    EXPECT_FLOAT_EQ(content->height(), saved);
    EXPECT_TRUE(Shown("mail3/readIcon")) << "a read mail";
    EXPECT_FALSE(Shown("mail1/readIcon")) << "a new mail";

    std::vector<Head> many;
    for (int i = 1; i <= 9; ++i) many.push_back(MailHead(i, "m", 0));
    OpenWith(many);
    // Makes sure nine rows really overflow the view; otherwise the next check would say nothing
    // about growing.
    ASSERT_GT(9 * (h + 10), saved);
    EXPECT_FLOAT_EQ(content->height(), 9 * (h + 10));
    // Back to its saved size on the next opening.
    OpenWith({MailHead(1, "a", 0)});
    EXPECT_FLOAT_EQ(content->height(), saved);
}

TEST_F(OrviUiMailTest, TheBulkButtonsSendWhatTheListHolds) {
    ASSERT_TRUE(game.Open());
    OpenWith({});
    EXPECT_TRUE(mail->itemList.empty());
    // Stays the reference for the whole test: as the first five clicks send nothing, the later
    // three requests are frames before to before + 2.
    size_t before = game.Received();
    ASSERT_EQ(Click("mail/delAllBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("mail/getAllBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("mail/delBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(game.Quiet(before)) << "nothing to send";

    OpenWith({MailHead(5, "x", 2), MailHead(6, "y", 2)});
    ASSERT_EQ(Click("mail/getAllBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(game.Quiet(before)) << "every attachment taken";

    // States 2, 0 and 1 in that order, so taking asks for 3 and 9 while deleting asks for 5, 3 and
    // 9.
    OpenWith({MailHead(5, "x", 2), MailHead(3, "y", 0), MailHead(9, "z", 1)});
    ASSERT_EQ(Click("mail/getAllBtn"), plat::Input::Result::Clicked);
    // Sends the request but leaves the rows standing, since they go when the server's reply
    // arrives; the toggles below still find them.
    ASSERT_EQ(Click("mail/delAllBtn"), plat::Input::Result::Clicked);
    // Two rows selected, one of them twice more (off, then on again), one
    // toggled off.
    for (const char* toggle : {"mail9/selectBtn", "mail5/selectBtn", "mail3/selectBtn", "mail3/selectBtn"})
        ASSERT_EQ(Click(toggle), plat::Input::Result::Clicked) << toggle;
    EXPECT_FALSE(Shown("mail3/selectIcon"));
    EXPECT_TRUE(Shown("mail9/selectIcon"));
    ASSERT_EQ(Click("mail/delBtn"), plat::Input::Result::Clicked);
    // Frames arrive on their own time, so the test waits for all three before it reads the lists.
    ASSERT_TRUE(game.server.WaitForFrames(before + 3));
    auto takes = game.All<CS_GetMailAttachment>();
    auto deletes = game.All<CS_DeleteMail>();
    ASSERT_EQ(takes.size(), 1u);
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(takes[0].mailId, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(deletes[0].mailId, (std::vector<int32_t>{5, 3, 9}));
    // Mail 9 was pressed before mail 5, yet 5 comes first because the IDs are gathered by walking
    // the rows.
    EXPECT_EQ(deletes[1].mailId, (std::vector<int32_t>{5, 9})) << "row order, not press order";
}

TEST_F(OrviUiMailTest, TheReadPageAsksForTheBodyAndTakesOnlyItsOwn) {
    ASSERT_TRUE(game.Open());
    OpenWith({MailHead(41, "Welcome", 0, {{1102, 2}, {1001, 1}}), MailHead(42, "News", 1)});
    size_t before = game.Received();
    ASSERT_EQ(Click("mail41/itemBtn"), plat::Input::Result::Clicked);
    // Title and attachments come with the mail's head and show at once; the body has to be
    // requested.
    EXPECT_EQ(game.Next<CS_ReadMail>(before), "mailId=41 ");
    EXPECT_EQ(Page().mailID, 41);
    EXPECT_EQ(Text("readPage/panel/titleText"), "Welcome");
    EXPECT_EQ(Text("readPage/panel/descText"), "") << "empty until the reply";
    EXPECT_EQ(Text("cell0/nameText"), "香水");
    EXPECT_EQ(Text("cell0/countText"), "x2");
    EXPECT_EQ(Text("cell1/nameText"), "體力藥水");
    // Two attachments fill two cells, and the cells left over are hidden.
    EXPECT_FALSE(Shown("cell2"));
    EXPECT_TRUE(Shown("readPage/panel/getBtn"));

    // A reply for another mail, as may arrive when the player changes mails quickly, must not fill
    // the page that shows 41.
    Command().RtReadMail(Body(42, "not this one"));
    EXPECT_EQ(Text("readPage/panel/descText"), "");
    EXPECT_FALSE(Shown("mail41/readIcon"));
    Command().RtReadMail(Body(41, "Dear agent"));
    EXPECT_EQ(Text("readPage/panel/descText"), "Dear agent");
    // The body marks its row read in place; the page stays over the list.
    EXPECT_EQ(world.data().mail->GetMailState(41), OrviDataMailDef::STATE_READ);
    EXPECT_TRUE(mail->itemList[0]->readIcon->object()->activeSelf());
    EXPECT_TRUE(Page().object()->activeSelf());
    EXPECT_TRUE(Shown("readPage/panel/getBtn"));

    ASSERT_EQ(Click("readPage/panel/closeBtn"), plat::Input::Result::Clicked);
    // Closing sets mailID back to 0, so a reply still under way no longer matches.
    Command().RtReadMail(Body(41, "late"));
    EXPECT_FALSE(Page().object()->activeSelf());
    EXPECT_EQ(Page().descText->text(), "") << "a closed page takes no body";
    EXPECT_EQ(Page().mailID, 0);

    // A read mail without attachments still offers the take; it sends and closes.
    before = game.Received();
    ASSERT_EQ(Click("mail42/itemBtn"), plat::Input::Result::Clicked);
    // Its body request arrives first, so the take below is the next frame.
    EXPECT_EQ(game.Next<CS_ReadMail>(before), "mailId=42 ");
    EXPECT_FALSE(Shown("cell0"));
    // Counted anew after the read request has arrived, so the wait below is for the take.
    before = game.Received();
    ASSERT_EQ(Click("readPage/panel/getBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(game.server.WaitForFrames(before + 1));
    const auto taken = game.All<CS_GetMailAttachment>();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().mailId, (std::vector<int32_t>{42}));
    EXPECT_FALSE(Page().object()->activeSelf());
}

TEST_F(OrviUiMailTest, MoreAttachmentsThanCellsShowOnlyTheFirst) {
    const size_t cells = Page().equipList.size();
    ASSERT_GE(cells, 1u);
    std::vector<std::pair<int, int>> items;
    // Runs up to and including cells, one item more than fits. The counts 1, 2, 3 and so on show
    // which attachment landed in which cell.
    for (size_t i = 0; i <= cells; ++i) items.push_back({8, static_cast<int>(i) + 1});
    OpenWith({MailHead(7, "Gift", 2, items)});
    ASSERT_EQ(Click("mail7/itemBtn"), plat::Input::Result::Clicked);
    for (size_t i = 0; i < cells; ++i) {
        EXPECT_TRUE(Page().equipList[i]->object()->activeSelf());
        EXPECT_EQ(Page().equipList[i]->countText->text(), std::string("x").append(std::to_string(i + 1)));
    }
    // The mail came with state 2, which hides the take button.
    EXPECT_FALSE(Shown("readPage/panel/getBtn")) << "taken already";
}

TEST_F(OrviUiMailTest, RepliesRebuildOrRefreshAsTheyShould) {
    OpenWith({MailHead(41, "Welcome", 0), MailHead(42, "News", 0)});
    // Selection on one mail and the read page on another, so the steps below can tell whether a
    // reply keeps or drops them.
    ASSERT_EQ(Click("mail42/selectBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("mail41/itemBtn"), plat::Input::Result::Clicked);

    // A take: marks in place, the page and the selection stay.
    QuonGameProtocolClient::SC_GetMailAttachment took;
    took.mailId = {41};
    Command().RtGetMail(took);
    EXPECT_EQ(world.data().mail->GetMailState(41), OrviDataMailDef::STATE_GET);
    EXPECT_TRUE(Page().object()->activeSelf());
    EXPECT_TRUE(mail->itemList[1]->IsSelect());
    EXPECT_TRUE(mail->itemList[0]->readIcon->object()->activeSelf());
    EXPECT_FALSE(mail->itemList[1]->readIcon->object()->activeSelf());

    // A pushed mail: a fresh list, no selection, the page closed.
    QuonGameProtocolClient::SC_NewMailNotify pushed;
    pushed.mailHead = MailHead(43, "More", 0);
    Command().RtNewMail(pushed);
    // The list is built anew from the data, and new rows start unselected.
    ASSERT_EQ(mail->itemList.size(), 3u);
    EXPECT_FALSE(Page().object()->activeSelf());
    EXPECT_TRUE(mail->SelectedIDs().empty());

    QuonGameProtocolClient::SC_DeleteMail refused;
    refused.result = -1;
    // Names the mails even though the request failed, so the handler has to look at the result
    // before removing anything.
    refused.mailId = {41, 42, 43};
    Command().RtDelMail(refused);
    EXPECT_EQ(mail->itemList.size(), 3u) << "a refusal keeps the list";
    QuonGameProtocolClient::SC_DeleteMail deleted;
    deleted.mailId = {41, 42, 43};
    Command().RtDelMail(deleted);
    EXPECT_TRUE(mail->itemList.empty());
    EXPECT_FALSE(Shown("mail41"));

    // A push while the box is closed only updates the data.
    world.ui->CloseUi(Page::MAIL);
    Command().RtNewMail(pushed);
    EXPECT_TRUE(mail->itemList.empty());
    world.ui->OpenUi(Page::MAIL);
    // Only the pushed mail 43 is left, as the other mails were deleted above.
    EXPECT_EQ(mail->itemList.size(), 1u);
}

TEST_F(OrviUiMailTest, CloseReturnsHomeAndCloseAllClosesTheBox) {
    OpenWith({MailHead(1, "a", 0)});
    ASSERT_EQ(Click("mail/closeBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(mail->object()->activeSelf());
    EXPECT_TRUE(mail->itemList.empty());
    EXPECT_TRUE(world.ui->IsPageIndex());
    world.ui->OpenUi(Page::MAIL);
    // Opened while the mail box is still up, so CloseAll has two pages to deal with.
    world.ui->OpenUi(Page::BAG);
    world.ui->CloseAll();
    EXPECT_FALSE(mail->object()->activeSelf());
    EXPECT_FALSE(bag->object()->activeSelf());
}

}  // namespace
