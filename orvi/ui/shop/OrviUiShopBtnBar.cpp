#include "orvi/ui/shop/OrviUiShopBtnBar.h"

#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/shop/OrviUiShop.h"
#include "orvi/ui/shop/OrviUiShopBuyPage.h"
#include "orvi/ui/shop/OrviUiShopEquipList.h"
#include "platform/ui/RectTransform.h"

namespace {

void SetShown(const plat::Ref<plat::Image>& image, bool on) {
    if (image) image->object()->SetActive(on);
}

}  // namespace

void OrviUiShopBtnBarBtn::Init() {
    if (btn) btn->onClick.Set(SelfRef(), [this] { BtnClick(); });
    SetShown(unselectImg, true);
    SetShown(selectImg, false);
    btnType = 0;
}

void OrviUiShopBtnBarBtn::Unselect() {
    SetShown(unselectImg, true);
    SetShown(selectImg, false);
}

void OrviUiShopBtnBarBtn::Select() {
    SetShown(unselectImg, false);
    SetShown(selectImg, true);
    OrviUiShop* shop = bar ? bar->shop.get() : nullptr;
    if (!shop) return;
    using T = OrviUiShopBtnBar::BtnType;
    auto closeList = [](auto& list) {
        if (list) list->Close();
    };
    switch (static_cast<T>(btnType)) {
        case T::RMB:
            closeList(shop->equipList);
            closeList(shop->characterEquipList);
            if (shop->buyPage) shop->buyPage->OpenRMB();
            break;
        case T::MONEY:
            closeList(shop->equipList);
            closeList(shop->characterEquipList);
            if (shop->buyPage) shop->buyPage->OpenMoney();
            break;
        case T::EQUIP:
            closeList(shop->characterEquipList);
            if (shop->buyPage) shop->buyPage->Close();
            if (shop->equipList) shop->equipList->Open();
            break;
        case T::CHARACTER_EQUIP:
            if (shop->buyPage) shop->buyPage->Close();
            closeList(shop->equipList);
            if (shop->characterEquipList) shop->characterEquipList->Open();
            break;
        default:
            break;
    }
}

void OrviUiShopBtnBarBtn::BtnClick() {
    if (bar) bar->BtnSelect(static_cast<OrviUiShopBtnBar::BtnType>(btnType));
}

void OrviUiShopBtnBar::Init() {
    constexpr BtnType ORDER[] = {BtnType::RMB, BtnType::MONEY, BtnType::EQUIP, BtnType::CHARACTER_EQUIP};
    for (size_t i = 0; i < btnList.size(); ++i) {
        OrviUiShopBtnBarBtn* btn = btnList[i].get();
        if (!btn) continue;
        btn->bar = plat::RefOf(this);
        btn->Init();
        if (i >= std::size(ORDER)) continue;
        btn->SetData(static_cast<int32_t>(ORDER[i]));
        btn->object()->SetActive(!(ORDER[i] == BtnType::CHARACTER_EQUIP && OrviUiLinks::IsSuvexGame()));
    }
}

void OrviUiShopBtnBar::BtnSelect(BtnType type) {
    // Unselect first, so the selected tab's content is the one left open.
    for (auto& btn : btnList)
        if (btn && btn->GetBtnType() != static_cast<int32_t>(type)) btn->Unselect();
    for (auto& btn : btnList)
        if (btn && btn->GetBtnType() == static_cast<int32_t>(type)) btn->Select();
}

float OrviUiShopBtnBar::GetWidth() const {
    plat::RectTransform* rect = bgImg ? plat::RectTransform::Of(bgImg->object()) : nullptr;
    return rect ? rect->width() : 0;
}
