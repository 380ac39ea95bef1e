#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "suvex/ui/chat/SuvexUiPhone.h"

class SuvexUiWeiXinChat;

// The WeChat screen: the phone screen with an input bar. A picked answer is
// written into the bar and only Send applies it.
class SuvexUiWeiXin : public SuvexUiPhone {
public:
    static constexpr const char* WEI_XIN_PAGE = "suvex_ui_wei_xin";

    plat::Ref<plat::Text> sendText;
    plat::Ref<plat::Button> sendTextBtn;
    plat::Ref<plat::Button> sendBtn;
    bool isCanSendMsg = false;
    bool isRecord = false;

    void Init() override;
    void Clear() override;
    void StartChat(int stroyID, CommandType type) override;
    using SuvexUiPhone::StartChat;
    void RecordChat(int stroyID, const std::vector<int>& ids) override;
    void BackBtnClick() override;
    // The input bar: opens the answer list again.
    void SendTextBtnClick();
    // Applies the picked answer.
    void SendBtnClick();
    void ChatSelectBtnCLick(const std::string& text);

    SuvexUiWeiXinChat* WeiXinChat() const;

private:
    void EmptySendText();
};
