#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class OrviUiBagItem;
class OrviUiBagList;
class OrviUiEquipUse;
class OrviUiEquipWeiXinUse;
class OrviUiMyInfo;

// The bag (page BAG): every item the player holds, four to a row. A usable
// item opens the item-use dialog, a WeChat item the WeChat-use dialog and a
// rename item the rename page; the item-use replies reach the two dialogs
// through the bag.
class OrviUiBag : public plat::Component {
public:
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<OrviUiBagList> list;
    plat::Ref<OrviUiEquipUse> equipUse;
    plat::Ref<OrviUiEquipWeiXinUse> equipWeiXinUse;
    plat::Ref<OrviUiBagItem> selectItem;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    // The currency bar and the grid, also while hidden.
    void UpdateUi();
    void UpdateRoleInfo();
    void BagItemSelect(OrviUiBagItem* item);
    void BagWeiXinItemSelect(OrviUiBagItem* item);
    void BackBtnClick();

private:
    void SelectItem(OrviUiBagItem* item);
};
