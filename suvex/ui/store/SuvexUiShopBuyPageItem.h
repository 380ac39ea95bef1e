#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/data/SuvexDataShopBuyItem.h"

// One buy widget of the real-money and diamond tabs: what the row gives,
// its price, the first-purchase bonus; a touch buys one.
class SuvexUiShopBuyPageItem : public plat::Component {
public:
    static constexpr int SUBTYPE_RMB = 1;
    static constexpr int SUBTYPE_DIAMOND = 2;
    static constexpr int SUBTYPE_MONEY = 3;

    plat::Ref<plat::RawImage> iconImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Text> prizeText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Image> firstImg;
    plat::Ref<plat::Image> rmbIcon;
    plat::Ref<plat::Image> moneyIcon;
    plat::Ref<plat::Image> diamondIcon;
    plat::Ref<plat::Text> rmbPriceText;
    plat::Ref<plat::Text> priceText;
    std::vector<plat::Ref<plat::Image>> priceNumberList;
    SuvexDataShopBuyItem buyItemData;
    bool hasBuyItemData = false;

    void Init();
    void Clear();
    void SetData(const ConfigDefSuvex::SuvexShop& row);
    void UpdateUi();
    void ItemClick();
    void OpenBuyMoneyTip();
    void BuyMoneyTipOkBtnClick();
    int GetPrice() const { return UnitPrice(buyItemData); }

    // One unit's price: each purchase adds one step, up to the most steps.
    static int UnitPrice(const SuvexDataShopBuyItem& record);
    // The real-money price as shown on that login channel.
    static std::string RmbPriceText(int price, float priceUSD, int channel);
    // What a row gives, as its label shows it.
    static std::string PrizeText(const ConfigDefSuvex::SuvexShop& row, bool isFirst);
    // Copies the row's price fields into the record; the shop state sets
    // isFirst and buyCount. None without the row.
    static const ConfigDefSuvex::SuvexShop* FillRecord(SuvexDataShopBuyItem& record);
    // The icon picture of a row, at its own size; none leaves it empty.
    static void ShowIcon(plat::RawImage* image, const std::string& name);
    static int LoginChannel();
};
