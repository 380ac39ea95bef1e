/*
 * Checks when the content cache falls back to copies packed with the program, and what it
 * remembers from doing so. The fixture packs a small set of files, and the tests read them through
 * the cache's getters. A stored switch decides the outcome: with downloads on, a name that isn't
 * cached yields null, and with downloads off the packed copy is loaded and kept. Bundles of
 * dialogue and built-in icons depend in addition on the selected game, which has to be saved
 * before they are asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "tests/shell/DownloadFixture.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

using shelltest::ShellEnv;

// A packed folder with a config table, a resource bundle, both dialogue
// bundles and one built-in icon per game.
class PackedCopies : public ::testing::Test {
protected:
    void SetUp() override {
        // Each packed text is distinct, so a test can tell from the content which file a getter
        // opened.
        Packed("Android/cf/languageInfo", testbench::BundleBuilder().Text("languageInfo", "packed table").Bytes());
        Packed("Android/ab/pic", testbench::BundleBuilder().Text("pic", "packed pic").Bytes());
        Packed("Android/ab/storyconfig", testbench::BundleBuilder().Text("s1", "suvex story").Bytes());
        Packed("Android/ab/orvi_storyconfig", testbench::BundleBuilder().Text("s1", "orvi story").Bytes());
        Packed("2images/x.png", testbench::MakePng(2, 3, 1, 2, 3));
    }
    void Packed(const std::string& path, const std::vector<uint8_t>& bytes) {
        env.WriteFile(plat::Files::Join(env.packedDir, path), std::string(bytes.begin(), bytes.end()));
    }
    // The value 1 is what lets the getters use packed copies; without this call they return null
    // for names that aren't cached.
    void DownloadsOff() { env.dl().SaveIsCloseLoadingBar(1); }

    ShellEnv env;
};

TEST_F(PackedCopies, WithDownloadsOnNothingFallsBack) {
    ResourcesLoad& cache = env.cache();
    EXPECT_EQ(cache.GetConfig("languageInfo"), nullptr);
    EXPECT_EQ(cache.GetResources("pic"), nullptr);
    EXPECT_EQ(cache.GetVideo("a"), nullptr);
    // Game 2 has a packed dialogue bundle, so the null below comes from the download switch and
    // not from a missing file.
    env.data->stroy->SaveStroyID(2);
    EXPECT_EQ(cache.GetStoryBundle(), nullptr);
    EXPECT_TRUE(cache.configDic.empty());
    EXPECT_TRUE(cache.resourcesDic.empty());
    EXPECT_TRUE(cache.videoDic.empty());
}

TEST_F(PackedCopies, WithDownloadsOffTheGettersLoadThePackedCopyOnce) {
    DownloadsOff();
    ResourcesLoad& cache = env.cache();

    const std::string* text = cache.GetConfig("languageInfo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "packed table");
    // Compares pointers, not texts: the second call must hand out the remembered entry instead of
    // reading the file again.
    EXPECT_EQ(cache.GetConfig("languageInfo"), text);

    plat::BundlePtr pic = cache.GetResources("pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(*pic->GetText("pic"), "packed pic");
    EXPECT_EQ(cache.GetResources("pic"), pic);

    const std::string* video = cache.GetVideo("a");
    ASSERT_NE(video, nullptr);
    // For a video the getter returns a path, not content. The fixture packs no a.mp4, so the path
    // is built without requiring the file.
    EXPECT_EQ(*video, plat::Files::Join(env.packedDir, "Android/vd/a.mp4"));
    EXPECT_EQ(cache.GetVideo("a"), video);

    // A copy that is not packed is remembered as none; the name then counts as cached.
    EXPECT_EQ(cache.GetConfig("nope"), nullptr);
    EXPECT_EQ(cache.configDic.count("nope"), 1u);
    EXPECT_EQ(cache.GetResources("nope"), nullptr);
    // The failed lookup above left an entry for the name, and this check only asks for an entry.
    EXPECT_TRUE(cache.CheckResources("nope"));
    // The template and presence getters never fall back.
    EXPECT_EQ(cache.GetTemplate("pic"), nullptr);
    EXPECT_FALSE(cache.CheckResources("other"));
}

TEST_F(PackedCopies, DialogueBundleFollowsTheSelectedGame) {
    DownloadsOff();
    struct Case {
        int game;
        const char* story;  // nullptr: none
    };
    for (const Case& c : {Case{1, "suvex story"}, Case{2, "orvi story"}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.game);
        // A new cache per game, so that a dialogue bundle remembered for one game can't answer for
        // the next.
        env.resources->load = std::make_unique<ResourcesLoad>();
        env.data->stroy->SaveStroyID(c.game);
        plat::BundlePtr bundle = env.cache().GetStoryAssetBundle();
        if (!c.story) {
            EXPECT_EQ(bundle, nullptr);
            continue;
        }
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(*bundle->GetText("s1"), c.story);
    }
}

TEST_F(PackedCopies, NamesThatLeaveTheirFolderAreRefused) {
    DownloadsOff();
    // Lies two folders above the packed tables, exactly where "../../secret" would lead from
    // there. Together with "../ab/pic", which also names an existing file, it makes sure that null
    // means refused and not merely absent.
    Packed("secret", testbench::BundleBuilder().Text("secret", "do not read").Bytes());
    ResourcesLoad& cache = env.cache();
    for (const char* name : {"../../secret", "../ab/pic", "a/b", "..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache.GetConfig(name), nullptr);
        EXPECT_EQ(cache.GetResources(name), nullptr);
        EXPECT_EQ(cache.GetVideo(name), nullptr);
        env.data->stroy->SaveStroyID(2);
        EXPECT_EQ(cache.GetIconResources(name), nullptr);
    }
    // Unlike an unknown but well-formed name, a refused one is not remembered, so it doesn't count
    // as cached later.
    EXPECT_TRUE(cache.configDic.empty());
    EXPECT_TRUE(cache.resourcesDic.empty());
    EXPECT_TRUE(cache.videoDic.empty());
}

// The folder name starts with the game's id: game 2 reads from 2images. After switching to game 1
// the same name must give null, so an icon already loaded for game 2 may not leak across.
TEST_F(PackedCopies, BuiltInIconsLiveInOneFolderPerGame) {
    env.data->stroy->SaveStroyID(2);
    plat::TexturePtr icon = env.cache().GetIconResources("x");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 2);
    EXPECT_EQ(icon->height, 3);
    EXPECT_EQ(env.cache().GetIconResources("y"), nullptr);
    env.data->stroy->SaveStroyID(1);
    EXPECT_EQ(env.cache().GetIconResources("x"), nullptr);
}

}  // namespace
