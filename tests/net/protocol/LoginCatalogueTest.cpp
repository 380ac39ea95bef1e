/*
 * Checks the login message catalogue without a network, from single fields up to delivery.
 * Requests are turned into frames and compared as hex; replies are read from hand-built frames,
 * good and broken. The later tests pass whole frames to NetCallbackLogin, which parses them into a
 * queue, and CheckParamQueue then hands the queued reply to the login command of a CommandMgr. The
 * last test does a round trip through nested records declared with the same macro family.
 */
#include <gtest/gtest.h>

#include <functional>

#include "net/CommandMgr.h"
#include "net/Message.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/LoginProtocolClient.h"
#include "net/protocol/NetCallbackLogin.h"
#include "tests/support/tcp/WireWriter.h"

using namespace LoginProtocolClient;
using DedudPexoDLL::OutStream;
using testsupport::Bytes;
using testsupport::Hex;
using testsupport::WireWriter;

namespace {

std::string FrameHex(const DedudPexoDLL::IWriteMessage& m) { return Hex(DedudPexoDLL::Message(m).ToBytes()); }

// Skips the length and the protocol number, then builds the reply from the rest. The number is not
// compared with the type, so the caller has to pair them. Bytes left unread fail the test, and a
// parse error passes through to the caller as an exception.
template <class Reply>
Reply Read(const std::vector<uint8_t>& frame) {
    OutStream s(frame);
    s.ReadShort();
    s.ReadShort();
    Reply r(s);
    EXPECT_EQ(s.getRemain(), 0);
    return r;
}

TEST(LoginCatalogue, RequestsWriteTheirFieldsInWireOrder) {
    CS_SESSION_OPEN open;
    // The two other fields keep their defaults and still go out, as a zero byte and an empty
    // string: 4 + 1 + 2 + 3 = 10 bytes.
    open.packagename = "p";
    EXPECT_EQ(FrameHex(open), "00 0A 00 E1 00 00 00 00 01 70");

    CS_SelectGame select;
    select.gameid = 2;
    EXPECT_EQ(FrameHex(select), "00 08 01 01 00 00 00 02");

    CS_Login login;
    login.username = "u";
    login.password = "pw";
    login.version = 104;
    login.packagename = "k";
    login.useInfoId = "d";
    EXPECT_EQ(FrameHex(login),
              Hex(WireWriter().String("u").String("pw").Long(104).String("k").String("d").Frame(3075)));

    // Each string gets a value of its own, here and in the requests below, so two fields swapped
    // on the wire change the hex.
    CS_QuickLogin quick;
    quick.deviceId = "d";
    quick.useInfoId = "q";
    quick.version = 104;
    quick.packagename = "k";
    quick.role = 1;
    EXPECT_EQ(FrameHex(quick), Hex(WireWriter().String("d").String("q").Long(104).String("k").Int(1).Frame(3077)));

    CS_Register reg;
    reg.username = "u";
    reg.password = "pw";
    reg.role = 3;
    reg.useInfoId = "d";
    EXPECT_EQ(FrameHex(reg), Hex(WireWriter().String("u").String("pw").Int(3).String("d").Frame(3079)));

    CS_SDKLogin sdk;
    sdk.deviceId = "d";
    sdk.useInfoId = "x";
    sdk.version = 104;
    sdk.packagename = "k";
    sdk.role = 7;
    sdk.token = "t";
    EXPECT_EQ(FrameHex(sdk),
              Hex(WireWriter().String("d").String("x").Long(104).String("k").Int(7).String("t").Frame(3081)));

    CS_MobilePhoneLogin phone;
    phone.deviceId = "d";
    phone.password = "pw";
    phone.authcode = "9";
    phone.useInfoId = "138";
    phone.version = 104;
    phone.packagename = "k";
    phone.role = 1;
    EXPECT_EQ(
        FrameHex(phone),
        Hex(WireWriter().String("d").String("pw").String("9").String("138").Long(104).String("k").Int(1).Frame(3083)));

    // The two heartbeats carry the same eight zero bytes and differ in their number alone: 235
    // (EB) against 230 (E6).
    EXPECT_EQ(FrameHex(SESSION_HB()), "00 0C 00 EB 00 00 00 00 00 00 00 00");
    EXPECT_EQ(FrameHex(GameProtocolClient::CS_SESSION_HB()), "00 0C 00 E6 00 00 00 00 00 00 00 00");
}

TEST(LoginCatalogue, RepliesReadTheirFields) {
    auto login = Read<SC_Login>(Bytes("00 0A 0C 04 00 00 00 00 00 00"));  // result 0, empty list: six bytes
    EXPECT_EQ(login.result, 0);
    EXPECT_TRUE(login.gamelist.empty());

    // The list is read even though the result is negative. Checking the second game shows that the
    // first one took exactly its own bytes.
    auto two = Read<SC_QuickLogin>(
        WireWriter().Int(-3).Short(2).Int(2).Int(0).String("").Int(1).Int(1).String("鎖").Frame(3078));
    EXPECT_EQ(two.result, -3);
    ASSERT_EQ(two.gamelist.size(), 2u);
    EXPECT_EQ(two.gamelist[1].gameid, 1);
    EXPECT_EQ(two.gamelist[1].content, "鎖");

    // The key is a two-byte count followed by signed bytes, so FF comes back as -1.
    auto open = Read<SC_SESSION_OPEN>(WireWriter().SByte(1).String("S1").Short(2).SByte(-1).SByte(5).Int(1).Frame(226));
    EXPECT_EQ(open.sessionId, "S1");
    EXPECT_EQ(open.key, (std::vector<int8_t>{-1, 5}));
    EXPECT_EQ(open.loadingclose, 1);

    // The wire order is result, game, host, resource path, pay path, port, download path, sign,
    // closing flag. The strings are all different, so a mix-up between the paths shows.
    auto sel = Read<SC_SelectGame>(WireWriter()
                                       .Int(0)
                                       .Int(2)
                                       .String("10.0.0.9")
                                       .String("res")
                                       .String("pay")
                                       .Int(22001)
                                       .String("dl")
                                       .String("SIGN")
                                       .Int(1)
                                       .Frame(258));
    EXPECT_EQ(sel.host, "10.0.0.9");
    EXPECT_EQ(sel.port, 22001);
    EXPECT_EQ(sel.paypath, "pay");
    EXPECT_EQ(sel.downloadpath, "dl");
    EXPECT_EQ(sel.sign, "SIGN");

    auto bill =
        Read<SC_BillBoard>(WireWriter().SByte(0).Short(1).Int(7).Int(1).String("c").Long(10).Long(-1).Frame(260));
    ASSERT_EQ(bill.BillBoardlist.size(), 1u);
    // The last of the record's two longs. All eight bytes are FF on the wire, so the value proves
    // a signed 64-bit read.
    EXPECT_EQ(bill.BillBoardlist[0].endtime, -1);

    // Thirteen bytes: the header, one bool byte 02, and a long of 5.
    auto check = Read<SC_CheckProtocol>(Bytes("00 0D 0C 02 02 00 00 00 00 00 00 00 05"));
    EXPECT_FALSE(check.match) << "only 01 is true";
    EXPECT_EQ(check.xmlVersion, 5);
}

TEST(LoginCatalogue, RegisterInfoIsReadOnlyWhenItsFlagIsOne) {
    // For these flags the frame ends right after the flag byte. Taking 2 or -1 as "present" would
    // read on into missing bytes and throw.
    for (int8_t flag : {0, 2, -1}) {
        auto r = Read<SC_Register>(WireWriter().SByte(0).Short(1).Int(2).SByte(flag).Frame(3080));
        EXPECT_FALSE(r.info) << int(flag);
        EXPECT_EQ(r.gameid, (std::vector<int32_t>{2}));
    }
    // A refused result together with a filled info: the flag decides whether the record is read,
    // not the result.
    auto r = Read<SC_Register>(WireWriter()
                                   .SByte(-4)
                                   .Short(0)
                                   .SByte(1)
                                   .Int(11)
                                   .Int(12)
                                   .String("acc")
                                   .String("1,2")
                                   .SByte(3)
                                   .String("sg")
                                   .Frame(3080));
    EXPECT_EQ(r.result, -4);
    // Must hold before the dereferences below, so it is an ASSERT that ends the test.
    ASSERT_TRUE(r.info);
    EXPECT_EQ(r.info->account, "acc");
    EXPECT_EQ(r.info->firstChangeType, 3);
    EXPECT_EQ(r.info->sign, "sg");
}

TEST(LoginCatalogue, BadRepliesFailTheirParse) {
    // Each frame breaks one rule: a count of -1, a list without its bytes, a string length cut in
    // half, a length of -1, bytes that are not UTF-8, and a text one byte over the limit of 4096.
    const std::vector<uint8_t> frames[] = {
        Bytes("00 0A 0C 04 00 00 00 00 FF FF"),                     // negative count
        Bytes("00 0A 0C 04 00 00 00 00 00 01"),                     // one game, no bytes
        Bytes("00 09 01 00 00 00 00 01 00"),                        // notice cut short
        WireWriter().Int(0).Short(-1).Frame(256),                   // negative string length
        WireWriter().Int(0).Short(2).Raw({0xFF, 0xFE}).Frame(256),  // invalid UTF-8
        WireWriter().Int(0).Short(4097).Raw(std::vector<uint8_t>(4097, 'a')).Frame(256),
    };
    for (const auto& f : frames) {
        // A new handler for each frame, so the queue count speaks for this frame alone.
        NetCallbackLogin handler;
        OutStream s(f);
        EXPECT_THROW(handler.parseMessage(nullptr, s), std::runtime_error) << Hex(f);
        // A reply joins the queue after it has parsed completely; a broken one leaves nothing for
        // the command to receive.
        EXPECT_EQ(handler._paramQueue.Count(), 0u);
    }
}

TEST(LoginCatalogue, TextsAreCheckedAsUtf8OneByOneWhateverFollows) {
    const std::string game = "遊戲";  // E9 81 8A E6 88 B2
    struct Case {
        const char* name;
        std::vector<uint8_t> frame;
        const char* failure;  // nullptr: read
    };
    // The count is given apart from the contents, so a frame can announce more games than it
    // holds: games({valid}, 2) ends where the second game should begin.
    auto games = [&](std::vector<std::vector<uint8_t>> contents, int count) {
        WireWriter w;
        w.Int(0).Short(static_cast<int16_t>(count));
        for (const auto& c : contents) w.Int(1).Int(0).Short(static_cast<int16_t>(c.size())).Raw(c);
        return w.Frame(3076);
    };
    std::vector<uint8_t> valid(game.begin(), game.end());
    // Longer than the room kept for texts that wait for their check.
    std::string longText;
    while (longText.size() < 600) longText += game;
    std::vector<uint8_t> longValid(longText.begin(), longText.end());
    std::vector<uint8_t> longBad = longValid;
    // Spoils the very last byte of 600, so the error is missed unless the long text is checked
    // right to its end.
    longBad.back() = 0x28;
    const char* badUtf8 = "invalid string length[Read string : invalid UTF-8]";
    // When a frame has two faults, the expected failure is the one that comes first in reading
    // order, even if the text check is carried out later than the read.
    const Case cases[] = {
        {"three valid texts", games({valid, valid, valid}, 3), nullptr},
        {"the last text invalid", games({valid, valid, {0xE9, 0x28}}, 3), badUtf8},
        // Glued together the two would be valid UTF-8; each on its own is not.
        {"a sequence split over two texts", games({{0xE9, 0x81}, {0x8A}}, 2), badUtf8},
        // The read in order meets the invalid text before the missing bytes.
        {"invalid text, then the frame cut short", games({{0xE9, 0x28}}, 2), badUtf8},
        {"invalid text, then a text over 4096",
         WireWriter().Int(0).Short(2).Int(1).Int(0).Short(2).Raw({0xE9, 0x28}).Int(1).Int(0).Short(4097).Frame(3076),
         badUtf8},
        {"valid text, then the frame cut short", games({valid}, 2), "Exceeds the size of the buf"},
        {"a long text beside short ones", games({valid, longValid, valid}, 3), nullptr},
        {"a long invalid text after a short one", games({valid, longBad}, 2), badUtf8},
    };
    for (const auto& c : cases) {
        // Stays in place when nothing is thrown, and is what a case with a null failure expects.
        std::string got = "read";
        try {
            SC_Login r = Read<SC_Login>(c.frame);
            for (const auto& g : r.gamelist) EXPECT_TRUE(g.content == game || g.content == longText) << c.name;
        } catch (const std::exception& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.failure ? c.failure : "read") << c.name;
    }
}

TEST(LoginCatalogue, EachReplyNumberGoesToItsMethodOrIsDropped) {
    struct Case {
        std::vector<uint8_t> frame;
        const char* method;  // null: dropped
    };
    // The first seven numbers must reach a method of the login command. The rest parse without an
    // exception but queue nothing.
    const Case cases[] = {
        {WireWriter().SByte(0).String("").Short(0).Int(0).Frame(226), "RtSessionOpen"},
        {WireWriter().Int(0).Short(0).Frame(3076), "RtLogin"},
        {WireWriter().Int(0).Short(0).Frame(3078), "RtQuickLogin"},
        {WireWriter().Int(0).Short(0).Frame(3082), "RtSDKLogin"},
        {WireWriter().Int(0).Short(0).Frame(3084), "RtPhoneLogin"},
        {WireWriter().SByte(0).Short(0).SByte(0).Frame(3080), "RtReg"},
        {WireWriter().Int(1).Int(0).String("").String("").String("").Int(0).String("").String("").Int(0).Frame(258),
         "RtSelectStroy"},
        {WireWriter().SByte(1).Frame(229), nullptr},
        {WireWriter().Long(5).Frame(235), nullptr},
        {WireWriter().Int(1).String("hi").Frame(256), nullptr},
        {WireWriter().SByte(0).Short(0).Frame(260), nullptr},
        {WireWriter().Bool(true).Long(1).Frame(3074), nullptr},
        {WireWriter().Int(1).Frame(3086), nullptr},
    };
    for (const auto& c : cases) {
        NetCallbackLogin handler;
        OutStream s(c.frame);
        // The handler gets the whole frame and reads the length and number itself, unlike Read
        // above, which skips them.
        handler.parseMessage(nullptr, s);
        if (!c.method) {
            EXPECT_EQ(handler._paramQueue.Count(), 0u) << Hex(c.frame);
            continue;
        }
        // Stands in for the login command and registers a single method, under the expected name.
        // A reply sent to another name never sets seen, so the comparison below fails.
        struct Probe : CommandBase {
            std::string seen;
            Probe(const char* name) : CommandBase("Probe") {
                AddMethod(name, [this, name] { seen = name; });
            }
        };
        CommandMgr mgr;
        // Has to be set before Init, which creates the login command through it. The static_cast
        // below relies on the object being this Probe.
        mgr.makeLogin = [&] { return std::make_unique<Probe>(c.method); };
        mgr.Init();
        // Parsing just fills the queue; the method is called here, when the queue is worked off
        // against the manager.
        handler.CheckParamQueue(&mgr);
        EXPECT_EQ(static_cast<Probe&>(*mgr.login).seen, c.method);
    }
    // An unknown number reads nothing past its number.
    auto unknown = WireWriter().Int(1).Frame(3086);
    NetCallbackLogin handler;
    OutStream s(unknown);
    handler.parseMessage(nullptr, s);
    // The length and the number have been consumed, and the four bytes of the int are still there.
    EXPECT_EQ(s.getRemain(), 4);
}

// Records nest: arrays of records holding arrays and optional records.
struct Inner {
    // The list fixes both the write and the read order: a two-byte count with its values, then the
    // flag.
    NET_FIELDS((std::vector<int16_t>, values), (bool, flag))
};
// An optional record is preceded by a byte that says whether it follows; a list of records by its
// count.
NET_RECORD(Outer, (std::vector<Inner>, items), (std::optional<Inner>, extra), (uint8_t, tail))
NET_MESSAGE(Both, 900, (Outer, outer), (std::string, text))
NET_REQUEST(Empty, 901)
// A message holding records with lists keeps storage of its own; one without fields does not.
static_assert(Both::kOwnsStorage && !Empty::kOwnsStorage);

// Item 0 keeps its defaults and takes three bytes, 00 00 for the count and 00 for the flag. Item 1
// takes seven, 00 02 00 01 FF FF 01. The optional adds a 01 and its five bytes, the tail one, the
// text three: with header and item count 26, or 00 1A.
TEST(MessageForm, NestedRecordsRoundTrip) {
    Both m;
    m.outer.items.resize(2);
    m.outer.items[1].values = {1, -1};
    m.outer.items[1].flag = true;
    m.outer.extra = Inner{{7}, false};
    // Above 127 on purpose: read back as a signed byte, C8 would be -56 instead of 200.
    m.outer.tail = 200;
    m.text = "t";
    auto bytes = DedudPexoDLL::Message(m).ToBytes();
    EXPECT_EQ(Hex(bytes), "00 1A 03 84 00 02 00 00 00 00 02 00 01 FF FF 01 01 00 01 00 07 00 C8 00 01 74");
    OutStream s(bytes);
    s.ReadShort();
    s.ReadShort();
    Both back(s);
    EXPECT_EQ(back.outer.items[1].values, (std::vector<int16_t>{1, -1}));
    ASSERT_TRUE(back.outer.extra);
    EXPECT_EQ(back.outer.extra->values, (std::vector<int16_t>{7}));
    EXPECT_EQ(back.outer.tail, 200);
    EXPECT_EQ(back.ClassName(), "Both");
    // A request without fields is the bare header, length 4 and number 901 (03 85).
    EXPECT_EQ(FrameHex(Empty()), "00 04 03 85");
}

}  // namespace
