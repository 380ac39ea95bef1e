/*
 * Shows the results of a ten-fold equipment draw, one per cell in list order, and offers another
 * draw of ten.
 */
#include "orvi/ui/draw/OrviUiLuckDrawEquipTenPage.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUiLinks.h"

void OrviUiLuckDrawEquipTenPage::Init() {
    auto self = plat::RefOf(this);
    if (closeBtn) closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    if (okBtn) okBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    if (tenBtn) tenBtn->onClick.Set(self, [this] { TenBtnClick(); });
    for (auto& item : itemList)
        if (item) item->Init();
    Close();
}

void OrviUiLuckDrawEquipTenPage::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiLuckDrawEquipTenPage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiLuckDrawEquipTenPage::Clear() {
    for (auto& item : itemList)
        if (item) item->Close();
}

void OrviUiLuckDrawEquipTenPage::SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results) {
    // Stops at the shorter list: three results fill three cells, and the rest stay closed as Open
    // left them.
    for (size_t i = 0; i < results.size() && i < itemList.size(); ++i) {
        // An empty slot drops its result; later results keep their own positions.
        if (!itemList[i]) continue;
        itemList[i]->Open();
        itemList[i]->SetData(results[i]);
    }
}

void OrviUiLuckDrawEquipTenPage::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiLuckDrawEquipTenPage::TenBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The page stays open with the old results until a reply opens it again.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->LuckdrawEquip(10);
}
