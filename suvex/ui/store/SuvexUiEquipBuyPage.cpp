/*
 * Lets the player choose how many units of a shop item to buy, with the total price following the
 * count. SetData copies the record and starts at 1; typing and the add and reduce buttons all
 * change buyCount and go through ShowCount, which rewrites the field and the price together.
 * Buying sends the record's ID with the count and then calls the close handler, which is left to
 * whoever opened the page.
 */
#include "suvex/ui/store/SuvexUiEquipBuyPage.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"

namespace {

constexpr int PRICE_DIAMOND = 2;
constexpr int PRICE_MONEY = 3;

// Totals are summed in 128 bits and cut to int only here, so a huge count shows the int limit
// instead of a wrapped price.
int Saturate(__int128 v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

void Show(const plat::Ref<plat::Image>& image, bool on) {
    if (image) image->object()->SetActive(on);
}

}  // namespace

int SuvexUiEquipBuyPage::TotalPrice(const SuvexDataShopBuyItem& record, int count) {
    const __int128 n = std::max(count, 0);
    const __int128 price = record.price;
    // Without a price step every unit costs the same.
    if (record.addPrice < 1) return Saturate(n * price);
    // Unit k costs price + addPrice * min(b + k, max): the steps, summed in
    // closed form, rise by one a unit until they reach max.
    const __int128 b = record.buyCount;
    const __int128 max = record.addPriceMax;
    __int128 steps = 0;
    if (b >= max) {
        steps = n * max;
    } else {
        // Units still below the cap; the rest pay it in full. With price 10, addPrice 2, buyCount
        // 1, addPriceMax 3 and 4 units, rising is 2 and the steps are 1 + 2 + 3 + 3 = 9, so the
        // total is 40 + 18 = 58.
        const __int128 rising = std::min(n, max - b);
        steps = rising * b + rising * (rising - 1) / 2 + (n - rising) * max;
    }
    return Saturate(n * price + record.addPrice * steps);
}

int SuvexUiEquipBuyPage::ParseCount(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be the number: from_chars stops at the first character that does not
    // fit, so "12a" gives 1, as do "", "0", "-3" and a number too large for int.
    if (text.empty() || ec != std::errc() || ptr != end || v <= 0) return 1;
    return v;
}

void SuvexUiEquipBuyPage::Init() {
    for (auto* t : {&nameText, &countText, &descText, &priceText})
        if (*t) (*t)->SetText("");
    if (buyInput) {
        buyInput->SetTextWithoutNotify("");
        buyInput->onValueChanged.Set(SelfRef(), [this](const std::string& text) { BuyInpuChange(text); });
    }
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
    addBtn->onClick.Set(SelfRef(), [this] { AddBtnClick(); });
    reduceBtn->onClick.Set(SelfRef(), [this] { ReduceBtnClick(); });
    Show(rmbIcon, false);
    Show(moneyIcon, false);
    Show(diamondIcon, false);
    if (SuvexUiEquipItem* item = equipItem.get()) {
        item->Init();
        item->object()->SetActive(false);
        item->SetIsShowCount(false);
    }
    buyCount = 1;
}

void SuvexUiEquipBuyPage::SetData(const SuvexDataShopBuyItem* record) {
    if (!record) return;
    buyCount = 1;
    buyData = *record;
    hasBuyData = true;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEquip(record->equipID) : nullptr;
    SuvexData* data = SuvexUiLinks::Data();
    SuvexDataEquipItem* owned = data && data->equip ? data->equip->GetEquip(record->equipID) : nullptr;
    if (row) {
        if (nameText) nameText->SetText(row->name);
        if (descText) descText->SetText(row->des);
        equipItem->object()->SetActive(true);
    }
    // Set without notifying, so BuyInpuChange does not run before equipData is filled; CreatePrice
    // below shows the first price.
    buyInput->SetTextWithoutNotify("1");
    const LanguageSuvex words;
    if (owned) {
        const LanguageSuvex::List count{std::to_string(owned->count)};
        if (countText) countText->SetText(words.Equip(2, &count));
        equipData = *owned;
    } else {
        if (countText) countText->SetText(words.Equip(1));
        // An item not owned still needs a record for the widget, so one is made with the ID and a
        // count of 0.
        equipData = SuvexDataEquipItem{};
        equipData.ID = record->equipID;
        equipData.count = 0;
    }
    equipItem->SetData(equipData);
    CreatePrice(1);
}

int SuvexUiEquipBuyPage::GetPrice(int count) const { return TotalPrice(buyData, count); }

void SuvexUiEquipBuyPage::CreatePrice(int count) {
    if (buyData.priceType == PRICE_DIAMOND)
        Show(diamondIcon, true);
    else if (buyData.priceType == PRICE_MONEY)
        Show(moneyIcon, true);
    else
        return;
    // Reached only for the two price types above; others leave the price text and icons as they
    // were.
    priceText->SetText(std::to_string(GetPrice(count)));
}

void SuvexUiEquipBuyPage::BuyInpuChange(const std::string& text) {
    // Writing the field back may call this again, but only once: "abc" becomes 1, the field is set
    // to "1", and that text parses to the same 1, so the next write changes nothing.
    buyCount = ParseCount(text);
    ShowCount();
}

void SuvexUiEquipBuyPage::ShowCount() {
    // The same text fires nothing.
    buyInput->SetText(std::to_string(buyCount));
    CreatePrice(buyCount);
}

void SuvexUiEquipBuyPage::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (closeClickFun) closeClickFun();
}

void SuvexUiEquipBuyPage::BuyBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // The request goes out before the close handler runs, and nothing here waits for the reply.
    if (hasBuyData)
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->ShopBuy(buyData.ID, buyCount);
    if (closeClickFun) closeClickFun();
}

void SuvexUiEquipBuyPage::AddBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // The count stops at the largest int rather than wrapping.
    if (buyCount == INT_MAX) return;
    ++buyCount;
    ShowCount();
}

void SuvexUiEquipBuyPage::ReduceBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // Keeps the count at 1 or more.
    if (buyCount - 1 <= 0) return;
    --buyCount;
    ShowCount();
}
