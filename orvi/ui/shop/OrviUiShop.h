#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class OrviUiMyInfo;
class OrviUiShopBtnBar;
class OrviUiShopBuyPage;
class OrviUiShopEquipList;
class OrviUiShopCharacterEquipList;
class OrviUiEquipBuy;

// The Orvi shop (pages SHOP, SHOP_RMB, SHOP_MONEY and SHOP_EQUIP): the
// currency tabs on a page of fixed slots, the item tabs as scrolling lists
// whose entries open the item-buy dialog.
class OrviUiShop : public plat::Component {
public:
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<OrviUiShopBtnBar> btnBar;
    plat::Ref<OrviUiShopBuyPage> buyPage;
    plat::Ref<OrviUiShopEquipList> equipList;
    plat::Ref<OrviUiShopCharacterEquipList> characterEquipList;
    plat::Ref<OrviUiEquipBuy> equipBuy;

    void Init();
    void Run(float time) { (void)time; }
    void Open() { OpenRMB(); }
    void OpenRMB();
    void OpenMoney();
    void OpenEquip();
    void OpenCharacterEquip();
    void Close();
    void Clear();
    void UpdateUi();
    void UpdateRoleInfo();

    // The purchase reply for goods shopID: the dialog or the currency page
    // that sent it takes it; a reply for goods neither sent changes nothing.
    void BuyComplete(int32_t shopID);
    void BuyFail(int32_t result, int32_t shopID);

    void BackBtnClick();

private:
    void OpenTab(int32_t btnType);
};
