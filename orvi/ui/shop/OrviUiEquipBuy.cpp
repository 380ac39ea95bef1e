/*
 * Runs the shop's buy dialog from the offer to the server's reply. SetData loads an offer; the
 * plus, minus and input handlers all pass their amount to SetCount, which checks the total and
 * lets ShowCount redraw. BuyBtnClick sends the request and notes its goods id in buyingID, and
 * BuyComplete or BuyFail closes the dialog when the reply matches that id. Closing clears the id,
 * so a reply that comes later is ignored.
 */
#include "orvi/ui/shop/OrviUiEquipBuy.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/shop/OrviUiEquipAmount.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/core/Log.h"

namespace {

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

OrviDataShop* Shop() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->shop ? data->shop.get() : nullptr;
}

void Tip(const std::string& text) {
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(text, true, true);
}

}  // namespace

void OrviUiEquipBuy::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    addBtn->onClick.Set(SelfRef(), [this] { AddBtnClick(); });
    reduceBtn->onClick.Set(SelfRef(), [this] { ReduceBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
    buyInput->onValueChanged.Set(SelfRef(), [this](const std::string& t) { UseInputChange(t); });
    Close();
}

// Resets the pending request along with the display. The offer in itemData stays until SetData
// replaces it; equipID 0 is what stops the plus, minus and buy buttons. The input is written
// without notifying, so UseInputChange does not run.
void OrviUiEquipBuy::Clear() {
    equipID = 0;
    buyCount = 1;
    buyingID = 0;
    SetText(nameText, "");
    SetText(descText, "");
    SetText(countText, "0");
    SetText(priceText, "0");
    buyInput->SetTextWithoutNotify("1");
}

void OrviUiEquipBuy::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiEquipBuy::SetData(int32_t id, std::shared_ptr<const OrviDataShopBuyItem> offer) {
    Clear();
    itemData = std::move(offer);
    if (!itemData) return;
    SetText(priceText, OrviUiEquipAmount::Text(OrviUiEquipAmount::Unit(*itemData)));
    // Only price types 2 and 3 have a picture; for other types the icon is hidden and the price is
    // shown alone.
    const char* name = itemData->priceType == 2 ? "水晶" : itemData->priceType == 3 ? "金币" : nullptr;
    if (name)
        OrviUiShopPictures::Show(priceIcon.get(), OrviUiShopPictures::GetIconSmall(name));
    else
        priceIcon->object()->SetActive(false);
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigOrvi::D::OrviEquip* row = config ? config->GetEquip(id) : nullptr;
    // Without a config row equipID stays 0, so the price is visible but the buttons neither change
    // the amount nor buy.
    if (!row) return;
    buyCount = 1;
    equipID = id;
    SetText(nameText, row->name);
    OrviData* data = OrviUiLinks::Data();
    const int owned = data && data->bag ? data->bag->GetItemCount(id) : 0;
    SetText(countText, "剩余：" + std::to_string(owned) + "件");
    SetText(descText, row->des);
    buyInput->SetTextWithoutNotify("1");
    if (equip) equip->SetData(row);
}

void OrviUiEquipBuy::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiEquipBuy::AddBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || !itemData) return;
    // A limit of zero or less means no lifetime limit.
    if (itemData->allBuyMax > 0) {
        OrviDataShop* shop = Shop();
        const int64_t bought = shop ? shop->GetAllBuyCount(itemData->ID) : 0;
        // Summed in 64 bits so that large counts cannot overflow. With a limit of 10, 7 bought and
        // 3 chosen, 7 + 3 + 1 exceeds 10, and the tip says that 3 more can be bought.
        if (bought + buyCount + 1 > itemData->allBuyMax) {
            Tip("此物品只可購買" + std::to_string(itemData->allBuyMax) + "個，妳已經購買" + std::to_string(bought) +
                "個，只可再購買" + std::to_string(int64_t{itemData->allBuyMax} - bought) + "個");
            return;
        }
    }
    // Adding one here would overflow a signed integer.
    if (buyCount == INT32_MAX) return;
    SetCount(buyCount + 1);
}

void OrviUiEquipBuy::ReduceBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || !itemData) return;
    // The minus button can reach 0, where the total is 0 and BuyBtnClick refuses to send.
    SetCount(buyCount > 0 ? buyCount - 1 : 0);
}

void OrviUiEquipBuy::UseInputChange(const std::string& text) {
    if (!itemData) return;
    // Typed "0", "-5" or "abc" all become 1, and the field is rewritten to show it.
    const std::optional<int32_t> typed = OrviUiEquipAmount::Parse(text);
    // An emptied field counts as 1 but stays empty, so the player can type
    // the new amount.
    SetCount(typed && *typed >= 1 ? *typed : 1, !text.empty());
}

// At a flat price of 1000, an amount of 3000000 would cost 3000000000, which is past the 32-bit
// range, so the tip appears and the previous amount returns. If that one does not fit either, 1 is
// used. The rewrite is then forced, so the field cannot keep showing the refused number.
void OrviUiEquipBuy::SetCount(int32_t count, bool rewrite) {
    if (itemData && !OrviUiEquipAmount::Total(*itemData, count)) {
        Tip(TOO_MANY_TIP);
        count = OrviUiEquipAmount::Total(*itemData, buyCount) ? buyCount : 1;
        rewrite = true;
    }
    buyCount = count;
    ShowCount(rewrite);
}

void OrviUiEquipBuy::ShowCount(bool rewrite) {
    if (buyInput && rewrite) buyInput->SetTextWithoutNotify(std::to_string(buyCount));
    if (itemData) SetText(priceText, OrviUiEquipAmount::Text(OrviUiEquipAmount::Total(*itemData, buyCount)));
}

void OrviUiEquipBuy::BuyBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (equipID == 0 || buyCount <= 0 || !itemData) return;
    // Still needed after SetCount, because its fallback of 1 is not checked and may itself have no
    // valid total.
    if (!OrviUiEquipAmount::Total(*itemData, buyCount)) {
        Tip(TOO_MANY_TIP);
        return;
    }
    CommandOrvi* command = OrviUiLinks::Command();
    if (!command) return;
    // The command sends one purchase until its reply: a second press does
    // not buy twice.
    if (command->ShopBuy(itemData->ID, buyCount)) buyingID = itemData->ID;
}

void OrviUiEquipBuy::BuyComplete(int32_t shopID) {
    // IsBuying accepts id 0 for refusals, so a success with id 0 has to be ruled out separately.
    // The log line is written only while a purchase is pending.
    if (!IsBuying(shopID) || shopID == 0) {
        if (buyingID != 0) plat::Log("OrviUiEquipBuy : reply for goods " + std::to_string(shopID) + " ignored");
        return;
    }
    Close();
}

// A refusal closes the dialog just as a success does, which also drops the pending id. The error
// text appears only if the shop page is the one showing.
void OrviUiEquipBuy::BuyFail(int32_t result, int32_t shopID) {
    if (!IsBuying(shopID)) return;
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->IsPageShop() && ui->errorTip) ui->errorTip->ShopBuyFail(result);
    Close();
}
