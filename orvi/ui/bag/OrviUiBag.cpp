/*
 * Ties the bag's grid to its two use dialogs. A selected item is highlighted and its id is handed
 * to the matching dialog, while Clear closes both dialogs and drops the selection. Open and Close
 * both go through Clear, so the bag never opens with an old choice.
 */
#include "orvi/ui/bag/OrviUiBag.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/bag/OrviUiBagItem.h"
#include "orvi/ui/bag/OrviUiBagList.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"

void OrviUiBag::Init() {
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    using K = OrviUiMyInfo::MyInfoItemType;
    myInfo->Init();
    myInfo->SetData(K::MONEY, K::DIAMOND, K::NULL_);
    // Set before list->Init so that the list has its way back to the bag from the start.
    list->bag = plat::RefOf(this);
    list->Init();
    equipUse->Init();
    equipWeiXinUse->Init();
    Close();
}

void OrviUiBag::Open() {
    Clear();
    list->UpdateUi();
    object()->SetActive(true);
}

void OrviUiBag::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiBag::Clear() {
    list->Clear();
    equipUse->Clear();
    equipUse->Close();
    equipWeiXinUse->Clear();
    equipWeiXinUse->Close();
    if (selectItem) selectItem->Unselect();
    selectItem.reset();
}

void OrviUiBag::UpdateUi() {
    UpdateRoleInfo();
    list->UpdateUi();
}

void OrviUiBag::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiBag::SelectItem(OrviUiBagItem* item) {
    // The old item loses its highlight first, so pressing the same item again leaves it selected.
    if (selectItem) selectItem->Unselect();
    selectItem = plat::RefOf(item);
    if (item) item->Select();
}

void OrviUiBag::BagItemSelect(OrviUiBagItem* item) {
    if (!item) return;
    SelectItem(item);
    // The dialog is opened before it gets its item.
    equipUse->Open();
    equipUse->SetData(item->GetEquipID());
}

void OrviUiBag::BagWeiXinItemSelect(OrviUiBagItem* item) {
    if (!item) return;
    SelectItem(item);
    equipWeiXinUse->Open();
    equipWeiXinUse->SetData(item->GetEquipID());
}

void OrviUiBag::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::BAG);
    }
}
