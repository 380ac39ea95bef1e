// Orvi catalogue against frames written by hand from the field lists.

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "tests/net/protocol/game/GoldenKit.h"
#include "tests/support/tcp/WireWriter.h"

using namespace QuonGameProtocolClient;
using gamekit::Parse;
using gamekit::RecordingOrviHandler;
using testsupport::Hex;
using testsupport::WireWriter;

namespace {

using gamekit::FrameHex;

// Fixes the handler, so a test names just the reply type. On a mismatch ReadOne reports the
// failure and returns a default Reply, so the pointer is not null and the test can go on to its
// other checks.
template <class Reply>
std::shared_ptr<Reply> Read(const std::vector<uint8_t>& frame) {
    return gamekit::ReadOne<RecordingOrviHandler, Reply>(frame);
}

// Writes an item list as the replies carry it: a two-byte count, then eight bytes for each id and
// count pair. An empty list is the two count bytes alone. Returning the same writer lets a call
// sit in the middle of a chain.
WireWriter& Items(WireWriter& w, std::initializer_list<std::pair<int, int>> items) {
    w.Short(static_cast<int16_t>(items.size()));
    for (auto [id, count] : items) w.Int(id).Int(count);
    return w;
}

}  // namespace

// The hex begins with a two-byte length that counts the whole frame, itself included, then the
// two-byte protocol number, then the fields with the high byte first. For use item 00 11 is 17,
// four header bytes and 13 of payload, and 01 29 is number 297.
TEST(OrviRequests, FrameFieldsInTheirWireOrder) {
    // Sets two of the fields; the five zero bytes at the end of its frame are fields left at their
    // defaults, which are still written.
    CS_PlayerUseItem useItem;
    useItem.itemid = 7;
    useItem.itemcount = 2;
    CS_PlayerFinishScheme noChoices;
    noChoices.schemeid = 5;
    noChoices.guideid = 1;
    noChoices.guidestepid = 2;
    // A copy, so the two frames differ in the list alone: its count goes from 00 00 to 00 02 and
    // two ints follow, which raises the length from 22 (00 16) to 30 (00 1E).
    CS_PlayerFinishScheme choices = noChoices;
    choices.selectlist = {3, 9};
    CS_PlayerFinishInstance instance;
    // The list goes out ahead of instanceid: count 00 03, then 65, 66 and 67 for 101 to 103, and
    // 0C for 12 at the end.
    instance.characterids = {101, 102, 103};
    instance.instanceid = 12;
    CS_DeleteMail deleteMail;
    deleteMail.mailId = {4, 9};
    CS_Login login;
    // A string is a two-byte length and its characters, so "abc" is 00 03 61 62 63. The four zero
    // bytes after it are not set here.
    login.sign = "abc";
    // storyid before affairid here, after it in CS_PlayerWechatAdd.
    CS_PlayerWechatStartTime startTime;
    startTime.personid = 1;
    startTime.storyid = 2;
    startTime.affairid = 3;
    startTime.stepid = 4;
    // The same names get the same values as in startTime, so the middle of the frames shows the
    // difference: 2 then 3 there, 3 then 2 here.
    CS_PlayerWechatAdd wechatAdd;
    wechatAdd.personid = 1;
    wechatAdd.storyid = 2;
    wechatAdd.affairid = 3;
    wechatAdd.stepid = 4;
    CS_PlayerChangeSkin videoSkin;
    videoSkin.persionid = 6;
    // The string ahead of idle is left empty and still takes its two length bytes, so 00 00 stands
    // between the id and 00 01 76.
    videoSkin.idle = "v";
    CS_Invitation invitation;
    invitation.character = 1;
    invitation.timecount = 2;
    invitation.clothid = 3;
    invitation.linename = "hi";

    struct Case {
        const char* name;
        // A reference, since the requests have different types. The temporaries written inside the
        // braces, such as CS_MailList(), live as long as the array because they bind directly to
        // this member in aggregate initialization; a constructor or a push_back into a vector
        // would leave the references dangling.
        const DedudPexoDLL::IWriteMessage& request;
        const char* hex;
    };
    const Case cases[] = {
        {"session open", CS_SESSION_OPEN(), "00 07 00 E1 00 00 00"},
        {"no fields", CS_MailList(), "00 04 01 63"},
        {"session close", CS_SESSION_CLOSE(), "00 04 00 E4"},
        {"use item", useItem, "00 11 01 29 00 00 00 07 00 00 00 02 00 00 00 00 00"},
        {"finish scheme, no choices", noChoices, "00 16 01 57 00 00 00 00 00 00 00 05 00 00 00 00 00 01 00 00 00 02"},
        {"finish scheme, two choices", choices,
         "00 1E 01 57 00 00 00 00 00 00 00 05 00 02 00 00 00 03 00 00 00 09 00 00 00 01 00 00 00 02"},
        {"finish instance", instance, "00 16 01 81 00 03 00 00 00 65 00 00 00 66 00 00 00 67 00 00 00 0C"},
        {"delete mail", deleteMail, "00 0E 01 69 00 02 00 00 00 04 00 00 00 09"},
        {"login", login, "00 0D 0C 03 00 03 61 62 63 00 00 00 00"},
        {"wechat start time", startTime, "00 14 01 14 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04"},
        {"wechat add", wechatAdd, "00 14 01 12 00 00 00 01 00 00 00 03 00 00 00 02 00 00 00 04"},
        {"video skin", videoSkin, "00 0D 01 7C 00 00 00 06 00 00 00 01 76"},
        {"invitation", invitation, "00 14 01 8B 00 00 00 01 00 00 00 02 00 00 00 03 00 02 68 69"},
        {"heartbeat both ways", SESSION_HB(), "00 0C 00 EB 00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameHex(c.request), c.hex) << c.name;
}

// The width of the result belongs to the reply type, not to the protocol as a whole. A wrong width
// shows up as shifted later fields, as bytes left over, which ReadOne rejects, or as a failed
// frame.
TEST(OrviReplies, ResultWidthsAreSbyteIntOrNone) {
    // sbyte: one byte.
    EXPECT_EQ(Read<SC_Login>(WireWriter().SByte(0).Frame(3076))->result, 0);
    // Negative, so the byte FD has to be read as signed. A four-byte result would swallow three
    // bytes of the int 77 and then run out of payload.
    EXPECT_EQ(Read<SC_SynthesisItem>(WireWriter().SByte(-3).Int(77).Frame(377))->result, -3);
    // int: four bytes; a one-byte result fails the frame.
    auto useItem = Read<SC_PlayerUseItem>(WireWriter().Int(-2).Int(7).Int(2).Frame(298));
    EXPECT_EQ(useItem->result, -2);
    // Second field after the result; it is right only if the result took exactly four bytes.
    EXPECT_EQ(useItem->itemcount, 2);
    // Uses Parse and not Read, because Read would report the expected failure as an error of the
    // test.
    auto cut = Parse<RecordingOrviHandler>(WireWriter().SByte(0).Frame(301));
    EXPECT_TRUE(cut.failed);
    // A reply that cannot be read whole must not reach the handler half filled.
    EXPECT_TRUE(cut.calls.empty());
    // none: the first byte is already the optional flag.
    EXPECT_FALSE(Read<SC_NewMailNotify>(WireWriter().SByte(0).Frame(354))->mailHead.has_value());
    // A login answer without its byte fails and reaches no operation.
    auto empty = Parse<RecordingOrviHandler>(WireWriter().Frame(3076));
    EXPECT_TRUE(empty.failed);
    EXPECT_TRUE(empty.calls.empty());
}

TEST(OrviReplies, PlayerInfoReadsAll36FieldsInPlace) {
    WireWriter w;
    // The first byte is the result, the second the flag that says playerinfo follows.
    w.SByte(0).SByte(1);
    // From here a value equals the field's place in the record: accountid 1, playerid 2, and name
    // takes the third place. A field that is skipped or read twice therefore shifts the numbers
    // checked below.
    w.Int(1).Int(2).String("name");
    for (int v = 4; v <= 19; ++v) w.Int(v);   // ending .. powermax
    // Field 20. Its eight bytes all differ, so a wrong byte order or two swapped halves would
    // change the value.
    w.Long(0x0102030405060708LL);             // recover
    // Field 21 holds two values, 21 and 22, so the fields after it carry their place plus one:
    // linkwx is field 22 with value 23 and gCharm is field 36 with value 37.
    w.Short(2).Int(21).Int(22);               // cdklist
    for (int v = 23; v <= 37; ++v) w.Int(v);  // linkwx .. gCharm
    auto reply = Read<SC_PlayerInfo>(w.Frame(268));
    ASSERT_TRUE(reply->playerinfo);
    const auto& p = *reply->playerinfo;
    EXPECT_EQ(p.accountid, 1);
    EXPECT_EQ(p.playerid, 2);
    EXPECT_EQ(p.name, "name");
    EXPECT_EQ(p.ending, 4);
    // The checks in the middle of a run of ints pin the places: guideStep is the eighth field,
    // mainsceneid the tenth, money the fifteenth.
    EXPECT_EQ(p.guideStep, 8);
    EXPECT_EQ(p.mainsceneid, 10);
    EXPECT_EQ(p.money, 15);
    EXPECT_EQ(p.powermax, 19);
    EXPECT_EQ(p.recover, 0x0102030405060708LL);
    EXPECT_EQ(p.cdklist, (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(p.linkwx, 23);
    EXPECT_EQ(p.linkphone, 24);
    EXPECT_EQ(p.heart, 28);
    EXPECT_EQ(p.healthMax, 32);
    EXPECT_EQ(p.gHotMax, 36);
    EXPECT_EQ(p.gCharm, 37);

    // A flag of 2 means absent just as 0 does. The payload ends at the flag, so a reader that took
    // 2 for present would run out of bytes and fail the frame.
    for (int8_t flag : {0, 2}) {
        auto absent = Read<SC_PlayerInfo>(WireWriter().SByte(0).SByte(flag).Frame(268));
        // Cast to int because a streamed int8_t prints as a character.
        EXPECT_FALSE(absent->playerinfo.has_value()) << int(flag);
    }
}

TEST(OrviReplies, CharacterEquipmentSlotsEachHaveTheirOwnFlag) {
    WireWriter w;
    // The int result, then a count of two characters.
    w.Int(0).Short(2);
    w.Int(101).Int(50).Int(3).Int(1).String("skin").String("idle");
    // Flag 1 brings three ints: equipid, a second value and equipexp.
    w.SByte(1).Int(9001).Int(2).Int(30);  // equip1
    w.SByte(0);                           // equip2 absent: one byte
    // If the absent equip2 took more than its flag byte, this flag would be missed and equip3
    // would come out wrong or absent.
    w.SByte(1).Int(9003).Int(4).Int(60);  // equip3
    // The empty skin and idle are two zero bytes each. The id 102 is found only when the first
    // record ended at the right byte.
    w.Int(102).Int(0).Int(1).Int(0).String("").String("");
    w.SByte(0).SByte(0).SByte(0);
    auto reply = Read<SC_PlayerCharacterList>(w.Frame(372));
    ASSERT_EQ(reply->characterInfolist.size(), 2u);
    const auto& first = reply->characterInfolist[0];
    EXPECT_EQ(first.skin, "skin");
    EXPECT_EQ(first.idle, "idle");
    ASSERT_TRUE(first.equip1);
    EXPECT_EQ(first.equip1->equipid, 9001);
    EXPECT_FALSE(first.equip2);
    ASSERT_TRUE(first.equip3);
    EXPECT_EQ(first.equip3->equipexp, 60);
    const auto& second = reply->characterInfolist[1];
    EXPECT_EQ(second.persionid, 102);
    // All three flags are 0, so the second record ends after three bytes and the frame with it.
    EXPECT_FALSE(second.equip1 || second.equip2 || second.equip3);
}

// Lists three levels deep: contacts, their affair records and the choices in each record. No
// record carries its own size, so the start of the next one depends on the previous one being read
// to its exact end.
TEST(OrviReplies, NestedArraysStartTheNextRecordRightAfterAnEmptyList) {
    WireWriter w;
    w.Int(0).Short(2);
    // First contact: personid 7, reamintime 99 as a long, and two affair records.
    w.Int(7).Long(99).Short(2);
    // Four ints and a zero count, 18 bytes. The next int is already the start of the second
    // record, which takes 26 bytes with its two choices.
    w.Int(1).Int(11).Int(21).Int(0).Short(0);                // empty selectlist
    w.Int(2).Int(12).Int(22).Int(1).Short(2).Int(5).Int(6);  // two steps
    w.Int(8).Long(0).Short(0);                               // contact without records
    auto reply = Read<SC_PlayerWechatList>(w.Frame(273));
    ASSERT_EQ(reply->wechatlist.size(), 2u);
    const auto& contact = reply->wechatlist[0];
    // Eight bytes wide; read as an int it would give 0, because the high half comes first.
    EXPECT_EQ(contact.reamintime, 99);
    ASSERT_EQ(contact.affairList.size(), 2u);
    EXPECT_TRUE(contact.affairList[0].selectlist.empty());
    // The second record begins after the empty list, so 12 and 22 here show that the list used up
    // its two count bytes and no more.
    EXPECT_EQ(contact.affairList[1].affairid, 12);
    EXPECT_EQ(contact.affairList[1].storyid, 22);
    EXPECT_EQ(contact.affairList[1].selectlist, (std::vector<int32_t>{5, 6}));
    // Reached only after both inner records, so 8 shows that the outer list resumes at the right
    // place.
    EXPECT_EQ(reply->wechatlist[1].personid, 8);
    EXPECT_TRUE(reply->wechatlist[1].affairList.empty());
}

// The client side of a split list: names are gathered from part after part until one arrives with
// end set.
TEST(OrviReplies, GameResourceArrivesInPartsUntilEnd) {
    // One entry is idx, name, type 5, ver 3 and gid 2. The three last values differ so that a swap
    // among them would show.
    auto entry = [](WireWriter& w, int idx, const char* name) { w.Int(idx).String(name).Int(5).Int(3).Int(2); };
    WireWriter first;
    // An int, then the end byte, then the count of entries in this part.
    first.Int(4).Bool(false).Short(3);
    entry(first, 1, "a.mp4");
    entry(first, 2, "b");
    entry(first, 3, "c");
    WireWriter notLast;
    notLast.Int(4).SByte(2).Short(1);  // an end byte of 2 is not true
    entry(notLast, 4, "d");
    WireWriter last;
    // The part that ends the list may itself be empty, so end has to be looked at even when there
    // is nothing to add.
    last.Int(4).Bool(true).Short(0);

    std::vector<std::string> names;
    bool done = false;
    // Points at the writers so that they are not copied into the list.
    for (const auto* w : {&first, &notLast, &last}) {
        // Fails if a part before the last one already counted as the end, which is how an end byte
        // of 2 read as true would be caught.
        ASSERT_FALSE(done);
        auto part = Read<SC_GameResource>(w->Frame(262));
        for (const auto& r : part->resourcelist) names.push_back(r.name);
        done = part->end;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(names, (std::vector<std::string>{"a.mp4", "b", "c", "d"}));
    // The first writer is framed a second time; making a frame does not use up its payload.
    auto one = Read<SC_GameResource>(first.Frame(262));
    EXPECT_EQ(one->resourcelist[0].idx, 1);
    EXPECT_EQ(one->resourcelist[0].type, 5);
    EXPECT_EQ(one->resourcelist[0].ver, 3);
    EXPECT_EQ(one->resourcelist[0].gid, 2);
}

TEST(OrviReplies, OptionalRecordsPresentAndAbsent) {
    // Story reward present, then the items.
    WireWriter reward;
    // Result, affairid 3, storyid 4, and flag 1 for the reward.
    reward.Int(0).Int(3).Int(4).SByte(1);
    // Writes 10 to 90, so a value is ten times the place of its field: crystal first, favor sixth,
    // gCharm ninth.
    for (int v = 1; v <= 9; ++v) reward.Int(v * 10);
    // The reward's own itemlist is a string. It is not the itemList of the reply, which follows as
    // a counted list.
    reward.String("1,2");
    Items(reward, {{5, 1}});
    auto withReward = Read<SC_PlayerFinishScheme>(reward.Frame(344));
    ASSERT_TRUE(withReward->reward);
    EXPECT_EQ(withReward->reward->crystal, 10);
    EXPECT_EQ(withReward->reward->favor, 60);
    EXPECT_EQ(withReward->reward->gCharm, 90);
    EXPECT_EQ(withReward->reward->itemlist, "1,2");
    ASSERT_EQ(withReward->itemList.size(), 1u);
    // Absent: the item count follows the flag at once.
    WireWriter noReward;
    noReward.Int(0).Int(3).Int(4).SByte(0);
    Items(noReward, {{5, 1}, {6, 2}});
    auto without = Read<SC_PlayerFinishScheme>(noReward.Frame(344));
    EXPECT_FALSE(without->reward);
    // The second item is right only if no reward bytes were expected after the 0 flag.
    EXPECT_EQ(without->itemList[1].itemcount, 2);

    // Chapter result with its cast, then the rewards.
    WireWriter instance;
    // Result, flag 1, then five ints of which mainvalue 1500 is the fourth.
    instance.Int(0).SByte(1).Int(12).Int(3).Int(1).Int(1500).Int(900);
    // Two cast entries of three ints with value in the middle, 400 for 101 and 500 for 102.
    instance.Short(2).Int(101).Int(400).Int(0).Int(102).Int(500).Int(1);
    Items(instance, {{7, 7}});
    auto result = Read<SC_PlayerFinishInstance>(instance.Frame(386));
    ASSERT_TRUE(result->playerInstanceResult);
    EXPECT_EQ(result->playerInstanceResult->mainvalue, 1500);
    ASSERT_EQ(result->playerInstanceResult->playerCharacterResult.size(), 2u);
    EXPECT_EQ(result->playerInstanceResult->playerCharacterResult[1].value, 500);
    EXPECT_EQ(result->rewardlist[0].itemid, 7);
    // Built in one expression because Items returns a reference to the temporary writer, which
    // exists only until the end of the full expression; Frame has to be called within it. The
    // empty braces write a zero count.
    auto noResult = Read<SC_PlayerFinishInstance>(Items(WireWriter().Int(-1).SByte(0), {}).Frame(386));
    EXPECT_FALSE(noResult->playerInstanceResult);

    // A new mail with its head; the empty item list ends it with 00 00.
    WireWriter mail;
    // Flag 1, then the head: mailId, an sbyte, an int, fromUser, title, time as a long and another
    // sbyte. The last Short is the item count and lies outside the head.
    mail.SByte(1).Int(44).SByte(2).Int(9).String("gm").String("title").Long(123).SByte(0).Short(0);
    // Two bytes in hex are five characters with the space between them, so this compares the last
    // two bytes of the payload.
    EXPECT_EQ(Hex(mail.Payload()).substr(Hex(mail.Payload()).size() - 5), "00 00");
    auto notify = Read<SC_NewMailNotify>(mail.Frame(354));
    ASSERT_TRUE(notify->mailHead);
    EXPECT_EQ(notify->mailHead->mailId, 44);
    EXPECT_EQ(notify->mailHead->fromUser, "gm");
    EXPECT_EQ(notify->mailHead->title, "title");
    EXPECT_EQ(notify->mailHead->time, 123);

    // Reading a mail without its head still carries content and items.
    WireWriter read;
    // Two zero bytes with different meanings: the result, then the flag of the absent head. The
    // content string follows at once.
    read.SByte(0).SByte(0).String("text");
    Items(read, {{1, 2}});
    auto readMail = Read<SC_ReadMail>(read.Frame(358));
    EXPECT_FALSE(readMail->head);
    EXPECT_EQ(readMail->content, "text");
    EXPECT_EQ(readMail->items.size(), 1u);

    // A favour vote's single ranking line.
    WireWriter favor;
    // Result and flag 1, then one record that mixes widths: three ints, topname, four ints with
    // myfaovrpoint 20 as the third, and favortime as a long.
    favor.Int(0).SByte(1).Int(1).Int(301).Int(5000).String("top").Int(88).Int(700).Int(20).Int(5).Long(77);
    // Without this zero count the reply would be cut short and the frame would fail, since the
    // reward list is not optional.
    Items(favor, {});
    auto vote = Read<SC_CharacterFavor>(favor.Frame(392));
    ASSERT_TRUE(vote->characterFavorList);
    EXPECT_EQ(vote->characterFavorList->topname, "top");
    EXPECT_EQ(vote->characterFavorList->myfaovrpoint, 20);
    EXPECT_EQ(vote->characterFavorList->favortime, 77);
}

TEST(OrviReplies, RankingPagesReadShortsTheSbyteTypeAndTheTrailingSelf) {
    WireWriter rank;
    // Four shorts for page, pageSize, totalPage and totalSize, the sbyte type, and the short count
    // of rows. Reading type as a short would turn 02 00 into 512 and shift the rows by a byte.
    rank.Short(1).Short(10).Short(3).Short(25).SByte(2).Short(1);
    rank.Int(1).String("p").String("film").Long(1000).Int(55);
    // nextUpdateTime stands between the rows and the optional selfList, which has the layout of a
    // row: an int, two strings, a long and playerid.
    rank.Long(3600).SByte(1).Int(9).String("me").String("f2").Long(5).Int(66);
    auto page = Read<SC_PlayerRankList>(rank.Frame(364));
    EXPECT_EQ(page->totalSize, 25);
    EXPECT_EQ(page->type, 2);
    ASSERT_EQ(page->list.size(), 1u);
    EXPECT_EQ(page->list[0].filmboxoffice, 1000);
    EXPECT_EQ(page->nextUpdateTime, 3600);
    ASSERT_TRUE(page->selfList);
    // The row has 55 as playerid and the trailing record 66, so the two cannot be taken for each
    // other.
    EXPECT_EQ(page->selfList->playerid, 66);

    WireWriter fav;
    // No type byte here: the fifth short is the row count. The row has one string instead of two,
    // favorite as a long and a last int, then come nextUpdateTime 0 and the flag of the absent
    // selfList.
    fav.Short(1).Short(10).Short(1).Short(1).Short(1).Int(1).String("p").Long(42).Int(7).Long(0).SByte(0);
    auto favPage = Read<SC_PlayerFavoriteList>(fav.Frame(366));
    EXPECT_EQ(favPage->list[0].favorite, 42);
    EXPECT_FALSE(favPage->selfList);
}

TEST(OrviReplies, ListsKeepTheirOwnOrderAndCounts) {
    // SC_AddMemory: memorylist, buymemorylist, texturelist.
    auto add = Read<SC_AddMemory>(WireWriter().SByte(0).Short(1).Int(1).Short(1).Int(2).Short(1).Int(3).Frame(271));
    // One element per list, named by its place on the wire. The second place is buymemorylist here
    // but texturelist in SC_PlayerMemory, so the two replies cannot share one reading order.
    EXPECT_EQ(add->memorylist, std::vector<int32_t>{1});
    EXPECT_EQ(add->buymemorylist, std::vector<int32_t>{2});
    EXPECT_EQ(add->texturelist, std::vector<int32_t>{3});
    // SC_PlayerMemory: memorylist, texturelist, buymemorylist, phonelist.
    auto all = Read<SC_PlayerMemory>(
        WireWriter().SByte(0).Short(1).Int(1).Short(1).Int(2).Short(1).Int(3).Short(1).Int(4).Frame(270));
    // Place two in this reply; with the order of SC_AddMemory the values 2 and 3 would change
    // sides.
    EXPECT_EQ(all->texturelist, std::vector<int32_t>{2});
    EXPECT_EQ(all->buymemorylist, std::vector<int32_t>{3});
    EXPECT_EQ(all->phonelist, std::vector<int32_t>{4});

    // Three empty shop lists are a ten-byte payload.
    WireWriter emptyShop;
    // Four bytes of result and two for each of the three counts, 4 + 3 * 2 = 10.
    emptyShop.Int(0).Short(0).Short(0).Short(0);
    EXPECT_EQ(emptyShop.Payload().size(), 10u);
    auto shop = Read<SC_MarketChargeList>(emptyShop.Frame(307));
    EXPECT_TRUE(shop->chargeList.empty() && shop->buyitemList.empty() && shop->buylimiitemList.empty());
    auto bought = Read<SC_MarketChargeList>(
        WireWriter().Int(0).Short(1).Int(9).Short(1).Int(3).Int(1).Short(1).Int(4).Int(2).Frame(307));
    // The first list holds plain ids and the other two hold pairs. Taking 9 for the start of a
    // pair would shift these values.
    EXPECT_EQ(bought->buyitemList[0].itemid, 3);
    EXPECT_EQ(bought->buylimiitemList[0].itemcount, 2);

    // newMailNum follows the list, also an empty one.
    auto mails = Read<SC_MailList>(WireWriter().Int(0).Short(0).Short(3).Frame(356));
    EXPECT_TRUE(mails->list.empty());
    // The zero count and the 3 are both shorts, so mixing them up would announce three mails and
    // run out of payload.
    EXPECT_EQ(mails->newMailNum, 3);

    // The session key is signed bytes, consumed also with an empty session id.
    auto open =
        Read<SC_SESSION_OPEN>(WireWriter().SByte(0).String("").Short(3).SByte(-1).SByte(2).SByte(-128).Frame(226));
    EXPECT_EQ(open->sessionId, "");
    // On the wire these are FF 02 80. Read as unsigned they would be 255, 2 and 128.
    EXPECT_EQ(open->key, (std::vector<int8_t>{-1, 2, -128}));

    // A negative count fails the frame.
    auto negative = Parse<RecordingOrviHandler>(WireWriter().SByte(0).Short(-1).Frame(296));
    // The count goes out as FF FF. It must not pass for an empty list, which would let the reply
    // through with its error hidden.
    EXPECT_TRUE(negative.failed);
    EXPECT_TRUE(negative.calls.empty());
}

TEST(OrviReplies, RecordsOfDrawsActivitiesInvitationsAndEvents) {
    // Result, count, then one draw record of five ints where gold is the third and breakcount the
    // fifth.
    auto draw = Read<SC_RollLotteryCharacter>(
        WireWriter().Int(0).Int(1).Short(1).Int(5).Int(1).Int(200).Int(6).Int(10).Frame(368));
    EXPECT_EQ(draw->itemList[0].gold, 200);
    EXPECT_EQ(draw->itemList[0].breakcount, 10);

    WireWriter activity;
    // Result and one task record. Its four leading ints end with type 4, then come a string and
    // finishvalue "f", and an int, a string and an int close this half.
    activity.Int(0).Short(1).Int(1).Int(2).Int(3).Int(4).String("v").String("f").Int(7).String("r").Int(2);
    // The same record goes on: imageurl, two longs of which end is the second, an int, titleid and
    // title. A wrong width in the first half would spoil these.
    activity.String("img/a.png").Long(100).Long(200).Int(13).Int(14).String("title");
    auto tasks = Read<SC_BillActivityList>(activity.Frame(317));
    const auto& task = tasks->playeractivitylist[0];
    EXPECT_EQ(task.type, 4);
    EXPECT_EQ(task.finishvalue, "f");
    EXPECT_EQ(task.imageurl, "img/a.png");
    EXPECT_EQ(task.end, 200);
    EXPECT_EQ(task.titleid, 14);
    EXPECT_EQ(task.title, "title");

    WireWriter invitation;
    // Result, mylablenum 3, mytimecount 40 and unlocked 1, then one ranking row with timecount 30
    // after the name and time as a long at its end.
    invitation.Int(0).Int(3).Int(40).Int(1).Short(1).Int(1).String("p").Int(30).Int(9).Long(8);
    // Two more lists follow the ranking: two plain cloth ids, then one label as a pair whose
    // second int is count.
    invitation.Short(2).Int(11).Int(12).Short(1).Int(5).Int(6);
    auto info = Read<SC_PlayerInvitationInfo>(invitation.Frame(402));
    EXPECT_EQ(info->unlocked, 1);
    EXPECT_EQ(info->invitationranklist[0].timecount, 30);
    EXPECT_EQ(info->invitationranklist[0].time, 8);
    EXPECT_EQ(info->clothlist, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(info->labellist[0].count, 6);

    // The result is an sbyte here, while SC_PlayerInstanceList below has an int.
    auto affairs = Read<SC_PlayerAffairList>(WireWriter().SByte(0).Short(1).Int(1).Int(2).Int(3).Frame(265));
    EXPECT_EQ(affairs->affairList[0].del, 3);
    // No result at all: the payload opens with the count of the list.
    auto events = Read<SC_PlayerEventList>(WireWriter().Short(1).Int(4).Int(5).Frame(310));
    // Despite its name eventlist is a single int, the second of the record.
    EXPECT_EQ(events->eventList[0].eventlist, 5);
    auto nodes = Read<SC_PlayerInstanceList>(WireWriter().Int(0).Int(30).Short(1).Int(12).Int(3).Int(1).Frame(383));
    EXPECT_EQ(nodes->instancelist[0].star, 3);
    // In the record totalfaovrpoint is the third int, ahead of the string, four more ints and a
    // long.
    auto ranking = Read<SC_LastCharacterFavorRankList>(
        WireWriter().Int(0).Short(1).Int(1).Int(2).Int(3).String("t").Int(4).Int(5).Int(6).Int(7).Long(8).Frame(390));
    EXPECT_EQ(ranking->lastcharacterFavorList[0].totalfaovrpoint, 3);
    // The leading int is type and not a result, and the item list follows it.
    auto bag = Read<SC_PlayerItemChange>(Items(WireWriter().Int(2), {{1, 1}}).Frame(299));
    EXPECT_EQ(bag->type, 2);
}

// Both frames have the same payload, one long, so just the protocol number tells them apart. The
// recorded operation name is compared, which Read would not show; 235 is also the number
// SESSION_HB is sent with in the request test.
TEST(OrviReplies, HeartbeatsReachTheirOwnOperations) {
    auto hb = Parse<RecordingOrviHandler>(WireWriter().Long(5).Frame(235));
    ASSERT_EQ(hb.calls.size(), 1u);
    EXPECT_EQ(hb.calls[0].operation, "onSessionHB");
    auto scHb = Parse<RecordingOrviHandler>(WireWriter().Long(5).Frame(231));
    ASSERT_EQ(scHb.calls.size(), 1u);
    EXPECT_EQ(scHb.calls[0].operation, "onSC_SESSION_HB");
}

namespace {

// The named fields of a reply, in the order given, as one text: "1 [2,3] s".
struct Fields {
    // Grows from left to right as the constructor's fold adds the values in argument order.
    std::string text;
    template <class... T>
    explicit Fields(const T&... values) {
        (Add(values), ...);
    }
    // Takes sbyte, short, int and long fields alike and prints them as numbers, so a row's text
    // does not depend on the width on the wire. The width is checked by the frame being read to
    // its last byte.
    template <std::integral I>
    void Add(I v) {
        Put(std::to_string(static_cast<int64_t>(v)));
    }
    void Add(const std::string& v) { Put(v); }
    // Brackets keep a list apart from single values: {3, 4} gives [3,4] and an empty list gives
    // [].
    void Add(const std::vector<int32_t>& v) {
        std::string list = "[";
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) list += ',';
            list += std::to_string(v[i]);
        }
        Put(list + "]");
    }
    void Put(const std::string& v) {
        // The space is put before a value unless the text is still empty. An empty string as first
        // value would therefore leave no trace, which is why the rows give their string fields a
        // text such as o3.
        if (!text.empty()) text += ' ';
        text += v;
    }
};

// Holds no reply type, so rows for different replies fit in one array; the type is kept inside
// read.
struct GoldenRow {
    const char* name;
    std::vector<uint8_t> frame;
    // Parses the frame and returns the Fields text of the reply.
    std::function<std::string(const std::vector<uint8_t>&)> read;
    const char* fields;
};

// Reply has to be named by the caller, while Render is deduced from the lambda.
template <class Reply, class Render>
GoldenRow Row(const char* name, const WireWriter& payload, Render render, const char* fields) {
    // The frame is numbered with the reply's own PROTOCOL, so a row checks the places of fields,
    // not the number itself; the tests above write their numbers out. The lambda copies render
    // because it is called after Row has returned. The two const char* are stored as they are and
    // must outlive the row, as literals do.
    return {name, payload.Frame(Reply::PROTOCOL),
            [render](const std::vector<uint8_t>& frame) { return render(*Read<Reply>(frame)).text; }, fields};
}

}  // namespace

// Every reply with two neighbouring fields of one type, each field given a
// value of its own, so two fields read in each other's place show.
TEST(OrviReplies, NeighbouringFieldsOfOneTypeKeepTheirPlaces) {
    using W = WireWriter;
    // Values count up along the wire, so the expected text reads 1 2 3 in the order of the fields.
    // In "wechat add" a swap of affairid and storyid would give 1 2 4 3 5. A new row needs its
    // writer calls in wire order, its Fields arguments in the same order and no value used twice.
    const GoldenRow rows[] = {
        Row<SC_PlayerMemory>(
            "player memory", W().SByte(1).Short(1).Int(2).Short(1).Int(3).Short(1).Int(4).Short(1).Int(5),
            [](auto& r) { return Fields(r.result, r.memorylist, r.texturelist, r.buymemorylist, r.phonelist); },
            "1 [2] [3] [4] [5]"),
        Row<SC_AddMemory>(
            "add memory", W().SByte(1).Short(1).Int(2).Short(2).Int(3).Int(4).Short(1).Int(5),
            [](auto& r) { return Fields(r.result, r.memorylist, r.buymemorylist, r.texturelist); }, "1 [2] [3,4] [5]"),
        Row<SC_PlayerWechatAdd>(
            "wechat add", W().Int(1).Int(2).Int(3).Int(4).Int(5),
            [](auto& r) { return Fields(r.result, r.personid, r.affairid, r.storyid, r.stepid); }, "1 2 3 4 5"),
        Row<SC_PlayerWechatStartTime>(
            "wechat start time", W().Int(1).Int(2).Int(3).Int(4).Int(5).Int(6),
            [](auto& r) { return Fields(r.result, r.remaintime, r.personid, r.storyid, r.affairid, r.stepid); },
            "1 2 3 4 5 6"),
        Row<SC_PlayerWechatFinishTime>(
            "wechat finish time", W().Int(1).Int(2).Int(3).Int(4).Int(5).Int(6),
            [](auto& r) { return Fields(r.result, r.remaintime, r.personid, r.storyid, r.affairid, r.stepid); },
            "1 2 3 4 5 6"),
        Row<SC_PlayerWechatStart>(
            "wechat start", W().Int(1).Int(2).Int(3).Int(4).Int(5),
            [](auto& r) { return Fields(r.result, r.personid, r.affairid, r.storyid, r.stepid); }, "1 2 3 4 5"),
        Row<SC_PlayerWechatFinish>(
            "wechat finish", W().Int(1).Int(2).Int(3).Int(4).Int(5).Int(6),
            [](auto& r) { return Fields(r.result, r.personid, r.affairid, r.storyid, r.stepid, r.finish); },
            "1 2 3 4 5 6"),
        Row<SC_PlayerPhoneFinish>(
            "phone finish", W().Int(1).Int(2).Int(3).Int(4).Int(5),
            [](auto& r) { return Fields(r.result, r.personid, r.affairid, r.storyid, r.finish); }, "1 2 3 4 5"),
        Row<SC_PlayerPhoneStart>(
            "phone start", W().Int(1).Int(2).Int(3).Int(4).Int(5),
            [](auto& r) { return Fields(r.result, r.personid, r.affairid, r.storyid, r.finish); }, "1 2 3 4 5"),
        Row<SC_PlayerSignInfo>(
            "sign info", W().SByte(1).Int(2).Int(3), [](auto& r) { return Fields(r.result, r.type, r.day); }, "1 2 3"),
        Row<SC_PlayerUseItem>(
            "use item", W().Int(1).Int(2).Int(3), [](auto& r) { return Fields(r.result, r.itemid, r.itemcount); },
            "1 2 3"),
        Row<SC_PlayerChangeSceneId>(
            "change scene", W().Int(1).Int(2), [](auto& r) { return Fields(r.result, r.sceneid); }, "1 2"),
        Row<SC_MarketItem>(
            "market item", W().Int(1).Int(2).Int(3), [](auto& r) { return Fields(r.result, r.id, r.count); }, "1 2 3"),
        Row<SC_MarketChargeList>(
            "charge list", W().Int(1).Short(1).Int(2).Short(1).Int(3).Int(4).Short(1).Int(5).Int(6),
            [](auto& r) {
                // at(0) throws on an empty list, where [0] would read past its end.
                return Fields(r.result, r.chargeList, r.buyitemList.at(0).itemid, r.buyitemList.at(0).itemcount,
                              r.buylimiitemList.at(0).itemid, r.buylimiitemList.at(0).itemcount);
            },
            "1 [2] 3 4 5 6"),
        Row<SC_NotifyPaymentDone>(
            "payment done", W().Int(1).Int(2).String("o3").Long(4).Int(5),
            [](auto& r) { return Fields(r.gold, r.money, r.orderId, r.total, r.buyId); }, "1 2 o3 4 5"),
        Row<SC_BillBoard>(
            "bill board", W().Int(1).Int(2).String("i3").String("d4").String("u5").Long(6).Long(7),
            [](auto& r) { return Fields(r.result, r.type, r.icon, r.desc, r.url, r.start, r.end); },
            "1 2 i3 d4 u5 6 7"),
        Row<SC_WXVideoChat>(
            "video chat", W().Int(1).Int(2).Int(3), [](auto& r) { return Fields(r.result, r.itemid, r.count); },
            "1 2 3"),
        Row<SC_PlayerGuideStep>(
            "guide step", W().Int(1).Int(2), [](auto& r) { return Fields(r.result, r.step); }, "1 2"),
        Row<SC_PlayerMainSchemeList>(
            "main scheme list", W().Int(1).Short(1).Int(2).Int(3).Int(4),
            [](auto& r) { return Fields(r.result, r.unlocklist, r.mainid, r.state); }, "1 [2] 3 4"),
        Row<SC_PlayerSchemeAdd>(
            "scheme add", W().Int(1).Int(2).Int(3), [](auto& r) { return Fields(r.result, r.mainid, r.state); },
            "1 2 3"),
        Row<SC_PlayerProcessScheme>(
            "process scheme", W().Int(1).Int(2).Int(3).Int(4),
            [](auto& r) { return Fields(r.result, r.schemeid, r.storyid, r.scenetype); }, "1 2 3 4"),
        Row<SC_PlayerFinishScheme>(
            "finish scheme", W().Int(1).Int(2).Int(3).SByte(0).Short(0),
            [](auto& r) { return Fields(r.result, r.affairid, r.storyid); }, "1 2 3"),
        Row<SC_PlayerFastProcessScheme>(
            "fast process scheme", W().Int(1).Int(2).Int(3).Int(4),
            [](auto& r) { return Fields(r.result, r.type, r.schemeid, r.secend); }, "1 2 3 4"),
        Row<SC_PlayerPowerReward>(
            "power reward", W().Int(1).Int(2), [](auto& r) { return Fields(r.result, r.power); }, "1 2"),
        Row<SC_PlayerRankList>(
            "rank list", W().Short(1).Short(2).Short(3).Short(4).SByte(5).Short(0).Long(6).SByte(0),
            [](auto& r) { return Fields(r.page, r.pageSize, r.totalPage, r.totalSize, r.type, r.nextUpdateTime); },
            "1 2 3 4 5 6"),
        Row<SC_PlayerFavoriteList>(
            "favourite list", W().Short(1).Short(2).Short(3).Short(4).Short(0).Long(5).SByte(0),
            [](auto& r) { return Fields(r.page, r.pageSize, r.totalPage, r.totalSize, r.nextUpdateTime); },
            "1 2 3 4 5"),
        Row<SC_RollLotteryCharacter>(
            "draw character", W().Int(1).Int(2).Short(0), [](auto& r) { return Fields(r.result, r.count); }, "1 2"),
        Row<SC_RollLotteryEquip>(
            "draw equipment", W().Int(1).Int(2).Short(0), [](auto& r) { return Fields(r.result, r.count); }, "1 2"),
        Row<SC_PlayerCharacterLevelUp>(
            "level up", W().Int(1).Int(2).Int(3).Int(4),
            [](auto& r) { return Fields(r.result, r.persionid, r.exp, r.level); }, "1 2 3 4"),
        Row<SC_PlayerUseExpItem>(
            "use exp item", W().Int(1).Int(2).Int(3).Int(4),
            [](auto& r) { return Fields(r.result, r.itemid, r.itemcount, r.persionid); }, "1 2 3 4"),
        Row<SC_PlayerChangeSkin>(
            "change skin", W().Int(1).Int(2).String("s3").String("i4"),
            [](auto& r) { return Fields(r.result, r.persionid, r.skin, r.idle); }, "1 2 s3 i4"),
        Row<SC_PlayerInstanceList>(
            "instance list", W().Int(1).Int(2).Short(0), [](auto& r) { return Fields(r.result, r.allstar); }, "1 2"),
        Row<SC_PlayerInstanceAdd>(
            "instance add", W().Int(1).Int(2).Short(0), [](auto& r) { return Fields(r.result, r.allstar); }, "1 2"),
        Row<SC_InvitationClothUnlock>(
            "invitation cloth unlock", W().Int(1).Int(2).Int(3),
            [](auto& r) { return Fields(r.result, r.character, r.clothid); }, "1 2 3"),
        Row<SC_InvitationLable>(
            "invitation label", W().Int(1).Int(2), [](auto& r) { return Fields(r.result, r.lableid); }, "1 2"),
        Row<SC_PlayerInvitationInfo>(
            "invitation info", W().Int(1).Int(2).Int(3).Int(4).Short(0).Short(1).Int(5).Short(0),
            [](auto& r) { return Fields(r.result, r.mylablenum, r.mytimecount, r.unlocked, r.clothlist); },
            "1 2 3 4 [5]"),
        Row<SC_PlayerVipInfo>(
            "vip info", W().Int(1).Int(2).Long(3), [](auto& r) { return Fields(r.result, r.type, r.remainday); },
            "1 2 3"),
        Row<SC_ProcessDaily>(
            "process daily", W().Int(1).Int(2).Int(3).Int(4).Int(5),
            [](auto& r) { return Fields(r.result, r.type, r.secend, r.fast, r.value); }, "1 2 3 4 5"),
        Row<SC_FinishDaily>(
            "finish daily", W().Int(1).Int(2).Int(3), [](auto& r) { return Fields(r.result, r.type, r.value); },
            "1 2 3"),
    };
    // The frames are parsed here, not while the table is built, and a mismatch in one row does not
    // keep the others from being checked.
    for (const GoldenRow& row : rows) EXPECT_EQ(row.read(row.frame), row.fields) << row.name;
}
