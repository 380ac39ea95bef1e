/*
 * Exercises the records that keep server replies for chapters, story line, videos, wardrobe,
 * activities, mail, rankings and the invitation. The tests build reply structures, pass them to
 * the save, add or update methods and read the result back through the getters or the lists. Much
 * of what they pin down is how the records differ: whether a null or empty list clears or keeps
 * the old data, whether duplicates stay, and whether an entry is matched by id or by place.
 * Chapters and videos also look up config tables, so their config pointer is set first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataActivity.h"
#include "orvi/data/OrviDataChapter.h"
#include "orvi/data/OrviDataInvitation.h"
#include "orvi/data/OrviDataMail.h"
#include "orvi/data/OrviDataRank.h"
#include "orvi/data/OrviDataStroyLine.h"
#include "orvi/data/OrviDataVideo.h"
#include "orvi/data/OrviDataWardrobe.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

namespace pexo = QuonGamePexoDLL;

// Loads two tables for game 2: nodes 101 to 103 in chapter 1, node 201 in chapter 2, and videos of
// types 1 and 3. The records are given a pointer to the returned config, so the caller's object
// must outlive their use of it.
ConfigOrvi Tables() {
    ConfigOrvi config;
    config.sources.gameID = [] { return 2; };
    const std::string nodes = testbench::ConfigTable({{{"gid", 2}, {"id", 101}, {"chapter", 1}},
                                                      {{"gid", 2}, {"id", 102}, {"chapter", 1}},
                                                      {{"gid", 2}, {"id", 103}, {"chapter", 1}},
                                                      {{"gid", 2}, {"id", 201}, {"chapter", 2}},
                                                      {{"gid", 1}, {"id", 301}, {"chapter", 3}}});
    const std::string videos = testbench::ConfigTable(
        {{{"gid", 2}, {"id", 12}, {"videotype", 1}}, {{"gid", 2}, {"id", 13}, {"videotype", 3}}});
    config.LoadTable("orvi_instance", &nodes);
    config.LoadTable("orvi_video", &videos);
    return config;
}

TEST(OrviDataChapter, StarsOnlyRiseAndSumPerChapter) {
    ConfigOrvi config = Tables();
    OrviDataChapter chapter;
    chapter.config = &config;
    EXPECT_FALSE(chapter.IsUnlockChapter(1));
    std::vector<pexo::PlayerInstanceInfo> list = {{101, 3, 1}, {102, 2, 1}, {103, 0, 0}, {301, 3, 1}};
    chapter.SaveChapterList(&list);
    // The sum is 3 + 2 + 0 from nodes 101, 102 and 103.
    EXPECT_EQ(chapter.GetStar(1), 5);
    EXPECT_EQ(chapter.GetStar(3), 0);  // a node of the other game counts nothing

    struct Case {
        int node, star, kept;
    };
    // The rows build on each other, so their order matters. Node 102 starts at 2 stars: a result
    // of 1 leaves 2, a result of 3 raises it to 3, and a later 2 leaves 3.
    const Case results[] = {{102, 1, 2}, {102, 3, 3}, {102, 2, 3}};
    for (const Case& c : results) {
        pexo::PlayerInstanceResult result;
        result.id = c.node;
        result.star = c.star;
        chapter.FinishChapter(&result);
        EXPECT_EQ(chapter.GetChapterItem(c.node)->star, c.kept) << c.star;
    }
    pexo::PlayerInstanceResult unknown;
    unknown.id = 201;
    unknown.star = 3;
    chapter.FinishChapter(&unknown);  // not held: nothing added
    // Node 201 has a config row, but a result updates only nodes the server has already listed.
    EXPECT_EQ(chapter.GetChapterItem(201), nullptr);
    EXPECT_FALSE(chapter.IsUnlockChapter(2));
    // A null result only has to return without touching the list.
    chapter.FinishChapter(nullptr);

    // An add reply appends the node, and one locked node unlocks its chapter.
    std::vector<pexo::PlayerInstanceInfo> add = {{201, 0, 0}, {101, 1, 1}};
    chapter.AddChapter(&add);
    EXPECT_TRUE(chapter.IsUnlockChapter(2));
    EXPECT_EQ(chapter.GetChapterItem(101)->star, 1);  // an add sets, it does not keep the best
    chapter.SaveChapterList(nullptr);
    EXPECT_TRUE(chapter.itemList.empty());
}

TEST(OrviDataProgressLists, StoryLineVideosAndWardrobe) {
    OrviDataStroyLine line;
    line.Init();
    std::vector<int> unlocked = {1001, 1002};
    // The first two arguments are the current event and its state; the list holds the events
    // already unlocked.
    line.SaveStroyLine(1002, 1, &unlocked);
    line.AddStroyLine(1001, 2);  // already unlocked: only the current event moves
    EXPECT_EQ(line.unlockEventIDList, unlocked);
    EXPECT_EQ(line.GetCurrentEventID(), 1001);
    EXPECT_EQ(line.GetCurrentEventState(), 2);
    line.AddStroyLine(1003, 0);
    EXPECT_TRUE(line.IsUnlock(1003));
    // Clear empties the unlocked events but leaves the current event at 1003, the last one added.
    line.Clear();
    EXPECT_FALSE(line.IsUnlock(1001));
    EXPECT_EQ(line.GetCurrentEventID(), 1003);

    ConfigOrvi config = Tables();
    OrviDataVideo video;
    video.config = &config;
    std::vector<int> owned = {5};
    video.SaveVideoList(&owned);
    // Neither list removes duplicates, so 12 appears twice in the owned list and twice in the list
    // of new videos.
    std::vector<int> added = {12, 12};
    video.AddVideo(&added);
    EXPECT_EQ(video.GetList(), (std::vector<int>{5, 12, 12}));
    EXPECT_EQ(video.GetAddList(), (std::vector<int>{12, 12}));
    EXPECT_TRUE(video.IsHave(12));
    EXPECT_TRUE(video.IsNew(12));
    EXPECT_FALSE(video.IsNew(5));
    // Type 1 comes from the config row of the new video 12. Video 13 is of type 3 but was never
    // added, so that type is not new.
    EXPECT_TRUE(video.IsNewType(1));
    EXPECT_FALSE(video.IsNewType(3));
    video.SaveVideoList(nullptr);  // keeps the owned list
    EXPECT_EQ(video.GetList().size(), 3u);

    OrviDataWardrobe wardrobe;
    std::vector<int> outfits = {7, 8};
    wardrobe.SaveWardrobeList(&outfits);
    // Adding the same two outfits again appends them without a duplicate check, which gives 2 + 2
    // = 4 entries.
    wardrobe.AddWardrobeList(&outfits);
    EXPECT_EQ(wardrobe.wardrobeList.size(), 4u);
    // Unlike the video list above, a null list here clears what was held.
    wardrobe.SaveWardrobeList(nullptr);  // empties
    EXPECT_FALSE(wardrobe.IsHave(7));
}

// Makes a server activity. The goal travels as value and the progress as finishvalue, both as
// text; the record shows them as targetVal "10" and currentVal "4".
pexo::PlayerBillActivity Activity(int id, const std::string& url, int state = 0) {
    pexo::PlayerBillActivity a;
    a.id = id;
    a.imageurl = url;
    a.state = state;
    a.title = "活動" + std::to_string(id);
    a.target = 3;
    a.value = "10";
    a.finishvalue = "4";
    return a;
}

TEST(OrviDataActivity, ListAddAndReplaceKeepTheBannerPicture) {
    OrviDataActivity activity;
    std::vector<pexo::PlayerBillActivity> list = {Activity(1, "http://a/1.png"), Activity(2, "http://a/2.png")};
    activity.SaveList(&list);
    auto picture = std::make_shared<plat::Texture>();
    // The picture is attached to the entry that has this address, and the later checks compare the
    // pointer itself.
    activity.SaveImgTexture("http://a/1.png", picture);
    EXPECT_EQ(activity.GetImgTexture("http://a/1.png"), picture);

    std::vector<pexo::PlayerBillActivity> empty;
    activity.SaveList(&empty);  // an empty list keeps the activities
    activity.SaveList(nullptr);
    ASSERT_EQ(activity.GetList().size(), 2u);

    struct Case {
        const char* what;
        std::vector<pexo::PlayerBillActivity> add;
        bool appended;
        size_t size;
    };
    // The cases run on one shared record, so the sizes carry over from 2 to 3 to 3. The returned
    // flag tells whether an entry was appended: an update of a known id alone gives false.
    const Case cases[] = {
        {"known ids only", {Activity(2, "http://a/2.png", 1)}, false, 2},
        {"one known, one new", {Activity(1, "http://b/1.png", 2), Activity(3, "http://a/3.png")}, true, 3},
        {"nothing", {}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(activity.SaveAddList(&c.add), c.appended);
        EXPECT_EQ(activity.GetList().size(), c.size);
    }
    EXPECT_FALSE(activity.SaveAddList(nullptr));
    const OrviDataActivityItem* one = activity.GetItem(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->state, 2);
    EXPECT_EQ(one->imgUrl, "http://b/1.png");
    EXPECT_EQ(one->targetPage, 3);
    EXPECT_EQ(one->currentVal, "4");
    EXPECT_EQ(one->targetVal, "10");
    // The picture stays with the entry although its address changed.
    EXPECT_EQ(one->imgTexture, picture);
    // The lookup compares the address an entry has now, so the new address finds the old picture
    // and the old address finds none.
    EXPECT_EQ(activity.GetImgTexture("http://b/1.png"), picture);
    EXPECT_EQ(activity.GetImgTexture("http://a/1.png"), nullptr);
    EXPECT_EQ(activity.GetItem(2)->state, 1);
}

// Status is copied into the mail's state. In the test below 0 stands for a new mail and 2 for one
// whose items were taken.
pexo::MailHead Mail(int id, int8_t status) {
    pexo::MailHead head;
    head.mailId = id;
    head.status = status;
    head.title = "信" + std::to_string(id);
    head.itemList = {{5, 2}};
    return head;
}

TEST(OrviDataMail, DeleteTakeAndStates) {
    OrviDataMail mail;
    // Id 2 appears twice with different states, to show which of the two mails a request acts on.
    std::vector<pexo::MailHead> heads = {Mail(1, 1), Mail(2, 0), Mail(2, 1), Mail(3, 2)};
    mail.SaveMail(&heads, 1);
    EXPECT_EQ(mail.newMailNum, 1);
    EXPECT_TRUE(mail.IsHaveNewMail());
    ASSERT_EQ(mail.GetMailList()[0].equip.size(), 1u);
    EXPECT_EQ(mail.GetMailList()[0].equip[0].equipCount, 2);

    std::vector<int> take = {2};
    mail.GetMail(&take);  // the first mail of the id only
    EXPECT_EQ(mail.GetMailList()[1].state, 2);
    EXPECT_EQ(mail.GetMailList()[2].state, 1);
    // The first mail of id 2 was the only one in state 0, so taking it leaves no new mail.
    EXPECT_FALSE(mail.IsHaveNewMail());

    // Each 2 removes one of the two mails with that id and 9 matches none, so 4 mails become 2.
    std::vector<int> drop = {2, 2, 9};
    mail.DelMail(&drop);  // one mail per listed id
    ASSERT_EQ(mail.GetMailList().size(), 2u);
    EXPECT_EQ(mail.GetMailState(9), 0);  // unknown: as a new mail
    EXPECT_EQ(mail.GetMailState(3), 2);

    pexo::MailHead pushed = Mail(4, 0);
    mail.AddMail(&pushed);
    mail.AddMail(nullptr);
    EXPECT_EQ(mail.GetMailList().back().ID, 4);
    mail.SaveMail(nullptr, 0);
    EXPECT_TRUE(mail.GetMailList().empty());
}

TEST(OrviDataRankAndInvitation, RankingsAndTheInvitationState) {
    OrviDataRank rank;
    std::vector<pexo::CharacterFavorInfo> current(2);
    current[0].idx = 1;
    current[0].characterid = 12;
    current[0].topname = "<b>x</b>";
    current[1].idx = 2;
    current[1].characterid = 13;
    // Both lists start from the same data, so a later change to one shows whether the other is
    // left alone.
    rank.SaveCurrentRankList(&current);
    rank.SaveLastRankList(&current);
    pexo::CharacterFavorInfo favor;
    favor.idx = 1;
    favor.characterid = 13;
    favor.totalfaovrpoint = 50;
    favor.myfaovrpoint = 7;
    // The entry is matched by character id, not by idx. Character 13 stays second in the list but
    // gets rank 1 and 50 points, so two entries now hold rank 1 and GetCurrentItem(1) returns the
    // first of them, character 12.
    rank.SaveRankFavor(&favor);
    EXPECT_EQ(rank.GetCurrentItem(1)->characterID, 12);  // places are not re-sorted
    EXPECT_EQ(rank.GetCurrentList()[1].totalPoint, 50);
    EXPECT_EQ(rank.GetCurrentList()[1].rank, 1);
    // The favor update reaches the current list only; last period's entry for 13 keeps its 0
    // points.
    EXPECT_EQ(rank.GetLastItem(2)->totalPoint, 0);
    favor.characterid = 99;  // not ranked: nothing
    rank.SaveRankFavor(&favor);
    rank.SaveRankFavor(nullptr);
    EXPECT_EQ(rank.GetCurrentList().size(), 2u);

    OrviDataInvitation invitation;
    QuonGameProtocolClient::SC_PlayerInvitationInfo info;
    info.mylablenum = 3;
    info.mytimecount = 40;
    info.unlocked = 1;
    // Label 1 is listed twice and the first entry counts, so the count is 2 and neither 9 nor 11.
    info.labellist = {{1, 2}, {1, 9}};
    info.invitationranklist = {{1, "甲", 90, 5, 0}};
    invitation.SaveInfo(&info);
    EXPECT_TRUE(invitation.IsUnlock());
    EXPECT_EQ(invitation.GetLabelCount(1), 2);
    EXPECT_EQ(invitation.GetLabelCount(5), 0);
    EXPECT_EQ(invitation.GetCanClickLabelCount(), 3);
    EXPECT_EQ(invitation.GetMyValue(), 40);
    EXPECT_FALSE(invitation.IsHaveChothe(1));  // no outfit list sent
    ASSERT_NE(invitation.GetRank(1), nullptr);
    EXPECT_EQ(invitation.GetRank(1)->value, 90);
    // A null reply locks the invitation again and drops its rankings.
    invitation.SaveInfo(nullptr);
    EXPECT_FALSE(invitation.IsUnlock());
    EXPECT_EQ(invitation.GetRank(1), nullptr);
}

}  // namespace
