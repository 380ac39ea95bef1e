/*
 * Runs one routine button of the daily page. A static table ties the button's kind to its daily
 * id, background name, icon getter and gain column; SetData reads that row to fill the display,
 * and Run turns the page's clock into a progress ratio. Init has to come first, because it stores
 * the owner and the template pictures that SetData falls back on. When the time is up, the button
 * resets itself and then hands its daily id to the owner.
 */
#include "orvi/ui/daily/OrviUiDailyBtn.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/daily/OrviUiDaily.h"

namespace {

using Kind = OrviDataDailyDef::DailyType;
using Row = ConfigDefOrvi::OrviDaily;

// The getter and the gain column are held as member pointers, so SetData handles each kind with
// the same two expressions and needs no switch.
struct KindInfo {
    Kind kind;
    int dailyType;
    const char* bgName;
    plat::TexturePtr (OrviResources::*icon)() const;
    int Row::*gain;
};

// Rows are found by kind, so their order does not matter. bgName must equal the name of a picture
// in bgSpriteList, or the template background is shown.
constexpr KindInfo KINDS[] = {
    {Kind::FAVOR, OrviDataDailyDef::DAILY_TYPE_FAVOR, "好感", &OrviResources::GetIconSmallFavor, &Row::favor},
    {Kind::TALENT, OrviDataDailyDef::DAILY_TYPE_TALENT, "修养", &OrviResources::GetIconSmallTalent, &Row::talent},
    {Kind::HEART, OrviDataDailyDef::DAILY_TYPE_HEART, "男心情", &OrviResources::GetIconSmallHeart, &Row::heart},
    {Kind::HEALTH, OrviDataDailyDef::DAILY_TYPE_HEALTH, "精力", &OrviResources::GetIconSmallHealth, &Row::health},
    {Kind::GCHARM, OrviDataDailyDef::DAILY_TYPE_GCHARM, "魅力", &OrviResources::GetIconSmallGCharm, &Row::gCharm},
    {Kind::GHEART, OrviDataDailyDef::DAILY_TYPE_GHEART, "女心情", &OrviResources::GetIconSmallGHeart, &Row::gHeart},
    {Kind::GHOT, OrviDataDailyDef::DAILY_TYPE_GHOT, "活力", &OrviResources::GetIconSmallGHot, &Row::gHot},
};

// Null for NULL_ and for a kind without a row. The result points into the static table, so it
// stays valid.
const KindInfo* InfoOf(Kind kind) {
    for (const KindInfo& info : KINDS)
        if (info.kind == kind) return &info;
    return nullptr;
}

void SetActive(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

void SetText(plat::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void OrviUiDailyBtn::Init(OrviUiDaily* owner) {
    owner_ = plat::RefOf(owner);
    btn->onClick.Set(SelfRef(), [this] { Click(); });
    // The template's pictures stand in for what the content lacks.
    if (bgImg && !templateBg_) templateBg_ = bgImg->sprite();
    if (icon && !templateIcon_) templateIcon_ = icon->sprite();
    // Cleared only after the template pictures are saved above. A saved picture is not replaced
    // when Init runs again, by which time the image may hold a kind's own picture.
    bgImg->SetSprite(nullptr);
    icon->SetSprite(nullptr);
    SetText(valueText.get(), "");
    progressBg->SetActive(false);
    ShowProgress(0);
    Unselect();
    isStart = false;
    startTime = 0;
    dailyTime = 0;
    btnType = Kind::NULL_;
    dailyType = 0;
}

void OrviUiDailyBtn::SetData(Kind kind) {
    btnType = kind;
    // Zeroed before the lookups, so an unknown kind or a missing config row does not keep the
    // previous kind's power.
    dailyType = 0;
    power = 0;
    const KindInfo* info = InfoOf(kind);
    if (!info) return;
    dailyType = info->dailyType;
    plat::TexturePtr bg = GetBgSprite(info->bgName);
    bgImg->SetSprite(bg ? bg : templateBg_);
    Orvi* orvi = Orvi::Current();
    const OrviResources* resources = orvi ? orvi->resources.get() : nullptr;
    plat::TexturePtr small = resources ? (resources->*info->icon)() : nullptr;
    if (!small) small = OrviUiIcons::Found(templateIcon_, std::string("daily icon of ") + info->bgName);
    if (icon && small) {
        icon->SetSprite(small);
        icon->SetNativeSize();
    }
    const ConfigOrvi* config = OrviUiLinks::Config();
    const Row* row = config ? config->GetDaily(dailyType) : nullptr;
    // Without a row the cost stays 0 and the gain text keeps what it showed.
    if (!row) return;
    SetText(valueText.get(), std::string("+").append(std::to_string(row->*info->gain)));
    power = row->power;
}

void OrviUiDailyBtn::Open() { EndDaily(); }

// The time must come from the same clock as the `now` given to StartDaily. Started at 12 for 4
// seconds, a call at 13 shows 25% and a call at 16 finishes. A duration of 0 finishes on the first
// call and does not reach the division.
void OrviUiDailyBtn::Run(float time) {
    if (!isStart) return;
    float elapsed = time - startTime;
    if (elapsed >= dailyTime) {
        int id = dailyType;
        // Reset before the report: isStart is already false when the owner is told, so one start
        // gives one report, and a restart made from inside that call is not wiped.
        EndDaily();
        if (OrviUiDaily* owner = owner_.get()) owner->EndDaily(id);
        return;
    }
    ShowProgress(elapsed / dailyTime);
}

void OrviUiDailyBtn::Select() { selectImg->object()->SetActive(true); }

void OrviUiDailyBtn::Unselect() { selectImg->object()->SetActive(false); }

void OrviUiDailyBtn::StartDaily(float now, float seconds) {
    SetActive(icon.get(), false);
    SetActive(valueText.get(), false);
    progressBg->SetActive(true);
    ShowProgress(0);
    isStart = true;
    startTime = now;
    dailyTime = seconds;
}

// Resets the display and the timer only. It tells the owner nothing and keeps dailyType and power,
// so the button can be started again without SetData.
void OrviUiDailyBtn::EndDaily() {
    SetActive(icon.get(), true);
    SetActive(valueText.get(), true);
    progressBg->SetActive(false);
    ShowProgress(0);
    isStart = false;
    startTime = 0;
    dailyTime = 0;
}

plat::TexturePtr OrviUiDailyBtn::GetBgSprite(std::string_view name) const {
    for (const plat::TexturePtr& sprite : bgSpriteList)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

void OrviUiDailyBtn::Click() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUiDaily* owner = owner_.get()) owner->Select(this);
}

// The bar takes the exact ratio while the text drops the fraction: 0.256 fills 0.256 of the bar
// and reads 25%.
void OrviUiDailyBtn::ShowProgress(float ratio) {
    if (ratio < 0) ratio = 0;
    if (ratio > 1) ratio = 1;
    // Whole percent, truncated.
    SetText(progressText.get(), std::to_string(static_cast<int>(ratio * 100.0)) + "%");
    progressBar->SetFillAmount(ratio);
}
