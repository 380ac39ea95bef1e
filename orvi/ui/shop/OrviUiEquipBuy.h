#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvi/data/OrviDataShopBuyItem.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class OrviUiEquipItem;

// The shop's item-buy dialog: an amount with plus and minus, the total of
// the escalating price, the lifetime limit, and the purchase request. It
// waits open for the server's reply; one request at a time.
class OrviUiEquipBuy : public plat::Component {
public:
    static constexpr const char* TOO_MANY_TIP = "購買數量過多";

    plat::Ref<OrviUiEquipItem> equip;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> addBtn;
    plat::Ref<plat::Button> reduceBtn;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::InputField> buyInput;
    plat::Ref<plat::Image> priceIcon;
    plat::Ref<plat::Text> priceText;

    int32_t equipID = 0;
    int32_t buyCount = 1;
    // The caller's offer; read, never changed.
    std::shared_ptr<const OrviDataShopBuyItem> itemData;
    // Goods id of the request sent and not yet answered; 0 when none.
    int32_t buyingID = 0;

    void Init();
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    void SetData(int32_t equipID, std::shared_ptr<const OrviDataShopBuyItem> itemData);
    void Open() { object()->SetActive(true); }
    void Close();
    void Clear();
    bool IsOpen() const { return object()->activeSelf(); }

    // The purchase reply for goods shopID. Replies for other goods (another
    // screen's purchase) leave the dialog alone.
    void BuyComplete(int32_t shopID);
    // shopID 0: a refusal that names no goods, taken as the pending one's.
    void BuyFail(int32_t result, int32_t shopID);
    bool IsBuying(int32_t shopID) const { return buyingID != 0 && (shopID == 0 || shopID == buyingID); }

    void CloseBtnClick();
    void AddBtnClick();
    void ReduceBtnClick();
    void BuyBtnClick();
    void UseInputChange(const std::string& text);

private:
    // Takes a new amount when its total fits; otherwise keeps the old one
    // and says so. Rewrites the input and the price either way.
    void SetCount(int32_t count, bool rewrite = true);
    void ShowCount(bool rewrite = true);
};
