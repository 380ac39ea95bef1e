#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

// The home's first-purchase gift bag: a button shown while the player has
// not bought it and a page with its picture, price and buy button. The shop
// row is the base row's; a row of sub-type 1 is paid with real money through
// the channel bridge, any other through the shop request.
class SuvexUiIndexGiftBag : public plat::Component {
public:
    static constexpr int SUBTYPE_RMB = 1;

    plat::Ref<plat::Button> gifeBagBtn;
    plat::Ref<plat::Object> gifeBagPage;
    plat::Ref<plat::Button> gifeBagPageBuyBtn;
    plat::Ref<plat::Button> gifeBagPageCloseBtn;
    plat::Ref<plat::RawImage> gifeBagPageIcon;
    plat::Ref<plat::Text> priceText;

    void Init();
    void Show() { UpdateUi(); }
    // Hides the button and closes the page.
    void Hide();
    // The button shows exactly while the role's giftBagID is 0.
    void UpdateUi();
    // "9.99$" on channel 2, "68¥" on every other; empty without the rows.
    void CreatePrice();
    void OpenGifeBagPage();
    void CloseGifeBagPage();
    void GifeBagBtnClick() { OpenGifeBagPage(); }
    void GifeBagPageBuyBtnClick();
    void GifeBagPageCloseBtnClick() { CloseGifeBagPage(); }
    // The payment of that shop row is done: for this bag the tip naming it
    // and the button hidden.
    void BuyGiftBagComplete(int id, const std::string& name);

    // The price label of a row on a login channel.
    static std::string PriceText(const ConfigDefSuvex::SuvexShop& row, int channel);
    // The shop row of the base row's gift bag, or none.
    static const ConfigDefSuvex::SuvexShop* Goods();
};
