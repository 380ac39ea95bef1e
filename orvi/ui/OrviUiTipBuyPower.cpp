/*
 * Asks whether to buy stamina and follows the purchase to its reply. Open looks up the goods,
 * fills buyData and equipID and hands the question to the tip box; OK sends the order through
 * BuyPower, and BuyComplete or BuyFail ends it. buyData stays set between order and reply, and its
 * ID marks a reply as belonging here.
 */
#include "orvi/ui/OrviUiTipBuyPower.h"

#include <charconv>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"

namespace {

// The first ','-separated piece as an integer; 0 when it is not one.
int FirstItemID(const std::string& items) {
    std::string_view piece(items);
    piece = piece.substr(0, piece.find(','));
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill the whole piece: "12,34" gives 12, while "12x", an empty piece or a
    // number too big for int gives 0.
    if (ec != std::errc() || end != piece.data() + piece.size()) return 0;
    return value;
}

}  // namespace

OrviUiTip* OrviUiTipBuyPower::Tip() const {
    if (owner) return owner.get();
    OrviUi* ui = OrviUiLinks::Ui();
    return ui && ui->tip ? ui->tip.get() : nullptr;
}

void OrviUiTipBuyPower::Open() {
    const unsigned asked = ++asked_;
    Forget();
    tip.clear();
    const ConfigOrvi* config = OrviUiLinks::Config();
    OrviData* data = OrviUiLinks::Data();
    const ConfigOrvi::D::OrviBase* base = config ? config->GetBase() : nullptr;
    const ConfigOrvi::D::OrviShop* row = base ? config->GetShopItem(base->powerShopID) : nullptr;
    const ConfigOrvi::D::OrviEquip* item = nullptr;
    if (row) {
        buyData = std::make_unique<OrviDataShopBuyItem>();
        equipID = FirstItemID(row->shopitems);
        item = config->GetEquip(equipID);
    }
    if (item) {
        buyData->ID = row->id;
        buyData->type = row->type;
        buyData->appleID = row->payid;
        buyData->priceAdd = row->addprice;
        buyData->priceAddMax = row->addmaxnum;
        buyData->priceType = row->subtype;
        buyData->price = row->price;
        if (data && data->shop) {
            buyData->isFirstBuy = data->shop->IsFirst(buyData->ID);
            buyData->buyedCount = data->shop->GetBuyCount(buyData->ID);
        }
        // Without shop data the config row's price is shown as it is.
        int price = data && data->shop ? data->shop->GetPrice(*buyData) : buyData->price;
        // Price types other than 2 and 3 leave tip empty, which ends in the config error below.
        if (buyData->priceType == 2)
            tip = "您是否花費" + std::to_string(price) + "鉆石購買" + std::to_string(item->value) + "體力？";
        else if (buyData->priceType == 3)
            tip = "您是否花費" + std::to_string(price) + "金幣購買" + std::to_string(item->value) + "體力？";
    }
    OrviUiTip* box = Tip();
    if (tip.empty()) {
        // Nothing can be bought: no purchase is left pending.
        Forget();
        if (box) box->Open1(CONFIG_ERROR_TEXT, true, true);
        return;
    }
    if (!box) return;
    // When a second question replaces an open first one, asked_ is already 2 and buyData is new;
    // the first one's Cancel, run from in here, holds 1 and so forgets nothing.
    box->Open2(tip, true, true);
    box->okBtnClickFun.Set(SelfRef(), [this] { BuyPower(); });
    box->cancelBtnClickFun.Set(SelfRef(), [this, asked] {
        if (asked == asked_) CancelBuyPower();
    });
}

void OrviUiTipBuyPower::BuyPower() {
    if (!buyData) return;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->ShopBuy(buyData->ID, 1);
}

void OrviUiTipBuyPower::BuyComplete(int shopID) {
    // A reply for another shop id, or a second one for the same purchase, stops here, so the item
    // isn't used twice.
    if (!IsPending(shopID)) return;
    if (OrviUiTip* box = Tip()) box->Open1(BUY_COMPLETE_TEXT, true, true);
    // Reads equipID, so it must come before Forget, which zeroes it.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->UseEquip(equipID, 1);
    Forget();
}

void OrviUiTipBuyPower::BuyFail(int shopID) {
    if (!IsPending(shopID)) return;
    Forget();
    if (OrviUiTip* box = Tip()) box->OpenShopDiamond(BUY_FAIL_TEXT, true, true);
}
