/*
 * Checks how a character card turns config rows, the player's own character data and the SetData
 * flags into visible widgets. The fixture fills a world with one character, installs lookups for
 * pictures, videos and pending downloads, and builds the card from its template. Tests then change
 * the row, the owned item or the lookup tables and call Show again, because the card picks up new
 * data only when SetData runs. The media lookups are static and point back into the fixture, so
 * they are cleared after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "orvi/ui/OrviUiCard.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace {

using orviuitest::OrviUiWorld;
using D = ConfigDefOrvi;

// Built from the source directory, so the result does not depend on the folder the tests are
// started from.
const std::string SAMPLE_VIDEO =
    (std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "sample" / "VideoCS" / "memory_1001.mp4").string();

// One character (101, "林", pieces 7001, 10 needed, up to level 5) on a card
// built from the packed template, with pictures, videos and downloads from
// the tables below.
class OrviUiCardTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use card without
    // checking it for null.
    void SetUp() override {
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        D::OrviCharacter row;
        row.gid = 2;
        row.id = 101;
        row.name = "林";
        row.quality = 1;
        row.broke = 7001;
        row.number = 10;
        row.maxlevel = 5;
        // Level 2 is listed before level 1 on purpose for the picture test: expecting "lin_lv1"
        // shows that the card searches by level and does not take the first entry.
        row.levelUplist.push_back({});
        row.levelUplist.back().level = 2;
        row.levelUplist.back().icon = "lin_lv2";
        row.levelUplist.push_back({});
        row.levelUplist.back().level = 1;
        row.levelUplist.back().icon = "lin_lv1";
        world.config().characterInfo.Data = std::vector<D::OrviCharacter>{row};
        // The fourth number is the running sum of the third: 100, then 100 + 200 = 300, then 300 +
        // 0. The arrow test relies on the limits 100 and 300.
        world.config().level.Data =
            std::vector<D::OrviLevel>{{2, 1, 100, 100, 0}, {2, 2, 200, 300, 0}, {2, 3, 0, 300, 0}};
        // Labels 3 and 8 share type 1 and label 7 has type 2, which the filter test needs. IDs 9
        // and 42 are left without a row.
        world.config().label.Data = std::vector<D::OrviLabel>{Label(3, 1), Label(7, 2), Label(8, 1)};
        OrviDataCharacterItem owned;
        owned.ID = 101;
        owned.level = 1;
        owned.exp = 50;
        owned.isUnlock = 1;
        world.data().character->itemList = {owned};

        // Answers, by name, with a picture, with a local video path or an empty string, and with
        // whether a download is still pending. The count check keeps a lookup of an unknown name
        // from adding an empty entry to videos.
        OrviUiCard::MediaSource() = {
            [this](const std::string& name) { return world.app.assets().AddTexture(name); },
            [this](const std::string& name) { return videos.count(name) ? videos[name] : std::string(); },
            [this](const std::string& name) { return missing.count(name) > 0; }};
        // The ID becomes part of the texture's name, so ShownLabels can tell which label sits in
        // which slot.
        OrviUiIcons::Current().label = [this](int id) {
            return world.app.assets().AddTexture("label" + std::to_string(id));
        };

        std::ifstream in(orviuitest::UiTemplatePath("orvi_ui_card"));
        std::stringstream text;
        text << in.rdbuf();
        plat::Object* obj = world.app.Show(text.str(), "orvi_ui_card");
        ASSERT_TRUE(obj) << world.app.lastError();
        card = obj->GetComponent<OrviUiCard>();
        // Each picture is named by its distance from frameS: frameS is quality0, qualityS is
        // quality4, pieceS is quality8. This depends on the twelve members standing side by side
        // in the card in this order, and the quality test counts on the same numbering. The width
        // of 10 is what that test expects as native size.
        for (auto* slot :
             {&card->frameS, &card->frameA, &card->frameB, &card->frameC, &card->qualityS, &card->qualityA,
              &card->qualityB, &card->qualityC, &card->pieceS, &card->pieceA, &card->pieceB, &card->pieceC})
            *slot = world.app.assets().AddTexture("quality" + std::to_string(slot - &card->frameS), 10, 12);
        card->Init();
    }
    // The lookups capture this fixture, while the source they sit in is static and outlives it.
    // Left in place, they would reach into a destroyed fixture.
    void TearDown() override { OrviUiCard::MediaSource() = {}; }

    static D::OrviLabel Label(int id, int type) {
        D::OrviLabel label;
        label.gid = 2;
        label.id = id;
        label.type = type;
        return label;
    }
    // A reference into the live config, so a change is seen by the next Show. It becomes invalid
    // if the Data vector is replaced or grows.
    D::OrviCharacter& row() { return (*world.config().characterInfo.Data)[0]; }
    OrviDataCharacterItem& owned() { return world.data().character->itemList[0]; }
    // Shows character 101 with every part switched on. Tests that pass false show what the flags
    // govern: the first one the labels, the third and fourth together the mask and the pieces, the
    // last two together the level text and the arrow.
    void Show() { card->SetData(101, true, true, true, true, true, true); }
    std::string PictureName() { return card->icon->texture() ? card->icon->texture()->name : ""; }
    bool Shown(plat::Component* c) { return c->object()->activeSelf(); }
    // Lists the active slots in slot order. An active slot without a sprite gives "?", so the
    // comparison fails with a readable value and no null is followed.
    std::vector<std::string> ShownLabels() {
        std::vector<std::string> out;
        for (auto& slot : card->labelIconList)
            if (slot->object()->activeSelf()) out.push_back(slot->sprite() ? slot->sprite()->name : "?");
        return out;
    }

    OrviUiWorld world;
    OrviUiCard* card = nullptr;
    std::map<std::string, std::string> videos;
    // Names whose download is reported as pending. A name may be in videos as well, which is how a
    // test pairs a path with an unfinished download.
    std::set<std::string> missing;
};

// Looks at the card after Init alone, before any SetData. isShowMask is true while the mask is
// hidden: the flag only permits the mask, and a locked character is needed to show it.
TEST_F(OrviUiCardTest, InitResetsTheCard) {
    EXPECT_FALSE(Shown(card->icon.get()));
    EXPECT_FALSE(Shown(card->videoIcon.get()));
    EXPECT_FALSE(Shown(card->maskImg.get()));
    EXPECT_FALSE(Shown(card->levelUpArrowImg.get()));
    EXPECT_EQ(ShownLabels(), std::vector<std::string>{});
    EXPECT_TRUE(card->isShowMask);
    EXPECT_FALSE(card->isShowLevel);
}

// The "video still to download" case also has a path and still expects "lin_lv1", so a pending
// download outweighs a path. The video appears only with no skin, no pending download and a path.
TEST_F(OrviUiCardTest, ThePictureIsTheSkinThenTheVideoSkinThenTheLevelOnePicture) {
    struct Case {
        const char* what;
        std::string skin, videoSkin;
        bool downloadPending, hasPath;
        const char* picture;  // none: the video is shown
    };
    const std::vector<Case> cases = {
        {"skin wins over a video skin", "lin_red", "lin_idle", false, true, "lin_red"},
        {"no video skin", "", "", false, false, "lin_lv1"},
        {"video still to download", "", "lin_idle", true, true, "lin_lv1"},
        {"video without a local file", "", "lin_idle", false, false, "lin_lv1"},
        {"video on disk", "", "lin_idle", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owned().skin = c.skin;
        owned().videoSkin = c.videoSkin;
        missing.clear();
        videos.clear();
        if (c.downloadPending) missing.insert(c.videoSkin);
        if (c.hasPath) videos[c.videoSkin] = SAMPLE_VIDEO;
        Show();
        EXPECT_EQ(Shown(card->icon.get()), c.picture != nullptr);
        EXPECT_EQ(Shown(card->videoIcon.get()), c.picture == nullptr);
        if (c.picture) {
            EXPECT_EQ(PictureName(), c.picture);
        }
        // The card is reused for the next case, so a video started by this one is stopped first.
        card->VideoIconStopAndClear();
    }
}

// Quality n uses frame n - 1, badge n + 3 and piece n + 7: quality 3 gives quality2, quality6 and
// quality10. Quality 5 is out of range, so it borrows the last frame and piece, quality3 and
// quality11, hides the badge and shows the error text as the name.
TEST_F(OrviUiCardTest, QualityPicksFrameBadgeAndPiecePicture) {
    struct Case {
        int quality;
        size_t frame;  // index among the twelve pictures
        bool badge;
        const char* name;
    };
    for (const Case& c : {Case{1, 0, true, "林"}, Case{2, 1, true, "林"}, Case{3, 2, true, "林"},
                          Case{4, 3, true, "林"}, Case{5, 3, false, "品质错误"}}) {
        SCOPED_TRACE(c.quality);
        row().quality = c.quality;
        Show();
        EXPECT_EQ(card->frameImg->sprite()->name, "quality" + std::to_string(c.frame));
        EXPECT_EQ(card->pieceIcon->sprite()->name, "quality" + std::to_string(c.frame + 8));
        EXPECT_EQ(Shown(card->qualityIcon.get()), c.badge);
        if (c.badge) {
            EXPECT_EQ(card->qualityIcon->sprite()->name, "quality" + std::to_string(c.frame + 4));
        }
        EXPECT_EQ(card->nameText->text(), c.name);
        EXPECT_EQ(card->GetQuality(), c.quality);
        EXPECT_EQ(card->frameImg->object()->GetComponent<plat::RectTransform>()->sizeDelta().x, 10) << "native size";
    }
    // The ID is set directly, without SetData, to ask for a character that has no row.
    card->ID = 999;
    EXPECT_EQ(card->GetQuality(), 4) << "no row";
}

// A zero takes up no slot: 3, 0, 7, 8 becomes 3, 7, 8. The trailing 9 gets neither a slot nor a
// place in labelIDList.
TEST_F(OrviUiCardTest, LabelsFillTheSlotsInOrderSkippingZero) {
    owned().labelList = {3, 0, 7, 8, 9};
    Show();
    EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"label3", "label7", "label8"}));
    EXPECT_EQ(card->labelIDList, (std::vector<int>{3, 7, 8}));

    // With a single slot left, labelIDList is cut to the first label too, so the list never names
    // a label that has no slot.
    card->labelIconList.resize(1);
    Show();
    EXPECT_EQ(card->labelIDList, std::vector<int>{3});
}

// Labels held back by the first flag are revealed one per AniLabelIcon call. Three labels give
// three true results, and the fourth call returns false because nothing is left to reveal.
TEST_F(OrviUiCardTest, HiddenLabelsComeUpOneByOneAndFilterByType) {
    owned().labelList = {3, 7, 8};
    card->SetData(101, false, true, true, true, true, true);
    EXPECT_TRUE(ShownLabels().empty());
    EXPECT_TRUE(card->AniLabelIcon());
    EXPECT_EQ(ShownLabels(), std::vector<std::string>{"label3"});
    EXPECT_TRUE(card->AniLabelIcon());
    EXPECT_TRUE(card->AniLabelIcon());
    EXPECT_FALSE(card->AniLabelIcon());

    // SetData was last called with the labels off, so the flag is turned on by hand before
    // filtering.
    card->isShowLabelIcon = true;
    // One label per type, in the order of the types; a type without a label shows none.
    card->CheckSameLabelTypeAndSet({2, 5, 1});
    // Type 2 finds label 7, type 5 finds nothing and leaves no gap, and type 1 takes label 3
    // because it comes before 8 in the list.
    EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"label7", "label3"}));
    // A label without its row is never matched.
    card->labelIDList = {42, 8};
    card->CheckSameLabelTypeAndSet({1});
    EXPECT_EQ(ShownLabels(), std::vector<std::string>{"label8"});
}

// The mask and pieces need both a locked character and their flags: the test turns off one
// condition at a time. The text is the number held over the number needed, here 4 of piece 7001 in
// the bag against the row's 10.
TEST_F(OrviUiCardTest, ALockedCharacterShowsTheMaskAndItsPieces) {
    owned().isUnlock = 0;
    world.data().bag->itemList = {{7001, 4}};
    Show();
    EXPECT_TRUE(Shown(card->maskImg.get()));
    EXPECT_TRUE(Shown(card->pieceIcon.get()));
    EXPECT_EQ(card->pieceText->text(), "4/10");
    card->SetData(101, true, true, false, false, true, true);
    EXPECT_FALSE(Shown(card->maskImg.get()));
    EXPECT_FALSE(Shown(card->pieceIcon.get()));
    owned().isUnlock = 1;
    Show();
    EXPECT_FALSE(Shown(card->maskImg.get()));
    EXPECT_FALSE(Shown(card->pieceIcon.get()));
}

// The limit must be passed, not just met: at level 1, 100 gives no arrow and 120 does. At level 2
// the total counts from the start, so 300 is not enough and 301 is.
TEST_F(OrviUiCardTest, TheArrowShowsWhenTheLevelsExperienceIsExceeded) {
    struct Case {
        int level, exp;
        bool arrow;
    };
    // Level 1 needs 100; level 2 needs 200 over the 100 of level 1.
    for (const Case& c : {Case{1, 120, true}, Case{1, 100, false}, Case{2, 301, true}, Case{2, 300, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.exp));
        owned().level = c.level;
        owned().exp = c.exp;
        Show();
        EXPECT_EQ(Shown(card->levelUpArrowImg.get()), c.arrow);
        EXPECT_EQ(card->levelText->text(), "LV :" + std::to_string(c.level));
    }
    // At the last level the arrow keeps its state; switched off it is hidden.
    owned().level = 1;
    // 120 is over level 1's limit, so the arrow is already on when the card is shown at level 5,
    // the row's maxlevel.
    owned().exp = 120;
    Show();
    owned().level = 5;
    Show();
    EXPECT_TRUE(Shown(card->levelUpArrowImg.get()));
    card->SetData(101, true, true, true, true, false, false);
    EXPECT_FALSE(Shown(card->levelUpArrowImg.get()));
    EXPECT_EQ(card->levelText->text(), "");
}

// Taking 0.1 from 1.05 would give 0.95, so the result stops at 1. From there, adding 0.5 and
// taking 0.2 gives 1.3, compared with a tolerance because of float rounding.
TEST_F(OrviUiCardTest, ReduceScaleNeverGoesBelowTheCardsScale) {
    auto* rect = card->object()->GetComponent<plat::RectTransform>();
    rect->SetLocalScale(1.05f);
    EXPECT_FALSE(card->IsSameScale());
    card->ReduceScale(0.1f);
    EXPECT_EQ(rect->localScale().x, 1.0f);
    EXPECT_TRUE(card->IsSameScale());
    card->AddScale(0.5f);
    card->ReduceScale(0.2f);
    EXPECT_NEAR(rect->localScale().y, 1.3f, 1e-5);
}

// The click goes through the app's input by object name, not straight to clickFun. The callback
// has run by the time Click returns, so clicked can be checked at once.
TEST_F(OrviUiCardTest, AClickPlaysThroughToTheCallbackWithTheCard) {
    Show();
    OrviUiCard* clicked = nullptr;
    card->clickFun = [&](OrviUiCard* c) { clicked = c; };
    ASSERT_EQ(world.app.Click("cardBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(clicked, card);
    EXPECT_EQ(clicked->GetID(), 101);
    EXPECT_EQ(card->GetWidth(), 220);
    EXPECT_EQ(card->GetHeight(), 320);
}

}  // namespace
