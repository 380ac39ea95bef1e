// The resource list of a dialogue table: each name once, in first-use order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suvex/ui/story/SuvexUiStroyCheck.h"

namespace {

using List = std::vector<std::string>;

// Sounds are gathered line by line as bgm, voice, audio, and pictures as bg and then faces: a
// gives theme, v1, bell, and b adds just v2 because its theme is already listed. GetResList joins
// videos, sounds and pictures in that order. Line c shows that empty fields put no empty names in
// the lists.
TEST(SuvexUiStroyCheck, ListsVideosSoundsAndPicturesWithoutRepeats) {
    ConfigDefSuvex::SuvexStory a, b, c;
    a.video = "cut1";
    a.bgm = "theme";
    a.voice = "v1";
    a.audio = "bell";
    a.bg = "street";
    ConfigDefSuvex::SuvexStoryPortrait f1, f2;
    f1.name = "mirrin";
    f2.name = "boss";
    a.face = {f1, f2};
    b.video = "cut1";
    b.bgm = "theme";
    b.voice = "v2";
    b.bg = "office";
    b.face = {f2};
    c.video = "cut2";  // everything else empty
    SuvexUiStroyCheck check;
    check.CheckResList({a, b, c});
    EXPECT_EQ(check.GetVideoList(), (List{"cut1", "cut2"}));
    EXPECT_EQ(check.GetAudioList(), (List{"theme", "v1", "bell", "v2"}));
    EXPECT_EQ(check.GetPictureList(), (List{"street", "mirrin", "boss", "office"}));
    EXPECT_EQ(check.GetResList(),
              (List{"cut1", "cut2", "theme", "v1", "bell", "v2", "street", "mirrin", "boss", "office"}));
    check.CheckResList({});
    EXPECT_TRUE(check.GetResList().empty()) << "a new check starts from empty lists";
}

}  // namespace
