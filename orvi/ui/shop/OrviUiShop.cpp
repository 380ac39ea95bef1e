#include "orvi/ui/shop/OrviUiShop.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/shop/OrviUiEquipBuy.h"
#include "orvi/ui/shop/OrviUiShopBtnBar.h"
#include "orvi/ui/shop/OrviUiShopBuyPage.h"
#include "orvi/ui/shop/OrviUiShopEquipList.h"
#include "platform/core/Log.h"

void OrviUiShop::Init() {
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    using K = OrviUiMyInfo::MyInfoItemType;
    myInfo->Init();
    myInfo->SetData(K::MONEY, K::DIAMOND, K::NULL_);
    btnBar->shop = plat::RefOf(this);
    btnBar->Init();
    buyPage->Init();
    for (OrviUiShopEquipList* list : {static_cast<OrviUiShopEquipList*>(equipList.get()),
                                      static_cast<OrviUiShopEquipList*>(characterEquipList.get())}) {
        if (!list) continue;
        list->shop = plat::RefOf(this);
        list->Init();
    }
    equipBuy->Init();
    Close();
}

void OrviUiShop::OpenTab(int32_t btnType) {
    Clear();
    btnBar->BtnSelect(static_cast<OrviUiShopBtnBar::BtnType>(btnType));
    object()->SetActive(true);
}

void OrviUiShop::OpenRMB() { OpenTab(static_cast<int32_t>(OrviUiShopBtnBar::BtnType::RMB)); }
void OrviUiShop::OpenMoney() { OpenTab(static_cast<int32_t>(OrviUiShopBtnBar::BtnType::MONEY)); }
void OrviUiShop::OpenEquip() { OpenTab(static_cast<int32_t>(OrviUiShopBtnBar::BtnType::EQUIP)); }
void OrviUiShop::OpenCharacterEquip() { OpenTab(static_cast<int32_t>(OrviUiShopBtnBar::BtnType::CHARACTER_EQUIP)); }

void OrviUiShop::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiShop::Clear() {
    buyPage->Clear();
    equipList->Clear();
    characterEquipList->Clear();
    equipBuy->Clear();
    equipBuy->Close();
}

void OrviUiShop::UpdateUi() {
    UpdateRoleInfo();
    buyPage->UpdateUi();
    equipList->UpdateUi();
    characterEquipList->UpdateUi();
}

void OrviUiShop::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiShop::BuyComplete(int32_t shopID) {
    if (equipBuy && equipBuy->IsBuying(shopID)) equipBuy->BuyComplete(shopID);
    if (buyPage && buyPage->IsBuying(shopID) && shopID != 0) buyPage->EndBuy();
}

void OrviUiShop::BuyFail(int32_t result, int32_t shopID) {
    if (equipBuy && equipBuy->IsBuying(shopID)) {
        equipBuy->BuyFail(result, shopID);
        return;
    }
    if (buyPage && buyPage->IsBuying(shopID)) {
        buyPage->EndBuy();
        OrviUi* ui = OrviUiLinks::Ui();
        if (ui && ui->IsPageShop() && ui->errorTip) ui->errorTip->ShopBuyFail(result);
        return;
    }
    plat::Log("OrviUiShop : refusal for goods " + std::to_string(shopID) + " that no shop screen is buying");
}

void OrviUiShop::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::SHOP);
    }
}
