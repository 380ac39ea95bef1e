/*
 * Builds asset bundles in memory, loads them through Bundle and checks what its typed getters hand
 * back. Text and templates are looked up by name and kind, while pictures and clips are decoded on
 * request and shared through counted handles. The bundle keeps no owning handle itself, so weak
 * pointers show when a decoded asset is gone. Damaged bundles must give an empty result and an
 * error text; the last two tests also call ImageDecoder directly.
 */
#include "platform/content/Bundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/JsonRecord.h"
#include "tests/support/content/ContentBuilder.h"

using plat::Bundle;
using testbench::BundleBuilder;

namespace {
struct VideoRow {
    std::string name;
    int32_t version = 0;
};
PLAT_JSON_RECORD(VideoRow, name, version)

std::vector<uint8_t> SampleBundle() {
    // Holds entries for each getter plus a raw file that belongs to none of them. Names, picture
    // sizes and colours come back as expected values in the tests, so change both together.
    return BundleBuilder()
        .Text("orvi_basic", testbench::ConfigTable({{{"storyID", 1}}}))
        .Text("\xe5\xa5\xbd\xe6\x84\x9f\xe5\xba\xa6", "named in Chinese")
        .Template("SceneLogin", R"({"name":"SceneLogin","children":[]})")
        .Texture("bg", testbench::MakePng(12, 7, 10, 20, 30))
        .Texture("face", testbench::MakeJpeg(16, 8, 200, 100, 50))
        .Audio("click", testbench::MakeWav(4410))
        .Raw("readme.txt", "not an asset")
        .Bytes();
}
}  // namespace

TEST(Bundle, HoldsNamedAssetsOfEachKind) {
    auto bytes = SampleBundle();
    std::string error;
    auto bundle = Bundle::LoadFromBytes("res1", bytes, &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(bundle->IsLoaded());
    ASSERT_TRUE(bundle->GetText("orvi_basic"));
    EXPECT_EQ(*bundle->GetText("orvi_basic"), R"({"Data":[{"storyID":1}]})");
    EXPECT_TRUE(bundle->GetText("\xe5\xa5\xbd\xe6\x84\x9f\xe5\xba\xa6"));
    EXPECT_TRUE(bundle->GetTemplate("SceneLogin"));
    EXPECT_FALSE(bundle->GetText("SceneLogin"));  // kinds do not mix
    EXPECT_FALSE(bundle->GetText("readme.txt"));
    EXPECT_EQ(bundle->Names(Bundle::Kind::Texture), (std::vector<std::string>{"bg", "face"}));

    auto bg = bundle->GetTexture("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->name, "bg");
    EXPECT_EQ(bg->width, 12);
    EXPECT_EQ(bg->height, 7);
    // Four bytes a pixel in the order red, green, blue, alpha: 12 x 7 x 4 = 336. The size is
    // asserted first because the index reads below would run past a shorter buffer.
    ASSERT_EQ(bg->rgba.size(), 12u * 7 * 4);
    EXPECT_EQ(bg->rgba[0], 10);
    EXPECT_EQ(bg->rgba[2], 30);
    EXPECT_EQ(bg->rgba[3], 255);
    EXPECT_EQ(bundle->GetTexture("bg"), bg);  // decoded once
    auto face = bundle->GetTexture("face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->width, 16);
    EXPECT_EQ(face->height, 8);
    EXPECT_NEAR(face->rgba[0], 200, 8);  // JPEG is lossy

    auto click = bundle->GetAudioClip("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "click");
    EXPECT_NEAR(click->Length(), 0.1, 0.01);
    EXPECT_TRUE(bundle->GetAudioBytes("click"));
}

// Decoded pictures and clips live as long as a holder does: what a closed
// screen let go of is freed, and asked for again it is decoded again.
TEST(Bundle, DecodedAssetsAreFreedWithTheirLastHolderAndDecodedAgain) {
    auto bundle = Bundle::LoadFromBytes("res1", SampleBundle());
    ASSERT_TRUE(bundle);
    // The returned shared pointer is a temporary that dies at the end of this statement. Expired
    // therefore means the bundle kept no strong reference; a cache of owning pointers would fail
    // here.
    std::weak_ptr<plat::Texture> picture = bundle->GetTexture("bg");
    std::weak_ptr<plat::AudioClip> clip = bundle->GetAudioClip("click");
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(clip.expired());
    auto again = bundle->GetTexture("bg");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 12);
    EXPECT_EQ(bundle->GetTexture("bg"), again);  // shared while held
    auto sound = bundle->GetAudioClip("click");
    ASSERT_TRUE(sound);
    EXPECT_EQ(bundle->GetAudioClip("click"), sound);
}

TEST(Bundle, UnloadDropsEverythingDecodedFromIt) {
    auto bundle = Bundle::LoadFromBytes("res1", SampleBundle());
    ASSERT_TRUE(bundle);
    std::weak_ptr<plat::Texture> cached = bundle->GetTexture("bg");
    auto held = bundle->GetTexture("face");
    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(cached.expired());
    EXPECT_FALSE(bundle->GetTexture("bg"));
    EXPECT_FALSE(bundle->GetText("orvi_basic"));
    ASSERT_TRUE(held);  // a holder's copy stays valid
    EXPECT_EQ(held->width, 16);
}

TEST(Bundle, TruncatedOrCorruptBytesAreAnError) {
    const auto good = SampleBundle();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"not a zip", std::vector<uint8_t>(1000, 0x41)});
    // A zip keeps its directory at the end, so even the cut of one byte damages it. The cuts at a
    // third and a half also lose entry data, and the first leaves only four bytes.
    for (size_t cut : {size_t{4}, good.size() / 3, good.size() / 2, good.size() - 30, good.size() - 1})
        cases.push_back({"cut at " + std::to_string(cut), std::vector<uint8_t>(good.begin(), good.begin() + cut)});
    // Flip bytes inside the first entry's data: the zip directory still reads
    // but the entry fails its check.
    auto flipped = good;
    // XOR with a non-zero value changes each of these 30 bytes whatever they held. The range must
    // stay inside the first entry's data, so a much shorter first entry in SampleBundle would move
    // the damage elsewhere.
    for (size_t i = 60; i < 90; ++i) flipped[i] ^= 0x5a;
    cases.push_back({"damaged entry", flipped});

    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        std::string error;
        EXPECT_FALSE(Bundle::LoadFromBytes("res1", bytes, &error));
        EXPECT_NE(error.find("bundle res1"), std::string::npos) << error;
    }
}

TEST(Bundle, LoadsFromFileAndReportsMissingFile) {
    char tmpl[] = "/tmp/kelvaro-bundle-XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    testbench::ConfigBundle("orvi_video", {{{"name", "op"}, {"version", 2}}}).WriteTo(dir + "/orvi_video");
    std::string error;
    auto bundle = Bundle::LoadFromFile(dir + "/orvi_video", &error);
    ASSERT_TRUE(bundle) << error;
    // No name is passed to LoadFromFile: the bundle takes it from the last part of the path.
    EXPECT_EQ(bundle->name(), "orvi_video");
    ASSERT_TRUE(bundle->GetText("orvi_video"));
    std::optional<std::vector<VideoRow>> rows;
    ASSERT_TRUE(plat::ReadJsonTable(*bundle->GetText("orvi_video"), rows, &error)) << error;
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].version, 2);
    EXPECT_FALSE(Bundle::LoadFromFile(dir + "/missing", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(ImageDecoder, RefusesWhatIsNotAPngOrJpeg) {
    std::string error;
    auto png = testbench::MakePng(3, 2, 1, 2, 3);
    EXPECT_TRUE(plat::ImageDecoder::Decode(png, "x", &error));
    // A PNG has 8 signature bytes and a 25-byte header chunk, so 30 bytes still carry the width
    // and height but end within that chunk's checksum, before any pixel data.
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
        std::vector<uint8_t>(png.begin(), png.begin() + 30),  // header only
    };
    for (const auto& bytes : bad) {
        EXPECT_FALSE(plat::ImageDecoder::Decode(bytes, "x", &error));
        EXPECT_FALSE(error.empty());
    }
    // The capture must exist before GetTexture runs, which has no error argument and reports
    // through the log. Loading still succeeds, because a picture is decoded only when asked for.
    plat::LogCapture log;
    auto bundle = Bundle::LoadFromBytes("b", BundleBuilder().Texture("broken", {0x89, 'P', 'N', 'G'}).Bytes());
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->GetTexture("broken"));
    EXPECT_TRUE(log.Contains("texture broken"));
}

TEST(ImageDecoder, DecodesPixelsAndRefusesHostileHeaders) {
    std::string error;
    auto png = plat::ImageDecoder::Decode(testbench::MakePng(3, 2, 1, 2, 3, 200), "p", &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 2);
    ASSERT_EQ(png->rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ((std::vector<uint8_t>(png->rgba.begin(), png->rgba.begin() + 4)), (std::vector<uint8_t>{1, 2, 3, 200}));
    auto jpeg = plat::ImageDecoder::Decode(testbench::MakeJpeg(16, 8, 200, 10, 10), "j", &error);
    ASSERT_TRUE(jpeg) << error;
    EXPECT_EQ(jpeg->width, 16);
    EXPECT_EQ(jpeg->height, 8);

    // A huge declared size is refused before any pixel memory is taken.
    auto huge = testbench::MakePng(1, 1, 0, 0, 0);
    // PNG stores the width in bytes 16 to 19, high byte first: 0x000186a0 = 65536 + 34464 =
    // 100000. The chunk checksum is left stale, yet the error must be about the size, so a
    // checksum failure must not be reported first.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xa0;  // width 100000
    EXPECT_FALSE(plat::ImageDecoder::Decode(huge, "h", &error));
    EXPECT_NE(error.find("out of range"), std::string::npos);

    // A JPEG whose Huffman table overruns its code list.
    const std::vector<uint8_t> badHuffman = {0xff, 0xd8, 0xff, 0xc4, 0xc4, 0xe0, 0x00, 0xc4, 0xc4, 0xc4, 0xc4, 0xc4,
                                             0xc4, 0xc4, 0xc4, 0xc4, 0x1f, 0xc4, 0xc4, 0xc4, 0xc4, 0xc4, 0xc4, 0xc4,
                                             0xc4, 0xc4, 0xc4, 0xff, 0xd8, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfd, 0xff,
                                             0xff, 0xff, 0xff, 0xff, 0xff, 0xb5, 0xb5, 0xff, 0xff, 0xff, 0x01};
    EXPECT_FALSE(plat::ImageDecoder::Decode(badHuffman, "bad", &error));
}
