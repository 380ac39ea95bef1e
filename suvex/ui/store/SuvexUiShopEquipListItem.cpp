/*
 * Fills one row of the shop list from its shop record and opens the buy page when the row is
 * clicked. SetData keeps only the record's id; UpdateUi then blanks the widgets, reads the
 * purchase state from the shop data and fetches the record through SuvexUiShopBuyPageItem. Init
 * has to run first, because UpdateUi returns at once until hasBuyItemData is set.
 */
#include "suvex/ui/store/SuvexUiShopEquipListItem.h"

#include <charconv>
#include <string>

#include "hux/Hux_UtilString.h"
#include "platform/ui/RectTransform.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataShop.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiShop.h"
#include "suvex/ui/store/SuvexUiShopBuyPageItem.h"

namespace {

void Show(const plat::Ref<plat::Image>& image, bool on) {
    if (image) image->object()->SetActive(on);
}

}  // namespace

void SuvexUiShopEquipListItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemClick(); });
    buyItemData = SuvexDataShopBuyItem{};
    hasBuyItemData = true;
    Clear();
}

void SuvexUiShopEquipListItem::Clear() {
    for (const auto& number : priceNumberList)
        if (number) number->object()->Destroy();
    priceNumberList.clear();
    iconImg->SetTexture(nullptr);
    for (auto* t : {&nameText, &descText, &priceText})
        if (*t) (*t)->SetText("");
    Show(firstImg, false);
    Show(rmbIcon, false);
    Show(moneyIcon, false);
    Show(diamondIcon, false);
}

void SuvexUiShopEquipListItem::SetData(const ConfigDefSuvex::SuvexShop& row) {
    buyItemData.ID = row.id;
    UpdateUi();
}

void SuvexUiShopEquipListItem::UpdateUi() {
    if (!hasBuyItemData) return;
    Clear();
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataShop* shop = data && data->shop ? data->shop.get() : nullptr;
    // Without shop data the row counts as a first purchase with nothing bought yet.
    buyItemData.isFirst = shop ? shop->IsFirst(buyItemData.ID) : true;
    buyItemData.buyCount = shop ? shop->GetBuyCount(buyItemData.ID) : 0;
    const auto* row = SuvexUiShopBuyPageItem::FillRecord(buyItemData);
    // Clear has already run, so an id without a record leaves a blank row.
    if (!row) return;
    if (nameText) nameText->SetText(row->title);
    SuvexUiShopBuyPageItem::ShowIcon(iconImg.get(), row->icon);
    // Both conditions are needed: with firstblood 0 even an unbought item gets desc2 and no first
    // mark.
    const bool first = buyItemData.isFirst && row->firstblood > 0;
    if (descText) descText->SetText(first ? row->desc : row->desc2);
    Show(firstImg, first);
    // Any other subtype keeps the empty price and hidden icons left by Clear.
    if (row->subtype == SuvexUiShopBuyPageItem::SUBTYPE_MONEY) {
        Show(moneyIcon, true);
        priceText->SetText(std::to_string(GetPrice()));
    } else if (row->subtype == SuvexUiShopBuyPageItem::SUBTYPE_DIAMOND) {
        Show(diamondIcon, true);
        priceText->SetText(std::to_string(GetPrice()));
    }
    if (!row->items.empty()) {
        const auto fields = Hux_UtilString::CutString(row->items, ',');
        const std::string first_field = fields && !fields->empty() ? (*fields)[0] : std::string();
        int id = 0;
        const char* end = first_field.data() + first_field.size();
        auto [ptr, ec] = std::from_chars(first_field.data(), end, id);
        // The whole first field must be a number: "12,3" gives 12, while "12a,3" stops at the
        // letter and gives 0.
        buyItemData.equipID = ec == std::errc() && ptr == end ? id : 0;
    }
}

void SuvexUiShopEquipListItem::ItemClick() {
    // The page gets the address of this row's own member, not a copy made here.
    if (SuvexUiShop* shop = SuvexUiShop::Current()) shop->OpenEquipBuyPage(&buyItemData);
}

int SuvexUiShopEquipListItem::GetPrice() const { return SuvexUiShopBuyPageItem::UnitPrice(buyItemData); }

float SuvexUiShopEquipListItem::GetWidth() const {
    return bgImg ? plat::RectTransform::Of(bgImg->object())->width() : 0;
}

float SuvexUiShopEquipListItem::GetHeight() const {
    return bgImg ? plat::RectTransform::Of(bgImg->object())->height() : 0;
}
