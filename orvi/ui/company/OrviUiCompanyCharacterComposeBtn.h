#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// The compose button under a locked card of the roster: asks to confirm the
// gold cost, then asks the server to compose the character from its pieces.
class OrviUiCompanyCharacterComposeBtn : public plat::Component {
public:
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::Image> btnImg;
    int ID = 0;
    int composeID = 0;
    int equipID = 0;
    int equipNum = 0;

    void Init();
    void SetData(int characterID, int composeID, int equipID, int equipNum);
    // Shown exactly while the character is locked.
    void UpdateUi();
    float GetWidth() const;
    float GetHeight() const;

    void BtnClick();
    void ComposeOkBtnClick();
};
