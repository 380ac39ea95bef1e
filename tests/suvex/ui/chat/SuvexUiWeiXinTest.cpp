// The WeChat chat and the record lists over the open Suvex scene: answers
// picked into the input bar and applied by Send, bubble placement, the
// replay of a record, the lists' rows, their empty-list tips and Back, and a
// scene closed while a voice downloads.
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneTipPage.h"
#include "shell/SoundMgr.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataPhone.h"
#include "suvex/data/SuvexDataStroyLine.h"
#include "suvex/data/SuvexDataWeiXin.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"
#include "suvex/ui/chat/SuvexUiPhoneRecord.h"
#include "suvex/ui/chat/SuvexUiRecordBtn.h"
#include "suvex/ui/chat/SuvexUiWeiXin.h"
#include "suvex/ui/chat/SuvexUiWeiXinChat.h"
#include "suvex/ui/chat/SuvexUiWeiXinChatItem.h"
#include "suvex/ui/chat/SuvexUiWeiXinRecord.h"
#include "suvex/ui/chat/SuvexUiWeiXinSelectBtn.h"
#include "tests/suvex/ui/story/SuvexUiStroyStage.h"

namespace {

using stroytest::Choice;
using stroytest::Line;
using stroytest::StroyWorld;

// Drives the WeChat chat and both record lists inside the scene that StroyWorld opens. Picking an
// answer here only fills the input bar; Send then applies it, runs its script and moves to the
// next line, so the tests check the state between these two steps. Chats get their pauses from the
// fixture's seeded source. The record tests edit the live record data and show a list again,
// because its rows are built on show. Finish requests are read from a mark taken before the
// action.
constexpr uint64_t kSeed = 7;

// The row builders are free functions because TwoAnswers(), outside the fixture, needs them as
// well. The textpos value 1 places the bubble on the heroine's side.
Line Girl(int id, int next, std::string text, std::string voice = {}) {
    Line l;
    l.id = id;
    l.nextid = next;
    l.text = std::move(text);
    l.textpos = 1;
    l.voice = std::move(voice);
    return l;
}
// Only the side differs from a heroine row; the voice stays empty, so the line runs on the timed
// pause.
Line Me(int id, int next, std::string text) {
    Line l = Girl(id, next, std::move(text));
    l.textpos = 2;
    return l;
}
// Has no text, so reaching the row opens the answers and adds no bubble.
Line Ask(int id, int next, std::vector<ConfigDefSuvex::SuvexStoryChooseAnswer> answers) {
    Line l;
    l.id = id;
    l.nextid = next;
    l.textselect = std::move(answers);
    return l;
}

class SuvexUiWeiXinTest : public StroyWorld {
protected:
    // The constructor runs before SetUp, so both texts are already in extraLanguage when
    // StroyWorld::SetUp runs. They are what the empty record lists must show as their tips.
    SuvexUiWeiXinTest() {
        extraLanguage.push_back(Row(4, 9, 1, "還沒有電話記錄"));
        extraLanguage.push_back(Row(4, 9, 2, "還沒有微信記錄"));
    }
    void SetUp() override {
        StroyWorld::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and caching
        // needs what the base has set up.
        if (HasFatalFailure()) return;
        for (const char* name : {"suvex_voice_mirrin_1", "suvex_voice_mirrin_2"}) Cache(name);
    }

    // Replaces the story's rows, makes sure the page exists and hands over the random source
    // before the start, which may draw a pause at once. A failed ASSERT leaves only this helper,
    // so callers check Shown() or the line id afterwards.
    void StartChat(std::vector<Line> lines, int type = SuvexUi::COMMAND_STROY_LINE) {
        config->storyInfo[std::to_string(STORY)].Data = std::move(lines);
        ASSERT_NE(ui->WeiXinPage(), nullptr);
        ASSERT_NE(Chat(), nullptr);
        Chat()->random = &random;
        ui->WeiXinStartChat(STORY, type);
    }
    SuvexUiWeiXin* WeiXin() const { return ui->weiXin.get(); }
    SuvexUiWeiXinChat* Chat() const { return WeiXin() ? WeiXin()->WeiXinChat() : nullptr; }
    bool Shown() const { return WeiXin() && WeiXin()->object()->IsActiveInTree(); }
    // 0 stands for no page, no chat or no current line.
    int LineID() const { return Chat() && Chat()->stroyData ? Chat()->stroyData->id : 0; }
    std::string Bar() const { return WeiXin()->sendText->text(); }
    bool AnswersShown() const { return Chat()->btnList->object()->activeSelf(); }
    // The list is shared with the phone chat's base type. The cast drops buttons of another kind,
    // so a check on the count also checks that WeChat buttons were made.
    std::vector<SuvexUiWeiXinSelectBtn*> Answers() const {
        std::vector<SuvexUiWeiXinSelectBtn*> out;
        for (const auto& b : Chat()->selectBtnList)
            if (auto* w = dynamic_cast<SuvexUiWeiXinSelectBtn*>(b.get())) out.push_back(w);
        return out;
    }
    // Clicks through the button's own handler and returns at once, leaving the list alone after
    // the click. An id that was not offered is a non-fatal failure, so the test goes on to its
    // later checks.
    void Pick(int id) {
        for (auto* b : Answers())
            if (b->dialogueData.id == id) {
                b->btn->onClick();
                return;
            }
        ADD_FAILURE() << "answer " << id << " not offered";
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& b : Chat()->chatItemList)
            if (b) out.push_back(b->chatText->text());
        return out;
    }
    static plat::Vec3 Pos(plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }
    // An absent, destroyed or hidden tip page reads as an empty string, so a text left over from a
    // dismissed tip is not mistaken for a new one.
    std::string TipText() const {
        return Tip().tipPage && Tip().tipPage->object()->IsAlive() && Tip().tipPage->object()->activeSelf()
                   ? Tip().tipPage->tipText->text()
                   : "";
    }
    bool BtnSoundPlaying() const { return Kelvaro::sound->btnSound && Kelvaro::sound->btnSound->IsPlaying(); }
    // Silences an earlier click, so that BtnSoundPlaying() afterwards speaks of the next button
    // alone.
    void StopBtnSound() {
        if (Kelvaro::sound->btnSound) Kelvaro::sound->btnSound->Stop();
    }

    plat::Random random{kSeed};
};

// Line 10 (heroine), 11 (answers 20 and 30), 20 and 30 (player).
std::vector<Line> TwoAnswers() {
    // The effects differ, favor 2 against favor 3, so the tip shows which answer's script ran.
    // Both answer ids name a player line that ends the chat.
    return {Girl(10, 11, "今天好累"),
            Ask(11, -1, {Choice(20, "抱抱你", "", "{favor=favor+2}"), Choice(30, "早點睡", "", "{favor=favor+3}")}),
            Me(20, -1, "抱抱你"), Me(30, -1, "早點睡")};
}

// In the second case 20 is picked, the bar is tapped, Send is pressed in vain and 30 is picked, so
// 30 alone must reach the line, the script and the request.
TEST_F(SuvexUiWeiXinTest, APickedAnswerWaitsInTheBarUntilSendAppliesItOnce) {
    // The schedule request must repeat day 2, time 14 and id 61 from this event, and the scheme
    // request id 8 from the next line.
    root->data->calendar->currentEvent = SuvexDataCalendarCurrentEvent{0, 2, 14, 61};
    root->data->stroyLine->currentEventID = 8;
    struct Case {
        const char* name;
        int type;
        std::vector<int> picks;  // a 0 taps the input bar and presses Send
        int sent;
        std::string request;
    };
    const Case cases[] = {
        {"pick and send",
         SuvexUi::COMMAND_STROY,
         {20},
         20,
         "CS_PlayerScheduleFinish day=2 time=14 scheduleID=61 selectlist=[10,11,20]"},
        {"pick, reopen, send idle, pick the other",
         SuvexUi::COMMAND_STROY_LINE,
         {20, 0, 30},
         30,
         "CS_PlayerFinishScheme type=0 schemeid=8 selectlist=[10,11,30] guideid=0 guidestepid=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the source back to its start, so both cases wait through the same pauses.
        random.Seed(kSeed);
        const size_t from = Settled();
        StartChat(TwoAnswers(), c.type);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Bar(), "");
        Seconds(2.1);
        ASSERT_EQ(LineID(), 11);
        ASSERT_TRUE(AnswersShown());
        ASSERT_EQ(Answers().size(), 2u);
        // Cleared after the chat has reached its choice, so the favor tips counted below come from
        // picking and sending.
        calls.clear();
        std::string lastPicked;
        for (int pick : c.picks) {
            if (pick == 0) {
                // Reopening the list withdraws the pick but leaves its text in the bar. The flag,
                // not the text, decides whether Send does anything.
                WeiXin()->sendTextBtn->onClick();
                EXPECT_TRUE(AnswersShown()) << "the bar opens the list again";
                EXPECT_FALSE(WeiXin()->isCanSendMsg);
                WeiXin()->sendBtn->onClick();
                EXPECT_EQ(LineID(), 11) << "Send waits for a new pick";
                EXPECT_EQ(Bar(), lastPicked) << "the bar keeps its text";
                continue;
            }
            Pick(pick);
            lastPicked = pick == 20 ? "抱抱你" : "早點睡";
            EXPECT_FALSE(AnswersShown());
            EXPECT_EQ(Bar(), lastPicked);
            EXPECT_TRUE(WeiXin()->isCanSendMsg);
            EXPECT_EQ(LineID(), 11) << "picking does not move on";
            EXPECT_EQ(Count("SuvexUiPrizeTip.Favor 2") + Count("SuvexUiPrizeTip.Favor 3"), 0)
                << "nor run the answer's script";
            Frames(3);
            EXPECT_EQ(Texts().size(), 1u);
        }
        // Read before Send, while the pick is still pending.
        EXPECT_EQ(Chat()->GetSelectDialogueData()->id, c.sent);
        EXPECT_EQ(Chat()->GetSelectNextID(), -1);
        WeiXin()->sendBtn->onClick();
        EXPECT_EQ(Bar(), "");
        EXPECT_EQ(LineID(), c.sent);
        WeiXin()->sendBtn->onClick();  // pressed again: nothing left to apply
        // Calls the chat directly, past the page's flag, so the chat itself must also refuse to
        // apply the same answer twice.
        Chat()->SendSelect();
        EXPECT_EQ(Count(c.sent == 20 ? "SuvexUiPrizeTip.Favor 2" : "SuvexUiPrizeTip.Favor 3"), 1);
        EXPECT_EQ(Count(c.sent == 20 ? "SuvexUiPrizeTip.Favor 3" : "SuvexUiPrizeTip.Favor 2"), 0);
        ASSERT_EQ(Texts().size(), 2u);
        EXPECT_NE(dynamic_cast<SuvexUiWeiXinChatItem*>(Chat()->chatItemList[1].get()), nullptr) << "the WeChat bubble";
        EXPECT_EQ(Pos(Chat()->chatItemList[1].get()).x, SuvexUiWeiXinChat::MY_CHAT_X);
        // The sent line is a player line with its own pause, after which next id -1 closes the
        // page and sends the request.
        Seconds(2.1);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Finishes(from), (std::vector<std::string>{c.request}));
    }
}

// Neither line has answers, so there is nothing for the bar to open or for Send to apply.
TEST_F(SuvexUiWeiXinTest, TheBarDoesNothingOnALineWithoutAnswersAndBackIsSilent) {
    SoundMgr& sound = *Kelvaro::sound;
    sound.SetBgMusic(
        Kelvaro::resourcesMgr->load->GetResources("suvex_voice_mirrin_2")->GetAudioClip("suvex_voice_mirrin_2"));
    sound.PlayBgMusic();
    const size_t from = Settled();
    StartChat({Girl(10, 11, "你好", "suvex_voice_mirrin_1"), Me(11, -1, "嗨")});
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(sound.bgMusic->IsPlaying());
    WeiXin()->sendTextBtn->onClick();
    EXPECT_FALSE(AnswersShown());
    // Filled from the template's own hook, Send still has no answer to apply.
    WeiXin()->ChatSelectBtnCLick("你好呀");
    // The text is in the bar, but no answer button was clicked. Send must then keep both the line
    // and the text, unlike a real send, which empties the bar.
    EXPECT_EQ(Bar(), "你好呀");
    WeiXin()->sendBtn->onClick();
    EXPECT_EQ(LineID(), 10);
    EXPECT_EQ(Bar(), "你好呀");

    // Earlier clicks in this test may still be sounding, which would hide whether Back plays one.
    StopBtnSound();
    WeiXin()->backBtn->onClick();
    EXPECT_FALSE(BtnSoundPlaying()) << "the WeChat Back plays no click";
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(sound.bgMusic->IsPlaying());
    // Back empties the bar and drops the flag, so a half-finished pick does not carry over into
    // the next chat.
    EXPECT_EQ(Bar(), "");
    EXPECT_FALSE(WeiXin()->isCanSendMsg);
    Frames(5);
    EXPECT_TRUE(Finishes(from).empty());
}

// Mixes both sides with an empty line in the middle, which must leave neither a bubble nor a gap
// in the column.
TEST_F(SuvexUiWeiXinTest, BubblesTakeTheirSideAndFollowEachOtherDownTheList) {
    struct Case {
        bool mine;
        std::string text;
        int rows;
    };
    // At 14 characters a row, 14 fit in one row, 15 need two and 30 need three. With 32 a row plus
    // 40, the bubbles are 72, 72, 104, 136 and 72 high, 456 before spacing.
    const Case cases[] = {
        {false, "早", 1},
        {true, std::string(14, 'a'), 1},
        {true, std::string(15, 'a'), 2},
        {false, "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", 3},
        {false, "", 0},  // no bubble
        {true, "晚安", 1},
    };
    std::vector<Line> lines;
    std::vector<int> ids;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int id = static_cast<int>(i + 1);
        lines.push_back(cases[i].mine ? Me(id, -1, cases[i].text) : Girl(id, -1, cases[i].text));
        ids.push_back(id);
    }
    config->storyInfo[std::to_string(STORY)].Data = lines;
    ui->WeiXinShow();
    ui->WeiXinRecordChat(STORY, ids);
    ASSERT_EQ(Chat()->chatItemList.size(), std::size(cases) - 1);
    float y = 0;
    // Counts bubbles apart from cases, because the empty line has a case but no entry in the list.
    // After it the two indexes differ by one.
    size_t bubble = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.rows == 0) continue;
        SuvexUiPhoneChatItem& b = *Chat()->chatItemList[bubble++];
        EXPECT_NE(dynamic_cast<SuvexUiWeiXinChatItem*>(&b), nullptr);
        EXPECT_EQ(b.chatText->text(), c.text);
        EXPECT_EQ(Pos(&b), (plat::Vec3{c.mine ? SuvexUiWeiXinChat::MY_CHAT_X : SuvexUiWeiXinChat::GIRL_CHAT_X, y, 0}));
        EXPECT_FLOAT_EQ(b.GetHeight(), 32.0f * c.rows + 40);
        // The space follows the last bubble as well, so the content height below includes it.
        y -= b.GetHeight() + SuvexUiWeiXinChat::CHAT_SPACE_Y;
    }
    plat::RectTransform* content = Chat()->chatList->Content();
    ASSERT_GT(-y, Chat()->chatListContentHeight) << "the fixture must outgrow the list";
    EXPECT_FLOAT_EQ(content->height(), -y);
    // The content is raised by what does not fit, so the newest bubble is in view.
    EXPECT_FLOAT_EQ(content->localPosition().y, Chat()->chatListPos.y + (-y - Chat()->chatListContentHeight));
}

// Follows one list through show, replay, Back, a change of its data and an empty show. The same
// list object is used throughout.
TEST_F(SuvexUiWeiXinTest, ThePhoneRecordsListTheirRowsAndReplayOverTheList) {
    ConfigDefSuvex::SuvexAffairInfo affair;
    affair.id = STORY;
    affair.desc = "深夜的電話";
    config->affairInfo.Data = std::vector<ConfigDefSuvex::SuvexAffairInfo>{affair};
    config->storyInfo[std::to_string(STORY)].Data =
        std::vector<Line>{Me(10, 11, "在嗎？"), Ask(11, -1, {Choice(20, "想你了")}), Girl(20, -1, "我也是")};
    // A reference to the live data: later edits reach the list at its next show, not before.
    auto& records = root->data->phone->GetRecordList();
    for (int i = 0; i < 7; ++i) {
        SuvexDataPhoneRecord r;
        // Only the second record names the story that has rows and a description; the others get
        // ids STORY + 1 and STORY + 3 to STORY + 7, which have neither.
        r.eventID = i == 1 ? STORY : STORY + 1 + i;
        r.selectList = {10, 11, 20};
        records.push_back(r);
    }
    // The chat made before the list still replays over it.
    ASSERT_NE(ui->PhonePage(), nullptr);
    // Drops the calls logged so far, so the two effects counted below were closed by showing the
    // list.
    calls.clear();
    ui->PhoneRecordShow();
    SuvexUiPhoneRecord* list = ui->phoneRecord.get();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsShow());
    EXPECT_EQ(Count("SuvexUiIndexMenu.CloseLoveBtnEffect"), 1);
    EXPECT_EQ(Count("SuvexUiIndexGirlInfo.ClosePowerBtnEffect"), 1);
    EXPECT_EQ(TipText(), "");
    ASSERT_EQ(list->recordBtnList.size(), 7u);
    plat::RectTransform* content = list->recordList->Content();
    const float width = list->listContentWidth;
    float y = 0, total = 0;
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        SuvexUiRecordBtn& row = *list->recordBtnList[i];
        EXPECT_EQ(row.indexText->text(), std::to_string(i + 1));
        EXPECT_EQ(row.contentText->text(), i == 1 ? "深夜的電話" : "");
        const float w = plat::RectTransform::Of(row.btnImg->object())->width();
        const float h = plat::RectTransform::Of(row.btnImg->object())->height();
        EXPECT_EQ(Pos(&row), (plat::Vec3{width * 0.5f - w * 0.5f, y, 0}));
        // Rows follow each other without a gap, so the content height is the plain sum of the row
        // heights.
        y -= h;
        total += h;
    }
    ASSERT_GT(total, list->listContentHeight) << "seven rows outgrow the list";
    EXPECT_FLOAT_EQ(content->height(), total);

    // Back in the replay returns to the same list.
    const plat::Ref<SuvexUiRecordBtn> second = list->recordBtnList[1];
    second->btn->onClick();
    SuvexUiPhone* phone = ui->phone.get();
    ASSERT_TRUE(phone && phone->IsShow());
    // The phone page was made before the list, so the replay has to move it to a later sibling
    // place to be drawn on top.
    EXPECT_GT(phone->object()->SiblingIndex(), list->object()->SiblingIndex()) << "drawn over the list";
    // Three ids are recorded, but 11 is the choice line, which leaves two bubbles.
    ASSERT_EQ(phone->chat->chatItemList.size(), 2u);
    EXPECT_EQ(phone->chat->chatItemList[1]->chatText->text(), "我也是");
    phone->backBtn->onClick();
    EXPECT_FALSE(phone->IsShow());
    EXPECT_TRUE(list->IsShow());
    EXPECT_TRUE(second);
    EXPECT_EQ(list->recordBtnList.size(), 7u);

    // A record arriving while the list is open waits for the next show.
    records.erase(records.begin() + 2, records.end());
    EXPECT_EQ(list->recordBtnList.size(), 7u);

    calls.clear();
    StopBtnSound();
    list->backBtn->onClick();
    EXPECT_TRUE(BtnSoundPlaying());
    EXPECT_FALSE(list->IsShow());
    // Compares the whole log, so both the calls that bring the index page back and their order are
    // fixed.
    EXPECT_EQ(calls, (std::vector<std::string>{"SuvexUiIndex.videoBg.Play", "SuvexUiLive.CheckData",
                                               "SuvexUiGuide.CheckGuide", "SuvexUiIndexMenu.CheckLoveBtnEffect true",
                                               "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"}));

    ui->PhoneRecordShow();
    ASSERT_EQ(list->recordBtnList.size(), 2u) << "rebuilt from the records";
    EXPECT_FALSE(second) << "the old rows are gone";
    // Two rows fit the view, so the height does not shrink below the original and the earlier
    // scroll offset is undone.
    EXPECT_FLOAT_EQ(content->height(), list->listContentHeight);
    EXPECT_FLOAT_EQ(content->localPosition().y, list->listPos.y);

    // No record: the tip over the empty, shown list.
    records.clear();
    ui->PhoneRecordShow();
    // An empty list still opens, and the tip lies over it; the rows of the previous show are gone.
    EXPECT_TRUE(list->IsShow());
    EXPECT_TRUE(list->recordBtnList.empty());
    EXPECT_EQ(TipText(), "還沒有電話記錄");
}

// Starts from the empty list, then adds a record that holds answer 30, so a replay that took the
// first answer instead would show the wrong text.
TEST_F(SuvexUiWeiXinTest, TheWeChatRecordsTipWhenEmptyAndReplayWithoutAnswers) {
    ui->WeiXinRecordShow();
    SuvexUiWeiXinRecord* list = ui->weiXinRecord.get();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShow());
    EXPECT_TRUE(list->recordBtnList.empty());
    EXPECT_EQ(TipText(), "還沒有微信記錄");
    // Closes the tip through its button before the list is used again.
    Tip().tipPage->okBtn->onClick();

    config->storyInfo[std::to_string(STORY)].Data = TwoAnswers();
    SuvexDataWeiXinRecord r;
    r.eventID = STORY;
    r.selectList = {10, 11, 30};
    root->data->weiXin->GetRecordList().push_back(r);
    // The open list does not pick up the new record, so it is left and shown again to build its
    // row.
    list->backBtn->onClick();
    ui->WeiXinRecordShow();
    ASSERT_EQ(list->recordBtnList.size(), 1u);
    EXPECT_EQ(list->recordBtnList[0]->titleImg->sprite(), list->recordBtnList[0]->weiXinTitleSprite);
    const size_t from = Settled();
    list->recordBtnList[0]->btn->onClick();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(WeiXin()->isRecord);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"今天好累", "早點睡"}));
    EXPECT_FALSE(AnswersShown());
    // The bar and Send do nothing in a replay, even on its choice line.
    WeiXin()->sendTextBtn->onClick();
    EXPECT_FALSE(AnswersShown());
    // The page is in record mode, so Send applies nothing, and three seconds are more than a pause
    // would need to move the chat on.
    WeiXin()->sendBtn->onClick();
    Seconds(3);
    EXPECT_EQ(Texts().size(), 2u);
    WeiXin()->backBtn->onClick();
    EXPECT_FALSE(Shown());
    // Back ends record mode, since a flag left on would block the answers of the next live chat.
    EXPECT_FALSE(WeiXin()->isRecord);
    EXPECT_TRUE(list->IsShow());
    EXPECT_TRUE(Finishes(from).empty());

    // A chat started after a replay takes answers again.
    StartChat(TwoAnswers());
    EXPECT_FALSE(WeiXin()->isRecord);
    Seconds(2.1);
    EXPECT_TRUE(AnswersShown());
}

// The voice belongs to the first line and the answers to the second, so neither the chat nor its
// choice may come up once the download ends.
TEST_F(SuvexUiWeiXinTest, ClosingTheSceneWhileAVoiceDownloadsLeavesNothingBehind) {
    Serve();
    Remote("suvex_voice_mirrin_2");
    server->Hold("/AndroidResGG2p4/suvex_voice_mirrin_2");
    StartChat({Girl(10, 11, "看訊息", "suvex_voice_mirrin_2"), Ask(11, -1, {Choice(20, "好")})});
    ASSERT_NE(Page(), nullptr);
    // Waits until the server has seen the request, so the scene closes with a download that has
    // really begun.
    ASSERT_TRUE(RunUntil([&] { return ResRequests("suvex_voice_mirrin_2") == 1; }));
    const size_t from = Settled();
    shell.scenes().CloseScene();
    // The closed objects are freed before the answer is released, so the callback finds no scene
    // to act on. The chat helpers must not be used after this.
    plat::Object::FreeDestroyed();
    server->Release("/AndroidResGG2p4/suvex_voice_mirrin_2");
    // Waits until no request is left, then the extra frames give late callbacks time to run before
    // the checks.
    ASSERT_TRUE(RunUntil([&] { return !Kelvaro::loadingMgr->IsHaveRequest(); }));
    Frames(10);
    EXPECT_EQ(Suvex::Current(), nullptr);
    EXPECT_TRUE(Finishes(from).empty());
}

}  // namespace
