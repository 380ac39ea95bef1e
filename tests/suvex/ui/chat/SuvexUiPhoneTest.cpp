// The phone chat over the open Suvex scene: player bubbles and the seeded
// pause on the frame clock, heroine bubbles that wait for their voice,
// answers offered by their conditions, the finish request of each command
// type, bubble placement, the replay from a record row, Back, and a scene
// closed while a voice downloads.
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneTipPage1.h"
#include "shell/SoundMgr.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/data/SuvexDataStroyLine.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"
#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"
#include "suvex/ui/chat/SuvexUiRecordBtn.h"
#include "tests/suvex/ui/story/SuvexUiStroyStage.h"

namespace {

using stroytest::Choice;
using stroytest::Line;
using stroytest::StroyWorld;

// Drives the phone chat inside the scene that StroyWorld opens. A test writes story lines into the
// config table, starts or replays a chat, steps the frame clock and reads back bubbles, answers
// and the current line id. The chat draws its pauses from the fixture's random source, so a pause
// can be foretold from a copy with the same seed. Requests are compared from a mark taken with
// Settled() before the action, so the mark has to come before the start or click under test.
constexpr uint64_t kSeed = 42;

class SuvexUiPhoneTest : public StroyWorld {
protected:
    // A failed ASSERT in the base SetUp only returns from that function, so the fatal state is
    // checked before the scene's resources are used. Both voice clips are cached here; a test that
    // needs a download calls Remote for its clip afterwards.
    void SetUp() override {
        StroyWorld::SetUp();
        if (HasFatalFailure()) return;
        for (const char* name : {"suvex_voice_mirrin_1", "suvex_voice_mirrin_2"}) Cache(name);
    }

    // Builds a heroine row. The side comes from textpos: 1 puts the bubble at GIRL_CHAT_X, 2 at
    // MY_CHAT_X. An empty voice makes the line run on the timed pause.
    static Line Girl(int id, int next, std::string text, std::string voice = {}) {
        Line l;
        l.id = id;
        l.nextid = next;
        l.text = std::move(text);
        l.textpos = 1;
        l.voice = std::move(voice);
        return l;
    }
    // Takes the heroine row and changes only the side, so a player line carries no voice.
    static Line Me(int id, int next, std::string text) {
        Line l = Girl(id, next, std::move(text));
        l.textpos = 2;
        return l;
    }
    // Leaves the text empty, so the row offers answers and adds no bubble. Its next id matters
    // when the picked answer's id names no line of the story.
    static Line Ask(int id, int next, std::vector<ConfigDefSuvex::SuvexStoryChooseAnswer> answers) {
        Line l;
        l.id = id;
        l.nextid = next;
        l.textselect = std::move(answers);
        return l;
    }

    // The rows must be in the table before the start reads them. Being void, a failed ASSERT here
    // ends the helper but not the calling test, which is why the tests assert Shown() or
    // AnswersShown() themselves.
    void StartChat(std::vector<Line> lines, int type = SuvexUi::COMMAND_STROY_LINE) {
        config->storyInfo[std::to_string(STORY)].Data = std::move(lines);
        // The page is made by the first start; the pauses come from our source.
        if (!ui->phone) ui->PhonePage();
        ASSERT_NE(Chat(), nullptr);
        // Set before the start, because the first line may draw its pause at once. The chat keeps
        // a pointer to the fixture's member.
        Chat()->random = &random;
        ui->PhoneStartChat(STORY, type);
    }
    SuvexUiPhone* Phone() const { return ui->phone.get(); }
    SuvexUiPhoneChat* Chat() const { return Phone() ? Phone()->chat.get() : nullptr; }
    // Asks for activity through the whole tree, so a page under a hidden parent counts as not
    // shown.
    bool Shown() const { return Phone() && Phone()->object()->IsActiveInTree(); }
    // Gives 0 when there is no page or no current line, so story ids in these tests start above 0.
    int LineID() const { return Chat() && Chat()->stroyData ? Chat()->stroyData->id : 0; }
    // Returns a snapshot of raw pointers without the empty references. Chat() must exist, and the
    // pointers should be fetched again after a step that rebuilds the list.
    std::vector<SuvexUiPhoneChatItem*> Bubbles() const {
        std::vector<SuvexUiPhoneChatItem*> out;
        for (const auto& b : Chat()->chatItemList)
            if (b) out.push_back(b.get());
        return out;
    }
    std::vector<SuvexUiPhoneSelectBtn*> Answers() const {
        std::vector<SuvexUiPhoneSelectBtn*> out;
        for (const auto& b : Chat()->selectBtnList)
            if (b) out.push_back(b.get());
        return out;
    }
    bool AnswersShown() const { return Chat()->btnList->object()->activeSelf(); }
    static plat::Vec3 Pos(plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }
    static float Height(plat::Component* c) { return plat::RectTransform::Of(c->object())->height(); }
    // The pause the chat draws next from a source with our seed.
    float NextPause(int draw = 0) const {
        // Draws from a fresh copy, so the chat's own source does not advance. The result matches
        // only while that source started from kSeed and nothing else drew from it; draw 0 is the
        // first pause, draw 1 the second.
        plat::Random copy(kSeed);
        float t = 0;
        for (int i = 0; i <= draw; ++i)
            t = copy.Range(SuvexUiPhoneChat::NEXT_TIME_MIN, SuvexUiPhoneChat::NEXT_TIME_MAX);
        return t;
    }

    plat::Random random{kSeed};
};

// Runs both command types through one page. Answer 20 leads to a voiced line whose end finishes
// the chat; answer 30 finishes it within the click.
TEST_F(SuvexUiPhoneTest, APlayerLinePausesAnAnswerLeadsOnAndTheVoiceEndsTheChat) {
    // The schedule request takes day 3, time 12 and id 77 from this event, while the scheme
    // request takes its id 5 from the story line data. Distinct numbers show which source was
    // read.
    root->data->calendar->currentEvent = SuvexDataCalendarCurrentEvent{0, 3, 12, 77};
    root->data->stroyLine->currentEventID = 5;
    struct Case {
        int type;
        int answer;
        std::string request;
    };
    const Case cases[] = {
        {SuvexUi::COMMAND_STROY, 20, "CS_PlayerScheduleFinish day=3 time=12 scheduleID=77 selectlist=[10,11,20]"},
        // 30 names no line: line 11's next id -1 ends the chat, and 30 is not recorded.
        {SuvexUi::COMMAND_STROY_LINE, 30,
         "CS_PlayerFinishScheme type=0 schemeid=5 selectlist=[10,11] guideid=0 guidestepid=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // Seeded again for each case, since the previous case has already drawn from the source
        // and NextPause() assumes the first draw.
        random.Seed(kSeed);
        // Marks the requests sent so far, so the second case does not see the finish of the first.
        const size_t from = Settled();
        StartChat({Me(10, 11, "在嗎？"), Ask(11, -1, {Choice(20, "想你了"), Choice(30, "沒事")}),
                   Girl(20, -1, "我也是", "suvex_voice_mirrin_1")},
                  c.type);
        ASSERT_TRUE(Shown());
        ASSERT_EQ(Bubbles().size(), 1u);
        EXPECT_EQ(Pos(Bubbles()[0]).x, SuvexUiPhoneChat::MY_CHAT_X);
        EXPECT_EQ(Bubbles()[0]->chatText->text(), "在嗎？");
        EXPECT_FALSE(Bubbles()[0]->audioBtn) << "the player's bubble has no voice button";

        // The pause runs on the frame clock: just short of it nothing moves.
        const float pause = NextPause();
        // Pins the pause range that the fixed waits of 2.1 seconds elsewhere rely on.
        ASSERT_GE(pause, 1.0f);
        ASSERT_LE(pause, 2.0f);
        Frames(1);
        const float started = Chat()->waitTime;
        int frames = 0;
        // The cap of 200 frames is about 3.3 seconds at 60 frames a second, past the longest pause
        // of 2, so a stuck chat fails below instead of looping forever.
        while (LineID() == 10 && frames < 200) {
            Frames(1);
            ++frames;
        }
        ASSERT_EQ(LineID(), 11);
        // Frames are whole, so the count may be off by one and a half. A pause of 1.5 seconds is
        // 90 frames, and 89 to 91 are accepted.
        EXPECT_NEAR(frames / 60.0, pause, 1.5 / 60) << "waited from " << started;
        ASSERT_TRUE(AnswersShown());
        ASSERT_EQ(Answers().size(), 2u);
        EXPECT_EQ(Answers()[1]->contentText->text(), "沒事");
        // Answers stack downwards with y growing upwards, so the second one sits at minus the
        // height of the first.
        EXPECT_FLOAT_EQ(Pos(Answers()[1]).y, -Answers()[0]->GetHeight()) << "no gap between answers";

        for (auto* b : Answers())
            if (b->dialogueData.id == c.answer) b->BtnClick();
        if (c.answer == 20) {
            EXPECT_FALSE(AnswersShown());
            ASSERT_EQ(Bubbles().size(), 2u);
            SuvexUiPhoneChatItem& girl = *Bubbles()[1];
            EXPECT_EQ(Pos(&girl).x, SuvexUiPhoneChat::GIRL_CHAT_X);
            EXPECT_TRUE(girl.audioBtn->object()->activeSelf());
            // The bubble waits for its voice, however long the pause would be.
            EXPECT_TRUE(Chat()->isPlayAudio);
            EXPECT_TRUE(Chat()->myAudio.IsPlaying());
            Frames(1);
            EXPECT_EQ(LineID(), 20);
            EXPECT_TRUE(Shown());
            EXPECT_TRUE(Finishes(from).empty());
            // Stopping the source stands for the clip running out. The next frame finds it silent
            // and moves on to next id -1, which closes the page and sends the request.
            Chat()->myAudio.Stop();  // the clip's end
            Frames(1);
        }
        EXPECT_FALSE(Shown());
        // A finished chat clears its command type, whereas leaving with Back keeps it.
        EXPECT_EQ(Phone()->commandType, SuvexUiPhone::CommandType::NULL_);
        // Comparing the whole list also proves that the finish was sent exactly once.
        EXPECT_EQ(Finishes(from), (std::vector<std::string>{c.request}));
    }
}

// The first line names a clip that was never cached, the second names none, and the third has
// neither text nor answers and points to itself.
TEST_F(SuvexUiPhoneTest, AHeroineLineWithoutALoadedVoicePausesLikeAPlayerLine) {
    StartChat({Girl(10, 11, "嗨", "suvex_voice_nowhere"), Girl(11, 12, "還在嗎"), Girl(12, 12, "")});
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Chat()->isPlayAudio);
    EXPECT_TRUE(Chat()->isWaiting);
    EXPECT_TRUE(Bubbles()[0]->audioBtn->object()->activeSelf()) << "the row names a voice";
    Seconds(2.1);
    EXPECT_EQ(LineID(), 11);
    Seconds(2.1);
    EXPECT_EQ(LineID(), 12) << "an empty line that is not a choice: the chat waits";
    Seconds(3);
    EXPECT_EQ(LineID(), 12);
    EXPECT_EQ(Phone()->dialogueIDList, (std::vector<int>{10, 11, 12}));

    // A pause begun at clock time 0 still ends.
    StartChat({Me(10, 11, "早"), Girl(11, -1, "早安")});
    SuvexUiPhoneChat& chat = *Chat();
    // Run takes the clock time directly. 0.5 lies below the shortest pause and 2.01 above the
    // longest, so the outcome does not hang on the value drawn.
    chat.Run(0);
    chat.StartWaitNext();
    chat.Run(0.5f);
    EXPECT_EQ(LineID(), 10);
    chat.Run(2.01f);
    EXPECT_EQ(LineID(), 11);
}

// With 50 money the first answer fails its 100 limit and the second passes its limit of 20. The
// third has no condition and is offered.
TEST_F(SuvexUiPhoneTest, AnAnswerWhoseConditionFailsIsNotOfferedAndTheEffectShowsAsATip) {
    root->data->role->myMoney = 50;
    // A choice as the first line is offered straight away, so no frames are needed before the
    // answers are read.
    StartChat({Ask(10, -1,
                   {Choice(20, "請你吃大餐", "if(money>=100)"), Choice(30, "請你喝茶", "if(money>=20)"),
                    Choice(40, "送花", "", "{favor=favor+2}")}),
               Girl(40, -1, "謝謝")});
    ASSERT_TRUE(AnswersShown());
    std::vector<int> offered;
    for (auto* b : Answers()) offered.push_back(b->dialogueData.id);
    EXPECT_EQ(offered, (std::vector<int>{30, 40}));
    calls.clear();
    // Index 1 counts the offered answers only, so this is id 40 and not the second row of the
    // table.
    Answers()[1]->BtnClick();
    EXPECT_EQ(LineID(), 40);
    EXPECT_EQ(Count("SuvexUiPrizeTip.Favor 2"), 1);
    EXPECT_EQ(root->data->role->girlFavor, 0) << "the effect works on the copy only";
}

// The label holds 340 / 24 = 14 characters a row, a row is 32 high and a bubble adds 40. The five
// bubbles are 72, 72, 104, 104 and 136 high, 488 in all before spacing.
TEST_F(SuvexUiPhoneTest, BubblesGrowByTheirRowsAndTheListScrollsToTheNewest) {
    // The bubble label is 340 wide at font size 24: 14 characters a row.
    struct Case {
        std::string text;
        int rows;
    };
    const Case cases[] = {
        {"a", 1},
        {std::string(14, 'a'), 1},
        {std::string(15, 'a'), 2},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五", 2},  // 25 characters
        {std::string(28, 'a') + "😀", 3},                            // the emoji counts two units
    };
    std::vector<Line> lines;
    std::vector<int> ids;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Next id -1 does no harm here: a replay walks the given id list and does not follow next
        // ids.
        lines.push_back(Girl(static_cast<int>(i + 1), -1, cases[i].text));
        ids.push_back(static_cast<int>(i + 1));
    }
    config->storyInfo[std::to_string(STORY)].Data = lines;
    ui->PhoneShow();
    ui->PhoneRecordChat(STORY, ids);
    ASSERT_EQ(Bubbles().size(), std::size(cases));
    plat::RectTransform* content = Chat()->chatList->Content();
    // The content's original height and place, kept by the chat. Growth is measured against them
    // and Back returns to them.
    const float view = Chat()->chatListContentHeight;
    const float top = Chat()->chatListPos.y;
    float y = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        SuvexUiPhoneChatItem& b = *Bubbles()[i];
        EXPECT_EQ(b.GetTextLineMax(), 14);
        EXPECT_FLOAT_EQ(Height(b.chatText.get()), 32.0f * cases[i].rows);
        EXPECT_FLOAT_EQ(b.GetHeight(), 32.0f * cases[i].rows + 40);
        EXPECT_EQ(Pos(&b), (plat::Vec3{SuvexUiPhoneChat::GIRL_CHAT_X, y, 0}));
        // The gap is added after the last bubble too, so the total below holds five gaps for five
        // bubbles.
        y -= b.GetHeight() + SuvexUiPhoneChat::CHAT_SPACE_Y;
    }
    const float total = -y;
    ASSERT_GT(total, view) << "the fixture must outgrow the list";
    EXPECT_FLOAT_EQ(content->height(), total);
    EXPECT_FLOAT_EQ(content->width(), Chat()->chatListContentWidth);
    // The content moves up by exactly the overflow, which brings its lower end, and so the newest
    // bubble, to the bottom of the view.
    EXPECT_FLOAT_EQ(content->localPosition().y, top + (total - view)) << "moved up by the growth";

    // Back puts the content where it was.
    Phone()->BackBtnClick();
    EXPECT_FLOAT_EQ(content->height(), view);
    EXPECT_FLOAT_EQ(content->localPosition().y, top);
    EXPECT_TRUE(Chat()->chatItemList.empty());
}

TEST_F(SuvexUiPhoneTest, ARecordRowReplaysItsChatWithBubblesOnly) {
    ConfigDefSuvex::SuvexAffairInfo affair;
    affair.id = STORY;
    affair.desc = "深夜的電話";
    config->affairInfo.Data = std::vector<ConfigDefSuvex::SuvexAffairInfo>{affair};
    config->storyInfo[std::to_string(STORY)].Data =
        std::vector<Line>{Me(10, 11, "在嗎？"), Ask(11, -1, {Choice(20, "想你了"), Choice(30, "沒事")}),
                          Girl(20, 21, "我也是", "suvex_voice_mirrin_1"), Girl(21, -1, "晚安")};
    plat::TemplatePtr tpl = SuvexUiRecordBtn::Template();
    ASSERT_TRUE(tpl);
    struct Case {
        int eventID;
        int index;
        const char* desc;
    };
    // The second event has neither an affair row nor a story table, which covers both the empty
    // description and the empty replay.
    const Case cases[] = {{STORY, 1, "深夜的電話"}, {STORY + 1, 2, ""}};
    std::vector<SuvexUiRecordBtn*> rows;
    for (const Case& c : cases) {
        plat::Object* obj = tpl->Instantiate(ui->object(), {0, 0, 0}, SuvexUiLinks::Assets());
        auto* row = obj ? obj->GetComponent<SuvexUiRecordBtn>() : nullptr;
        ASSERT_NE(row, nullptr);
        // Init comes before the data is set, the order a row needs after being instantiated.
        row->Init();
        SuvexDataPhoneRecord record;
        record.eventID = c.eventID;
        record.selectList = {10, 11, 20, 99};
        row->SetPhoneData(record, c.index);
        EXPECT_EQ(row->indexText->text(), std::to_string(c.index));
        EXPECT_EQ(row->contentText->text(), c.desc) << "a missing affair row leaves it empty";
        ASSERT_TRUE(row->titleImg->sprite());
        EXPECT_EQ(row->titleImg->sprite(), row->phoneTitleSprite);
        rows.push_back(row);
    }

    calls.clear();
    const size_t from = Settled();
    rows[0]->BtnClick();
    EXPECT_EQ(Count("SuvexUiPhone.Show"), 1);
    ASSERT_TRUE(Shown());
    std::vector<std::string> texts;
    for (auto* b : Bubbles()) texts.push_back(b->chatText->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"在嗎？", "我也是"})) << "the choice line and 99 give no bubble";
    EXPECT_FALSE(AnswersShown());
    EXPECT_FALSE(Chat()->isPlayAudio);
    // Longer than the longest pause, so a replay that had started one would have moved on by now.
    Seconds(3);
    EXPECT_EQ(Bubbles().size(), 2u) << "nothing moves on by itself";
    // The voice button still plays the heroine's voice.
    Bubbles()[1]->audioBtn->onClick();
    EXPECT_TRUE(Chat()->myAudio.IsPlaying());
    // The flag stays off when the clip is played by hand, so the end of the clip will not drive
    // the replay to another line.
    EXPECT_FALSE(Chat()->isPlayAudio);
    Phone()->BackBtnClick();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Finishes(from).empty());

    rows[1]->BtnClick();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Bubbles().empty()) << "no table for that story: an empty replay";
}

// The music uses one cached clip and the chat's voice the other, so the two sources can be told
// apart.
TEST_F(SuvexUiPhoneTest, BackMidChatSendsNothingAndGivesTheMusicBack) {
    SoundMgr& sound = *Kelvaro::sound;
    sound.SetBgMusic(
        Kelvaro::resourcesMgr->load->GetResources("suvex_voice_mirrin_2")->GetAudioClip("suvex_voice_mirrin_2"));
    sound.PlayBgMusic();
    const size_t from = Settled();
    StartChat({Girl(10, -1, "你好", "suvex_voice_mirrin_1")});
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(sound.bgMusic->IsPlaying()) << "the chat pauses the music";
    Phone()->backBtn->onClick();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(sound.bgMusic->IsPlaying());
    EXPECT_FALSE(Chat()->myAudio.IsPlaying());
    // Gives a late step of the abandoned chat some frames in which to send a request before the
    // check.
    Frames(5);
    EXPECT_TRUE(Finishes(from).empty());
    EXPECT_EQ(Phone()->commandType, SuvexUiPhone::CommandType::STROY_LINE) << "kept until the next start";
}

// On a mobile connection the chat stays hidden behind a download tip. Cancel and OK are tried on
// the same lines, one after the other.
TEST_F(SuvexUiPhoneTest, OffWiFiCancelLeavesTheChatClosedAndOkFetchesTheVoice) {
    plat::SetReachability(plat::Reachability::Mobile);
    Serve();
    // The size given here is the one the tip has to show, 0.25MB.
    Remote("suvex_voice_mirrin_2", 0.25f);
    SoundMgr& sound = *Kelvaro::sound;
    sound.SetBgMusic(
        Kelvaro::resourcesMgr->load->GetResources("suvex_voice_mirrin_1")->GetAudioClip("suvex_voice_mirrin_1"));
    sound.PlayBgMusic();
    const std::vector<Line> lines{Girl(10, -1, "聽得到嗎？", "suvex_voice_mirrin_2")};
    StartChat(lines);
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(Tip().tipPage1 && Tip().tipPage1->object()->IsAlive());
    EXPECT_EQ(Tip1Text(), "需要下载0.25MB资源");
    Tip().tipPage1->CancelBtnClick();
    Frames(5);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(sound.bgMusic->IsPlaying()) << "a chat that does not start gives the music back";
    // No request went out before OK, so the single one counted below belongs to the second start.
    EXPECT_EQ(ResRequests("suvex_voice_mirrin_2"), 0u);

    StartChat(lines);
    Tip().tipPage1->OkBtnClick();
    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
    EXPECT_EQ(ResRequests("suvex_voice_mirrin_2"), 1u);
    EXPECT_TRUE(Chat()->isPlayAudio);
}

// The server holds the answer back, so the scene closes while the request is certainly under way;
// waiting for a count of 1 makes sure it was sent.
TEST_F(SuvexUiPhoneTest, ClosingTheSceneWhileAVoiceDownloadsLeavesNothingBehind) {
    Serve();
    Remote("suvex_voice_mirrin_2");
    server->Hold("/AndroidResGG2p4/suvex_voice_mirrin_2");
    StartChat({Girl(10, -1, "喂？", "suvex_voice_mirrin_2")});
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return ResRequests("suvex_voice_mirrin_2") == 1; }));
    // Taken before closing, so a finish sent by the closing itself would be counted too.
    const size_t from = Settled();
    shell.scenes().CloseScene();
    // Frees the closed scene's objects at once, so the late download arrives when they are gone.
    // From here on the helpers that go through ui must not be called.
    plat::Object::FreeDestroyed();
    server->Release("/AndroidResGG2p4/suvex_voice_mirrin_2");
    ASSERT_TRUE(RunUntil([&] { return !Kelvaro::loadingMgr->IsHaveRequest(); }));
    // Lets the callbacks of the finished download run before the final checks.
    Frames(10);
    EXPECT_EQ(Suvex::Current(), nullptr);
    EXPECT_TRUE(Finishes(from).empty());
}

}  // namespace
