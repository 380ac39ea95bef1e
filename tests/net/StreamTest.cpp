/*
 * Checks the byte stream pair by value: InStream writes fields, OutStream reads them back, and
 * Message puts a four-byte header in front. Expected bytes are spelled out as hex, so an encoding
 * change shows up even when writer and reader change together. Failures are compared by their
 * exception text through What. Size limits are tested on both sides of their edge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "net/InStream.h"
#include "net/Message.h"
#include "net/OutStream.h"
#include "net/StreamException.h"
#include "tests/support/tcp/WireWriter.h"

using DedudPexoDLL::InStream;
using DedudPexoDLL::InvalidStringException;
using DedudPexoDLL::OutOfBoundException;
using DedudPexoDLL::OutStream;
using testsupport::Bytes;
using testsupport::Hex;

namespace {

// A request whose fields are written by a function.
struct FnMessage : DedudPexoDLL::IWriteMessage {
    int16_t number;
    std::function<void(InStream&)> fields;
    FnMessage(int16_t n, std::function<void(InStream&)> f) : number(n), fields(std::move(f)) {}
    void write(InStream& s) const override {
        // An empty function is allowed and gives a frame of the header alone, as the "no fields"
        // case with its nullptr needs.
        if (fields) fields(s);
    }
    int16_t getProtocol() const override { return number; }
};

// Builds the whole frame as hex. The first two bytes hold the total length, themselves included:
// one int gives 2 + 2 + 4 = 8, so the frame starts 00 08.
std::string Frame(int16_t protocol, std::function<void(InStream&)> fields) {
    return Hex(DedudPexoDLL::Message(FnMessage(protocol, std::move(fields))).ToBytes());
}

// Turns a throw into its text. A call that does not throw yields "no failure", which matches no
// expected message, so a missing exception fails the comparison.
std::string What(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST(Stream, FramesAndFieldEncodings) {
    struct Case {
        const char* name;
        int16_t protocol;
        std::function<void(InStream&)> fields;
        const char* hex;
    };
    const Case cases[] = {
        {"no fields", 300, nullptr, "00 04 01 2C"},
        {"int 2 as 257", 257, [](InStream& s) { s.WriteInt(2); }, "00 08 01 01 00 00 00 02"},
        {"string abc", 1, [](InStream& s) { s.WriteString("abc"); }, "00 09 00 01 00 03 61 62 63"},
        {"empty string", 1, [](InStream& s) { s.WriteString(""); }, "00 06 00 01 00 00"},
        {"utf-8 bytes counted", 1, [](InStream& s) { s.WriteString("網"); }, "00 09 00 01 00 03 E7 B6 B2"},
        {"bools", 1,
         [](InStream& s) {
             s.WriteBool(true);
             s.WriteBool(false);
         },
         "00 06 00 01 01 00"},
        {"negative numbers", -2,
         [](InStream& s) {
             // One value of each width, 1 + 2 + 4 + 8 = 15 bytes, plus the header makes 19, the 00
             // 13 in front. The sign fills the high bytes: -3 becomes FF FF FF FD.
             s.WriteSByte(-1);
             s.WriteShort(-2);
             s.WriteInt(-3);
             s.WriteLong(-4);
         },
         "00 13 FF FE FF FF FE FF FF FF FD FF FF FF FF FF FF FF FC"},
        {"long 104", 1, [](InStream& s) { s.WriteLong(104); }, "00 0C 00 01 00 00 00 00 00 00 00 68"},
    };
    for (const auto& c : cases) EXPECT_EQ(Frame(c.protocol, c.fields), c.hex) << c.name;
}

TEST(Stream, WriterGrowsByDoublingThenBy1024) {
    InStream s;
    EXPECT_EQ(s.capacity(), 32);
    std::vector<int> seen;
    // The last of the 3073 writes is one byte past 3072, which brings the step to 4096 into view.
    for (int i = 0; i < 3073; ++i) {
        s.WriteByte(1);
        if (seen.empty() || seen.back() != s.capacity()) seen.push_back(s.capacity());
    }
    EXPECT_EQ(seen, (std::vector<int>{32, 64, 128, 256, 512, 1024, 2048, 3072, 4096}));

    InStream big;  // one write larger than a step takes exactly what it needs
    big.WriteString(std::string(4000, 'a'));
    // Room is asked for the text plus four, 4004, while the two-byte length and the text fill
    // 4002.
    EXPECT_EQ(big.capacity(), 4004);
    EXPECT_EQ(big.GetSize(), 4002);
}

TEST(Stream, The64000ByteLimit) {
    auto payload = [](int n) {
        return [n](InStream& s) {
            for (int i = 0; i < n; ++i) s.WriteByte(7);
        };
    };
    // 63996 payload bytes and the four of the header make exactly 64000, hex FA 00. One byte more
    // must throw.
    auto exact = DedudPexoDLL::Message(FnMessage(1, payload(63996))).ToBytes();
    ASSERT_EQ(exact.size(), 64000u);
    EXPECT_EQ(Hex({exact[0], exact[1]}), "FA 00");
    EXPECT_EQ(What([&] { DedudPexoDLL::Message(FnMessage(1, payload(63997))).ToBytes(); }),
              "Exceeds the size of the buf");

    // A string checks room for its bytes plus four: 2 + N would fit here, N + 4 does not.
    InStream s;
    // Leaves 62999 bytes written. A text of 998 asks for 62999 + 998 + 4 = 64001 and is refused;
    // 997 asks for exactly 64000 and passes.
    for (int i = 0; i < 63000 - 1; ++i) s.WriteByte(0);
    EXPECT_EQ(What([&] { s.WriteString(std::string(998, 'x')); }), "Exceeds the size of the buf");
    EXPECT_EQ(s.GetSize(), 62999) << "nothing written on failure";
    s.WriteString(std::string(997, 'x'));
}

TEST(Stream, StringLengthLimitBothWays) {
    std::string max(4096, 'a');
    InStream w;
    w.WriteString(max);
    auto bytes = w.GetByteStream();
    OutStream r(bytes);
    EXPECT_EQ(r.ReadString(), max);

    std::string over(4097, 'b');
    EXPECT_EQ(What([&] { InStream().WriteString(over); }), "invalid string length[Write string : \"" + over + "\"]");
    // The writer refuses such a text, so the bytes are made by hand. All 4097 are present, so the
    // failure comes from the length limit and not from missing bytes.
    auto frame = testsupport::WireWriter().Short(4097).Raw(std::vector<uint8_t>(4097, 'b')).Payload();
    EXPECT_EQ(What([&] { OutStream(frame).ReadString(); }), "invalid string length[Read string length = 4097]");
}

TEST(Stream, ReaderRules) {
    struct Case {
        const char* name;
        const char* hex;
        std::function<std::string(OutStream&)> read;
        std::string expected;
    };
    // Quotes make an empty string visible in the result and tell a text that was read from an
    // exception message.
    auto str = [](OutStream& s) {
        std::string quoted(1, '"');
        quoted += s.ReadString();
        quoted += '"';
        return quoted;
    };
    const Case cases[] = {
        {"bool 01", "01", [](OutStream& s) { return std::to_string(s.ReadBool()); }, "1"},
        {"bool 02 is false", "02", [](OutStream& s) { return std::to_string(s.ReadBool()); }, "0"},
        {"empty string", "00 00", str, "\"\""},
        {"abc", "00 03 61 62 63", str, "\"abc\""},
        {"signed values", "FF FF FE",
         [](OutStream& s) {
             // Read in a statement of its own because C++ leaves the order of the operands of +
             // open. With the short read first, FF FF FE would give -2,-1.
             std::string first = std::to_string(s.ReadSByte());
             return first + "," + std::to_string(s.ReadShort());
         },
         "-1,-2"},
        {"int with three bytes left", "00 00 01", [](OutStream& s) { return std::to_string(s.ReadInt()); },
         "Exceeds the size of the buf"},
        {"string past the frame", "00 05 61 62", str, "Exceeds the size of the buf"},
        {"negative string length", "FF FE 61 62", str, "invalid string length[Read string length = -2]"},
        {"invalid UTF-8", "00 02 C3 28", str, "invalid string length[Read string : invalid UTF-8]"},
        {"overlong UTF-8", "00 02 C0 AF", str, "invalid string length[Read string : invalid UTF-8]"},
    };
    for (const auto& c : cases) {
        OutStream s(Bytes(c.hex));
        std::string got;
        try {
            got = c.read(s);
        } catch (const std::exception& e) {
            // The message takes the place of the value, so one expected column serves both good
            // and failing reads.
            got = e.what();
        }
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// The lengths go 3, 1, 2, so bytes left over from an earlier, longer string would show up in a
// later one.
TEST(Stream, ScratchBytesAreReusedAcrossStrings) {
    OutStream s(Bytes("00 03 61 62 63 00 01 7A 00 02 79 79"));
    EXPECT_EQ(s.ReadString(), "abc");
    EXPECT_EQ(s.ReadString(), "z");
    EXPECT_EQ(s.ReadString(), "yy");
    EXPECT_EQ(s.getRemain(), 0);
}

TEST(Stream, InvalidUtf8IsNotWritten) {
    InStream s;
    EXPECT_EQ(What([&] { s.WriteString("\xC3\x28"); }), "invalid string length[Write string : invalid UTF-8]");
    // The check comes before any output: not even the two length bytes are left behind by a
    // refused text.
    EXPECT_EQ(s.GetSize(), 0);
}

}  // namespace
