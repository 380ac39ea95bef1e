/*
 * Checks how the game finds its sprites, backgrounds and voices. OrviResources searches its lists
 * by sprite name, draws backgrounds at random, and turns a label id into a sprite by way of the
 * label table; OrviSound goes from a character id to a table row, its clip name and a downloaded
 * bundle. Table look-ups also depend on the current story id, so those tests save it first. A
 * holder is either bound from a template, which needs its assets added beforehand, or built
 * directly with its lists filled in.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/core/OrviSound.h"
#include "platform/content/Bundle.h"
#include "platform/core/Random.h"
#include "shell/DataStroy.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SoundMgr.h"
#include "tests/orvi/core/OrviRootFixture.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

using D = ConfigDefOrvi;

class OrviResourcesLookUps : public orvitest::OrviRootFixture {
protected:
    // A holder bound from a template over the test assets, as the scene's is.
    OrviResources* Holder(const std::string& fields) {
        // The argument is spliced into the JSON as the inside of the fields object, so it has to
        // be a list of "name": value pairs without outer braces.
        plat::Object* obj = shell.app().Show(
            R"({"root": {"name": "holder", "components": [{"kind": "OrviResources", "fields": {)" + fields + "}}]}}");
        EXPECT_NE(obj, nullptr) << shell.app().lastError();
        // The EXPECT above does not stop a failed bind, so null can come back and callers have to
        // assert on the result.
        return obj ? obj->GetComponent<OrviResources>() : nullptr;
    }
    plat::TexturePtr Texture(const std::string& name) { return shell.app().assets().AddTexture(name); }
    ConfigOrvi& config() { return *ConfigOrviGame::Current(); }
};

TEST_F(OrviResourcesLookUps, TheTemplateSetsEveryField) {
    shell.app().assets().AddClip("win");
    OrviResources* holder = Holder(R"("rawImg": null, "img": null, "bgMusic": null, "chapterWinSound": "win",
        "chapterLoseSound": null, "iconList": [], "iconSmallList": [], "loadingResBgList": [],
        "loadingResSuvexBgList": [], "labelList": [], "chapterNumSpriteList": [])");
    ASSERT_NE(holder, nullptr);
    // ASSERT, because the next line reads through the pointer.
    ASSERT_TRUE(holder->chapterWinSound);
    EXPECT_EQ(holder->chapterWinSound->name, "win");
}

TEST_F(OrviResourcesLookUps, SpritesByExactNameFirstMatchWins) {
    plat::TexturePtr favor = Texture("好感度");
    plat::TexturePtr heart = Texture("心情男");
    plat::TexturePtr mood = Texture("心情");
    Texture("num1");
    OrviResources* holder = Holder(R"("iconList": ["心情男", "好感度", "好感度"], "iconSmallList": ["心情"],
        "chapterNumSpriteList": ["num1"], "labelList": ["心情"])");
    ASSERT_NE(holder, nullptr);
    // A second entry of the same name: the first is found (the same asset here, so compare by position).
    holder->iconList[2] = std::make_shared<plat::Texture>(*favor);
    EXPECT_EQ(holder->GetIconFavor(), holder->iconList[1]);
    EXPECT_EQ(holder->GetIconHeart(), heart);
    EXPECT_EQ(holder->GetIcon("心情"), nullptr);  // "心情" is not "心情男"
    EXPECT_EQ(holder->GetIconSmallGHeart(), mood);
    // The small list holds only "心情", and the large list's "心情男" is not used in its place.
    EXPECT_EQ(holder->GetIconSmallHeart(), nullptr);
    EXPECT_EQ(holder->GetIconGHot(), nullptr);
    EXPECT_EQ(holder->GetChapterNumSprite("num1")->name, "num1");
    // "num" is only the beginning of "num1", which is not enough.
    EXPECT_EQ(holder->GetChapterNumSprite("num"), nullptr);
    EXPECT_EQ(holder->GetLabel("心情"), mood);
    // Missing lists find nothing.
    OrviResources empty;
    EXPECT_EQ(empty.GetIconFavor(), nullptr);
    EXPECT_EQ(empty.GetLoadingResBg(), nullptr);
    EXPECT_EQ(empty.GetLabel(1), nullptr);
}

// Files keep ASCII names: both icon lists answer to the spelt name, exact
// names first; labels and chapter numbers stay exact.
TEST_F(OrviResourcesLookUps, IconsAnswerToTheirSpeltNames) {
    // The spelt form writes a character as u and its hexadecimal code point: 好 is U+597D and
    // becomes u597d. The text ahead of it is not part of the name looked up.
    plat::TexturePtr smallFavor = Texture("orvi_ui_icon_small_u597du611fu5ea6");
    Texture("orvi_ui_icon_small_u91d1u5e01");
    plat::TexturePtr exactGold = Texture("金币");
    plat::TexturePtr heart = Texture("orvi_ui_icon_u5fc3u60c5u7537");
    OrviResources* holder = Holder(R"("iconList": ["orvi_ui_icon_u5fc3u60c5u7537"],
        "iconSmallList": ["orvi_ui_icon_small_u597du611fu5ea6", "orvi_ui_icon_small_u91d1u5e01", "金币"],
        "labelList": ["orvi_ui_icon_small_u597du611fu5ea6"])");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetIconSmallFavor(), smallFavor);
    // The spelt gold icon stands earlier in the list than the exact one, yet the exact one is
    // returned. The whole list therefore has to be searched for the exact name before a spelt name
    // is accepted.
    EXPECT_EQ(holder->GetIconSmall(OrviResources::ICON_GOLD), exactGold);
    EXPECT_EQ(holder->GetIconHeart(), heart);
    EXPECT_EQ(holder->GetIconSmallGHeart(), nullptr);  // "心情" is not the end of "心情男"
    EXPECT_EQ(holder->GetIconSmallHeart(), nullptr);   // only in the large list
    EXPECT_EQ(holder->GetLabel("好感度"), nullptr);
}

TEST_F(OrviResourcesLookUps, BackgroundsComeFromTheWholeList) {
    plat::TexturePtr only = Texture("only");
    std::vector<plat::TexturePtr> three = {Texture("a"), Texture("b"), Texture("c")};
    OrviResources holder;
    holder.loadingResSuvexBgList = {only};
    holder.loadingResBgList = three;
    // A fixed seed makes the draws the same on each run. With even odds, 60 draws would miss one
    // of three names about once in ten billion seeds, so a missing name points to a range that
    // leaves out an end of the list.
    plat::Random::SetSeed(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        // With one entry the only valid index is 0, so a range one too long would show here.
        EXPECT_EQ(holder.GetLoadingResSuvexBg(), only);
        plat::TexturePtr bg = holder.GetLoadingResBg();
        ASSERT_TRUE(bg);
        drawn.insert(bg->name);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
    // The same seed draws the same backgrounds.
    auto sequence = [&] {
        // Seeding inside the lambda starts both calls from the same state, so the comparison does
        // not depend on which runs first.
        plat::Random::SetSeed(99);
        std::string names;
        for (int i = 0; i < 8; ++i) names += holder.GetLoadingResBg()->name;
        return names;
    };
    EXPECT_EQ(sequence(), sequence());
}

TEST_F(OrviResourcesLookUps, LabelsByIdGoThroughTheLabelIcon) {
    // Makes 2 the current game, so only label rows with gid 2 count below.
    Kelvaro::dataMgr->stroy->SaveStroyID(2);
    auto label = [](int gid, int id, const char* icon) {
        D::OrviLabel row;
        row.gid = gid;
        row.id = id;
        row.icon = icon;
        return row;
    };
    // The arguments are gid, id and icon. Row 3 has a good icon but belongs to game 1, and row 4
    // belongs to game 2 but names a sprite that is not in the list.
    config().label.Data =
        std::vector<D::OrviLabel>{label(2, 1, "warm"), label(2, 2, ""), label(1, 3, "warm"), label(2, 4, "gone")};
    plat::TexturePtr warm = Texture("warm");
    plat::TexturePtr unnamed = std::make_shared<plat::Texture>();  // a sprite with an empty name
    OrviResources holder;
    // The unnamed sprite comes first, so a plain search for the empty icon of row 2 would return
    // it.
    holder.labelList = {unnamed, warm};
    EXPECT_EQ(holder.GetLabel(1), warm);
    EXPECT_EQ(holder.GetLabel(2), nullptr);  // empty icon: none, not the unnamed sprite
    EXPECT_EQ(holder.GetLabel(3), nullptr);  // another game's row
    EXPECT_EQ(holder.GetLabel(4), nullptr);  // no sprite of that name
    EXPECT_EQ(holder.GetLabel(9), nullptr);  // no row
}

// Adds one character, id 11 of game 2, whose voice columns cover a downloaded clip, a clip without
// a bundle and an empty name.
class OrviVoices : public OrviResourcesLookUps {
protected:
    void SetUp() override {
        OrviResourcesLookUps::SetUp();
        if (HasFatalFailure()) return;
        Kelvaro::dataMgr->stroy->SaveStroyID(2);
        D::OrviCharacter row;
        row.gid = 2;
        row.id = 11;
        row.sound = "v_card";
        row.levelupsound = "v_level";
        row.selectsound = "v_select";
        // Left empty for the case of a voice without a clip name.
        row.finishsound = "";
        config().characterInfo.Data = std::vector<D::OrviCharacter>{row};
    }
    // The bundle of a voice as the download leaves it in the cache.
    void Download(const std::string& name) {
        // The clip inside the bundle and the bundle itself share one name, so the name from the
        // table row serves to find both.
        std::vector<uint8_t> bytes = testbench::BundleBuilder().Audio(name, testbench::MakeWav(441)).Bytes();
        std::string error;
        plat::BundlePtr bundle = plat::Bundle::LoadFromBytes(name, bytes, &error);
        // ASSERT leaves only this helper; the test goes on without the bundle and then fails on
        // what is playing.
        ASSERT_TRUE(bundle) << error;
        Kelvaro::resourcesMgr->load->SaveResources(name, bundle);
    }
    // Gives the clip's name only if there is a source with a clip that is playing, and an empty
    // string otherwise, so tests can compare silence like a name.
    std::string Playing() const {
        plat::AudioSource* source = Kelvaro::sound->normalSound.get();
        return source && source->clip() && source->IsPlaying() ? source->clip()->name : std::string();
    }
};

TEST_F(OrviVoices, AVoicePlaysFromItsDownloadedBundle) {
    Download("v_card");
    Download("v_level");
    OrviSound sound;
    // Goes from id 11 to the row's sound column, "v_card", and to the bundle saved under that
    // name.
    sound.PlayCharacterSound(11);
    EXPECT_EQ(Playing(), "v_card");
    // The one-shot channel plays one voice at a time.
    sound.PlayCharacterLevelUpSound(11);
    // The second voice has replaced the first instead of waiting for it to end.
    EXPECT_EQ(Playing(), "v_level");
    sound.Clear();
    EXPECT_EQ(Playing(), "");
}

TEST_F(OrviVoices, VoicesWithoutRowClipOrBundleAreSkipped) {
    Download("v_card");
    OrviSound sound;
    sound.PlayCharacterSound(11);
    // A voice has to be playing first; otherwise a skipped request and one that silences the
    // channel would look the same.
    ASSERT_EQ(Playing(), "v_card");
    sound.PlayCharacterChapterSelectSound(11);  // its bundle is not downloaded
    sound.PlayCharacterChapterFinishSound(11);  // no clip name
    sound.PlayCharacterSound(12);               // no row
    // None of the three requests stopped or replaced the running voice.
    EXPECT_EQ(Playing(), "v_card");
}

}  // namespace
