/*
 * Writes the role data into the attribute page as plain numbers, value/maximum pairs and bar
 * fills. Init sets the fixed captions, hides the page and empties the bars and value labels; Show
 * refreshes the values before the page becomes visible. Opening disarms the index screen's effects
 * and the close button asks for them to be checked again, so the two belong together.
 */
#include "suvex/ui/info/SuvexUiRoleInfo.h"

#include <string>

#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetFill(const plat::Ref<plat::Image>& bar, float fill) {
    if (bar) bar->SetFillAmount(fill);
}

// Prints the value unclamped, so 50 of 40 reads "50/40" beside a full bar.
std::string OfMax(int value, int max) { return std::to_string(value) + "/" + std::to_string(max); }

}  // namespace

float SuvexUiRoleInfo::Fill(int value, int max) {
    // Checked before the division, so a zero maximum never becomes a divisor.
    if (max <= 0) return 0;
    const float fill = static_cast<float>(value) / static_cast<float>(max);
    // Clamps what lies outside the range: 30 of 40 gives 0.75, 50 of 40 gives 1, and -5 of 40
    // gives 0.
    return fill < 0 ? 0 : (fill > 1 ? 1 : fill);
}

void SuvexUiRoleInfo::Init() {
    SetText(myNameText, SuvexUiLinks::General(16));
    SetText(girlNameText, SuvexUiLinks::General(14));
    SetText(tipTalentText, SuvexUiLinks::General(17));
    SetText(tipHealthText, SuvexUiLinks::General(18));
    SetText(tipHeartText, SuvexUiLinks::General(19));
    SetText(tipCharmText, SuvexUiLinks::General(20));
    SetText(tipGirlHotText, SuvexUiLinks::General(21));
    SetText(tipGirlHeartText, SuvexUiLinks::General(19));
    Hide();
    for (auto* bar : {&healthBar, &heartBar, &girlHeartBar, &girlHotBar}) SetFill(*bar, 0);
    for (auto* text : {&talentText, &healthText, &heartText, &charmText, &girlHotText, &girlHeartText, &playerIDText})
        SetText(*text, "");
    if (closeBtn) closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
}

void SuvexUiRoleInfo::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    UpdateUi();
    object()->SetActive(true);
    // Comes last, once the values are filled in and the page is active.
    if (ui) ui->GuideCheckGuide();
}

void SuvexUiRoleInfo::Hide() { object()->SetActive(false); }

bool SuvexUiRoleInfo::IsShow() const { return object()->activeSelf(); }

void SuvexUiRoleInfo::UpdateUi() {
    SuvexData* data = SuvexUiLinks::Data();
    // Without role data the page still opens, showing whatever it held before.
    if (!data || !data->role) return;
    const SuvexDataRole& r = *data->role;
    SetText(playerIDText, "ID: " + std::to_string(r.playerID));
    SetText(talentText, std::to_string(r.myTalent));
    SetText(charmText, std::to_string(r.girlCharm));
    SetText(girlHotText, OfMax(r.girlHot, r.girlHotMax));
    SetText(healthText, OfMax(r.myHealth, r.myHealthMax));
    SetText(heartText, OfMax(r.myHeart, r.myHeartMax));
    SetText(girlHeartText, OfMax(r.girlHeart, r.girlHeartMax));
    SetFill(heartBar, Fill(r.myHeart, r.myHeartMax));
    SetFill(healthBar, Fill(r.myHealth, r.myHealthMax));
    SetFill(girlHeartBar, Fill(r.girlHeart, r.girlHeartMax));
    SetFill(girlHotBar, Fill(r.girlHot, r.girlHotMax));
}

void SuvexUiRoleInfo::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->CheckIndexEffectsAfterDialog();
}
