// The attribute page over the open Suvex scene: its "a/b" texts and bars
// from the player record, a maximum of 0, and opening and closing over the
// home or a full page.
#include <string>
#include <vector>

#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "tests/suvex/ui/info/SuvexUiInfoWorld.h"

namespace {

using Calls = std::vector<std::string>;

// The language rows queued here carry their own number as text, so a caption shows which row it
// was read from.
class SuvexUiRoleInfoTest : public suvexinfo::SuvexUiInfoWorld {
protected:
    void SetUp() override {
        // Row 16 gets the text "G16", so a label that reads a wrong row fails with that row's
        // number in the message.
        for (int i = 14; i <= 21; ++i) {
            std::string text = std::to_string(i);
            text.insert(text.begin(), 'G');
            extraLanguage.push_back(Row(1, 0, i, text));
        }
        // The rows are queued first so that they are in place when the base class sets up the
        // scene.
        SuvexUiInfoWorld::SetUp();
        // A fatal failure in the base only returns from that function, so without this check the
        // page would be made over a half-built scene.
        if (HasFatalFailure()) return;
        page = &Make<SuvexUiRoleInfo>("suvex_ui_role_info");
        // RoleInfoShow in the last test has to reach the very page that the checks look at.
        ui->roleInfo = plat::RefOf(page);
    }
    SuvexUiRoleInfo* page = nullptr;
};

// No player record is delivered here, so the value label is still empty and its bar at 0. Row 19
// serves both heart captions.
TEST_F(SuvexUiRoleInfoTest, InitCaptionsAndHidesWithEmptyValues) {
    EXPECT_FALSE(page->IsShow());
    EXPECT_EQ(page->myNameText->text(), "G16");
    EXPECT_EQ(page->girlNameText->text(), "G14");
    EXPECT_EQ(page->tipTalentText->text(), "G17");
    EXPECT_EQ(page->tipGirlHotText->text(), "G21");
    EXPECT_EQ(page->tipHeartText->text(), "G19");
    EXPECT_EQ(page->tipGirlHeartText->text(), "G19");
    EXPECT_EQ(page->healthText->text(), "");
    EXPECT_FLOAT_EQ(page->healthBar->fillAmount(), 0);
}

// Each pair goes into health, heart, theart and hot alike, so one case checks four texts and four
// bars. The text keeps the raw numbers while the bar is held between 0 and 1: 30 of 120 fills
// 0.25, 150 of 100 fills 1 and -4 of 10 fills 0.
TEST_F(SuvexUiRoleInfoTest, ValuesAndBarsFollowThePlayerRecord) {
    struct Case {
        int value;
        int max;
        std::string text;
        float fill;
    };
    // A maximum of 0 (or below) has no bar to fill: the bar stays empty.
    const Case cases[] = {{30, 120, "30/120", 0.25f}, {0, 50, "0/50", 0},   {5, 0, "5/0", 0},
                          {0, 0, "0/0", 0},           {-4, 10, "-4/10", 0}, {150, 100, "150/100", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The page is not opened in this test, so the labels have to follow the record without a
        // Show.
        PlayerInfo([&](auto& p) {
            p.playerid = 4242;
            p.talent = 12;
            p.charm = 9;
            p.health = c.value;
            p.healthmax = c.max;
            p.heart = c.value;
            p.heartmax = c.max;
            p.theart = c.value;
            p.theartmax = c.max;
            p.hot = c.value;
            p.hotmax = c.max;
        });
        EXPECT_EQ(page->playerIDText->text(), "ID: 4242");
        EXPECT_EQ(page->talentText->text(), "12");
        EXPECT_EQ(page->charmText->text(), "9");
        // The list holds pointers to the page's members, so the first dereference gives the member
        // and the arrow then reaches its label.
        for (auto* text : {&page->healthText, &page->heartText, &page->girlHeartText, &page->girlHotText})
            EXPECT_EQ((*text)->text(), c.text);
        for (auto* bar : {&page->healthBar, &page->heartBar, &page->girlHeartBar, &page->girlHotBar})
            EXPECT_FLOAT_EQ((*bar)->fillAmount(), c.fill);
    }
}

TEST_F(SuvexUiRoleInfoTest, OpensOverAnyScreenAndClosingReArmsOnlyOverTheHome) {
    // Both rounds use the same page, and the second relies on the first having closed it.
    for (bool daily : {true, false}) {
        SCOPED_TRACE(daily);
        // True stands for a full page lying over the home. The flag is captured by value, and
        // every other question is answered with false.
        SuvexUi::Answer() = [daily](std::string_view q) { return daily && q == "SuvexUiDaily.IsShow"; };
        // The role data is written directly, without delivering a record, so "7/10" below proves
        // that opening reads the values afresh.
        root->data->role->myHealth = 7;
        root->data->role->myHealthMax = 10;
        calls.clear();
        ui->RoleInfoShow();
        EXPECT_TRUE(page->IsShow());
        EXPECT_EQ(page->healthText->text(), "7/10");
        EXPECT_EQ(calls, (Calls{"SuvexUiRoleInfo.Show", "SuvexUiIndexMenu.CloseLoveBtnEffect",
                                "SuvexUiIndexGirlInfo.ClosePowerBtnEffect", "SuvexUiGuide.CheckGuide"}));
        calls.clear();
        // The click goes through the input path, so the button must also be reachable. The checks
        // below mean nothing if it did not land.
        ASSERT_EQ(shell.app().Click("roleInfo/panel/closeBtn"), plat::Input::Result::Clicked);
        EXPECT_FALSE(page->IsShow());
        // Under a full page the love button check is told false and the power button effect is not
        // asked for; over the home both get true.
        if (daily)
            EXPECT_EQ(calls, (Calls{"SuvexUiIndexMenu.CheckLoveBtnEffect false"}));
        else
            EXPECT_EQ(calls, (Calls{"SuvexUiIndexMenu.CheckLoveBtnEffect true",
                                    "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"}));
    }
    // The answer hook is static and outlives this fixture, so it is reset to keep it from
    // answering in later tests.
    SuvexUi::Answer() = nullptr;
}

}  // namespace
