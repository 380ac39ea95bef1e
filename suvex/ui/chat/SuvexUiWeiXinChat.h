#pragma once

#include <optional>

#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"
#include "suvex/ui/chat/SuvexUiWeiXinChatAudio.h"

class SuvexUiWeiXin;

// The message list of the WeChat chat: the phone chat's list, with the
// answer taken kept here until the screen's Send applies it.
class SuvexUiWeiXinChat : public SuvexUiPhoneChat {
public:
    using Answer = ConfigDefSuvex::SuvexStoryChooseAnswer;

    static constexpr const char* MY_CHAT = "suvex_ui_wei_xin_my_chat";
    static constexpr const char* GIRL_CHAT = "suvex_ui_wei_xin_girl_chat";
    static constexpr const char* SELECT_BTN = "suvex_ui_wei_xin_select_btn";

    // An answer button: keeps the answer, hides the list and fills the bar.
    void SelectBtnClick(const Answer& answer, int nextID);
    // The shown line offers answers.
    bool IsCanOpenBtnList() const;
    // Applies the kept answer once: its script, then the line it leads to.
    void SendSelect();
    const std::optional<Answer>& GetSelectDialogueData() const { return dialogueData; }
    int GetSelectNextID() const { return nextID; }

    SuvexUiWeiXin* WeiXin() const;

protected:
    plat::TemplatePtr MyTemplate() const override;
    plat::TemplatePtr GirlTemplate() const override;
    plat::TemplatePtr AnswerTemplate() const override;
};
