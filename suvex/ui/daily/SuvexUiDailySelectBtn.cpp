/*
 * Shows a routine as a picture with icon and name, or as a filling bar while its fast run lasts.
 * StartFast stores the start time, the length and the story id, and Run measures the elapsed time
 * against them. Once the length is reached, FinishFast resets the button through EndFast and sends
 * the finish command with the saved id. isStartFast governs all of this: while it is false, Run
 * does nothing and FinishFast sends nothing. StartFast and Run must be given times from the same
 * clock.
 */
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/template/AssetResolver.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/daily/SuvexUiDailySelectPage.h"

namespace {

void Shown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

void SetText(plat::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The name text and attribute icon of each routine type.
struct Kind {
    int type;
    int general;
    const char* icon;
};
constexpr Kind KINDS[] = {{1, 18, "精力"}, {2, 19, "心情男"}, {3, 24, "金币"},   {4, 17, "修养"},
                          {5, 21, "活力"}, {6, 20, "魅力"},   {7, 30, "心情女"}, {8, 25, "好感度"}};

// Types outside 1 to 8 have no entry and give null; SetDailyType then leaves the name and the
// attribute icon untouched.
const Kind* KindOf(int type) {
    for (const Kind& k : KINDS)
        if (k.type == type) return &k;
    return nullptr;
}

}  // namespace

plat::TexturePtr SuvexUiDailySelectBtn::IconTexture(const std::string& name) {
    // An empty name gives null without a log entry, while a name found in neither place is logged
    // and gives null too.
    if (name.empty()) return nullptr;
    plat::TexturePtr found;
    if (const plat::AssetResolver* assets = SuvexUiLinks::Assets()) found = assets->FindTexture(name);
    if (!found && Kelvaro::resourcesMgr && Kelvaro::resourcesMgr->load)
        found = Kelvaro::resourcesMgr->load->GetIconResources(name);
    if (!found) plat::LogMissingAssetOnce("daily icon \"" + name + "\" missing");
    return found;
}

void SuvexUiDailySelectBtn::Init() {
    dailyType = 0;
    isStartFast = false;
    startFastTime = 0;
    fastTime = 0;
    fastStroyID = 0;
    SetText(btnText.get(), "");
    Shown(selectImg.get(), false);
    btn->onClick.Set(SelfRef(), [this] { BtnClick(); });
    Shown(btnText.get(), true);
    Shown(iconImg.get(), true);
    Shown(timeBar.get(), false);
    SetText(timeBarText.get(), "");
}

void SuvexUiDailySelectBtn::BtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (page) page->SelectBtnClick(this);
}

float SuvexUiDailySelectBtn::Ratio(float t, int total) {
    // A length of zero or less counts as complete, which also keeps the division below from
    // dividing by zero.
    if (total <= 0) return 1;
    const float r = t / static_cast<float>(total);
    return r < 0 ? 0 : (r > 1 ? 1 : r);
}

std::string SuvexUiDailySelectBtn::PercentText(float ratio) {
    // Rounding down keeps "100 %" for a full ratio: 29 of 30 seconds is about 0.967 and reads "96
    // %".
    return std::to_string(static_cast<int>(std::floor(100 * ratio))) + " %";
}

void SuvexUiDailySelectBtn::Run(float time) {
    if (!isStartFast) return;
    // With a start of 100 and a length of 30, a time of 115 gives 15 seconds, "50 %" and half the
    // bar's width.
    const float t = time - startFastTime;
    if (t >= static_cast<float>(fastTime)) {
        FinishFast();
        return;
    }
    const float r = Ratio(t, fastTime);
    SetText(timeBarText.get(), PercentText(r));
    SetFill(r * BarWidth());
}

void SuvexUiDailySelectBtn::Show() { object()->SetActive(true); }

void SuvexUiDailySelectBtn::Hide() { object()->SetActive(false); }

void SuvexUiDailySelectBtn::SetDailyType(const ConfigDefSuvex::SuvexDaily& row) {
    dailyType = row.type;
    if (btnImg) {
        btnImg->SetTexture(IconTexture(row.icon));
        // The size is matched only when a picture was found; otherwise the button image keeps its
        // earlier size.
        if (btnImg->texture()) btnImg->SetNativeSize();
    }
    const Kind* kind = KindOf(row.type);
    if (!kind) return;
    if (iconImg) {
        SuvexResources* resources = SuvexUiLinks::Resources();
        // An icon the resources lack leaves the template's in place.
        if (plat::TexturePtr icon = resources ? resources->GetEventDescIconSprite(kind->icon) : nullptr) {
            iconImg->SetSprite(std::move(icon));
            iconImg->SetNativeSize();
        }
    }
    SetText(btnText.get(), SuvexUiLinks::General(kind->general));
}

// A call during a countdown replaces its time and story id, so callers must check isStartFast
// first if the earlier run is still to be finished.
void SuvexUiDailySelectBtn::StartFast(int second, int stroyID, float now) {
    isStartFast = true;
    startFastTime = now;
    fastTime = second;
    fastStroyID = stroyID;
    Shown(btnText.get(), false);
    Shown(iconImg.get(), false);
    Shown(timeBar.get(), true);
    SetText(timeBarText.get(), "0 %");
    SetFill(0);
}

void SuvexUiDailySelectBtn::EndFast() {
    isStartFast = false;
    startFastTime = 0;
    fastTime = 0;
    fastStroyID = 0;
    Shown(btnText.get(), true);
    Shown(iconImg.get(), true);
    Shown(timeBar.get(), false);
    SetText(timeBarText.get(), "0 %");
    // The fill is left at full width in the hidden bar; StartFast empties it again.
    SetFill(BarWidth());
}

void SuvexUiDailySelectBtn::FinishFast() {
    if (isStartFast) {
        SetFill(BarWidth());
        // EndFast zeroes fastStroyID, so the id has to be copied out before the reset.
        const int id = fastStroyID;
        // Reset first: a request that reenters the screen sees no countdown.
        EndFast();
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->DailyStroyLineFinish(id, std::nullopt, 0, 0);
        return;
    }
    // With no countdown running this is a plain reset, so a repeated call sends no second request.
    EndFast();
}

void SuvexUiDailySelectBtn::SetSelected(bool selected) { Shown(selectImg.get(), selected); }

float SuvexUiDailySelectBtn::BarWidth() const {
    return timeBar ? plat::RectTransform::Of(timeBar->object())->width() : 0;
}

void SuvexUiDailySelectBtn::SetFill(float width) {
    if (!timeBarImg) return;
    plat::RectTransform* rect = plat::RectTransform::Of(timeBarImg->object());
    rect->SetSize(width, rect->height());
}
