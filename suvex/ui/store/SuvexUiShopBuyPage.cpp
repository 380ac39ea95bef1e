/*
 * Spreads the shop rows of one type over a fixed list of widgets, pairing them by index. With 6
 * widgets and 4 rows the last two stay hidden; with 8 rows the last two are not shown.
 */
#include "suvex/ui/store/SuvexUiShopBuyPage.h"

#include "suvex/config/ConfigSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiShopBuyPageItem.h"

void SuvexUiShopBuyPage::Init() {
    for (const auto& item : itemList)
        if (item) item->Init();
}

void SuvexUiShopBuyPage::Clear() {
    for (const auto& item : itemList)
        if (item) item->Clear();
}

void SuvexUiShopBuyPage::UpdateUi() {
    // A widget's UpdateUi makes it visible, so hidden ones must be skipped or the unused places
    // would appear.
    for (const auto& item : itemList)
        if (item && item->object()->activeSelf()) item->UpdateUi();
}

void SuvexUiShopBuyPage::SetShopType(int type) {
    if (itemList.empty()) return;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto rows = config ? config->GetShopList(type) : std::nullopt;
    if (!rows || rows->empty()) return;
    // Widgets beyond the rows stay cleared and hidden.
    Clear();
    for (size_t i = 0; i < itemList.size() && i < rows->size(); ++i)
        if (itemList[i]) itemList[i]->SetData(*(*rows)[i]);
}
