#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "suvex/data/SuvexDataShopBuyItem.h"

class SuvexUiEquipBuyPage;
class SuvexUiShopBtnBar;
class SuvexUiShopBuyPage;
class SuvexUiShopEquipListPage;
class SuvexUiShopMyInfo;

// The shop: real-money packs, goods for diamonds and items on three tabs;
// an item row opens the item buy page.
class SuvexUiShop : public plat::Component {
public:
    enum class ShopType : int { NULL_ = 0, EQUIP = 1, RMB = 2, DIAMOND = 3 };
    // The shop table's row types of the tabs.
    static constexpr int ROW_RMB = 1;
    static constexpr int ROW_EQUIP = 2;
    static constexpr int ROW_DIAMOND = 3;
    // The page template, made on demand under the screen root.
    static constexpr const char* SHOP_PAGE = "suvex_ui_shop";

    plat::Ref<SuvexUiShopEquipListPage> equipListPage;
    plat::Ref<SuvexUiShopMyInfo> myInfo;
    plat::Ref<SuvexUiShopBuyPage> buyPage;
    plat::Ref<SuvexUiShopBtnBar> btnBar;
    plat::Ref<plat::Button> backBtn;
    ShopType selectShopType = ShopType::NULL_;
    plat::Ref<SuvexUiEquipBuyPage> equipBuyPage;

    // The screen root's shop, none before it is made.
    static SuvexUiShop* Current();

    void Init();
    void Run(float time) { (void)time; }
    void Show(bool rmb, bool diamond, bool equip);
    void Hide();
    void Clear();
    void UpdateUi();
    bool IsShow() const;
    void BackBtnClick();
    // False when that tab was selected already.
    bool SelectRmb();
    bool SelectDiamond();
    bool SelectEquip();
    void OpenEquipBuyPage(const SuvexDataShopBuyItem* record);
    void CloseEquipBuyPage();
    void BuyFail(int result);
    void BuyFailTipOkBtnClickRMB();
    void BuyFailTipOkBtnClickMoney();

private:
    void ShowPages(bool buy, bool list);
};
