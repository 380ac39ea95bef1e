/*
 * Shows a single draw result by driving one reused result cell. Open and Close both empty that
 * cell first, so SetData has to come after Open, and it opens the cell itself.
 */
#include "orvi/ui/draw/OrviUiLuckDrawGirlOnePage.h"

void OrviUiLuckDrawGirlOnePage::Init() {
    // No click sound on the background.
    bgBtn->onClick.Set(plat::RefOf(this), [this] { Close(); });
    girlItem->Init();
    Close();
}

void OrviUiLuckDrawGirlOnePage::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiLuckDrawGirlOnePage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiLuckDrawGirlOnePage::Clear() { girlItem->Close(); }

void OrviUiLuckDrawGirlOnePage::SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results) {
    if (results.empty() || !girlItem) return;
    girlItem->Open();
    girlItem->SetData(results.front());
}
