#include "orvi/ui/shop/OrviUiShopBuyPage.h"

#include <cstdio>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"

namespace {

plat::RectTransform* RectOf(plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Shortest general form, up to seven significant digits.
std::string Dollars(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return std::string(text) + " $";
}

}  // namespace

void OrviUiShopBuyPageItem::Clear() {
    if (itemBtn) itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    if (firstIcon) firstIcon->object()->SetActive(false);
    if (priceIcon) priceIcon->object()->SetActive(false);
    SetText(priceText, "0");
    SetText(valueText, "0");
    SetText(descText, "");
    if (plat::RectTransform* price = RectOf(priceText.get())) {
        priceTextPos = price->localPosition();
        plat::RectTransform* iconRect = RectOf(priceIcon.get());
        const float x = iconRect ? iconRect->localPosition().x + iconRect->width() * 0.5f : priceTextPos.x;
        priceTextPosRMB = {x, priceTextPos.y, priceTextPos.z};
    }
    itemData.reset();
}

void OrviUiShopBuyPageItem::SetData(const ConfigDefOrvi::OrviShop* row) {
    if (!row) return;
    auto offer = std::make_shared<OrviDataShopBuyItem>();
    offer->ID = row->id;
    offer->appleID = row->payid;
    offer->googleID = row->googlepayid;
    offer->prizeDiamond = row->diamond;
    offer->prizeMoney = row->gold;
    offer->firstAdd = row->firstblood;
    offer->priceType = row->subtype;
    offer->price = row->price;
    offer->priceAdd = row->addprice;
    offer->priceUSD = row->priceUSD;
    offer->priceUSDAdd = row->addpriceUSD;
    offer->priceAddMax = row->addmaxnum;
    offer->icon = row->icon;
    offer->title = row->title;
    offer->desc = row->desc2;
    offer->descFirst = row->desc;
    itemData = std::move(offer);
    OrviUiShopPictures::Show(icon.get(), OrviUiShopPictures::GetBuiltIn(row->icon));
    UpdateUi();
}

void OrviUiShopBuyPageItem::UpdateUi() {
    if (!itemData) return;
    OrviData* data = OrviUiLinks::Data();
    itemData->isFirstBuy = data && data->shop ? data->shop->IsFirst(itemData->ID) : true;
    const bool bonus = itemData->isFirstBuy && itemData->firstAdd > 0;
    SetText(descText, bonus ? itemData->descFirst : itemData->desc);
    if (firstIcon) firstIcon->object()->SetActive(bonus);
    // Summed wide: a bonus cannot wrap the value shown.
    const int64_t add = bonus ? itemData->firstAdd : 0;
    int64_t value = 0;
    if (itemData->prizeDiamond > 0)
        value = int64_t{itemData->prizeDiamond} + add;
    else if (itemData->prizeMoney > 0)
        value = int64_t{itemData->prizeMoney} + add;
    SetText(valueText, std::to_string(value));
    if (itemData->priceType == 1) {
        if (priceIcon) priceIcon->object()->SetActive(false);
        if (plat::RectTransform* price = RectOf(priceText.get())) price->SetLocalPosition(priceTextPosRMB);
        SetText(priceText, Dollars(itemData->priceUSD));
    } else if (itemData->priceType == 2) {
        OrviUiShopPictures::Show(priceIcon.get(), OrviUiShopPictures::GetIcon("钻石"));
        if (plat::RectTransform* price = RectOf(priceText.get())) price->SetLocalPosition(priceTextPos);
        SetText(priceText, std::to_string(itemData->price));
    }
}

void OrviUiShopBuyPageItem::ItemBtnClick() {
    if (!itemData) return;
    if (itemData->priceType == 1) {
        if (SDKMgrSlot* sdk = Kelvaro::sdkMgr.get())
            sdk->Charge(itemData->appleID, itemData->price, itemData->priceUSD, itemData->title, itemData->ID);
    } else if (itemData->priceType == 2) {
        if (page) page->Buy(itemData->ID);
    }
}

void OrviUiShopBuyPage::Init() {
    for (auto& item : itemList) {
        if (!item) continue;
        item->page = plat::RefOf(this);
        item->Clear();
    }
}

void OrviUiShopBuyPage::OpenRMB() {
    pageType = PageType::RMB;
    UpdateUi();
    object()->SetActive(true);
}

void OrviUiShopBuyPage::OpenMoney() {
    pageType = PageType::MONEY;
    UpdateUi();
    object()->SetActive(true);
}

void OrviUiShopBuyPage::Close() {
    pageType = PageType::NULL_;
    object()->SetActive(false);
}

void OrviUiShopBuyPage::UpdateUi() {
    if (pageType == PageType::NULL_) return;
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (!config || itemList.empty()) return;
    const auto rows = config->GetShopList(pageType == PageType::RMB ? SHOP_TYPE_RMB : SHOP_TYPE_MONEY);
    if (!rows || rows->empty()) return;
    for (size_t i = 0; i < itemList.size(); ++i) {
        OrviUiShopBuyPageItem* item = itemList[i].get();
        if (!item) continue;
        if (i < rows->size()) {
            item->SetData((*rows)[i]);
            item->Open();
        } else {
            item->Close();
        }
    }
}

void OrviUiShopBuyPage::Buy(int32_t shopID) {
    CommandOrvi* command = OrviUiLinks::Command();
    if (!command) return;
    // The command sends one purchase until its reply: a double press does
    // not buy twice. The goods are kept only for a purchase that went.
    if (command->ShopBuy(shopID, 1)) buyingID = shopID;
}
