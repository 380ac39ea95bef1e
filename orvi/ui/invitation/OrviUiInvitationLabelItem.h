#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// One label of the featured character that the player can vote for.
class OrviUiInvitationLabelItem : public plat::Component {
public:
    plat::Ref<plat::Text> labelText;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Button> labelBtn;
    int characterID = 0;
    int ID = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    void SetData(int characterID, int ID, const std::string& label);
    void UpdateUi();
    void LabelBtnClick();
};
