#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

// One outfit of the invitation event: picked when owned, bought otherwise.
class OrviUiInvitationChotheItem : public plat::Component {
public:
    plat::TexturePtr selectBgSprite;
    plat::TexturePtr unselectBgSprite;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Button> unlockBtn;
    plat::Ref<plat::Image> selectBg;
    plat::Ref<plat::Image> selectIcon;
    int characterID = 0;
    int ID = 0;
    std::string iconName;
    int unlockPrice = 0;
    bool isUnlock = false;

    // Wires the buttons, empties the cell and hides it.
    void Init();
    void Open();
    void Close();
    void Clear();
    // The unselected look.
    void ClearSelect() { CheckSelect(-1); }
    void SetData(int characterID, int ID, const std::string& iconName, int price);
    void UpdateUi();
    int GetID() const { return ID; }
    // Marks the cell when it is the outfit given.
    void CheckSelect(int outfitID);
    void ItemBtnClick();
    void UnlockBtnClick();
    void UnlockTip();
    void UnlockTipOkBtnClick();
};
