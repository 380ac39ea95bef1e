#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/OutStream.h"
#include "net/StreamException.h"

using DedudPexoDLL::InvalidStringException;
using DedudPexoDLL::OutStream;

namespace {

std::vector<uint8_t> Counted(const std::string& text) {
    std::vector<uint8_t> out = {static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
    for (char c : text) out.push_back(static_cast<uint8_t>(c));
    return out;
}

// Reads the text as a message field would (the check at the message's end).
std::string ReadOne(const std::vector<uint8_t>& bytes, std::string into) {
    OutStream s(bytes.data(), bytes.size());
    s.ReadText(into);
    s.CheckTexts();
    EXPECT_EQ(s.getRemain(), 0);
    return into;
}

std::string Ascii(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

// Every length around the copy's word sizes, with one byte that is not
// plain ASCII at every position: a valid sequence reads back whole, a
// stray byte is refused wherever it stands.
TEST(TextRead, EveryLengthAndPositionOfANonAsciiByteIsSeen) {
    for (size_t n = 0; n <= 48; ++n) {
        std::string plain = Ascii(n);
        // Into an empty string and into one holding a longer earlier text.
        EXPECT_EQ(ReadOne(Counted(plain), ""), plain) << n;
        EXPECT_EQ(ReadOne(Counted(plain), Ascii(70)), plain) << n;
        for (size_t at = 0; at < n; ++at) {
            std::string stray = plain;
            stray[at] = static_cast<char>(0xFF);
            EXPECT_THROW(ReadOne(Counted(stray), ""), InvalidStringException) << n << " at " << at;
            if (at + 1 < n) {
                std::string accented = plain;
                accented[at] = static_cast<char>(0xC3);
                accented[at + 1] = static_cast<char>(0xA9);
                EXPECT_EQ(ReadOne(Counted(accented), "x"), accented) << n << " at " << at;
            }
        }
    }
}

// Texts that do not fit the waiting room together are still checked, each
// failure at the end of the message that holds it.
TEST(TextRead, ManyAndLongNonAsciiTextsOfOneMessage) {
    const std::string word = "遊戲內容說明";  // 18 bytes
    std::string bad = word;
    bad[4] = static_cast<char>(0xFF);
    std::string longText;
    while (longText.size() < 600) longText += word;
    for (int badAt : {-1, 0, 13, 29}) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < 30; ++i) {
            auto one = Counted(i == badAt ? bad : i == 20 ? longText : word);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        OutStream s(bytes.data(), bytes.size());
        std::vector<std::string> out(30);
        auto readAll = [&] {
            for (auto& t : out) s.ReadText(t);
            s.CheckTexts();
        };
        if (badAt < 0) {
            readAll();
            for (int i = 0; i < 30; ++i) EXPECT_EQ(out[i], i == 20 ? longText : word) << i;
        } else {
            EXPECT_THROW(readAll(), InvalidStringException) << badAt;
        }
    }
}

}  // namespace
