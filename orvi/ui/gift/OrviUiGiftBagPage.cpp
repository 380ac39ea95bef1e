/*
 * Carries a purchase page from opening to the answer. Open finds the gift row by the subclass's
 * GiftType and the goods id, then lets the subclass fill its own fields. The buy button only sends
 * the purchase off; the outcome comes back separately, through the complete and fail methods into
 * Result, which matches it by goods id.
 */
#include "orvi/ui/gift/OrviUiGiftBagPage.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviDataShopDef.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/gift/OrviUiGift.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"

void OrviUiGiftBagPage::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
    Close();
}

// Looked up anew by id at each call, so no pointer into the config is kept between presses. Null
// when the page has no gift row or the config has no such goods.
const ConfigDefOrvi::OrviShop* OrviUiGiftBagPage::Goods() const {
    const ConfigOrvi* config = OrviUiLinks::Config();
    return giftConfig && config ? config->GetShopItem(giftConfig->shopid) : nullptr;
}

void OrviUiGiftBagPage::Open(int shopID) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigDefOrvi::OrviGift* gift = config ? config->GetGift(GiftType(), shopID) : nullptr;
    // A missing row leaves nothing to buy, whatever the page showed before.
    giftConfig = gift ? std::optional(*gift) : std::nullopt;
    const ConfigDefOrvi::OrviShop* goods = gift ? config->GetShopItem(gift->shopid) : nullptr;
    if (gift && goods) {
        OrviUiShopPictures::Show(icon.get(), OrviUiShopPictures::GetBuiltIn(goods->icon));
        Fill(*gift, *goods);
    }
    // The page is shown even when a row is missing; Goods then returns null and the buy button
    // does nothing beyond its sound.
    object()->SetActive(true);
}

void OrviUiGiftBagPage::Close() { object()->SetActive(false); }

bool OrviUiGiftBagPage::IsOpen() const { return object()->activeSelf(); }

void OrviUiGiftBagPage::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiGiftBagPage::BuyBtnClick() {
    OrviUiLinks::PlayBtnSound();
    const ConfigDefOrvi::OrviShop* goods = Goods();
    if (!goods) return;
    // The page stays open after either request, as it is Result that closes it.
    if (goods->subtype == OrviDataShopDef::PRICE_TYPE_RMB) {
        if (SDKMgrSlot* sdk = Kelvaro::sdkMgr.get())
            sdk->Charge(goods->payid, goods->price, goods->priceUSD, goods->title, goods->id);
    } else if (CommandOrvi* command = OrviUiLinks::Command()) {
        command->ShopBuy(goods->id, 1);
    }
}

void OrviUiGiftBagPage::Result(int shopID, const char* text) {
    const bool holds = giftConfig && giftConfig->shopid == shopID;
    // A payment may end after its page was closed or moved on to another
    // pack: the shelf's pack is answered once, by the page of its kind.
    const bool answers = gift ? gift->PackType(shopID) == GiftType() : holds;
    if (!answers) return;
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(text, true, true);
    // If the page has moved on to pack 7 when the payment for pack 5 of the same kind ends, the
    // tip appears but the page stays open on 7.
    if (holds && IsOpen()) Close();
}

void OrviUiGiftBagPage::BuyGiftBagComplete(int shopID, const std::string& name) {
    (void)name;
    Result(shopID, BUY_OK_TEXT);
}

void OrviUiGiftBagPage::BuyGiftBagFail(int shopID, int result) {
    (void)result;
    Result(shopID, FailText());
}
