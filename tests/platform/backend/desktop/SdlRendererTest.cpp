/*
 * Checks three text helpers of the SDL renderer without opening a window: splitting a label into
 * coloured runs, choosing the string a label shows, and finding a font file. The first two work on
 * values and objects in memory. The font test writes temporary files and changes the process
 * environment, so it has to put KELVARO_FONT back before its glyph checks, which may skip.
 */
#include "platform/backend/SdlRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/media/MediaFixtures.h"

using namespace plat;
using TextRun = SdlRenderer::TextRun;

namespace {

TEST(SdlRendererText, ColourRunsFollowTheTags) {
    // The base is half transparent, so a tag without an alpha part can be seen to keep the label's
    // own: #FF0000 becomes red at 0.5.
    const Color base{1, 1, 1, 0.5f};
    const Color red{1, 0, 0, 0.5f}, green{0, 1, 0, 0.5f};
    struct Case {
        const char* text;
        bool rich;
        std::vector<TextRun> runs;
    };
    // Colours nest like a stack: in the third case the inner close returns to red, not to the
    // base. Bold, size and italic tags vanish without splitting a run, while an unknown tag such
    // as <u> stays as text. Empty text gives no runs rather than one empty run.
    const Case cases[] = {
        {"plain", true, {{"plain", base}}},
        {"a<color=#FF0000>hot</color>b", true, {{"a", base}, {"hot", red}, {"b", base}}},
        {"<color=#ff0000>r<color=#00FF00>g</color>r</color>", true, {{"r", red}, {"g", green}, {"r", red}}},
        // Alpha from the tag, times the text's own.
        {"<color=#FF000080>x</color>", true, {{"x", Color{1, 0, 0, 128 / 255.0f * 0.5f}}}},
        // An unreadable code keeps the colour; an unclosed tag runs to the end; a stray close is dropped.
        {"<color=#xyz>k</color></color>", true, {{"k", base}}},
        {"<color=#FF0000>open", true, {{"open", red}}},
        {"<b>bold</b> <size=20>big</size> <i>it</i>", true, {{"bold big it", base}}},
        {"1 < 2 <u>", true, {{"1 < 2 <u>", base}}},
        {"<color=#FF0000>as typed</color>", false, {{"<color=#FF0000>as typed</color>", base}}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        auto runs = SdlRenderer::ColorRuns(c.text, c.rich, base);
        EXPECT_EQ(runs.size(), c.runs.size()) << c.text;
        // EXPECT_EQ does not stop the test, so the shorter list bounds the loop and a wrong count
        // cannot index past either end.
        for (size_t i = 0; i < std::min(runs.size(), c.runs.size()); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3) << c.text;
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3) << c.text;
            // For #FF000080 the expected alpha is 128/255 * 0.5, about 0.251, hence a tolerance
            // rather than equality.
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3) << c.text;
        }
        // What is drawn is what the label reads as.
        std::string drawn;
        for (const TextRun& r : runs) drawn += r.text;
        EXPECT_EQ(drawn, c.rich ? Text::StripTags(c.text) : std::string(c.text));
    }
}

TEST(SdlRendererText, PasswordFieldsAreDrawnMasked) {
    Object field("passInput");
    auto* input = field.AddComponent<InputField>();
    Object* textObj = field.AddChild("Text");
    auto* text = textObj->AddComponent<Text>();
    // The content type is set on the parent's field, while ShownText is given the child label.
    input->SetContentType(InputField::ContentType::Password);
    input->SetText("s3<b>");
    bool rich = true;
    // Five characters were typed, so there are five stars: "<b>" counts as text and is not
    // stripped. rich starts as true so that the false can only come from the call.
    EXPECT_EQ(SdlRenderer::ShownText(*text, &rich), "*****");
    EXPECT_FALSE(rich);
    // Even when someone writes the clear text into the label.
    text->SetText("s3<b>");
    EXPECT_EQ(SdlRenderer::ShownText(*text, &rich), "*****");

    input->SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(SdlRenderer::ShownText(*text, &rich), "s3<b>");
    Object label("label");
    auto* plain = label.AddComponent<Text>();
    plain->SetText("<color=#FF0000>x</color>");
    // With no input field around it, a label's tags come back untouched, and rich tells the caller
    // that they are still to be interpreted.
    EXPECT_EQ(SdlRenderer::ShownText(*plain, &rich), "<color=#FF0000>x</color>");
    EXPECT_TRUE(rich);
}

TEST(SdlRendererFont, SettingThenEnvironmentThenTheCjkFont) {
    media_test::TempDir dir;
    std::string mine = dir.File("mine.ttf"), env = dir.File("env.ttf");
    // One byte is enough: the search is expected to return these paths although neither file is a
    // usable font.
    std::ofstream(mine) << "x";
    std::ofstream(env) << "x";
    const char* old = std::getenv("KELVARO_FONT");
    // Copied because the setenv and unsetenv calls below may invalidate the pointer from getenv.
    // Afterwards old is only compared with null.
    std::string saved = old ? old : "";
    ::unsetenv("KELVARO_FONT");
    // With the variable unset this is the fallback result, which may be empty. It is the reference
    // for the missing-file case below.
    std::string found = SdlRenderer::FindFontPath();
    ::setenv("KELVARO_FONT", env.c_str(), 1);
    EXPECT_EQ(SdlRenderer::FindFontPath(mine), mine);
    EXPECT_EQ(SdlRenderer::FindFontPath(), env);
    // A path that does not exist is passed over for the next source, not returned or treated as an
    // error.
    EXPECT_EQ(SdlRenderer::FindFontPath(dir.File("missing.ttf")), env);
    ::setenv("KELVARO_FONT", dir.File("missing.ttf").c_str(), 1);
    EXPECT_EQ(SdlRenderer::FindFontPath(), found);
    // Null means the variable was unset, which differs from set but empty. This has to come before
    // the skip below, which leaves the test.
    if (old) {
        ::setenv("KELVARO_FONT", saved.c_str(), 1);
    } else {
        ::unsetenv("KELVARO_FONT");
    }

    // With fonts-noto-cjk installed, the font found draws Chinese.
    if (!std::filesystem::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"))
        GTEST_SKIP() << "fonts-noto-cjk is not installed";
    ASSERT_FALSE(found.empty());
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(found.c_str(), 16);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'登'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'錄'));
    // The font has to be closed while SDL_ttf is still initialised.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
