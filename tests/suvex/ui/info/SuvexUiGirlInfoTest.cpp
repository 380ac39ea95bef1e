// The heroine badges over the open Suvex scene: favour, the next main
// step's requirement slots, the stamina gift's effect against the server's
// notices and the page protocol, and the face button.
#include <string>
#include <vector>

#include "suvex/ui/info/SuvexUiCalendarGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "tests/suvex/ui/info/SuvexUiInfoWorld.h"

namespace {

using Calls = std::vector<std::string>;
using suvexinfo::P::SC_PlayerNotifyPowerReward;

// Drives one heroine badge made from its template and wired into the scene. SetUp hands it to
// ui->indexGirlInfo, so scene-level calls such as UpdateRoleInfo and DisarmIndexEffects reach the
// same object the tests inspect through badge. Server notices arrive through Reply, and outcomes
// are read from the widget's texts and images, from the recorded calls, or from the requests sent.
class SuvexUiGirlInfoTest : public suvexinfo::SuvexUiInfoWorld {
protected:
    void SetUp() override {
        SuvexUiInfoWorld::SetUp();
        if (HasFatalFailure()) return;
        // Slots() reports an icon by its sprite name, so these names are the strings the expected
        // slots are compared with.
        for (const char* name :
             {"魅力-小", "热度-小", "心情男-小", "钱-小", "休养-小", "心情女-小", "活力-小", "亲密值-小"})
            root->resources->girlInfoIconSpriteList.push_back(Picture(name, 24, 26));
        badge = &Make<SuvexUiIndexGirlInfo>("suvex_ui_girl_info");
        ui->indexGirlInfo = plat::RefOf(badge);
    }
    // The listed slots as "value:icon", in slot order.
    std::vector<std::string> Slots() const {
        // A hidden slot is skipped without leaving a gap, so the result shows the order of the
        // visible slots but not their indexes. A visible icon must have its arrow visible too, and
        // "-" stands for an icon without a sprite.
        std::vector<std::string> out;
        for (size_t i = 0; i < badge->unlockTextList.size(); ++i) {
            if (!Shown(badge->unlockImgList[i].get())) continue;
            EXPECT_TRUE(Shown(badge->unlockArrowImgList[i].get()));
            const auto& sprite = badge->unlockImgList[i]->sprite();
            out.push_back(badge->unlockTextList[i]->text() + ":" + (sprite ? sprite->name : "-"));
        }
        return out;
    }
    SuvexUiIndexGirlInfo* badge = nullptr;
};

TEST_F(SuvexUiGirlInfoTest, RequirementsOfTheNextMainStepFillTheSlotsInOrder) {
    // The second case depends on this count: it gives four requirements and expects three entries.
    ASSERT_EQ(badge->unlockTextList.size(), 3u);
    struct Case {
        const char* what;
        nlohmann::json current;
        nlohmann::json next;
        std::vector<std::string> slots;
    };
    // In the second case needHealth 4, needHeart 7 and needTalent 2 take the three slots, and
    // needTarget 9 gets none although it is written first. The last three cases keep a row 11 with
    // needCharm 30, so their empty result comes from the type or par of row 10, not from a missing
    // row.
    const Case cases[] = {
        {"charm and hot; money 0 uses no slot",
         {{"id", 10}, {"type", 1}, {"par", "11"}},
         {{"id", 11}, {"needCharm", 30}, {"needMoney", 0}, {"needHot", 5}},
         {"30:魅力-小", "5:活力-小"}},
        {"more than the slots: the first three in order",
         {{"id", 10}, {"type", 1}, {"par", "11"}},
         {{"id", 11}, {"needTarget", 9}, {"needHealth", 4}, {"needTalent", 2}, {"needHeart", 7}},
         {"4:热度-小", "7:心情男-小", "2:休养-小"}},
        {"another type", {{"id", 10}, {"type", 2}, {"par", "11"}}, {{"id", 11}, {"needCharm", 30}}, {}},
        {"no next step", {{"id", 10}, {"type", 1}, {"par", ""}}, {{"id", 11}, {"needCharm", 30}}, {}},
        {"next step not a number", {{"id", 10}, {"type", 1}, {"par", "11a"}}, {{"id", 11}, {"needCharm", 30}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same badge serves all the cases, so an empty case also checks that slots filled by
        // an earlier one are hidden again. mainID has to match the id of the current row.
        PutTable("mainStoryInfo", {c.current, c.next});
        root->data->role->mainID = 10;
        root->data->role->girlFavor = 88;
        ui->UpdateRoleInfo();
        EXPECT_EQ(badge->charmText->text(), "88");
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(Shown(badge->tipBg.get()), !c.slots.empty());
    }
}

TEST_F(SuvexUiGirlInfoTest, PowerEffectFollowsTheNoticesOnlyWhileTheHomeIsInFront) {
    plat::Object* effect = badge->powerBtnEffect.get();
    EXPECT_FALSE(effect->activeSelf());  // no notice yet
    Reply(CommandDef::SUVEX_POWER_RECEIVE_INFO, suvexreply::Make<SC_PlayerNotifyPowerReward>([](auto&) {}));
    EXPECT_TRUE(effect->activeSelf());

    ui->DisarmIndexEffects();  // a page opens
    EXPECT_FALSE(effect->activeSelf());
    // A notice that arrives while the effects are disarmed must not light the button.
    Reply(CommandDef::SUVEX_POWER_RECEIVE_INFO, suvexreply::Make<SC_PlayerNotifyPowerReward>([](auto&) {}));
    EXPECT_FALSE(effect->activeSelf());
    // No new reply comes before this check, so the pending gift has to be remembered while the
    // effects are disarmed.
    ui->RearmIndexEffects();  // and closes
    EXPECT_TRUE(effect->activeSelf());

    // The home is in front again here, so it is the refusal that turns the effect off.
    Reply(CommandDef::SUVEX_POWER_RECEIVE_INFO, suvexreply::Refusal<SC_PlayerNotifyPowerReward>(-1));
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(SuvexUiGirlInfoTest, ButtonsClaimTheGiftAndOpenTheirPages) {
    auto& role = Make<SuvexUiRoleInfo>("suvex_ui_role_info");
    // The face buttons open the page held in ui->roleInfo, so it is set before they are pressed.
    ui->roleInfo = plat::RefOf(&role);
    auto& small = Make<SuvexUiCalendarGirlInfo>("suvex_ui_girl_info_calendar");
    EXPECT_FALSE(Shown(badge->memorandumBtn.get()));

    // Taken before the click, so that Requests leaves out what was sent earlier.
    const size_t from = Settled();
    badge->powerBtn->onClick();
    EXPECT_EQ(Requests(from), (Calls{"CS_PlayerPowerReward"}));

    calls.clear();
    badge->activityBtn->onClick();
    badge->signBtn->onClick();
    // Each page opens and takes the home's effects away.
    EXPECT_EQ(calls, (Calls{"SuvexUiActivity.Show", "SuvexUiIndexMenu.CloseLoveBtnEffect",
                            "SuvexUiIndexGirlInfo.ClosePowerBtnEffect", "SuvexUiSign.Show",
                            "SuvexUiIndexMenu.CloseLoveBtnEffect", "SuvexUiIndexGirlInfo.ClosePowerBtnEffect"}));

    for (SuvexUiGirlInfo* face : {static_cast<SuvexUiGirlInfo*>(badge), static_cast<SuvexUiGirlInfo*>(&small)}) {
        // Hiding the page first makes IsShow below prove this click rather than the previous
        // face's.
        role.Hide();
        calls.clear();
        face->faceBtn->onClick();
        EXPECT_TRUE(role.IsShow());
        EXPECT_EQ(calls.front(), "SuvexUiRoleInfo.Show");
    }
}

}  // namespace
