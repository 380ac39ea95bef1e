/*
 * Checks how replies about the story line and mails change OrviData, which screens they tell and
 * in what order, and what they log. One table of rows covers the successes and is run both with
 * and without the root, and a second table covers refusals. The last test sends replies that name
 * unheld mails or lack a head, one after another on the same mail list, so its cases build on each
 * other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/data/OrviDataMailDef.h"
#include "tests/orvi/core/OrviReplyRoot.h"

namespace {

using namespace QuonGameProtocolClient;
using orvireply::Make;
using orvireply::Refusal;
using orvireply::Row;
namespace pexo = QuonGamePexoDLL;

// Gives each mail a title made from its id, such as "t4" for mail 4, and leaves the remaining
// fields at their defaults.
pexo::MailHead Head(int id, int8_t status) {
    pexo::MailHead head;
    head.mailId = id;
    head.status = status;
    head.title = "t" + std::to_string(id);
    return head;
}

// The common starting point: mails 1 and 2, both new, with 2 passed along as the number that goes
// with them. SaveMail takes a pointer, hence the named vector.
void HoldMails(OrviData& d) {
    std::vector<pexo::MailHead> heads = {Head(1, OrviDataMailDef::STATE_NEW), Head(2, OrviDataMailDef::STATE_NEW)};
    d.mail->SaveMail(&heads, 2);
}

// Lists the ids in stored order, so a comparison checks the position of a mail as well as its
// presence.
std::vector<int> MailIDs(OrviData& d) {
    std::vector<int> out;
    for (const auto& mail : d.mail->GetMailList()) out.push_back(mail.ID);
    return out;
}

// A row reads: name, setup, method name, reply, expected screen calls, check of the records. A
// nullptr leaves the setup or check out. The calls are compared in order, which matters for rows
// that open a screen before filling it.
std::vector<Row> StoryRows() {
    return {
        {"story line list",
         [](OrviData& d) { d.stroyLine->AddStroyLine(9, 0); },
         "RtGetStroyLine",
         Make<SC_PlayerMainSchemeList>([](auto& m) {
             m.mainid = 3;
             m.state = 1;
             m.unlocklist = {1, 2, 3};
         }),
         {orviscreen::StroyLineUpdateUi()},
         [](OrviData& d) {
             EXPECT_EQ(d.stroyLine->GetCurrentEventID(), 3);
             EXPECT_EQ(d.stroyLine->GetCurrentEventState(), 1);
             // Event 9 was added by the setup and is not in the reply, so an exact match shows
             // that the unlock list is replaced and not extended.
             EXPECT_EQ(d.stroyLine->unlockEventIDList, (std::vector<int>{1, 2, 3}));
         }},
        {"pushed story-line event",
         nullptr,
         "RtStroyLineAdd",
         Make<SC_PlayerSchemeAdd>([](auto& m) {
             m.mainid = 4;
             m.state = 0;
         }),
         {orviscreen::StroyLineUpdateUi()},
         [](OrviData& d) { EXPECT_TRUE(d.stroyLine->IsUnlock(4)); }},
        {"scene type 1 plays the story",
         nullptr,
         "RtStroyLineRun",
         Make<SC_PlayerProcessScheme>([](auto& m) {
             // The scheme id comes first in the screen call and the story id second; the scene
             // type is not passed on, it just decides whether the story starts.
             m.schemeid = 12;
             m.storyid = 340;
             m.scenetype = 1;
         }),
         {orviscreen::StroyStartStroy(12, 340)},
         nullptr},
        {"scene type 2 plays the story",
         nullptr,
         "RtStroyLineRun",
         Make<SC_PlayerProcessScheme>([](auto& m) {
             m.schemeid = 13;
             m.storyid = 341;
             m.scenetype = 2;
         }),
         {orviscreen::StroyStartStroy(13, 341)},
         nullptr},
        {"another scene type starts nothing",
         nullptr,
         "RtStroyLineRun",
         Make<SC_PlayerProcessScheme>([](auto& m) {
             // The same ids as in the row above with type 3, so the type alone is what keeps the
             // story from starting.
             m.schemeid = 13;
             m.storyid = 341;
             m.scenetype = 3;
         }),
         {},
         nullptr},
        {"finish adds the reward, then opens and fills the settlement, then the role displays",
         [](OrviData& d) {
             // Starting amounts for the sums below: money 100 + 50 = 150 and diamond 5 + 2 = 7.
             // The reward's crystal is what raises the diamond.
             d.role->money = 100;
             d.role->diamond = 5;
         },
         "RtStroyLineFinish",
         Make<SC_PlayerFinishScheme>([](auto& m) {
             m.affairid = 7;
             m.storyid = 340;
             // The reward is an optional part of the message. Setting it makes the first argument
             // of StroySettlementSetData true; the next row leaves it out and expects false, with
             // money still at 100.
             pexo::Reward reward;
             reward.money = 50;
             reward.crystal = 2;
             m.reward = reward;
             m.itemList = {{30, 1}};
         }),
         {orviscreen::StroySettlementOpen(), orviscreen::StroySettlementSetData(true, {{30, 1}}, 340, 7),
          orviscreen::UpdateRoleInfo()},
         [](OrviData& d) {
             EXPECT_EQ(d.role->money, 150);
             EXPECT_EQ(d.role->diamond, 7);
         }},
        {"finish without a reward keeps the role and still settles",
         [](OrviData& d) { d.role->money = 100; },
         "RtStroyLineFinish",
         Make<SC_PlayerFinishScheme>([](auto& m) { m.storyid = 340; }),
         {orviscreen::StroySettlementOpen(), orviscreen::StroySettlementSetData(false, {}, 340, 0),
          orviscreen::UpdateRoleInfo()},
         [](OrviData& d) { EXPECT_EQ(d.role->money, 100); }},
        {"mail list",
         nullptr,
         "RtGetMailList",
         Make<SC_MailList>([](auto& m) {
             // The list holds one mail of status 0 and one of status 1, and the count of new mails
             // is sent beside it as 1.
             m.list = {Head(4, 0), Head(5, 1)};
             m.newMailNum = 1;
         }),
         {orviscreen::MailUpdateUi()},
         [](OrviData& d) {
             EXPECT_EQ(MailIDs(d), (std::vector<int>{4, 5}));
             EXPECT_EQ(d.mail->newMailNum, 1);
         }},
        {"pushed mail updates the list and the badge",
         HoldMails,
         "RtNewMail",
         Make<SC_NewMailNotify>([](auto& m) { m.mailHead = Head(3, 0); }),
         {orviscreen::MailUpdateUi(), orviscreen::IndexBottomMenuUpdateUi()},
         [](OrviData& d) {
             // The pushed mail goes to the end, and the two mails already held stay.
             EXPECT_EQ(MailIDs(d), (std::vector<int>{1, 2, 3}));
         }},
        // The reply's head may carry the server's old state: the mail is read.
        {"reading shows the content and marks the mail read",
         HoldMails,
         "RtReadMail",
         Make<SC_ReadMail>([](auto& m) {
             m.head = Head(2, OrviDataMailDef::STATE_NEW);
             m.content = "hello";
         }),
         {orviscreen::MailReadPageReadMailComplete(2, "hello"), orviscreen::MailUpdateState(),
          orviscreen::IndexBottomMenuUpdateUi()},
         [](OrviData& d) {
             // Reading touches the named mail alone: 2 becomes read while 1 stays new.
             EXPECT_EQ(d.mail->GetMailState(2), OrviDataMailDef::STATE_READ);
             EXPECT_EQ(d.mail->GetMailState(1), OrviDataMailDef::STATE_NEW);
         }},
        {"reading a mail whose attachments were taken keeps it taken",
         [](OrviData& d) {
             HoldMails(d);
             // GetMail marks mail 1 as taken before the reply arrives. Reading must not lower that
             // state to read, or the attachments would look untaken again.
             std::vector<int> taken = {1};
             d.mail->GetMail(&taken);
         },
         "RtReadMail",
         Make<SC_ReadMail>([](auto& m) { m.head = Head(1, OrviDataMailDef::STATE_NEW); }),
         {orviscreen::MailReadPageReadMailComplete(1, ""), orviscreen::MailUpdateState(),
          orviscreen::IndexBottomMenuUpdateUi()},
         [](OrviData& d) { EXPECT_EQ(d.mail->GetMailState(1), OrviDataMailDef::STATE_GET); }},
        {"reading without a head does nothing",
         HoldMails,
         "RtReadMail",
         Make<SC_ReadMail>([](auto& m) { m.content = "x"; }),
         {},
         nullptr},
        {"attachments taken",
         HoldMails,
         "RtGetMail",
         Make<SC_GetMailAttachment>([](auto& m) { m.mailId = {2}; }),
         {orviscreen::MailUpdateState(), orviscreen::IndexBottomMenuUpdateUi()},
         [](OrviData& d) {
             // The state changes for the id in the reply and not for its neighbour, and no mail
             // leaves the list.
             EXPECT_EQ(d.mail->GetMailState(2), OrviDataMailDef::STATE_GET);
             EXPECT_EQ(d.mail->GetMailState(1), OrviDataMailDef::STATE_NEW);
         }},
        {"mails deleted",
         HoldMails,
         "RtDelMail",
         Make<SC_DeleteMail>([](auto& m) { m.mailId = {1}; }),
         {orviscreen::MailUpdateUi(), orviscreen::IndexBottomMenuUpdateUi()},
         [](OrviData& d) { EXPECT_EQ(MailIDs(d), (std::vector<int>{2})); }},
    };
}

// Adds nothing to ReplyRoot; the name keeps these tests apart from other suites built on the same
// fixture.
class StoryReplies : public orvireply::ReplyRoot {};

TEST_F(StoryReplies, EachReplyWritesItsRecordThenRefreshesItsScreens) { RunRows(StoryRows()); }

// Reuses the table of the test above, so the two cannot drift apart.
TEST_F(StoryReplies, WithoutTheRootNothingChangesOrShows) { RunRowsWithoutRoot(StoryRows()); }

TEST_F(StoryReplies, RefusalsTellTheirReceiverAndLog) {
    // Mails and money are in place before the refusals, so there is something a refused reply
    // could wrongly change.
    HoldMails(data());
    data().role->money = 100;
    RunRefusals({
        {"RtGetStroyLine", Refusal<SC_PlayerMainSchemeList>(-1), {}, "SC_PlayerMainSchemeList : -1"},
        {"RtStroyLineAdd", Refusal<SC_PlayerSchemeAdd>(-1), {}, "SC_PlayerSchemeAdd : -1"},
        {"RtStroyLineRun",
         Refusal<SC_PlayerProcessScheme>(-4),
         {orviscreen::StroyStartStroyFail(-4)},
         "SC_PlayerProcessScheme : -4"},
        // No settlement opens and the reward is not paid.
        {"RtStroyLineFinish",
         Make<SC_PlayerFinishScheme>([](auto& m) {
             // The reward is filled in on purpose: with a refused result the 50 must not reach the
             // role, whose money was set to 100.
             m.result = -2;
             m.reward = pexo::Reward{};
             m.reward->money = 50;
         }),
         {},
         "SC_PlayerFinishScheme : -2"},
        {"RtGetMailList", Refusal<SC_MailList>(-1), {}, "SC_MailList : -1"},
        {"RtReadMail",
         Make<SC_ReadMail>([](auto& m) {
             // Carries the head of a mail that is held, so the result code is the only reason to
             // ignore the reply.
             m.result = -1;
             m.head = Head(2, 1);
         }),
         {},
         "SC_ReadMail : -1"},
        {"RtGetMail",
         Make<SC_GetMailAttachment>([](auto& m) {
             // Names a held mail, as the delete row below does, so applying a refused reply would
             // change real data.
             m.result = -1;
             m.mailId = {1};
         }),
         {},
         "SC_GetMailAttachment : -1"},
        {"RtDelMail",
         Make<SC_DeleteMail>([](auto& m) {
             m.result = -1;
             m.mailId = {1};
         }),
         {},
         "SC_DeleteMail : -1"},
    });
}

// An unknown id gets a log line and is passed over, while the known ids of the same reply are
// still handled.
TEST_F(StoryReplies, MailsNotHeldAndAMissingHeadAreLogged) {
    HoldMails(data());
    // The ids left are those after this case and the ones before it, since the mails are set up
    // once for the whole table.
    struct Case {
        const char* what;
        const char* method;
        ReplyArgs args;
        std::vector<int> left;
        std::vector<std::string> lines;
    };
    // The order of the cases matters. The first takes from mail 2 and deletes nothing, the second
    // deletes mail 1, and the last two expect mail 2 alone to remain.
    const Case cases[] = {
        {"take",
         "RtGetMail",
         Make<SC_GetMailAttachment>([](auto& m) {
             // The unknown id 9 comes first, so giving up at it would leave mail 2 untaken and
             // fail the check after the loop.
             m.mailId = {9, 2};
         }),
         {1, 2},
         {"SC_GetMailAttachment : no mail 9"}},
        {"delete",
         "RtDelMail",
         Make<SC_DeleteMail>([](auto& m) {
             // Again the unknown id leads: 8 is logged, and mail 1 behind it is still deleted.
             m.mailId = {8, 1};
         }),
         {2},
         {"SC_DeleteMail : no mail 8"}},
        {"push without head", "RtNewMail", Make<SC_NewMailNotify>(), {2}, {"SC_NewMailNotify : no mail head"}},
        {"read",
         "RtReadMail",
         Make<SC_ReadMail>([](auto& m) { m.head = Head(7, 0); }),
         {2},
         {"SC_ReadMail : no mail 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per case, so a line logged for one reply is not counted for the next.
        plat::LogCapture log;
        Reply(c.method, c.args);
        EXPECT_EQ(MailIDs(data()), c.left);
        EXPECT_EQ(log.Lines(), c.lines);
    }
    // Proves that the take in the first case reached mail 2 and that the three replies after it
    // left that state alone.
    EXPECT_EQ(data().mail->GetMailState(2), OrviDataMailDef::STATE_GET);
}

}  // namespace
