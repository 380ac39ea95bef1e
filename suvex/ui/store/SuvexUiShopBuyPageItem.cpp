/*
 * Shows one shop row and starts its purchase. SetData keeps only the row's id; UpdateUi then reads
 * the purchase state and the config row into buyItemData and redraws the widget from them, so it
 * can be called again after a purchase. A click chooses its path by the stored price type: the
 * channel's charge, a confirming tip, or a direct command. The static helpers work out price and
 * label texts without touching a widget.
 */
#include "suvex/ui/store/SuvexUiShopBuyPageItem.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "hux/Hux_UtilString.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneTip.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataShop.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

constexpr int CHANNEL_YUAN = 3;

void Show(const plat::Ref<plat::Image>& image, bool on) {
    if (image) image->object()->SetActive(on);
}

}  // namespace

// With price 100, addPrice 20 and addPriceMax 5, three earlier purchases give 160, and nine give
// 200, since the steps stop at 5. An addPrice of zero or less means a fixed price. The sum is made
// in long long and clamped, so large table values cannot overflow int.
int SuvexUiShopBuyPageItem::UnitPrice(const SuvexDataShopBuyItem& record) {
    if (record.addPrice <= 0) return record.price;
    const long long steps = std::min(record.buyCount, record.addPriceMax);
    const long long price = record.price + static_cast<long long>(record.addPrice) * steps;
    return static_cast<int>(std::clamp<long long>(price, INT_MIN, INT_MAX));
}

std::string SuvexUiShopBuyPageItem::RmbPriceText(int price, float priceUSD, int channel) {
    if (channel == CHANNEL_YUAN) return std::to_string(price) + "¥";
    // Up to seven significant digits, no trailing zeros: 0.99 reads "0.99".
    char text[48];
    // A float 0.99 widened to double is about 0.9900000095; seven digits cut off that tail.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(priceUSD));
    return std::string(text) + "$";
}

// The first filled kind wins: diamonds, then gold, then items. The bonus is added to diamonds or
// gold only: 60 diamonds with firstblood 30 read "90" on a first purchase and "60" later. For
// items the label is the second comma-separated field, so "12,3" gives "3", and fewer than two
// fields give an empty label.
std::string SuvexUiShopBuyPageItem::PrizeText(const ConfigDefSuvex::SuvexShop& row, bool isFirst) {
    const long long bonus = isFirst && row.firstblood >= 1 ? row.firstblood : 0;
    if (row.diamond >= 1) return std::to_string(row.diamond + bonus);
    if (row.gold >= 1) return std::to_string(row.gold + bonus);
    if (row.items.empty()) return "";
    const auto fields = Hux_UtilString::CutString(row.items, ',');
    return fields && fields->size() >= 2 ? (*fields)[1] : std::string();
}

// The record's ID must be set beforehand, as it is the key of the lookup. When no row is found the
// record is left unchanged.
const ConfigDefSuvex::SuvexShop* SuvexUiShopBuyPageItem::FillRecord(SuvexDataShopBuyItem& record) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetShopItem(record.ID) : nullptr;
    if (!row) return nullptr;
    record.payID = row->payid;
    record.addPrice = row->addprice;
    record.addPriceMax = row->addmaxnum;
    record.priceType = row->subtype;
    record.price = row->price;
    record.priceUSD = row->priceUSD;
    return row;
}

void SuvexUiShopBuyPageItem::ShowIcon(plat::RawImage* image, const std::string& name) {
    if (!image) return;
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::TexturePtr picture = load ? load->GetIconResources(name) : nullptr;
    // The test for a picture has to come before the move below, which gives the pointer away.
    image->object()->SetActive(picture != nullptr);
    image->SetTexture(std::move(picture));
    image->SetNativeSize();
}

int SuvexUiShopBuyPageItem::LoginChannel() {
    // Without login data the channel is 0, which makes RmbPriceText show the dollar price.
    return Kelvaro::dataMgr && Kelvaro::dataMgr->login ? Kelvaro::dataMgr->login->GetChannel() : 0;
}

void SuvexUiShopBuyPageItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemClick(); });
    buyItemData = SuvexDataShopBuyItem{};
    // Until Init has set this, UpdateUi returns at once and the widget stays as it was.
    hasBuyItemData = true;
    Clear();
}

// Resets what is drawn but keeps buyItemData, because UpdateUi calls this first and still needs
// the ID afterwards.
void SuvexUiShopBuyPageItem::Clear() {
    for (const auto& number : priceNumberList)
        if (number) number->object()->Destroy();
    priceNumberList.clear();
    iconImg->SetTexture(nullptr);
    for (auto* t : {&prizeText, &descText, &rmbPriceText, &priceText})
        if (*t) (*t)->SetText("");
    Show(firstImg, false);
    Show(rmbIcon, false);
    Show(moneyIcon, false);
    Show(diamondIcon, false);
    object()->SetActive(false);
}

void SuvexUiShopBuyPageItem::SetData(const ConfigDefSuvex::SuvexShop& row) {
    buyItemData.ID = row.id;
    UpdateUi();
}

void SuvexUiShopBuyPageItem::UpdateUi() {
    if (!hasBuyItemData) return;
    Clear();
    // Clear has just hidden the widget, so it has to be switched on again.
    object()->SetActive(true);
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataShop* shop = data && data->shop ? data->shop.get() : nullptr;
    // Without shop state the item counts as never bought: first-purchase bonus on, no price steps.
    // Both fields must be set before GetPrice is called below, as it reads buyCount.
    buyItemData.isFirst = shop ? shop->IsFirst(buyItemData.ID) : true;
    buyItemData.buyCount = shop ? shop->GetBuyCount(buyItemData.ID) : 0;
    const auto* row = FillRecord(buyItemData);
    if (!row) return;
    buyItemData.money = row->gold;
    buyItemData.itemName = row->title;
    ShowIcon(iconImg.get(), row->icon);
    // A first purchase is advertised only if the row has a bonus; otherwise the second description
    // is used and the mark stays hidden.
    const bool first = buyItemData.isFirst && row->firstblood > 0;
    if (descText) descText->SetText(first ? row->desc : row->desc2);
    Show(firstImg, first);
    if (row->subtype == SUBTYPE_RMB) {
        if (rmbPriceText) rmbPriceText->SetText(RmbPriceText(row->price, row->priceUSD, LoginChannel()));
    } else if (row->subtype == SUBTYPE_MONEY) {
        Show(moneyIcon, true);
        priceText->SetText(std::to_string(GetPrice()));
    } else if (row->subtype == SUBTYPE_DIAMOND) {
        Show(diamondIcon, true);
        priceText->SetText(std::to_string(GetPrice()));
    }
    if (prizeText) prizeText->SetText(PrizeText(*row, buyItemData.isFirst));
}

void SuvexUiShopBuyPageItem::ItemClick() {
    SuvexUiLinks::PlayBtnSound();
    // The real-money charge passes the row's plain price, without the steps that GetPrice adds for
    // the other types.
    if (buyItemData.priceType == SUBTYPE_RMB) {
        // The channel takes over; nothing goes to the game server.
        if (SDKMgrSlot* sdk = Kelvaro::sdkMgr.get())
            sdk->Charge(buyItemData.payID, buyItemData.price, buyItemData.priceUSD, buyItemData.itemName,
                        buyItemData.ID);
    } else if (buyItemData.priceType == SUBTYPE_DIAMOND) {
        OpenBuyMoneyTip();
    } else if (CommandSuvex* command = SuvexUiLinks::Command()) {
        command->ShopBuy(buyItemData.ID, 1);
    }
}

void SuvexUiShopBuyPageItem::OpenBuyMoneyTip() {
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    const LanguageSuvex words;
    const std::string text = words.BuyPower(1) + std::to_string(GetPrice()) + words.BuyPower(2) +
                             std::to_string(buyItemData.money) + SuvexUiLinks::General(24) + "?";
    // Both handlers are replaced before the tip opens, as the shared tip may still hold those of
    // an earlier message. The purchase is sent only from the OK handler, so cancelling sends
    // nothing.
    tip->okBtnClickFun.Set(SelfRef(), [this] { BuyMoneyTipOkBtnClick(); });
    tip->cancelBtnClickFun = nullptr;
    tip->OpenTip1(text, true);
}

void SuvexUiShopBuyPageItem::BuyMoneyTipOkBtnClick() {
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->ShopBuy(buyItemData.ID, 1);
}
