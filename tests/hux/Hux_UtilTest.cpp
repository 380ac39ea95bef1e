#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "hux/Hux_StringCodeNumber.h"
#include "hux/Hux_UtilNet.h"
#include "hux/Hux_UtilString.h"
#include "hux/Hux_UtilTime.h"
#include "platform/core/Log.h"
#include "platform/device/Reachability.h"

namespace {

using Strings = std::vector<std::string>;

TEST(Hux_UtilStringTest, CutStringKeepsEmptyPieces) {
    struct Case {
        const char* text;
        char separator;
        std::optional<Strings> pieces;
    } cases[] = {
        {"", ';', std::nullopt},
        {"5", ';', Strings{"5"}},
        {"1;2;", ';', Strings{"1", "2", ""}},
        {"a,,b", ',', Strings{"a", "", "b"}},
        {",", ',', Strings{"", ""}},
        {"a;b", ',', Strings{"a;b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Hux_UtilString::CutString(c.text, c.separator), c.pieces);
    }
}

TEST(Hux_UtilStringTest, CutStringToNumbersFailsOnAnyBadPiece) {
    plat::LogCapture quiet;
    using Ints = std::vector<int32_t>;
    struct IntCase {
        const char* text;
        bool ok;
        std::optional<Ints> list;
    } ints[] = {
        {"1,2,3", true, Ints{1, 2, 3}},
        {"", true, std::nullopt},
        {" 7,-8,+9 ", true, Ints{7, -8, 9}},
        {"-2147483648,2147483647", true, Ints{std::numeric_limits<int32_t>::min(), 2147483647}},
        {"1,,3", false, std::nullopt},
        {"1,", false, std::nullopt},
        {"2147483648", false, std::nullopt},
        {"99999999999999999999", false, std::nullopt},
        {"1.5", false, std::nullopt},
        {"-", false, std::nullopt},
        {"0x1", false, std::nullopt},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.text);
        std::optional<Ints> out = Ints{42};
        EXPECT_EQ(Hux_UtilString::TryCutStringToInt(c.text, ',', out), c.ok);
        EXPECT_EQ(out, c.list);
        EXPECT_EQ(Hux_UtilString::CutStringToInt(c.text, ','), c.list);
    }

    using Floats = std::vector<float>;
    struct FloatCase {
        const char* text;
        bool ok;
        std::optional<Floats> list;
    } floats[] = {
        {"1.5;-2;.25;3.;1e3", true, Floats{1.5f, -2, 0.25f, 3, 1000}},
        {"", true, std::nullopt},
        {"1;", false, std::nullopt},
        {"1;e", false, std::nullopt},
        {"nan", false, std::nullopt},
        {"inf", false, std::nullopt},
        {"1e39", false, std::nullopt},
        {"1,5", false, std::nullopt},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(c.text);
        std::optional<Floats> out;
        EXPECT_EQ(Hux_UtilString::TryCutStringToFloat(c.text, ';', out), c.ok);
        EXPECT_EQ(out, c.list);
    }
}

TEST(Hux_UtilStringTest, SmallTextHelpers) {
    EXPECT_EQ(Hux_UtilString::DelEmptyEnter("  a\tb\nc  "), "abc");
    EXPECT_EQ(Hux_UtilString::DelEmptyEnter("a\r\nb"), "a\rb");
    EXPECT_EQ(Hux_UtilString::GetNumberPointLeft("12.50"), "12");
    EXPECT_EQ(Hux_UtilString::GetNumberPointLeft("7"), "7");
    EXPECT_EQ(Hux_UtilString::GetNumberPointLeft(".5"), "");
    EXPECT_EQ(Hux_UtilString::GetNumberPointLeft(""), std::nullopt);
    EXPECT_EQ(Hux_UtilString::CutIntToString(-120), (Strings{"-", "1", "2", "0"}));
    EXPECT_EQ(Hux_UtilString::CutIntToString(0), Strings{"0"});
    for (auto [c, chinese] : {std::pair{U'\u4E00', true},
                              {U'\u9FA5', true},
                              {U'\u9FA6', false},
                              {U'\u4DFF', false},
                              {U'A', false},
                              {U'z', false}})
        EXPECT_EQ(Hux_UtilString::ISChinese(c), chinese) << static_cast<uint32_t>(c);
}

TEST(Hux_UtilStringTest, ColourTags) {
    const std::string tagged = Hux_UtilString::RichColor("ff8000", "Hello");
    EXPECT_EQ(tagged, "<color=#ff8000>Hello</color>");
    const plat::Color none(0, 0, 0, 0);
    struct Case {
        std::string text;
        bool isRich;
        std::optional<std::string> code;
        plat::Color color;
        std::string content;
    } cases[] = {
        {tagged, true, "ff8000", plat::Color(1, 128 / 255.0f, 0, 1), "Hello"},
        {"<color=#00FF7f></color>", true, "00FF7f", plat::Color(0, 1, 127 / 255.0f, 1), ""},
        {"Hello", false, std::nullopt, none, "Hello"},
        {"<color=#ff8000>Hello", false, std::nullopt, none, "<color=#ff8000>Hello"},
        {"<color=#zz8000>Hi</color>", true, "zz8000", none, "Hi"},
        // Marks in the wrong order: no code, the text unchanged.
        {"</color>x<color=#ff0000", true, std::nullopt, none, "</color>x<color=#ff0000"},
        {"a>b<color=#ff0000", false, std::nullopt, none, "a>b<color=#ff0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Hux_UtilString::IsRichTextColor(c.text), c.isRich);
        EXPECT_EQ(Hux_UtilString::GetRichTextColorString(c.text), c.code);
        EXPECT_EQ(Hux_UtilString::GetRichTextColor(c.text), c.color);
        EXPECT_EQ(Hux_UtilString::DelRichTextColor(c.text), c.content);
    }
    EXPECT_EQ(Hux_UtilString::StringToColor("485488"), plat::Color::FromBytes(0x48, 0x54, 0x88));
    EXPECT_EQ(Hux_UtilString::StringToColor("ff"), plat::Color(0, 0, 1, 1));
    for (const char* bad : {"", "xyz", "-12", "0x12", "123456789"})
        EXPECT_EQ(Hux_UtilString::StringToColor(bad), std::nullopt) << bad;
}

TEST(Hux_StringCodeNumberTest, SevenDigitsWithoutExponent) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.0f / 3, "0.3333333"},
        {2.0f / 3, "0.6666667"},
        {100, "100"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {0, "0"},
        {-0.0f, "0"},
        {1e7f, "10000000"},
        {12345678, "12345680"},
        {1e-5f, "0.00001"},
        {1.5e-10f, "0.00000000015"},
        {std::numeric_limits<float>::max(), "340282300000000000000000000000000000000"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hux_StringCodeNumber::Format(c.value), c.text) << c.text;
        if (std::isfinite(c.value) && c.value != 0) {
            auto back = Hux_StringCodeNumber::Parse(c.text);
            ASSERT_TRUE(back);
            EXPECT_NEAR(*back, c.value, std::fabs(c.value) * 1e-6f);
        }
    }
}

// Inside the range where %.7G writes no exponent, the texts are exactly its texts.
TEST(Hux_StringCodeNumberTest, FormatMatchesSevenDigitGeneralFormat) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> exponent(-4.0f, 7.0f);
    for (int i = 0; i < 20000; ++i) {
        float value = std::pow(10.0f, exponent(random));
        if (i % 3 == 0) value = std::round(value * 2) / 2;  // halves and whole numbers
        if (i % 2) value = -value;
        if (std::fabs(value) < 1e-4f || std::fabs(value) >= 1e7f) continue;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
        if (std::string(expected) == "-0") continue;
        ASSERT_EQ(Hux_StringCodeNumber::Format(value), expected) << value;
        std::string text;
        EXPECT_EQ(Hux_StringCodeNumber::Round(value, text), std::strtof(expected, nullptr)) << expected;
    }
}

TEST(Hux_StringCodeNumberTest, ParseAcceptsDecimalsOnly) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f},
        {"-2", -2.0f},
        {"+3", 3.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {" 4\r", 4.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"1e-50", 0.0f},
        // Ten digits are beyond the whole-number fast path (and the 32-bit range).
        {"4294967297", 4294967297.0f},
        {"9999999999", 9999999999.0f},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e39", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Hux_StringCodeNumber::Parse(c.text), c.value) << c.text;
}

TEST(Hux_UtilTimeTest, SystemSecondCountsLocalWallClock) {
    EXPECT_EQ(Hux_UtilTime::GetOneDaySecond(), 86400);
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    struct Zone {
        const char* tz;
        double offset;
    } zones[] = {{"UTC0", 0}, {"CST-8", 8 * 3600}, {"EST5", -5 * 3600}};
    for (const auto& z : zones) {
        setenv("TZ", z.tz, 1);
        tzset();
        double utc = static_cast<double>(std::time(nullptr));
        double local = Hux_UtilTime::GetSystemSecond();
        EXPECT_NEAR(local - utc, z.offset, 2.0) << z.tz;
    }
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(Hux_UtilNetTest, StateFollowsReachability) {
    struct Case {
        plat::Reachability reach;
        int state;
    } cases[] = {{plat::Reachability::None, 0}, {plat::Reachability::Mobile, 1}, {plat::Reachability::LocalNetwork, 2}};
    for (const auto& c : cases) {
        plat::SetReachability(c.reach);
        EXPECT_EQ(Hux_UtilNet::GetState(), c.state);
    }
    plat::SetReachability(plat::Reachability::LocalNetwork);
}

}  // namespace
