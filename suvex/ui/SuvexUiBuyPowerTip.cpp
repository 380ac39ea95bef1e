/*
 * Asks the player to confirm a stamina purchase and carries it through to the shop's reply. Open
 * builds the offer from the config tables, keeps it in buyData and hangs BuyPower and
 * CancelBuyPower on the shared tip box. BuyPower sends the shop request, and BuyComplete or
 * BuyFail ends it. buyData is the pending mark: while it is empty, BuyPower and both replies do
 * nothing.
 */
#include "suvex/ui/SuvexUiBuyPowerTip.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

// The first id of a "," list; 0 when it is not a number.
int FirstID(std::string_view items) {
    std::string_view first = items.substr(0, items.find(','));
    int id = 0;
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), id);
    // The whole first piece must parse as a number: "12,34" gives 12, while "12a,34" and an empty
    // list give 0.
    return ec == std::errc() && end == first.data() + first.size() ? id : 0;
}

}  // namespace

int SuvexUiBuyPowerTip::GetPrice(const SuvexDataShopBuyItem& item) {
    if (item.addPrice <= 0) return item.price;
    // With price 10, addPrice 5 and addPriceMax 3, two earlier purchases give 20 and seven give
    // 25, since the count stops at 3.
    return item.price + item.addPrice * std::min(item.buyCount, item.addPriceMax);
}

void SuvexUiBuyPowerTip::Open() {
    LanguageSuvex language;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetBase(SuvexUiLinks::StroyID()) : nullptr;
    const auto* row = base ? config->GetShopItem(base->powerShopID) : nullptr;
    // Dropped before the checks below, so an early return leaves no older purchase pending.
    buyData.reset();
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!row) {
        if (tip) {
            // Clears a handler left by an earlier question, so confirming this notice cannot send
            // a purchase.
            tip->okBtnClickFun = nullptr;
            tip->OpenTip(language.BuyPower(5), true);
        }
        return;
    }
    const int equipID = FirstID(row->items);
    const auto* equip = config->GetEquip(equipID);
    if (!equip) return;
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    SuvexDataShopBuyItem item;
    item.ID = row->id;
    item.shopType = row->type;
    item.payID = row->payid;
    item.addPrice = row->addprice;
    item.addPriceMax = row->addmaxnum;
    item.priceType = row->subtype;
    item.price = row->price;
    // GetPrice reads buyCount, so it has to be filled before the question text is built.
    if (SuvexData* data = SuvexUiLinks::Data(); data && data->shop) {
        item.isFirst = data->shop->IsFirst(item.ID);
        item.buyCount = data->shop->GetBuyCount(item.ID);
    }
    item.equipID = equipID;
    // Kept in the member because BuyPower reads it later, from the tip's callback.
    buyData = item;
    SuvexUiLinks::PlayBtnSound();
    std::string text = language.BuyPower(1) + std::to_string(GetPrice(item));
    switch (item.priceType) {
        case 1:
            text += language.BuyPower(3);
            break;
        case 2:
            text += language.BuyPower(2);
            break;
        case 3:
            text += language.BuyPower(4);
            break;
        default:
            break;
    }
    text += std::to_string(equip->value) + SuvexUiLinks::General(22) + "？";
    if (!tip) return;
    tip->okBtnClickFun.Set(SelfRef(), [this] { BuyPower(); });
    tip->cancelBtnClickFun.Set(SelfRef(), [this] { CancelBuyPower(); });
    tip->OpenTip1(text, false);
}

void SuvexUiBuyPowerTip::BuyPower() {
    if (!buyData) return;
    if (SceneTip* tip = SuvexUiLinks::Tip()) tip->SetIsClear(true);
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Open(LanguageSuvex().BuyPower(6));
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->ShopBuy(buyData->ID, 1);
}

void SuvexUiBuyPowerTip::CancelBuyPower() {
    if (SceneTip* tip = SuvexUiLinks::Tip()) tip->SetIsClear(true);
    buyData.reset();
    CheckIndexLoveBtnEffect();
}

void SuvexUiBuyPowerTip::BuyComplete(int shopID) {
    if (!buyData) return;
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    // Another row's id skips the item but still ends the purchase below. The reset has to come
    // after this, as equipID is read from buyData.
    if (shopID == buyData->ID)
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->UseEquip(buyData->equipID, 1);
    buyData.reset();
    CheckIndexLoveBtnEffect();
}

bool SuvexUiBuyPowerTip::BuyFail() {
    if (!buyData) return false;
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    buyData.reset();
    CheckIndexLoveBtnEffect();
    return true;
}

void SuvexUiBuyPowerTip::CheckIndexLoveBtnEffect() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->CheckIndexEffectsAfterDialog();
}
