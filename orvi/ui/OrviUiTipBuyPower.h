#pragma once

#include <memory>
#include <string>

#include "orvi/data/OrviDataShopBuyItem.h"
#include "platform/core/Object.h"

class OrviUiTip;

// The buy-stamina question of a currency bar's stamina '+': asks the price
// of the base config's stamina goods, buys it on OK and uses the bought
// item once the server confirms.
class OrviUiTipBuyPower : public plat::Component {
public:
    static constexpr const char* CONFIG_ERROR_TEXT = "配置表错误";
    static constexpr const char* BUY_COMPLETE_TEXT = "購買體力成功";
    static constexpr const char* BUY_FAIL_TEXT = "購買體力失败：鉆石不足";

    // The pending purchase, or none.
    std::unique_ptr<OrviDataShopBuyItem> buyData;
    int equipID = 0;
    std::string tip;

    // The tip that shows the question (set by it).
    plat::Ref<OrviUiTip> owner;

    void Init() { Forget(); }
    void Clear() { Forget(); }
    void Close() { Forget(); }
    void CancelBuyPower() { Forget(); }
    void Open();
    void BuyPower();
    // The shop-buy reply with its shop id, whatever screen bought.
    void BuyComplete(int shopID);
    void BuyFail(int shopID);

private:
    void Forget() {
        buyData.reset();
        equipID = 0;
    }
    bool IsPending(int shopID) const { return buyData && buyData->ID == shopID; }
    OrviUiTip* Tip() const;

    // Counts the questions asked: the Cancel of one that a later one
    // replaced leaves the later purchase alone.
    unsigned asked_ = 0;
};
