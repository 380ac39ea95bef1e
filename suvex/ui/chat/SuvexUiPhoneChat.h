#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/template/AssetResolver.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"
#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/ui/chat/SuvexUiPhoneChatAudio.h"

class SuvexUiPhone;
class SuvexUiPhoneChatItem;
class SuvexUiPhoneSelectBtn;

// The message list of the phone chat: heroine bubbles with their voice,
// player bubbles followed by a short random pause, and the answer list. The
// WeChat view is built on it.
class SuvexUiPhoneChat : public plat::Component {
public:
    using Line = ConfigDefSuvex::SuvexStory;

    static constexpr float GIRL_CHAT_X = 115;
    static constexpr float MY_CHAT_X = 540;
    static constexpr float CHAT_SPACE_Y = 50;
    static constexpr float NEXT_TIME_MIN = 1;
    static constexpr float NEXT_TIME_MAX = 2;

    static constexpr const char* MY_CHAT = "suvex_ui_phone_my_chat";
    static constexpr const char* GIRL_CHAT = "suvex_ui_phone_girl_chat";
    static constexpr const char* SELECT_BTN = "suvex_ui_phone_select_btn";

    plat::Ref<plat::ScrollRect> chatList;
    plat::Ref<plat::ScrollRect> btnList;
    float chatListContentWidth = 0, chatListContentHeight = 0;
    plat::Vec3 chatListPos{};
    float btnListContentWidth = 0, btnListContentHeight = 0;
    plat::Vec3 btnListPos{};
    std::vector<plat::Ref<SuvexUiPhoneSelectBtn>> selectBtnList;
    std::vector<plat::Ref<SuvexUiPhoneChatItem>> chatItemList;
    std::optional<Line> stroyData;
    SuvexUiPhoneChatAudio myAudio;
    bool isPlayAudio = false;
    float chatItemY = 0;
    float chatListHeight = 0;
    std::optional<ConfigDefSuvex::SuvexStoryChooseAnswer> dialogueData;
    int nextID = 0;
    float waitTime = 0;
    float nextTime = 0;
    // A pause runs; kept apart from waitTime, which may be 0 at clock start.
    bool isWaiting = false;
    plat::Ref<SuvexUiPhone> phone;
    // The source of the pauses; the process's seeded one when null.
    plat::Random* random = nullptr;

    void Init();
    void Run(float time);
    void Clear();
    void SetData(const Line& line);
    void SetRecordData(const Line& line);
    void MyChat();
    void GirlChat();
    void ChatItem(const plat::TemplatePtr& tpl, float x);
    void Audio();
    void AudioOver();
    void StartWaitNext();
    void BtnList();
    void HideBtnList();
    void PlayChatAudio(const std::string& name, uint64_t delay);
    void AudioSpeed();

    // The bubble and answer templates: the game resources' field when the
    // scene sets it, else the template of the default name.
    static plat::TemplatePtr MyChatTemplate();
    static plat::TemplatePtr GirlChatTemplate();
    static plat::TemplatePtr SelectBtnTemplate();
    // Runs an answer's result script, when it has one.
    static void RunResult(const ConfigDefSuvex::SuvexStoryChooseAnswer& answer);

protected:
    // The bubble and answer templates this view clones.
    virtual plat::TemplatePtr MyTemplate() const { return MyChatTemplate(); }
    virtual plat::TemplatePtr GirlTemplate() const { return GirlChatTemplate(); }
    virtual plat::TemplatePtr AnswerTemplate() const { return SelectBtnTemplate(); }

private:
    void DestroyButtons();
    float now_ = 0;
};
