// The message screen on its packed templates: the contact list, the chat
// page with its bubbles, split bars and reply bar, and the phone page.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/orvi/ui/message/OrviUiMessageWorld.h"

namespace {

using namespace msgtest;
using Tab = OrviUiMessageBtnBar::SelectType;

TEST(OrviUiMessageChatItemLines, WholeCharactersPerLine) {
    struct Case {
        const char* text;
        float width;
        int fontSize;
        int lines;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxy", 200, 24, 4},  // 25 characters, 8 a line
        {"abcdefghijklmnop", 200, 24, 2},           // exactly two lines
        {"今天下班以後要不要一起去吃飯呢？我知道一家新開的店", 200, 24, 4},
        {"一二三四五六七八", 200, 24, 1},
        {"Hi，今晚見面嗎？OK", 200, 24, 2},                  // mixed: 11 characters, not bytes
        {"supercalifragilisticexpialidocious", 390, 24, 3},  // one long word, 16 a line
        {"a", 200, 24, 1},
        {"", 200, 24, 1},
        {"abc", 20, 24, 1},            // no whole character fits: one line
        {"abcdefghi", 199.9f, 24, 2},  // width truncated: 8 a line
        {"abc", 200, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrviUiMessageChatItem::LineCount(c.text, c.width, c.fontSize), c.lines) << c.text;
}

TEST_F(MessageWorld, ContactListHeroineFirstWithDotsAndLiveRowsOnlyOnTheirTab) {
    records().AddWeiXin(GIRL, 40, 901, 0);
    records().AddWeiXin(OTHER, 41, 902, 0);
    records().SaveWeiXinState(OTHER, 41, 902, OrviDataMessageDef::WEIXIN_STATE_FINISH);
    records().AddWeiXin(HEROINE, 42, 903, 0);
    records().SaveWeiXinState(HEROINE, 42, 903, OrviDataMessageDef::WEIXIN_STATE_FINISH);
    records().AddPhone(OTHER, 50, 950, 0);

    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    EXPECT_TRUE(message->object()->activeSelf());
    EXPECT_EQ(message->btnBar->selectType, Tab::WEIXIN);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7", "12*", "15"}));
    EXPECT_EQ(chat().girlID, HEROINE) << "the heroine's chat opens with the tab";
    EXPECT_TRUE(chat().object()->activeSelf());
    EXPECT_FALSE(phone().object()->activeSelf());
    // Rows stand one under the other, each its height and 5 lower.
    ASSERT_EQ(girls().itemList.size(), 3u);
    EXPECT_EQ(Y(girls().itemList[1]->object()), -101);
    EXPECT_EQ(Y(girls().itemList[2]->object()), -202);
    EXPECT_EQ(girls().itemList[0]->nameText->text(), "Lin");
    EXPECT_EQ(girls().itemList[0]->bgImg->sprite(), girls().itemList[0]->selectSprite);
    EXPECT_EQ(girls().itemList[1]->bgImg->sprite(), girls().itemList[1]->normalSprite);

    // A first chat of a new girl on this tab: her row comes last, unselected.
    records().AddWeiXin(30, 60, 960, 0);
    world.ui->MessageGirlListAddWeiXinGirl(30);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7", "12*", "15", "30*"}));
    EXPECT_EQ(chat().girlID, HEROINE);
    world.ui->MessageGirlListAddWeiXinGirl(HEROINE);
    world.ui->MessageGirlListAddWeiXinGirl(0);
    EXPECT_EQ(girls().itemList.size(), 4u);

    // The phone tab rebuilds from the call records.
    message->btnBar->phoneBtn->onClick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7", "15*"}));
    EXPECT_FALSE(chat().object()->activeSelf());
    EXPECT_EQ(phone().girlID, HEROINE);
    // A chat of a new girl adds nothing here; a call does, with its dot.
    records().AddWeiXin(31, 61, 961, 0);
    world.ui->MessageGirlListAddWeiXinGirl(31);
    records().AddPhone(32, 62, 962, 0);
    world.ui->MessageGirlListAddPhoneGirl(32);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7", "15*", "32*"}));
    EXPECT_EQ(girls().itemList[2]->itemType, OrviUiMessageGirlListItem::ItemType::PHONE);
    records().SavePhoneState(32, 62, 962, OrviDataMessageDef::PHONE_STATE_FINISH);
    world.ui->MessageGirlListUpdateUi();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7", "15*", "32"}));

    // A contact click opens her page of the current tab.
    girls().itemList[1]->itemBtn->onClick();
    EXPECT_EQ(phone().girlID, OTHER);
    EXPECT_EQ(girls().itemList[1]->bgImg->sprite(), girls().itemList[1]->selectSprite);
    EXPECT_EQ(girls().itemList[0]->bgImg->sprite(), girls().itemList[0]->topSprite);

    message->btnBar->weiXinBtn->onClick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7", "12*", "15", "30*", "31*"}));

    world.ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
    EXPECT_FALSE(message->object()->activeSelf());
    EXPECT_TRUE(girls().itemList.empty());
    EXPECT_EQ(chat().girlID, 0);
}

TEST_F(MessageWorld, GrowingContactListResizesTheContent) {
    for (int id = 100; id < 110; ++id) records().AddWeiXin(id, 1, 1, 0);
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE_WEIXIN);
    EXPECT_EQ(girls().itemList.size(), 11u);
    EXPECT_EQ(girls().girlScroll->Content()->height(), 11 * 101.0f);
    world.ui->CloseUi(OrviUi::UI_PAGE::MESSAGE_WEIXIN);
    EXPECT_EQ(girls().girlScroll->Content()->height(), girls().scrollHeight);
}

TEST_F(MessageWorld, SuvexHidesThePhoneTabButThePhonePageStillOpens) {
    Kelvaro::dataMgr->stroy->SaveStroyID(1);
    message->btnBar->Init();
    EXPECT_FALSE(message->btnBar->phoneBtn->object()->activeSelf());
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE_PHONE);
    EXPECT_EQ(message->btnBar->selectType, Tab::PHONE);
    Kelvaro::dataMgr->stroy->SaveStroyID(2);
    message->btnBar->Init();
    EXPECT_TRUE(message->btnBar->phoneBtn->object()->activeSelf());
}

TEST_F(MessageWorld, BackGoesHomeAndTheSelectedTabIgnoresClicks) {
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    EXPECT_TRUE(message->object()->activeSelf());
    world.calls.clear();
    message->backBtn->onClick();
    EXPECT_FALSE(message->object()->activeSelf());
    EXPECT_TRUE(world.ui->IsPageIndex());
    // Clicking the selected tab again changes nothing.
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    records().AddWeiXin(GIRL, 1, 1, 0);
    message->btnBar->weiXinBtn->onClick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7"}));
}

// Two stories of the same contact with their bubbles and the split bar.
class ChatPage : public MessageWorld {
protected:
    void SetUp() override {
        MessageWorld::SetUp();
        Story(901, {Row(1, 1, "你好"), Row(2, 2, "Hello there"), Row(3, 0, "")});
        Story(902, {Row(1, 1, "", -1, "voice_a"), Row(2, 2, std::string(40, 'x')), Row(5, 3, "not shown")});
    }
};

TEST_F(ChatPage, HistoryPlacesBubblesAndOneSplitBarBetweenStories) {
    records().AddWeiXin(GIRL, 40, 901, 1);
    records().AddWeiXin(GIRL, 40, 901, 2);
    records().AddWeiXin(GIRL, 40, 901, 3);
    records().AddWeiXin(GIRL, 41, 902, 1);
    records().AddWeiXin(GIRL, 41, 902, 5);
    records().AddWeiXin(GIRL, 41, 902, 2);
    records().AddWeiXin(GIRL, 42, 901, 0);  // a third record without steps: no bar
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    girls().SelectGirl(GIRL);
    ASSERT_EQ(chat().girlID, GIRL);
    EXPECT_EQ(Bubbles(),
              (std::vector<std::string>{"L 你好", "R Hello there", "L voice:voice_a", "R " + std::string(40, 'x')}));
    ASSERT_EQ(chat().splitBarList.size(), 1u);

    // Geometry: the contact's bubbles after the head picture, the player's
    // at the right edge, each its height + 20 lower, the bar centred.
    const auto& items = chat().itemList;
    EXPECT_EQ(X(items[0]->object()), 64);
    EXPECT_EQ(X(items[1]->object()), chat().scrollWidth);
    EXPECT_EQ(Y(items[0]->object()), 0);
    EXPECT_EQ(Y(items[1]->object()), -84);             // icon 64 + 20
    EXPECT_EQ(Y(chat().splitBarList[0].get()), -152);  // 84 + 68
    EXPECT_EQ(Y(items[2]->object()), -200);            // the bar's 28 + 20
    EXPECT_EQ(X(chat().splitBarList[0].get()), chat().scrollWidth * 0.5f - 300);
    // 40 characters, 16 a line: three lines of 48 for text and bubble.
    EXPECT_EQ(plat::RectTransform::Of(items[3]->contentText->object())->height(), 144);
    EXPECT_EQ(plat::RectTransform::Of(items[3]->itemImg->object())->height(), 144);
    EXPECT_EQ(items[3]->GetHeight(), 144);
    EXPECT_EQ(chat().currentScrollHeight, 84 + 68 + 48 + 84 + 164);
    EXPECT_EQ(chat().itemStartY, -chat().currentScrollHeight);
}

TEST_F(ChatPage, FirstRecordWithoutStepsStillGetsTheBarBeforeTheSecondStory) {
    records().AddWeiXin(GIRL, 40, 901, 0);
    records().AddWeiXin(GIRL, 41, 902, 2);
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    girls().SelectGirl(GIRL);
    ASSERT_EQ(chat().splitBarList.size(), 1u);
    EXPECT_EQ(Y(chat().splitBarList[0].get()), 0) << "at the top";
    ASSERT_EQ(chat().itemList.size(), 1u);
    EXPECT_EQ(Y(chat().itemList[0]->object()), -48);
}

TEST_F(ChatPage, LiveStepsGrowTheContentAndScrollToTheNewest) {
    records().AddWeiXin(GIRL, 40, 901, 0);
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    girls().SelectGirl(GIRL);
    plat::RectTransform* content = chat().itemScroll->Content();
    const float top = content->localPosition().y;
    // The split bar asks for a bubble first.
    world.ui->MessageChatPageDrawSplitLine();
    world.ui->MessageChatPageAddChat(GIRL, 40, 902, 99);
    EXPECT_TRUE(chat().splitBarList.empty());
    for (int i = 0; i < 6; ++i) world.ui->MessageChatPageAddChat(GIRL, 40, 902, 2);  // 164 each
    world.ui->MessageChatPageAddChat(OTHER, 40, 901, 1);                             // another contact
    world.ui->MessageChatPageAddChat(GIRL, 40, 902, 5);                              // textpos 3
    world.ui->MessageChatPageAddChat(GIRL, 40, 902, 99);                             // no such row
    world.ui->MessageChatPageAddChat(GIRL, 40, 999, 1);                              // no such story
    EXPECT_EQ(chat().itemList.size(), 6u);
    EXPECT_EQ(chat().currentScrollHeight, 6 * 164.0f);
    EXPECT_EQ(content->height(), 6 * 164.0f);
    EXPECT_EQ(content->localPosition().y, top + 6 * 164.0f - chat().scrollHeight);
    // A new story of another contact draws no bar here; one of hers does,
    // right before her bubble.
    world.ui->MessageChatPageDrawSplitLine();
    world.ui->MessageChatPageAddChat(OTHER, 50, 901, 1);
    EXPECT_TRUE(chat().splitBarList.empty());
    world.ui->MessageChatPageDrawSplitLine();
    world.ui->MessageChatPageAddChat(GIRL, 41, 901, 1);
    ASSERT_EQ(chat().splitBarList.size(), 1u);
    EXPECT_EQ(Y(chat().splitBarList[0].get()), -6 * 164.0f);
    EXPECT_EQ(Y(chat().itemList.back()->object()), -6 * 164.0f - 48);
    // Leaving puts the content back.
    girls().SelectGirl(HEROINE);
    EXPECT_EQ(content->localPosition().y, top);
    EXPECT_EQ(content->height(), chat().scrollHeight);
    EXPECT_TRUE(chat().itemList.empty());
}

// A running chat with the player's pick: step 3 waits with choices 31 (a
// row of its own) and 32 (none, so the step's next id 4 follows).
class ChatChoice : public MessageWorld {
protected:
    void SetUp() override {
        MessageWorld::SetUp();
        D::OrviStory ask = Row(3, 0, "", 4);
        ask.textselect = {Choice(31, "好啊"), Choice(32, "下次吧")};
        Story(901, {Row(1, 1, "晚上有空嗎？", 3), ask, Row(31, 2, "好啊", 4), Row(4, 1, "那說定了")});
        records().AddWeiXin(GIRL, 40, 901, 1);
        records().AddWeiXin(GIRL, 40, 901, 3);
        // Resumed after start-up: the step with choices waits for the pick.
        world.orvi->stroyMsg->weiXin->CheckFinish();
        world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
        girls().SelectGirl(GIRL);
    }
};

TEST_F(ChatChoice, PickChangeAndSendContinueAtThePickedStep) {
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"L 晚上有空嗎？"}));
    ASSERT_EQ(bar().selectBtnList.size(), 2u) << "the pending choices come back when the page opens";
    // A column above the bar, the first nearest to it.
    const float bar90 = 90, btn = 56;
    EXPECT_EQ(Y(bar().selectBtnList[0]->object()), bar90 * 0.5f + 10 + btn);
    EXPECT_EQ(Y(bar().selectBtnList[1]->object()), bar90 * 0.5f + 10 + btn + btn + 10);
    EXPECT_EQ(bar().selectBtnList[1]->contentText->text(), "下次吧");

    // Sending before a pick does nothing.
    bar().sendBtn->onClick();
    Tick(1.5);
    EXPECT_EQ(Sent(), std::vector<std::string>{});

    bar().selectBtnList[1]->btn->onClick();
    EXPECT_EQ(bar().messageText->text(), "下次吧");
    EXPECT_FALSE(bar().selectBtnList[0]->object()->activeSelf());
    bar().messageTextBtn->onClick();
    EXPECT_TRUE(bar().selectBtnList[0]->object()->activeSelf());
    bar().selectBtnList[0]->btn->onClick();
    EXPECT_EQ(bar().messageText->text(), "好啊");
    bar().sendBtn->onClick();
    EXPECT_TRUE(bar().selectBtnList.empty());
    EXPECT_EQ(bar().messageText->text(), "");
    Tick(0.5);
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "the 1 s pause";
    Tick(0.6);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CS_PlayerWechatAdd 12/40/901 step 31"});
    // The server's record shows the player's bubble.
    SC_PlayerWechatAdd m;
    m.personid = GIRL;
    m.affairid = 40;
    m.storyid = 901;
    m.stepid = 31;
    command->RtAddWeiXinRecord(m);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"L 晚上有空嗎？", "R 好啊"}));
}

TEST_F(ChatChoice, TheOtherChoiceGoesOnAtTheStepsNextID) {
    ASSERT_EQ(bar().selectBtnList.size(), 2u);
    bar().selectBtnList[1]->btn->onClick();
    bar().sendBtn->onClick();
    Tick(1.1);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"CS_PlayerWechatAdd 12/40/901 step 4", "CS_PlayerWechatFinish 12/40/901"}));
}

// Calls of one contact: (event, story, state) = (50, 950, 1), (51, 951, 0),
// (52, 952, 1).
class PhonePage : public MessageWorld {
protected:
    void SetUp() override {
        MessageWorld::SetUp();
        std::vector<D::OrviEventInfo> events;
        for (auto [id, title] : {std::pair{50, "早安電話"}, {51, "深夜來電"}}) {
            D::OrviEventInfo e;
            e.gid = 2;
            e.id = id;
            e.tile = title;
            events.push_back(e);
        }
        world.config().eventInfo.Data = events;
        D::OrviStory first = Row(1, 0, "");
        first.video = "call_a";
        Story(950, {first});
        first.video = "call_b";
        Story(951, {first});
        records().AddPhone(GIRL, 50, 950, 1);
        records().AddPhone(GIRL, 51, 951, 0);
        records().AddPhone(GIRL, 52, 952, 1);
        records().AddPhone(HEROINE, 53, 950, 0);
        world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE_PHONE);
    }
};

TEST_F(PhonePage, CallsStandCentredWithTheirTitlesAndDots) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7*", "12*"}));
    girls().SelectGirl(GIRL);
    ASSERT_EQ(phone().itemList.size(), 3u);
    const auto& items = phone().itemList;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(X(items[i]->object()), phone().scrollWidth * 0.5f - 320);
        EXPECT_EQ(Y(items[i]->object()), -120.0f * static_cast<float>(i));
    }
    EXPECT_EQ(items[0]->titleText->text(), "早安電話");
    EXPECT_EQ(items[2]->titleText->text(), "") << "no event row";
    EXPECT_EQ(items[1]->videoName, "call_b");
    EXPECT_EQ(items[2]->videoName, "") << "no story rows";
    EXPECT_FALSE(items[0]->tipImg->object()->activeSelf());
    EXPECT_TRUE(items[1]->tipImg->object()->activeSelf());

    // A new call of another contact adds nothing; one of hers is appended.
    world.ui->MessagePhonePageAddPhone(OTHER, 60, 950, 0);
    EXPECT_EQ(phone().itemList.size(), 3u);
    records().AddPhone(GIRL, 60, 950, 0);
    world.ui->MessagePhonePageAddPhone(GIRL, 60, 950, 0);
    ASSERT_EQ(phone().itemList.size(), 4u);
    EXPECT_EQ(Y(phone().itemList[3]->object()), -360);
    // The watched report's reply hides the dot.
    world.ui->MessagePhonePageSetState(GIRL, 51, 951, 1);
    EXPECT_FALSE(items[1]->tipImg->object()->activeSelf());
    // An item without a video does nothing when clicked.
    items[2]->itemBtn->onClick();
    EXPECT_FALSE(message->video->object()->activeSelf());
}

TEST_F(PhonePage, HeroinesCallOpensTheGalleryPhoneTab) {
    ASSERT_EQ(phone().girlID, HEROINE);
    ASSERT_EQ(phone().itemList.size(), 1u);
    world.calls.clear();
    phone().itemList[0]->itemBtn->onClick();
    EXPECT_EQ(world.ui->uiPage, OrviUi::UI_PAGE::GALLERY_PHONE);
    EXPECT_NE(std::find(world.calls.begin(), world.calls.end(), "OrviUiGallery.OpenPhone"), world.calls.end());
    EXPECT_FALSE(message->object()->activeSelf());
    EXPECT_FALSE(message->video->object()->activeSelf());
}

}  // namespace
