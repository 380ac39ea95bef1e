/*
 * Drives a page of result cells. Opening or closing the page closes each cell first, so SetData
 * must follow Open and reopens just the cells that get a result. The close and OK buttons share
 * one handler.
 */
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPage.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUiLinks.h"

void OrviUiLuckDrawGirlTenPage::Init() {
    auto self = plat::RefOf(this);
    if (closeBtn) closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    if (okBtn) okBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    if (tenBtn) tenBtn->onClick.Set(self, [this] { TenBtnClick(); });
    for (auto& item : itemList)
        if (item) item->Init();
    Close();
}

void OrviUiLuckDrawGirlTenPage::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiLuckDrawGirlTenPage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiLuckDrawGirlTenPage::Clear() {
    for (auto& item : itemList)
        if (item) item->Close();
}

void OrviUiLuckDrawGirlTenPage::SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results) {
    for (size_t i = 0; i < results.size() && i < itemList.size(); ++i) {
        // A missing cell still uses up its index: with no cell at 3, result 3 is dropped and
        // result 4 stays in cell 4.
        if (!itemList[i]) continue;
        itemList[i]->Open();
        itemList[i]->SetData(results[i]);
    }
}

void OrviUiLuckDrawGirlTenPage::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiLuckDrawGirlTenPage::TenBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The page stays open here; the call only asks for another draw of 10.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->LuckdrawGirl(10);
}
