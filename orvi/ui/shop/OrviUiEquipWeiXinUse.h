#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class OrviUiEquipItem;

// The use dialog of the video-chat items: an amount and the player's WeChat
// id typed twice. It waits open for the server's reply.
class OrviUiEquipWeiXinUse : public plat::Component {
public:
    static constexpr const char* COMPLETE_TIP = "Ilvane接受了你的邀请";
    static constexpr const char* EMPTY_TIP = "微信号不能为空";
    static constexpr const char* EMPTY_AGAIN_TIP = "再次输入微信号不能为空";
    static constexpr const char* DIFFERENT_TIP = "微信号与再次输入的微信号不相同";

    plat::Ref<OrviUiEquipItem> equip;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> addBtn;
    plat::Ref<plat::Button> reduceBtn;
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::InputField> useInput;
    plat::Ref<plat::Text> weixinTitleText;
    plat::Ref<plat::Text> weixinAgainTitleText;
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::InputField> weiXinInput;
    plat::Ref<plat::InputField> weiXinAgainInput;

    int32_t equipID = 0;
    int32_t totalCount = 0;
    int32_t useCount = 0;
    // A request is out and not yet answered.
    bool isUsing = false;

    void Init();
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    void SetData(int32_t equipID);
    void Open() { object()->SetActive(true); }
    void Close();
    void Clear();
    void UseComplete(int32_t equipID, int32_t count);
    void UseFail(int32_t result);

    void CloseBtnClick();
    void AddBtnClick();
    void ReduceBtnClick();
    void OkBtnClick();
    void UseInputChange(const std::string& text);
};
