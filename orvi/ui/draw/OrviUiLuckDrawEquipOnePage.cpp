/*
 * Shows one equipment result in a single cell: Open empties the cell, SetData then fills it, and a
 * click on the background closes the page.
 */
#include "orvi/ui/draw/OrviUiLuckDrawEquipOnePage.h"

void OrviUiLuckDrawEquipOnePage::Init() {
    // No click sound on the background.
    bgBtn->onClick.Set(plat::RefOf(this), [this] { Close(); });
    equipItem->Init();
    Close();
}

void OrviUiLuckDrawEquipOnePage::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiLuckDrawEquipOnePage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiLuckDrawEquipOnePage::Clear() { equipItem->Close(); }

void OrviUiLuckDrawEquipOnePage::SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results) {
    // With no results the cell stays closed.
    if (results.empty() || !equipItem) return;
    equipItem->Open();
    equipItem->SetData(results.front());
}
