// The Suvex root in the real shell: its start-up, the first-time list
// requests as the server receives them, the stamina timer, the music and
// the start-up time limit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/protocol/GameProtocolClient.h"
#include "platform/core/AudioClip.h"
#include "shell/SoundMgr.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexTimeController.h"
#include "suvex/data/SuvexData.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/core/SuvexRootFixture.h"

namespace {

using namespace GameProtocolClient;
using suvexreply::Make;
using Calls = std::vector<std::string>;

// The request sent when the scene opens, and the one the stamina timer repeats.
constexpr int CS_PLAYER_INFO = 283;
// What the home screen does when it starts, and when it shows after the
// first player info (no first-run video).
const Calls HOME_INIT = {"SuvexUiIndexMenu.CheckLoveBtnEffect true", "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true",
                         "SuvexUiLive.CheckData", "SuvexUiIndexMenu.CheckLoveBtnEffect true",
                         "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"};
// The first player info's screen calls, then what the home screen does.
const SuvexScreenCalls FIRST_INFO = {suvexscreen::UpdateRoleInfo(), suvexscreen::GameSetUpdateUi(),
                                     suvexscreen::IndexCheckFirstVideo()};
// The same five calls as HOME_INIT with the guide's start after them, so a change in the home
// screen's calls usually touches both lists.
const Calls HOME_START = {"SuvexUiIndexMenu.CheckLoveBtnEffect true",
                          "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true",
                          "SuvexUiLive.CheckData",
                          "SuvexUiIndexMenu.CheckLoveBtnEffect true",
                          "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true",
                          "SuvexUiGuide.StartGuide"};

Calls Join(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fourteen list requests of the first player info, in order.
const std::vector<int> LIST_REQUESTS = {347, 274, 276, 293, 296, 305, 299, 290, 285, 319, 316, 326, 323, 340};

class SuvexRoot : public suvextest::SuvexRootFixture {
protected:
    // Hands the reply straight to the command manager without the socket, so its effects on the
    // model and screens can be checked at once. Requests the client sends in answer do cross the
    // socket and have to be waited for.
    void Reply(const char* method, const ReplyArgs& args) {
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }
    // The playerinfo part is created before its fields are set. Power is the same in each answer;
    // the week is what tells two answers apart.
    suvexreply::Arg PlayerInfo(int week) {
        return Make<SC_PlayerInfo>([week](auto& m) {
            m.playerinfo = GamePexoDLL::PlayerInfo{};
            m.playerinfo->week = week;
            m.playerinfo->power = 7;
        });
    }
};

TEST_F(SuvexRoot, TheTemplateBuildsTheGameAndAsksForThePlayer) {
    // Set to true beforehand, so that false after Open proves that opening the scene clears it.
    Kelvaro::dataMgr->login->SetIsBackToSceneLogin(true);
    // Waits until the frames of the login phase are in; otherwise a late one would be counted
    // among the requests of the opened scene.
    const size_t before = Settled();
    Suvex& root = Open();
    ASSERT_TRUE(root.ui && root.resources && root.data && root.code && root.timeController && root.recharge);
    // Opening alone doesn't end the first-time state; that takes the first player info or stamina
    // gift, as the tests below show.
    EXPECT_TRUE(root.isInitFirst);
    EXPECT_FALSE(Kelvaro::dataMgr->login->IsBackToSceneLogin());
    EXPECT_FALSE(root.timeController->isStartRefreshPower);
    EXPECT_EQ(root.data->powerReceive->receiveState, -1);
    EXPECT_TRUE(root.data->equip->equipList.empty() && root.data->calendar->weekList.empty() &&
                root.data->eventList->eventList.empty() && root.data->viedo->videoList.empty());
    EXPECT_EQ(root.data->roleCopy->tips, root.ui->PrizeTips());
    EXPECT_EQ(calls, Join({"SuvexUi.Init"}, HOME_INIT));
    EXPECT_EQ(SentUntilMarker(before), std::vector<int>{CS_PLAYER_INFO});
}

TEST_F(SuvexRoot, TwoPlayerInfoAnswersSendTheListRequestsOnceInOrder) {
    Suvex& root = OpenAndWait();
    // Frames up to and including the player-info request are counted in opened, so the list
    // requests start at this index.
    const size_t before = opened;
    ClearCalls();
    Reply("RtGetMyInfo", PlayerInfo(6));
    // By now isInitFirst is false, so this answer updates the role and its display but sends no
    // second round of list requests.
    Reply("RtGetMyInfo", PlayerInfo(7));
    EXPECT_EQ(SentUntilMarker(before), LIST_REQUESTS);
    EXPECT_FALSE(root.isInitFirst);
    EXPECT_EQ(root.data->role->week, 7);
    SuvexScreenCalls twice = FIRST_INFO;
    twice.push_back(suvexscreen::UpdateRoleInfo());
    EXPECT_EQ(screens.calls, twice);
    EXPECT_EQ(calls, HOME_START);
    // The calendar request carries the week of the first answer.
    const auto frames = loginServer.Frames();
    // The frame at before is the first list request, 347, so the next one is the calendar request.
    const auto& calendar = frames[before + 1];
    ASSERT_EQ(calendar.protocol, 274);
    // The bytes 1 and 18 are the protocol number with the high byte first, 1 * 256 + 18 = 274. The
    // last four hold week 6, though the role already has week 7 from the second answer.
    EXPECT_EQ(calendar.bytes, (std::vector<uint8_t>{0, 8, 1, 18, 0, 0, 0, 6}));
}

TEST_F(SuvexRoot, AStaminaGiftBeforeThePlayerInfoRunsTheFirstTimeSteps) {
    Suvex& root = OpenAndWait();
    const size_t before = opened;
    ClearCalls();
    // No player info has been answered yet, so the gift itself has to trigger the list requests
    // and the home screen's start. The role's power starts at 0 and becomes 20.
    Reply("RtPowerReceive", Make<SC_PlayerPowerReward>([](auto& m) { m.power = 20; }));
    EXPECT_EQ(root.data->role->myPower, 20);
    EXPECT_EQ(screens.calls, FIRST_INFO);
    EXPECT_EQ(calls, HOME_START);
    EXPECT_EQ(SentUntilMarker(before), LIST_REQUESTS);
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), LanguageSuvex().Index(14));

    // The next gift only refreshes.
    ClearCalls();
    // SentUntilMarker has already waited for its heartbeat above, so this count is settled and
    // covers the marker too.
    const size_t later = loginServer.Frames().size();
    Reply("RtPowerReceive", Make<SC_PlayerPowerReward>([](auto& m) { m.power = 5; }));
    // The gift is added to the power, 20 + 5 = 25, and does not replace it.
    EXPECT_EQ(root.data->role->myPower, 25);
    EXPECT_EQ(screens.calls, SuvexScreenCalls{suvexscreen::UpdateRoleInfo()});
    EXPECT_EQ(calls, Calls{});
    EXPECT_TRUE(SentUntilMarker(later).empty());
}

TEST_F(SuvexRoot, TheStaminaTimerAsksAgainOnlyWithARefreshTime) {
    Suvex& root = OpenAndWait();
    size_t from = opened;
    SuvexTimeController& timer = *root.timeController;
    // Start switches the timer on, then the start time is overwritten with 10 so that the due
    // times below can be worked out exactly.
    auto startAtTen = [&] {
        timer.Start();
        EXPECT_TRUE(timer.isStartRefreshPower);
        timer.startRefreshPower = 10;
    };
    struct Case {
        const char* what;
        nlohmann::json base;
    };
    // No request in a long run of frames without a usable row.
    for (const Case& c : std::vector<Case>{{"refreshPower 0", {{{"storyID", 1}, {"refreshPower", 0}}}},
                                           {"refreshPower -5", {{{"storyID", 1}, {"refreshPower", -5}}}},
                                           {"no row for game 1", {{{"storyID", 2}, {"refreshPower", 300}}}}}) {
        SCOPED_TRACE(c.what);
        PutTable("basicInfo", c.base);
        startAtTen();
        // Steps through 40 times from 10 to 1960, long enough for several requests if one of these
        // rows counted as usable.
        for (float t = 10; t < 2000; t += 50) timer.Run(t);
        EXPECT_TRUE(SentUntilMarker(from).empty());
        // The marker heartbeat is a recorded frame as well. Moving from past it keeps it out of
        // the next check.
        from = loginServer.Frames().size();
    }

    PutTable("basicInfo", {{{"storyID", 1}, {"refreshPower", 300}}});
    startAtTen();
    // With refreshPower 300 the request falls due 360 after the start, at 10 + 360 = 370, so 369.9
    // is still too early.
    timer.Run(369.9f);
    EXPECT_TRUE(SentUntilMarker(from).empty());
    from = loginServer.Frames().size();
    timer.Run(370.0f);
    // The run at 370 has already asked. The next request is due at 370 + 360 = 730, so this one
    // adds nothing.
    timer.Run(371.0f);
    EXPECT_EQ(SentUntilMarker(from), std::vector<int>{CS_PLAYER_INFO});
    from = loginServer.Frames().size();
    timer.Run(729.9f);
    EXPECT_TRUE(SentUntilMarker(from).empty());
    from = loginServer.Frames().size();
    timer.Run(730.0f);
    EXPECT_EQ(SentUntilMarker(from), std::vector<int>{CS_PLAYER_INFO});

    // Stopped, it asks for nothing.
    from = loginServer.Frames().size();
    timer.End();
    // Well past the next due time of 730 + 360 = 1090, so only End can explain the silence.
    timer.Run(5000.0f);
    EXPECT_TRUE(SentUntilMarker(from).empty());
}

TEST_F(SuvexRoot, WithoutAMusicClipTheShellsMusicStays) {
    auto clip = std::make_shared<plat::AudioClip>();
    clip->name = "launcher";
    Kelvaro::sound->SetBgMusic(clip);
    Suvex& root = Open();
    // The test gives the root no music clip of its own, so this call must leave the launcher's
    // clip in place. The pointer comparison below would also notice a clip replaced by an equal
    // one.
    root.BgMusic();
    ASSERT_TRUE(Kelvaro::sound->bgMusic);
    EXPECT_EQ(Kelvaro::sound->bgMusic->clip(), clip);
}

TEST_F(SuvexRoot, AStartUpPastItsTimeLimitEndsOnTheNetworkTip) {
    Suvex& root = Open();
    // Shortened after Open, which works because the limit is still read while frames run. The
    // first 0.3 stays below 0.5, and the second brings the total to 0.6. The bench server only
    // records frames, so no player info arrives meanwhile.
    root.initTimeLimit = 0.5f;
    shell.app().RunFor(0.3);
    EXPECT_FALSE(TipShown());
    shell.app().RunFor(0.3);
    // rfind with position 0 tests for a prefix, so the rest of the tip may vary.
    EXPECT_EQ(TipText().rfind("網絡異常：", 0), 0u) << TipText();
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    // One frame runs after the click before the scene is checked.
    shell.app().Frame();
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
    // The game root is gone at this point, so the reference root must not be used any more.
    EXPECT_EQ(Suvex::Current(), nullptr);
}

TEST_F(SuvexRoot, APlayerInfoInTimeOutlivesTheLimit) {
    Suvex& root = Open();
    root.initTimeLimit = 0.2f;
    // Arrives before any frame has run, and the 0.4 that follow are twice the limit. A limit still
    // counting after the answer would show the tip and fail the test.
    Reply("RtGetMyInfo", PlayerInfo(0));
    shell.app().RunFor(0.4);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::STROY);
}

}  // namespace
