// The home menu and day counter over the open scene: captions, each button
// pausing the home video and opening its page, the love effect, and the day
// counter's pictures.
#include <string>
#include <vector>

#include "shell/SceneTipPage.h"
#include "suvex/ui/chat/SuvexUiPhoneRecord.h"
#include "suvex/ui/chat/SuvexUiWeiXinRecord.h"
#include "suvex/ui/collection/SuvexUiGallery.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"
#include "suvex/ui/daily/SuvexUiDaily.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiShop.h"
#include "tests/suvex/ui/index/SuvexUiIndexWorld.h"

namespace {

using suvexindex::IndexWorld;

// Drives the home menu and the day counter together, since both hang on the same index screen. The
// raw pointers are valid only while the base fixture keeps that screen alive.
class SuvexUiIndexMenuTest : public IndexWorld {
protected:
    void SetUp() override {
        const char* captions[] = {"電話", "微信", "回憶", "商城", "衣櫥", "背包", "日常"};
        // The seven captions take the ids 3 to 9 in the order of the array: "電話" gets 3 and "日常"
        // gets 9. Changing the order here would put texts on the wrong buttons.
        for (int i = 0; i < 7; ++i) extraLanguage.push_back(Row(4, 6, i + 3, captions[i]));
        IndexWorld::SetUp();
        if (HasFatalFailure()) return;
        menu = index->menu.get();
        week = index->week.get();
        ASSERT_TRUE(menu && week);
        // Init fills in the captions, so it runs once the language rows above are in place.
        menu->Init();
    }
    // The counter's pictures left to right as "name@x", names without the
    // packed prefix.
    std::string Pictures() {
        std::string out;
        const std::string prefix = SuvexUiIndexWeek::PACKED_PREFIX;
        // The list holds the pictures from right to left, the order in which they are placed
        // against the day picture, so it is walked backwards to read like the screen.
        for (auto it = week->imgList.rbegin(); it != week->imgList.rend(); ++it) {
            // A picture without a sprite shows up as "-" instead of crashing the helper.
            std::string name = (*it)->sprite() ? (*it)->sprite()->name : "-";
            // Searching backwards from position 0 can match only at the very start, so a prefix
            // found later in the name is left alone.
            if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
            if (!out.empty()) out += ' ';
            out += name + '@' +
                   std::to_string(static_cast<int>(plat::RectTransform::Of((*it)->object())->localPosition().x));
        }
        return out;
    }
    SuvexUiIndexMenu* menu = nullptr;
    SuvexUiIndexWeek* week = nullptr;
};

// The markers are checked by their own active flag and not by what is visible on screen, so a
// hidden parent cannot make this pass.
TEST_F(SuvexUiIndexMenuTest, CaptionsComeFromTheHomeTextsAndMarkersStartHidden) {
    EXPECT_EQ(menu->phoneBtnText->text(), "電話");
    EXPECT_EQ(menu->weiXinBtnText->text(), "微信");
    EXPECT_EQ(menu->memoryBtnText->text(), "回憶");
    EXPECT_EQ(menu->shopBtnText->text(), "商城");
    EXPECT_EQ(menu->wardrobeBtnText->text(), "衣櫥");
    EXPECT_EQ(menu->bagBtnText->text(), "背包");
    EXPECT_EQ(menu->dailyBtnText->text(), "日常");
    for (const auto* tip : {&menu->phoneTip, &menu->weiXinTip, &menu->memoryTip, &menu->shopTip, &menu->bagTip,
                            &menu->wardrobeTip, &menu->dailyBtnTip, &menu->calendarTip, &menu->loveBtnTip})
        EXPECT_FALSE((*tip)->object()->activeSelf());
    EXPECT_FALSE(menu->calendarBtn->object()->activeSelf());
    EXPECT_TRUE(Shown(menu->loveBtn));
}

// The recorded calls must start with the page's opening and end with the hiding of the live tip;
// what lies between is left open. A real clip is needed, because a video that never played could
// not be seen to pause.
TEST_F(SuvexUiIndexMenuTest, EachButtonPausesTheHomeVideoOpensItsPageAndHidesTheLiveTip) {
    const std::string clip = suvexindex::MakeClip("suvex_menu_home", "testsrc2");
    ASSERT_FALSE(clip.empty());
    PutTable("videoInfo", {{{"id", 1}, {"name", "suvex_menu_home"}}});
    Load().SaveVideo("suvex_menu_home", clip);
    // No first-run video, so the home clip of row 1 starts at once and is the one that gets
    // paused.
    Role().firstVideoID = -1;
    Role().indexBgID = 1;
    ui->IndexCheckFirstVideo();
    struct Case {
        const char* button;
        const char* page;
    };
    const Case cases[] = {{"phoneBtn", "SuvexUiPhoneRecord.Show"}, {"weiXinBtn", "SuvexUiWeiXinRecord.Show"},
                          {"memoryBtn", "SuvexUiGallery.Show"},    {"shopBtn", "SuvexUiShop.Show 0 0 0"},
                          {"bagBtn", "SuvexUiBag.Show"},           {"wardrobeBtn", "SuvexUiWardrobe.Show"},
                          {"dailyBtn", "SuvexUiDaily.Show"},       {"loveBtn", "SuvexUiStroyLine.Show"}};
    for (const Case& c : cases) {
        // The button before this one paused the video, so it is started again and seen to play
        // before the next click. The calls are cleared only after that.
        Player().Play();
        ASSERT_TRUE(PlaysSoon());
        calls.clear();
        EXPECT_EQ(shell.app().Click(std::string("menu/") + c.button), plat::Input::Result::Clicked) << c.button;
        // A built page may report its own opening steps in between.
        ASSERT_GE(calls.size(), 2u) << c.button;
        EXPECT_EQ(calls.front(), c.page) << c.button;
        EXPECT_EQ(calls.back(), "SuvexUiIndexLive.HideTip true") << c.button;
        EXPECT_FALSE(Video().IsPlaying()) << c.button;
        // A built page covers the menu, and an empty record list opens its
        // tip: both are put away before the next button.
        if (SceneTipPage* tip = Tip().tipPage.get(); tip && tip->object()->activeSelf()) tip->OkBtnClick();
        // Each page is tested before it is hidden, so the loop also works for pages that have not
        // been made. A page left open would lie over the menu and take the next click.
        if (ui->phoneRecord) ui->phoneRecord->Hide();
        if (ui->weiXinRecord) ui->weiXinRecord->Hide();
        if (ui->daily) ui->daily->Hide();
        if (ui->gallery) ui->gallery->Hide();
        if (ui->wardrobe) ui->wardrobe->Hide();
        if (ui->shop) ui->shop->Hide();
        if (ui->bag) ui->bag->Hide();
    }
    // The calendar button stays hidden; its handler opens the calendar.
    EXPECT_NE(shell.app().Click("menu/calendarBtn"), plat::Input::Result::Clicked);
    calls.clear();
    // Called directly, because a click cannot reach the hidden button.
    menu->CalendarBtnClick();
    // The calendar reports its own opening steps in between.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front(), "SuvexUiCalendar.Open");
    EXPECT_EQ(calls.back(), "SuvexUiIndexLive.HideTip true");
    EXPECT_TRUE(ui->CalendarIsShow());
}

// Both conditions must hold: an event id other than 0, and state 0 or 1. Case {0, 0} has a fitting
// state but no event, so it stays dark; 2001 in state 2 or -1 has an event but the wrong state.
TEST_F(SuvexUiIndexMenuTest, TheLoveEffectShowsOnlyForACurrentEventInState0Or1) {
    struct Case {
        int id;
        int state;
        bool shown;
    };
    const Case cases[] = {{0, 0, false}, {2001, 0, true}, {2001, 1, true}, {2001, 2, false}, {2001, -1, false}};
    SuvexDataStroyLine& line = *Data().stroyLine;
    for (const Case& c : cases) {
        line.currentEventID = c.id;
        line.currentEventState = c.state;
        ui->RearmIndexEffects();
        EXPECT_EQ(menu->loveBtnEffect->activeSelf(), c.shown) << c.id << "/" << c.state;
        // The check with false changes nothing.
        line.currentEventState = c.shown ? 2 : 0;
        ui->IndexMenuCheckLoveBtnEffect(false);
        EXPECT_EQ(menu->loveBtnEffect->activeSelf(), c.shown) << c.id << "/" << c.state;
    }
    // The last case left event 2001 in place, so state 0 lights the effect again. Without that,
    // the disarming below would have nothing to switch off.
    line.currentEventState = 0;
    ui->RearmIndexEffects();
    ui->DisarmIndexEffects();
    EXPECT_FALSE(menu->loveBtnEffect->activeSelf());
}

// The counter shows the stored day plus one, so 0 reads as 1 and 99 as 100. Each picture is placed
// by its centre, going left from edge 32. For day 11 the "2" sits at 32 - 18 = 14, the "1" at 14 -
// 36 = -22 with its left edge at -40, and "第" at -40 - 24 = -64.
TEST_F(SuvexUiIndexMenuTest, TheDayCounterSpellsTheDayRightAlignedAgainstTheDayPicture) {
    // The day picture is 48 wide at x 56 (left edge 32); digits are 36
    // wide, "第" 48.
    struct Case {
        int day;
        const char* pictures;
    };
    const Case cases[] = {{0, "u7b2c@-28 1@14"}, {11, "u7b2c@-64 1@-22 2@14"}, {99, "u7b2c@-100 1@-58 0@-22 0@14"}};
    for (const Case& c : cases) {
        Role().day = c.day;
        ui->UpdateRoleInfo();
        EXPECT_EQ(Pictures(), c.pictures) << c.day;
        for (const auto& img : week->imgList)
            EXPECT_FLOAT_EQ(plat::RectTransform::Of(img->object())->localPosition().y,
                            plat::RectTransform::Of(week->tianImg->object())->localPosition().y);
    }
    // A refresh with the same day builds the pictures again; the old ones go.
    std::vector<plat::Ref<plat::Image>> before = week->imgList;
    ui->UpdateRoleInfo();
    // One picture for "第" and three for the digits of 100; the old four are not kept beside them.
    EXPECT_EQ(week->imgList.size(), 4u);
    for (const auto& old : before) EXPECT_FALSE(old);
    EXPECT_EQ(Pictures(), "u7b2c@-100 1@-58 0@-22 0@14");
}

// A sprite in the resource list wins over the packed one of the same name, and its own width is
// used. At 20 wide the "1" is centred at 32 - 10 = 22 with its left edge at 12, which puts the 48
// wide "第" at 12 - 24 = -12.
TEST_F(SuvexUiIndexMenuTest, APictureNamedLikeThePieceComesFirst) {
    root->resources->dayNumberSpriteList.push_back(Picture("1", 20, 30));
    Role().day = 0;
    week->UpdateUi();
    EXPECT_EQ(Pictures(), "u7b2c@-12 1@22");
}

}  // namespace
