#include "orvi/ui/bag/OrviUiBag.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/bag/OrviUiBagItem.h"
#include "orvi/ui/bag/OrviUiBagList.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"

void OrviUiBag::Init() {
    if (backBtn) backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    if (myInfo) {
        using K = OrviUiMyInfo::MyInfoItemType;
        myInfo->Init();
        myInfo->SetData(K::MONEY, K::DIAMOND, K::NULL_);
    }
    if (list) {
        list->bag = plat::RefOf(this);
        list->Init();
    }
    if (equipUse) equipUse->Init();
    if (equipWeiXinUse) equipWeiXinUse->Init();
    Close();
}

void OrviUiBag::Open() {
    Clear();
    if (list) list->UpdateUi();
    object()->SetActive(true);
}

void OrviUiBag::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiBag::Clear() {
    if (list) list->Clear();
    if (equipUse) {
        equipUse->Clear();
        equipUse->Close();
    }
    if (equipWeiXinUse) {
        equipWeiXinUse->Clear();
        equipWeiXinUse->Close();
    }
    if (selectItem) selectItem->Unselect();
    selectItem.reset();
}

void OrviUiBag::UpdateUi() {
    UpdateRoleInfo();
    if (list) list->UpdateUi();
}

void OrviUiBag::UpdateRoleInfo() {
    if (myInfo) myInfo->UpdateUi();
}

void OrviUiBag::SelectItem(OrviUiBagItem* item) {
    if (selectItem) selectItem->Unselect();
    selectItem = plat::RefOf(item);
    if (item) item->Select();
}

void OrviUiBag::BagItemSelect(OrviUiBagItem* item) {
    if (!item) return;
    SelectItem(item);
    if (equipUse) {
        equipUse->Open();
        equipUse->SetData(item->GetEquipID());
    }
}

void OrviUiBag::BagWeiXinItemSelect(OrviUiBagItem* item) {
    if (!item) return;
    SelectItem(item);
    if (equipWeiXinUse) {
        equipWeiXinUse->Open();
        equipWeiXinUse->SetData(item->GetEquipID());
    }
}

void OrviUiBag::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::BAG);
    }
}
