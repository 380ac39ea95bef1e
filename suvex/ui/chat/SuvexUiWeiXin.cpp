/*
 * Runs a chat screen in which a picked answer waits in an input bar until it is sent. Starting,
 * replaying and clearing all empty the bar and lower isCanSendMsg, which gates the send button,
 * while isRecord blocks both input handlers during a replay. The chat view does the actual
 * sending.
 */
#include "suvex/ui/chat/SuvexUiWeiXin.h"

#include "suvex/ui/chat/SuvexUiWeiXinChat.h"

SuvexUiWeiXinChat* SuvexUiWeiXin::WeiXinChat() const { return dynamic_cast<SuvexUiWeiXinChat*>(chat.get()); }

void SuvexUiWeiXin::EmptySendText() { sendText->SetText(""); }

void SuvexUiWeiXin::Init() {
    SuvexUiPhone::Init();
    EmptySendText();
    sendTextBtn->onClick.Set(plat::RefOf(this), [this] { SendTextBtnClick(); });
    sendBtn->onClick.Set(plat::RefOf(this), [this] { SendBtnClick(); });
}

void SuvexUiWeiXin::Clear() {
    SuvexUiPhone::Clear();
    EmptySendText();
    isCanSendMsg = false;
    isRecord = false;
}

void SuvexUiWeiXin::StartChat(int stroyID, CommandType type) {
    // Both flags are set before the base call, so anything it triggers already sees a live chat
    // with nothing to send.
    isRecord = false;
    isCanSendMsg = false;
    EmptySendText();
    SuvexUiPhone::StartChat(stroyID, type);
}

void SuvexUiWeiXin::RecordChat(int stroyID, const std::vector<int>& ids) {
    isRecord = true;
    isCanSendMsg = false;
    EmptySendText();
    SuvexUiPhone::RecordChat(stroyID, ids);
}

// Unlike the phone's Back, no click sound.
void SuvexUiWeiXin::BackBtnClick() { Leave(); }

void SuvexUiWeiXin::SendTextBtnClick() {
    SuvexUiWeiXinChat* view = WeiXinChat();
    if (isRecord || !view || !view->IsCanOpenBtnList()) return;
    // Reopening the list withdraws the earlier pick, so Send does nothing until another answer is
    // taken.
    isCanSendMsg = false;
    view->BtnList();
}

void SuvexUiWeiXin::SendBtnClick() {
    if (!isCanSendMsg || isRecord) return;
    isCanSendMsg = false;
    SuvexUiWeiXinChat* view = WeiXinChat();
    if (!view || !view->GetSelectDialogueData()) return;
    EmptySendText();
    view->SendSelect();
}

void SuvexUiWeiXin::ChatSelectBtnCLick(const std::string& text) {
    sendText->SetText(text);
    isCanSendMsg = true;
}
