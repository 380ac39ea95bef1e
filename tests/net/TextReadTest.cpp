#include <gtest/gtest.h>
#include <simdjson.h>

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

// The library's verdict on the bytes, which every read must agree with.
bool LibraryAccepts(const std::string& bytes) { return simdjson::validate_utf8(bytes.data(), bytes.size()); }

bool ReadsAsText(const std::vector<std::string>& texts) {
    std::vector<uint8_t> bytes;
    for (const auto& t : texts) {
        auto one = Counted(t);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    OutStream s(bytes.data(), bytes.size());
    std::string into;
    try {
        for (size_t i = 0; i < texts.size(); ++i) {
            s.ReadText(into);
            EXPECT_EQ(into, texts[i]);
        }
        s.CheckTexts();
        return true;
    } catch (const InvalidStringException&) {
        return false;
    }
}

bool ReadsAsString(const std::string& text) {
    auto bytes = Counted(text);
    OutStream s(bytes.data(), bytes.size());
    try {
        EXPECT_EQ(s.ReadString(), text);
        return true;
    } catch (const InvalidStringException&) {
        return false;
    }
}

// Valid and broken sequences at every position of plain texts around the
// word sizes, alone and after other waiting texts (so the checked run ends
// on both sides of a 64-byte block): both reads agree with the library.
TEST(TextRead, AgreesWithTheLibraryOnEverySequenceAtEveryPosition) {
    const std::vector<std::string> sequences = {
        "\xC3\xA9",     "\xE6\x96\x87",     "\xF0\x9F\x98\x80", "\x80",     "\xBF",
        "\xC3",         "\xE6\x96",         "\xF0\x9F\x98",     "\xC0\xAF", "\xE0\x80\xAF",
        "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFE",     "\xFF",
        "\xC3\x28",     "\xEF\xBB\xBF",
    };
    // Waiting texts in front, so the run checked ends just before, at and after 64 bytes.
    const std::vector<std::vector<std::string>> fronts = {{}, {"\xE6\x96\x87" + Ascii(40)}, {Ascii(30), "\xC3\xA9"}};
    for (const auto& seq : sequences) {
        for (size_t n : {0, 1, 3, 7, 8, 9, 15, 16, 17, 21, 31, 32, 33}) {
            for (size_t at = 0; at <= n; ++at) {
                std::string text = Ascii(n);
                text.insert(at, seq);
                bool valid = LibraryAccepts(text);
                EXPECT_EQ(ReadsAsString(text), valid) << n << " at " << at;
                for (const auto& front : fronts) {
                    std::vector<std::string> texts = front;
                    texts.push_back(text);
                    bool frontValid = true;
                    for (const auto& t : front) frontValid = frontValid && LibraryAccepts(t);
                    EXPECT_EQ(ReadsAsText(texts), valid && frontValid)
                        << n << " at " << at << " after " << front.size();
                }
            }
        }
    }
}

}  // namespace
