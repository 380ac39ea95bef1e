#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiPhone;
class SuvexUiPhoneChat;

// One answer of the phone chat's answer list; taking it runs its script and
// moves on.
class SuvexUiPhoneSelectBtn : public plat::Component {
public:
    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Text> contentText;
    plat::Ref<plat::Button> btn;
    ConfigDefSuvex::SuvexStoryChooseAnswer dialogueData;
    bool hasDialogueData = false;
    int nextID = 0;
    plat::Ref<SuvexUiPhoneChat> chat;

    void Init();
    void SetData(const ConfigDefSuvex::SuvexStoryChooseAnswer& answer, int nextID);
    float GetHeight() const;
    virtual void BtnClick();
};
