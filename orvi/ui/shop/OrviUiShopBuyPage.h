#pragma once

#include <cstdint>
#include <vector>

#include "orvi/ui/shop/OrviUiShopBuyPageItem.h"
#include "platform/core/Object.h"

// The fixed-slot page of the two currency tabs: diamonds for real money,
// gold for diamonds. A diamond offer is bought at once (the command sends
// one purchase at a time); a real-money offer goes to the channel bridge.
class OrviUiShopBuyPage : public plat::Component {
public:
    enum class PageType : int32_t { NULL_ = 0, RMB = 1, MONEY = 2 };
    static constexpr int SHOP_TYPE_RMB = 1;
    static constexpr int SHOP_TYPE_MONEY = 3;

    std::vector<plat::Ref<OrviUiShopBuyPageItem>> itemList;
    PageType pageType = PageType::NULL_;
    // Goods id of the diamond purchase sent and not yet answered; 0 when none.
    int32_t buyingID = 0;

    void Init();
    void Run(float time) { (void)time; }
    void OpenRMB();
    void OpenMoney();
    void Close();
    void Clear() {
        pageType = PageType::NULL_;
        buyingID = 0;
    }
    void UpdateUi();

    // Sends the purchase unless one is under way (CommandOrvi::ShopBuy).
    void Buy(int32_t shopID);
    bool IsBuying(int32_t shopID) const { return buyingID != 0 && (shopID == 0 || shopID == buyingID); }
    void EndBuy() { buyingID = 0; }
};
