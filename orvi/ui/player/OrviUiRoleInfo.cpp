/*
 * Shows the role's stats as texts and bars. Open resets the widgets, copies the current role into
 * them and only then makes the panel visible, so old numbers never flash up. Values with a maximum
 * go through ShowPair, which keeps a text and its bar in step.
 */
#include "orvi/ui/player/OrviUiRoleInfo.h"

#include <string>

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"

namespace {

void SetText(plat::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Writes both forms of one value: 30 of 120 gives the text "30/120" and a fill of 0.25. Either
// widget may be null.
void ShowPair(plat::Text* text, plat::Image* bar, int value, int max) {
    SetText(text, std::to_string(value) + "/" + std::to_string(max));
    if (bar) bar->SetFillAmount(OrviUiRoleInfo::BarFill(value, max));
}

}  // namespace

float OrviUiRoleInfo::BarFill(int value, int max) {
    if (max <= 0) return 0;
    // Both sides are cast before dividing, since 30 / 120 in whole numbers would be 0.
    return static_cast<float>(value) / static_cast<float>(max);
}

void OrviUiRoleInfo::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    SetText(titleText.get(), "男主屬性");
    SetText(gTitleText.get(), "女主屬性");
    SetText(talentTitleText.get(), "修養");
    SetText(heartTitleText.get(), "心情");
    SetText(healthTitleText.get(), "精力");
    SetText(gCharmTitleText.get(), "魅力");
    SetText(gHeartTitleText.get(), "心情");
    SetText(gHotTitleText.get(), "活力");
    Close();
}

void OrviUiRoleInfo::Open() {
    Clear();
    UpdateUi();
    object()->SetActive(true);
}

void OrviUiRoleInfo::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiRoleInfo::Clear() {
    SetText(talentText.get(), "0");
    SetText(gCharmText.get(), "0");
    // A maximum of 0 gives "0/0" and an empty bar through the guard in BarFill.
    ShowPair(heartText.get(), heartBar.get(), 0, 0);
    ShowPair(healthText.get(), healthBar.get(), 0, 0);
    ShowPair(gHeartText.get(), gHeartBar.get(), 0, 0);
    ShowPair(gHotText.get(), gHotBar.get(), 0, 0);
}

void OrviUiRoleInfo::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    const OrviDataRole* role = data && data->role ? data->role.get() : nullptr;
    // Without a role the widgets keep what they show, which after Open is the zeros from Clear.
    if (!role) return;
    SetText(talentText.get(), std::to_string(role->talent));
    ShowPair(heartText.get(), heartBar.get(), role->heart, role->heartMax);
    ShowPair(healthText.get(), healthBar.get(), role->health, role->healthMax);
    ShowPair(gHeartText.get(), gHeartBar.get(), role->gHeart, role->gHeartMax);
    ShowPair(gHotText.get(), gHotBar.get(), role->gHot, role->gHotMax);
    SetText(gCharmText.get(), std::to_string(role->gCharm));
}

void OrviUiRoleInfo::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}
