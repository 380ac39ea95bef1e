// The story screen over the open Suvex scene: the start (files present,
// asked off Wi-Fi, fetched in the tutorial, a failed fetch), the lines with
// faces and the typewriter on the frame clock, choices offered by their
// conditions, and the finish request of each command type.
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "shell/SceneTipPage1.h"
#include "shell/SoundMgr.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataRole.h"
#include "tests/suvex/ui/story/SuvexUiStroyStage.h"

namespace {

using stroytest::Choice;
using stroytest::Line;
using stroytest::Say;
using stroytest::StroyWorld;

class SuvexUiStroyTest : public StroyWorld {
protected:
    void SetUp() override {
        StroyWorld::SetUp();
        if (HasFatalFailure()) return;
        // Every sample bundle is in the cache at the version of its row, so a story starts without
        // a fetch unless a test calls Remote.
        for (const char* name :
             {"suvex_bg_street", "suvex_face_mirrin", "suvex_voice_mirrin_1", "suvex_voice_mirrin_2"})
            Cache(name);
    }
    // The heroine's line with her face (greyed when masked), name and voice.
    static Line Mirrin(int id, int next, const std::string& text, bool mask = false) {
        Line l = Say(id, next, text);
        l.bg = "suvex_bg_street";
        ConfigDefSuvex::SuvexStoryPortrait face;
        face.name = "suvex_face_mirrin";
        face.offset = "40,-20";
        face.mask = mask;
        l.face = {face};
        l.name = "Mirrin";
        l.namepos = "-320,-170";
        l.namecolor = "FFFFFF";
        l.voice = "suvex_voice_mirrin_1";
        return l;
    }
    static plat::Vec3 Pos(plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }
    bool Tip1Open() const { return Tip().tipPage1 && Tip().tipPage1->object()->IsAlive(); }
};

TEST_F(SuvexUiStroyTest, AFacedLineIsTypedOneCharacterAFrameAtMostAndAClickCompletesIt) {
    // The comma is the full-width one, so each character of this text takes three bytes in UTF-8.
    // The length count below divides by three and relies on that.
    Start({Mirrin(10, 11, "早安，老闆", true), Say(11, -1)});
    ASSERT_TRUE(Playing()) << "all files present: the first line at once";
    EXPECT_FALSE(Tip1Open());
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Stroy()->dialogueIDList, (std::vector<int>{10}));
    SuvexUiStroyDialogue& v = *View();

    // Background, greyed face at its offset, name box and the heroine's box.
    EXPECT_TRUE(Stroy()->bgImg->object()->activeSelf());
    EXPECT_EQ(Stroy()->bgImg->texture()->name, "suvex_bg_street");
    ASSERT_EQ(v.faceImgList.size(), 1u);
    plat::RawImage& face = *v.faceImgList[0];
    EXPECT_EQ(face.texture()->name, "suvex_face_mirrin");
    // The masked face is darkened through its colour to 0.5 while its alpha stays 1, so it is grey
    // and not see-through.
    EXPECT_FLOAT_EQ(face.color().r, 0.5f);
    EXPECT_FLOAT_EQ(face.alpha(), 1);
    EXPECT_EQ(Pos(&face), (plat::Vec3{40, -20, -2}));
    EXPECT_TRUE(v.nameImg->object()->activeSelf());
    EXPECT_EQ(Pos(v.nameImg.get()), (plat::Vec3{-320, -170, -2}));
    EXPECT_EQ(v.nameText->text(), "Mirrin");
    EXPECT_TRUE(v.famaleImg->object()->activeSelf());
    EXPECT_FALSE(v.maleImg->object()->activeSelf());
    EXPECT_TRUE(v.bg->object()->activeSelf()) << "a typed line shows the backdrop";
    {
        // The backdrop spans the screen's width along its lower part, behind
        // the text, and leaves the upper half clear.
        const plat::Rect screen = plat::RectTransform::Of(Stroy()->object())->WorldRect();
        const plat::Rect shade = plat::RectTransform::Of(v.bg->object())->WorldRect();
        const plat::Rect text = plat::RectTransform::Of(v.contentText->object())->WorldRect();
        EXPECT_NEAR(shade.xMax - shade.xMin, screen.xMax - screen.xMin, 1);
        EXPECT_TRUE(shade.Contains(text.Center()));
        EXPECT_FALSE(shade.Contains(screen.Center()));
        // The text lies in the lower half, so comparing the centres tells which way y grows. The
        // lower edge is then yMin or yMax, and the check holds for either direction.
        const bool yUp = text.Center().y < screen.Center().y;
        EXPECT_NEAR(yUp ? shade.yMin : shade.yMax, yUp ? screen.yMin : screen.yMax, 1) << "on the lower edge";
    }
    EXPECT_TRUE(v.voiceAudio.IsSameAudio("suvex_voice_mirrin_1"));
    EXPECT_FLOAT_EQ(v.voiceAudio.audioSource->volume(), 1) << "no stored music volume plays at full";

    // 0.05 s a character at 60 frames a second: one every third frame.
    std::vector<int> lengths;
    // Three frames of 1/60 s make the 0.05 s of one character, so the count rises on frames 3, 6
    // and 9.
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        lengths.push_back(static_cast<int>(Shown().size()) / 3);
    }
    EXPECT_EQ(lengths, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3})) << "UTF-8 characters typed so far";
    // While text is still being typed a click shows the rest and stays on the line. It takes a
    // second click to go to the next id.
    v.BtnClick();
    EXPECT_EQ(Shown(), "早安，老闆");
    EXPECT_FALSE(v.isPrintContent);
    EXPECT_EQ(LineID(), 10) << "the click only completed the text";
    v.BtnClick();
    EXPECT_EQ(LineID(), 11);
    EXPECT_EQ(Stroy()->dialogueIDList, (std::vector<int>{10, 11}));
    EXPECT_TRUE(v.voiceAudio.IsSameAudio("suvex_voice_mirrin_1")) << "a line without a voice lets it play on";
    EXPECT_FALSE(v.nameImg->object()->activeSelf());
    // Faces and name belong to one line and are cleared by the next, unlike the voice, which plays
    // on.
    EXPECT_TRUE(v.faceImgList.empty());
}

TEST_F(SuvexUiStroyTest, AColourTaggedLineWithoutTypingShowsWholeInItsColourAndTheNextFallsBack) {
    // The colour comes from the tag, which is taken out of the shown text: 7d is red and a6 is
    // blue.
    Line l = Say(10, 11, "<color=#7d5ba6>我在這裡</color>");
    l.textmask = false;
    l.textalignment = 2;
    l.textoutline = true;
    l.textoutlinecolor = "f7a8b8";
    Line plain = Say(11, -1, "普通的話");
    plain.textmask = false;
    // The outline is on but no outline colour is given, so the colour has to come from the
    // template and not from the line before.
    plain.textoutline = true;
    plain.textalignment = 7;  // unknown: the alignment stays
    Start({l, plain});
    ASSERT_TRUE(Playing());
    // The same text object serves both lines, so this reference stays good across the click.
    plat::Text& text = *View()->contentText;
    EXPECT_EQ(text.text(), "我在這裡");
    EXPECT_NEAR(text.color().r, 0x7d / 255.0, 1e-4);
    EXPECT_NEAR(text.color().b, 0xa6 / 255.0, 1e-4);
    EXPECT_FLOAT_EQ(text.alpha(), 1);
    EXPECT_EQ(text.alignment(), plat::TextAlign::MiddleRight);
    EXPECT_TRUE(text.outline());
    EXPECT_NEAR(text.outlineColor().g, 0xa8 / 255.0, 1e-4);
    EXPECT_FALSE(View()->bg->object()->activeSelf());

    View()->BtnClick();
    ASSERT_EQ(LineID(), 11);
    EXPECT_EQ(text.text(), "普通的話");
    // The template's colours come back: text #3B2A4F, outline #FFE5B4.
    EXPECT_NEAR(text.color().r, 0x3b / 255.0, 1e-4);
    EXPECT_NEAR(text.outlineColor().g, 0xe5 / 255.0, 1e-4);
    // Unlike the colours, the alignment has no fallback: the unknown 7 leaves the MiddleRight of
    // the first line in place.
    EXPECT_EQ(text.alignment(), plat::TextAlign::MiddleRight);
}

TEST_F(SuvexUiStroyTest, OnlyChoicesWhoseConditionHoldsAreStackedAndTheirEffectShowsAsATip) {
    // With 50, money>=100 fails and money<100 holds, so choice 30 is dropped and 20 and 40 remain.
    root->data->role->myMoney = 50;
    Line ask = Mirrin(10, -1, "要喝點什麼？");
    ask.textmask = false;
    ask.textselect = {Choice(20, "咖啡"), Choice(30, "香檳", "if(money>=100)"),
                      Choice(40, "熱可可", "if(money<100)", "{favor=favor+2}")};
    Start({ask, Say(20, -1), Say(40, -1)});
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(ChoicesShown());
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->contentText->text(), "咖啡");
    EXPECT_EQ(buttons[1]->contentText->text(), "熱可可");
    // The offered choices are stacked by height: the first at y 0, the second at -h. The dropped
    // choice leaves no gap between them.
    const float h = buttons[0]->GetHeight();
    EXPECT_GT(h, 0);
    EXPECT_FLOAT_EQ(Pos(buttons[0]).y, 0);
    EXPECT_FLOAT_EQ(Pos(buttons[1]).y, -h) << "directly below the first";

    View()->BtnClick();
    EXPECT_EQ(LineID(), 10) << "a line with choices is not left by a click";
    // Cleared so that the count below sees only the tip caused by this click.
    calls.clear();
    // The click empties the dialogue's button list, so the pointers in buttons are not used after
    // it.
    buttons[1]->BtnClick();
    EXPECT_EQ(LineID(), 40);
    EXPECT_EQ(Stroy()->dialogueIDList, (std::vector<int>{10, 40}));
    // The tip shows the change and not the new total: favor+2 is reported as 2.
    EXPECT_EQ(Count("SuvexUiPrizeTip.Favor 2"), 1);
    EXPECT_EQ(root->data->role->girlFavor, 0) << "the effect works on the copy only";
    EXPECT_TRUE(View()->dialogueBtnList.empty());
}

TEST_F(SuvexUiStroyTest, TheFinishRequestCarriesTheVisitedIdsByCommandType) {
    // These values come back in the first request as day=3, time=12 and scheduleID=77.
    root->data->calendar->currentEvent = SuvexDataCalendarCurrentEvent{0, 3, 12, 77};
    struct Case {
        int type;
        int choice;
        std::string request;
    };
    const Case cases[] = {
        {SuvexUi::COMMAND_STROY, 20, "CS_PlayerScheduleFinish day=3 time=12 scheduleID=77 selectlist=[10,11,20]"},
        // 30 names no line: the fallback next id -1 ends the story at once.
        {SuvexUi::COMMAND_STROY_LINE, 30,
         "CS_PlayerFinishScheme type=0 schemeid=900 selectlist=[10,11,30] guideid=0 guidestepid=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Line ask = Say(11, -1, "選吧");
        ask.textselect = {Choice(20, "好"), Choice(30, "不")};
        // Taken before the start in each pass, so the request of the first case is not counted
        // again in the second.
        const size_t from = Settled();
        Start({Say(10, 11), ask, Say(20, -1)}, c.type);
        ASSERT_TRUE(Playing());
        View()->BtnClick();  // completes the typing
        View()->BtnClick();
        ASSERT_EQ(LineID(), 11);
        for (auto* b : Buttons())
            if (b->dialogueData.id == c.choice) b->BtnClick();
        if (c.choice == 20) {
            View()->BtnClick();
            View()->BtnClick();
        }
        EXPECT_FALSE(Playing());
        EXPECT_EQ(Stroy()->commandType, SuvexUiStroy::CommandType::NULL_);
        EXPECT_EQ(Finishes(from), (std::vector<std::string>{c.request}));
    }
}

TEST_F(SuvexUiStroyTest, ALineWhoseAnswersAllFailIsLeftByAClick) {
    Line ask = Say(10, 11, "只給有錢人的選項");
    ask.textmask = false;
    ask.textselect = {Choice(20, "香檳", "if(money>=100)")};
    Start({ask, Say(11, -1), Say(20, -1)});
    ASSERT_TRUE(Playing());
    EXPECT_TRUE(Buttons().empty());
    EXPECT_FALSE(View()->btnList->object()->activeSelf());
    View()->BtnClick();
    EXPECT_EQ(LineID(), 11) << "the line's next id, as a line without answers";
}

TEST_F(SuvexUiStroyTest, ACalendarStoryEndingWithoutACurrentEventSendsNothing) {
    // The finish request of a calendar story takes its day, time and schedule from the current
    // event, so the test first makes sure there is none.
    ASSERT_EQ(root->data->calendar->GetCurrentEvent(), nullptr);
    Line l = Say(10, -1);
    l.textmask = false;
    const size_t from = Settled();
    Start({l}, SuvexUi::COMMAND_STROY);
    View()->BtnClick();
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Finishes(from).empty());
}

TEST_F(SuvexUiStroyTest, OffWiFiTheSizeIsAskedAndCancelFetchesNothing) {
    plat::SetReachability(plat::Reachability::Mobile);
    Serve();
    // SetUp has put this voice in the cache, but the raised version makes that copy out of date,
    // so it counts as to be downloaded with its 0.25 MB.
    Remote("suvex_voice_mirrin_2", 0.25f);
    SoundMgr& sound = *Kelvaro::sound;
    // Any cached clip will do as music here. It must really be playing, or the checks on pause and
    // resume would show nothing.
    sound.SetBgMusic(
        Kelvaro::resourcesMgr->load->GetResources("suvex_voice_mirrin_1")->GetAudioClip("suvex_voice_mirrin_1"));
    sound.PlayBgMusic();
    Line l = Mirrin(10, -1, "聽得到嗎？");
    l.voice = "suvex_voice_mirrin_2";
    Start({l});
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(sound.bgMusic->IsPlaying()) << "the story pauses the music";
    ASSERT_TRUE(Tip1Open());
    EXPECT_EQ(Tip1Text(), "需要下载0.25MB资源");
    Tip().tipPage1->CancelBtnClick();
    // Gives a download that was started by mistake the frames to show itself before the checks.
    Frames(5);
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(sound.bgMusic->IsPlaying()) << "a story that does not start gives the music back";
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(ResRequests("suvex_voice_mirrin_2"), 0u);

    // The cancelled start leaves no answer behind, so the same lines ask again.
    Start({l});
    ASSERT_TRUE(Tip1Open());
    Tip().tipPage1->OkBtnClick();
    EXPECT_NE(Page(), nullptr) << "OK opens the download page";
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(Page(), nullptr);
    // One request over both starts: the cancelled one added none.
    EXPECT_EQ(ResRequests("suvex_voice_mirrin_2"), 1u);
    EXPECT_TRUE(View()->voiceAudio.IsSameAudio("suvex_voice_mirrin_2"));
}

TEST_F(SuvexUiStroyTest, InTheTutorialOrOnWiFiTheFilesAreFetchedWithoutAsking) {
    Serve();
    struct Case {
        plat::Reachability net;
        bool guide;
        const char* voice;
    };
    // Each case has its own voice, since a file fetched in the first pass would be present in the
    // second and open no page. The first case is on mobile data inside the tutorial, the second on
    // the local network outside it.
    const Case cases[] = {{plat::Reachability::Mobile, true, "suvex_voice_mirrin_2"},
                          {plat::Reachability::LocalNetwork, false, "suvex_voice_mirrin_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        plat::SetReachability(c.net);
        // Answers true for the one question whether the tutorial is running, and only in the case
        // that wants it. The lambda refers to c, so it is set anew in each pass and cleared in
        // TearDown.
        SuvexUi::Answer() = [&c](std::string_view q) { return c.guide && q == "SuvexUiGuide.IsGuideNow"; };
        Remote(c.voice);
        Line l = Say(10, -1);
        l.voice = c.voice;
        Start({l});
        EXPECT_FALSE(Tip1Open());
        ASSERT_NE(Page(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return Playing(); }));
        EXPECT_EQ(ResRequests(c.voice), 1u);
    }
}

TEST_F(SuvexUiStroyTest, AFailedFetchShowsItsTipAndTheStoryDoesNotStart) {
    Serve();
    Remote("suvex_voice_mirrin_2");
    // The file is listed but the server answers 500, so the run ends as failed: the page closes,
    // the tip appears and no line is shown.
    server->FailWithStatus("/AndroidResGG2p4/suvex_voice_mirrin_2", 500);
    Line l = Say(10, -1);
    l.voice = "suvex_voice_mirrin_2";
    Start({l});
    ASSERT_TRUE(RunUntil([&] { return TipShown(); }));
    EXPECT_EQ(TipText(), "资源下载失败");
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(SuvexUiStroyTest, ClosingTheSceneWhileAVoiceDownloadsLeavesNothingBehind) {
    Serve();
    Remote("suvex_voice_mirrin_2");
    server->Hold("/AndroidResGG2p4/suvex_voice_mirrin_2");
    Line l = Say(10, -1);
    l.voice = "suvex_voice_mirrin_2";
    Start({l});
    ASSERT_NE(Page(), nullptr);
    // Waits until the request has reached the server, so the scene is closed in the middle of a
    // download and not before it began.
    ASSERT_TRUE(RunUntil([&] { return ResRequests("suvex_voice_mirrin_2") == 1; }));
    const size_t from = Settled();
    shell.scenes().CloseScene();
    // Frees the closed scene's objects before the answer is let through, so a late callback would
    // find them really gone.
    plat::Object::FreeDestroyed();
    server->Release("/AndroidResGG2p4/suvex_voice_mirrin_2");
    // The loading manager belongs to the shell and outlives the scene, so it still finishes its
    // request. The frames after it give late callbacks time to run.
    ASSERT_TRUE(RunUntil([&] { return !Kelvaro::loadingMgr->IsHaveRequest(); }));
    Frames(10);
    EXPECT_EQ(Suvex::Current(), nullptr);
    EXPECT_TRUE(Finishes(from).empty());
}

}  // namespace
