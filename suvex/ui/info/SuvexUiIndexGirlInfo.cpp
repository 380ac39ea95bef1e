/*
 * Fills the home's heroine badge and runs its buttons. UpdateUi goes from the role's current main
 * story step to the next one and lists what that step needs in a row of slots, each an icon, an
 * arrow and a value. The attention effect on the power button is separate: isOpenPowerBtnEffect
 * arms it, and the gift data decides whether an armed effect is visible.
 */
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

void SetCaption(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(plat::Component* widget, bool shown) {
    if (widget) widget->object()->SetActive(shown);
}

// A whole number, and nothing else, in the text.
bool WholeNumber(std::string_view text, int* out) {
    // from_chars stops at the first character that doesn't fit, so "12a" fails the end check, and
    // a number too large for int fails on ec. *out counts only on true: "12a" still stores 12 in
    // it.
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void SuvexUiIndexGirlInfo::Init() {
    LanguageSuvex language;
    SetCaption(tipText, language.Index(1));
    SetCaption(memorandumBtnText, language.Index(11));
    SetCaption(activityBtnText, language.Index(12));
    SetCaption(signBtnText, language.Index(10));
    SetCaption(powerBtnText, language.Index(13));
    SuvexUiGirlInfo::Init();
    if (memorandumBtn) memorandumBtn->onClick.Set(SelfRef(), [this] { MemorandumBtnClick(); });
    if (activityBtn) activityBtn->onClick.Set(SelfRef(), [this] { ActivityBtnClick(); });
    if (signBtn) signBtn->onClick.Set(SelfRef(), [this] { SignBtnClick(); });
    if (powerBtn) powerBtn->onClick.Set(SelfRef(), [this] { PowerBtnClick(); });
    SetShown(memorandumBtn.get(), false);
    // Arms the effect from the start; whether it shows already depends on the gift data being
    // there.
    OpenPowerBtnEffect(true);
    Clear();
}

void SuvexUiIndexGirlInfo::Clear() {
    SetShown(tipBg.get(), false);
    for (auto& text : unlockTextList)
        if (text) text->SetText("");
    for (auto& img : unlockImgList) SetShown(img.get(), false);
    for (auto& arrow : unlockArrowImgList) SetShown(arrow.get(), false);
}

void SuvexUiIndexGirlInfo::UpdateUi() {
    // Clearing comes first so that each early return below leaves the tip hidden instead of
    // showing the previous step's needs.
    Clear();
    SuvexUiGirlInfo::UpdateUi();
    SuvexData* data = SuvexUiLinks::Data();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (!data || !data->role || !config) return;
    const auto* current = config->GetMainStroyInfo(data->role->mainID);
    // Only a step of type 1 has its par read as the ID of the next step: "105" looks up step 105.
    if (!current || current->type != 1 || current->par.empty()) return;
    int nextID = 0;
    if (!WholeNumber(current->par, &nextID)) return;
    const auto* next = config->GetMainStroyInfo(nextID);
    if (!next) return;
    // The table order is the display order, and the icon names double as keys for the fallback
    // icon below, so they must keep their "-小" ending.
    const struct {
        int value;
        const char* icon;
    } needs[] = {
        {next->needCharm, "魅力-小"}, {next->needHealth, "热度-小"},   {next->needHeart, "心情男-小"},
        {next->needMoney, "钱-小"},   {next->needTalent, "休养-小"},   {next->needTheart, "心情女-小"},
        {next->needHot, "活力-小"},   {next->needTarget, "亲密值-小"},
    };
    // Needs beyond the shortest list are dropped.
    size_t slots = std::min({unlockImgList.size(), unlockArrowImgList.size(), unlockTextList.size()});
    SuvexResources* resources = SuvexUiLinks::Resources();
    size_t slot = 0;
    for (const auto& need : needs) {
        // A need of 0 takes no slot, so the row has no gaps: with only health 30 and money 200
        // set, slot 0 shows 30 and slot 1 shows 200.
        if (need.value <= 0 || slot >= slots) continue;
        SetShown(tipBg.get(), true);
        if (unlockTextList[slot]) unlockTextList[slot]->SetText(std::to_string(need.value));
        if (plat::Image* icon = unlockImgList[slot].get()) {
            icon->object()->SetActive(true);
            plat::TexturePtr sprite = resources ? resources->GetGirlInfoIconSprite(need.icon) : nullptr;
            // Without a listed picture, the attribute's own icon ("魅力-小": 魅力).
            if (!sprite) {
                const std::string_view name(need.icon);
                sprite = SuvexUiLinks::EventDescIcon(name.substr(0, name.rfind("-小")));
            }
            icon->SetSprite(std::move(sprite));
            // Native size is taken from the picture, so an icon left without one keeps its size.
            if (icon->sprite()) icon->SetNativeSize();
        }
        SetShown(unlockArrowImgList[slot].get(), true);
        ++slot;
    }
}

void SuvexUiIndexGirlInfo::OpenPowerBtnEffect(bool isOpen) {
    // Passing false never disarms: it refreshes an armed effect and does nothing to a disarmed
    // one. Disarming is left to ClosePowerBtnEffect.
    if (isOpen)
        isOpenPowerBtnEffect = true;
    else if (!isOpenPowerBtnEffect)
        return;
    SuvexData* data = SuvexUiLinks::Data();
    const bool canReceive = data && data->powerReceive && data->powerReceive->IsCanReceive();
    if (powerBtnEffect) powerBtnEffect->SetActive(canReceive);
}

void SuvexUiIndexGirlInfo::ClosePowerBtnEffect() {
    // With the flag cleared, later refreshes with false can't bring the effect back; it takes a
    // call with true.
    isOpenPowerBtnEffect = false;
    if (powerBtnEffect) powerBtnEffect->SetActive(false);
}

void SuvexUiIndexGirlInfo::MemorandumBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->MemorandumShow();
}

void SuvexUiIndexGirlInfo::ActivityBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    OpenActivity();
}

void SuvexUiIndexGirlInfo::SignBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->SignShow();
}

void SuvexUiIndexGirlInfo::PowerBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->PowerReceive();
}

void SuvexUiIndexGirlInfo::OpenActivity() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->ActivityShow();
}
