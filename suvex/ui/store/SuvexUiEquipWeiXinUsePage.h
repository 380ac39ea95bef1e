#pragma once

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "suvex/ui/store/SuvexUiEquipUsePage.h"

// The use page of an item that invites the heroine to a WeChat video chat:
// the player's WeChat id is typed twice and sent with the use.
class SuvexUiEquipWeiXinUsePage : public SuvexUiEquipUsePage {
public:
    static constexpr float EQUIP_Y = 203.0f;

    plat::Ref<plat::Text> inputWeiXinTitleText;
    plat::Ref<plat::Text> againInputWeiXinTitleText;
    plat::Ref<plat::InputField> weiXinText;
    plat::Ref<plat::InputField> weiXinAgainText;
    plat::Ref<plat::Text> tipText;

    void Init() override;
    void UseBtnClick() override;

protected:
    float EquipY() const override { return EQUIP_Y; }
};
