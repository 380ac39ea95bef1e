#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class OrviUiMessageAudio;
class OrviUiMessageBtnBar;
class OrviUiMessageChatPage;
class OrviUiMessageGirlList;
class OrviUiMessagePhonePage;
class OrviUiMessageVideo;
class OrviUiMyInfo;

// The in-story phone, pages MESSAGE, MESSAGE_WEIXIN and MESSAGE_PHONE: the
// chat and phone tabs, the contact list with the heroine first, and the chat
// or phone page of the selected contact.
class OrviUiMessage : public plat::Component {
public:
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMessageBtnBar> btnBar;
    plat::Ref<OrviUiMessageGirlList> girlList;
    plat::Ref<OrviUiMessageChatPage> chatPage;
    plat::Ref<OrviUiMessagePhonePage> phonePage;
    plat::Ref<OrviUiMessageVideo> video;
    plat::Ref<OrviUiMessageAudio> audio;

    // The screen of the running game's root; null when there is none.
    static OrviUiMessage* Current();

    void Init();
    void Open() { OpenWeiXin(); }
    void OpenWeiXin();
    void OpenPhone();
    void Close();
    void Clear();
    void BackBtnClick();
    void UpdateUi();
    void UpdateRoleInfo() { UpdateUi(); }
    void Run(float time) { (void)time; }
};
