/*
 * Switches the shop between its tabs and owns the item buy page that opens over them. A tab button
 * calls the matching Select method, which records the tab, fills its page with the table rows of
 * that type and shows that page alone; the button bar moves its mark only when Select returns
 * true. Show opens the screen through the same button path, and Hide clears everything before
 * returning to the index screen. A failed purchase can lead the player to another tab through the
 * tip's OK button.
 */
#include "suvex/ui/store/SuvexUiShop.h"

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/info/SuvexUiShopMyInfo.h"
#include "suvex/ui/store/SuvexUiEquipBuyPage.h"
#include "suvex/ui/store/SuvexUiShopBtnBar.h"
#include "suvex/ui/store/SuvexUiShopBuyPage.h"
#include "suvex/ui/store/SuvexUiShopEquipListPage.h"

SuvexUiShop* SuvexUiShop::Current() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    return ui ? ui->shop.get() : nullptr;
}

void SuvexUiShop::Init() {
    // The bar reaches the Select methods through this reference; without it a tab click only plays
    // the sound.
    btnBar->shop = plat::RefOf(this);
    if (equipListPage) {
        equipListPage->Init();
        if (btnBar) equipListPage->barWidth = btnBar->GetBarWidth();
    }
    myInfo->Init();
    buyPage->Init();
    btnBar->Init();
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    Clear();
    object()->SetActive(false);
}

void SuvexUiShop::Show(bool rmb, bool diamond, bool equip) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    SuvexUiLinks::MoveWaitMask(object());
    if (ui) ui->MovePrizeTip(object(), 0);
    object()->SetActive(true);
    myInfo->UpdateUi();
    btnBar->Show(rmb, diamond, equip);
}

void SuvexUiShop::Hide() {
    Clear();
    object()->SetActive(false);
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->BackToIndex();
}

void SuvexUiShop::Clear() {
    ShowPages(false, false);
    equipListPage->Clear();
    buyPage->Clear();
    btnBar->Clear();
    CloseEquipBuyPage();
    // Needed for the next Show: if the old tab stayed recorded, its Select method would return
    // false at once, and the pages hidden above and the cleared mark would not come back.
    selectShopType = ShopType::NULL_;
}

void SuvexUiShop::UpdateUi() {
    equipListPage->UpdateUi();
    buyPage->UpdateUi();
}

bool SuvexUiShop::IsShow() const { return object()->activeSelf(); }

void SuvexUiShop::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->IndexVideoBgPlay();
    Hide();
}

void SuvexUiShop::ShowPages(bool buy, bool list) {
    buyPage->object()->SetActive(buy);
    equipListPage->object()->SetActive(list);
}

bool SuvexUiShop::SelectRmb() {
    if (selectShopType == ShopType::RMB) return false;
    selectShopType = ShopType::RMB;
    // The table's row types are numbered apart from ShopType: the real-money tab is 2 in the enum
    // but 1 in the table. Passing the enum value here would ask for the item rows.
    buyPage->SetShopType(ROW_RMB);
    ShowPages(true, false);
    return true;
}

bool SuvexUiShop::SelectDiamond() {
    if (selectShopType == ShopType::DIAMOND) return false;
    selectShopType = ShopType::DIAMOND;
    buyPage->SetShopType(ROW_DIAMOND);
    ShowPages(true, false);
    return true;
}

bool SuvexUiShop::SelectEquip() {
    if (selectShopType == ShopType::EQUIP) return false;
    selectShopType = ShopType::EQUIP;
    equipListPage->SetShopType(ROW_EQUIP);
    ShowPages(false, true);
    return true;
}

void SuvexUiShop::OpenEquipBuyPage(const SuvexDataShopBuyItem* record) {
    // One buy page at a time: a second request is ignored until CloseEquipBuyPage empties the
    // reference.
    if (equipBuyPage || !record) return;
    SuvexResources* res = SuvexUiLinks::Resources();
    if (!res || !res->equipBuyPage) return;
    plat::Object* made = res->equipBuyPage->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
    SuvexUiEquipBuyPage* page = made ? made->GetComponent<SuvexUiEquipBuyPage>() : nullptr;
    if (!page) {
        if (made) made->Destroy();
        return;
    }
    plat::RectTransform::Of(made)->SetLocalScale(1);
    equipBuyPage = plat::RefOf(page);
    page->Init();
    // Set before SetData, so that the page can already be closed while it is being filled.
    page->closeClickFun.Set(SelfRef(), [this] { CloseEquipBuyPage(); });
    page->SetData(record);
}

// Also runs from Clear when no page is open, and then does nothing. Emptying the reference lets
// the next page open.
void SuvexUiShop::CloseEquipBuyPage() {
    if (SuvexUiEquipBuyPage* page = equipBuyPage.get()) page->object()->Destroy();
    equipBuyPage = {};
}

void SuvexUiShop::BuyFail(int result) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->ShopBuyFail(result, true);
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    // These handlers are set after ShopBuyFail, so they replace whatever that call left on the OK
    // button. Result -7 leads to the diamond tab, -6 and -3 to the real-money tab; other results
    // leave the handler as it is.
    if (result == -7)
        tip->okBtnClickFun.Set(SelfRef(), [this] { BuyFailTipOkBtnClickMoney(); });
    else if (result == -6 || result == -3)
        tip->okBtnClickFun.Set(SelfRef(), [this] { BuyFailTipOkBtnClickRMB(); });
}

void SuvexUiShop::BuyFailTipOkBtnClickRMB() { btnBar->RmbBtnClick(); }

void SuvexUiShop::BuyFailTipOkBtnClickMoney() { btnBar->DiamondBtnClick(); }
