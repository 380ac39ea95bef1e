// The answer lists of the phone and WeChat chats laid out for the sample
// chats' longest lists: every button inside its list and the chat panel,
// clear of the WeChat input bar, its answer on one row of its label.
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/ui/RectTransform.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"
#include "suvex/ui/chat/SuvexUiWeiXin.h"
#include "suvex/ui/chat/SuvexUiWeiXinChat.h"
#include "tests/suvex/ui/SuvexUiSampleText.h"
#include "tests/suvex/ui/story/SuvexUiStroyStage.h"

namespace {

using stroytest::Choice;
using stroytest::Line;
using stroytest::StroyWorld;

plat::Rect RectOf(const plat::Object* obj) {
    return plat::RectTransform::Of(const_cast<plat::Object*>(obj))->WorldRect();
}

class SuvexUiChatLayoutTest : public StroyWorld {
protected:
    // The sample chat's answer lists, conditions dropped, as one choice line.
    static std::vector<Line> AllAnswers(const std::string& story, size_t* most) {
        std::vector<ConfigDefSuvex::SuvexStoryChooseAnswer> answers;
        *most = 0;
        for (const auto& step : suvexsample::StorySteps(story)) {
            const auto list = step.value("textselect", nlohmann::json::array());
            if (list.size() <= *most) continue;
            *most = list.size();
            answers.clear();
            for (const auto& a : list) answers.push_back(Choice(a.value("id", 0), a.value("text", "")));
        }
        Line ask;
        ask.id = 10;
        ask.nextid = -1;
        ask.textselect = answers;
        return {ask};
    }
    void Open(SuvexUiPhoneChat* chat, bool weiXin, const std::string& story) {
        size_t most = 0;
        config->storyInfo[std::to_string(STORY)].Data = AllAnswers(story, &most);
        ASSERT_GE(most, 2u) << "the sample chat " << story << " offers a choice";
        chat->random = &random;
        if (weiXin)
            ui->WeiXinStartChat(STORY, SuvexUi::COMMAND_STROY_LINE);
        else
            ui->PhoneStartChat(STORY, SuvexUi::COMMAND_STROY_LINE);
        for (int i = 0; i < 300 && !chat->btnList->object()->activeSelf(); ++i) Frames(1);
        ASSERT_TRUE(chat->btnList->object()->activeSelf());
        ASSERT_EQ(chat->selectBtnList.size(), most);
    }
    // Every answer button inside the list's view and the chat panel, clear
    // of `bar` when there is one, and its text on one row.
    static void ExpectLaidOut(SuvexUiPhoneChat& chat, const plat::Object* bar) {
        const plat::Rect view = RectOf(chat.btnList->View() ? chat.btnList->View()->object() : chat.btnList->object());
        const plat::Rect panel = RectOf(chat.object());
        for (const auto& b : chat.selectBtnList) {
            ASSERT_TRUE(b && b->contentText);
            SCOPED_TRACE(b->contentText->text());
            const plat::Rect at = RectOf(b->object());
            EXPECT_TRUE(suvexsample::Inside(at, view)) << "inside its list";
            EXPECT_TRUE(suvexsample::Inside(at, panel)) << "inside the chat panel";
            if (bar) {
                EXPECT_FALSE(suvexsample::Overlap(at, RectOf(bar))) << "clear of the input bar";
            }
            plat::RectTransform* label = plat::RectTransform::Of(b->contentText->object());
            EXPECT_EQ(suvexsample::Rows(b->contentText->text(), label->width(), b->contentText->fontSize()), 1);
        }
    }

    plat::Random random{7};
};

TEST_F(SuvexUiChatLayoutTest, ThePhonesLongestAnswerListFitsThePanel) {
    ASSERT_NE(ui->PhonePage(), nullptr);
    SuvexUiPhoneChat* chat = ui->phone->chat.get();
    ASSERT_NE(chat, nullptr);
    Open(chat, false, "3001");
    ExpectLaidOut(*chat, nullptr);
}

TEST_F(SuvexUiChatLayoutTest, TheWeChatAnswersStandAboveTheInputBar) {
    ASSERT_NE(ui->WeiXinPage(), nullptr);
    SuvexUiWeiXinChat* chat = ui->weiXin->WeiXinChat();
    ASSERT_NE(chat, nullptr);
    Open(chat, true, "4002");
    ASSERT_TRUE(ui->weiXin->sendTextBtn);
    ExpectLaidOut(*chat, ui->weiXin->sendTextBtn->object());
}

}  // namespace
