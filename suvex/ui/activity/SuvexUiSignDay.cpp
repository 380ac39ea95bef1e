/*
 * Runs one day tile. Its place in the calendar is week * 7 + day, which is compared with the
 * number of days signed to tell signed, today's and later tiles apart. A touch on today's tile
 * sends the sign-in; on any other it opens the reward's tip. The tile reads the current week and
 * the shown page from its screen, so sign must be set before it is used.
 */
#include "suvex/ui/activity/SuvexUiSignDay.h"

#include <string>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataSign.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiSign.h"
#include "suvex/ui/activity/SuvexUiSignWeek.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"

namespace {

void Show(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

const SuvexDataSign* SignData() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->sign ? data->sign.get() : nullptr;
}

}  // namespace

// Week 1, day 2 is number 9 counted from 0, so it is signed from 10 signed days on.
bool SuvexUiSignDay::IsSigned(int week, int day, int signedDays) {
    return signedDays > 0 && week * 7 + day < signedDays;
}

// With 9 days signed and week 1 current, today is day 9 % 7 = 2. Any signType other than 0 means
// that no tile can be claimed.
bool SuvexUiSignDay::IsToday(int week, int day, int currentWeek, int signedDays, int signType) {
    return week == currentWeek && signType == 0 && day == signedDays % 7;
}

// Without sign data or a screen no tile counts as today's, so a touch then opens the tip instead
// of signing in.
bool SuvexUiSignDay::IsToday() const {
    const SuvexDataSign* data = SignData();
    if (!data || !sign) return false;
    return !IsSigned(week, day, data->day) && IsToday(week, day, sign->currentWeek, data->day, data->signType);
}

void SuvexUiSignDay::Init() {
    duyBtn->onClick.Set(SelfRef(), [this] { DayBtnClick(); });
    Show(iconImg.get(), false);
    countText->SetText("");
    Show(signImg.get(), false);
    Show(getImg.get(), false);
}

// Expects a tile fresh from Init: the count text stays blank when the reward is not in the equip
// table.
void SuvexUiSignDay::SetData(int weekNumber, const ConfigDefSuvex::SuvexSignin* row) {
    week = weekNumber;
    if (!row) return;
    equipID = row->item;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (const auto* equip = config ? config->GetEquip(row->item) : nullptr)
        countText->SetText(equip->name + "x" + std::to_string(row->num));
    Show(iconImg.get(), true);
    if (iconImg && !row->icon.empty()) {
        ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
        iconImg->SetTexture(load ? load->GetIconResources(row->icon) : nullptr);
    }
    UpdateUi();
}

// Signed tiles and today's get the same background and differ in their mark. Later tiles are not
// touched and keep the look from Init.
void SuvexUiSignDay::UpdateUi() {
    const SuvexDataSign* data = SignData();
    if (!data) return;
    SuvexResources* resources = SuvexUiLinks::Resources();
    const plat::TexturePtr signedSprite = resources ? resources->signedSprite : nullptr;
    if (IsSigned(week, day, data->day)) {
        Show(signImg.get(), true);
        Show(getImg.get(), false);
        dayImg->SetSprite(signedSprite);
    } else if (IsToday()) {
        Show(signImg.get(), false);
        Show(getImg.get(), true);
        dayImg->SetSprite(signedSprite);
    }
}

void SuvexUiSignDay::DayBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // Checked at the touch, not when drawn, so a day signed meanwhile is not sent again. The marks
    // change at the next UpdateUi.
    if (IsToday()) {
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->Sign();
        return;
    }
    EquipItemClick();
}

void SuvexUiSignDay::EquipItemClick() {
    ClearEquipTip();
    SuvexUiSignWeek* page = sign ? sign->GetCurrentWeekPage() : nullptr;
    if (page) page->ClearDayEquipTip(this);
    // The tip becomes a sibling of the tile, so the tile's local position can be used for it
    // directly.
    SuvexUiEquipTip* tip = SuvexUiEquipTip::Make(object()->parent(), equipID);
    if (!tip) return;
    equipTip = plat::RefOf(tip);
    const plat::Vec3 p = plat::RectTransform::Of(object())->localPosition();
    float pw = 0, ph = 0;
    plat::Vec3 ps{1, 1, 1};
    if (iconImg) {
        plat::RectTransform* pictureRect = plat::RectTransform::Of(iconImg->object());
        pw = pictureRect->width();
        ph = pictureRect->height();
        ps = pictureRect->localScale();
    }
    const float tw = tip->Width();
    float x = p.x - pw * ps.x / 2 + tw / 2;
    // The tip ends at the right edge of the visible area.
    const float halfMask = sign ? sign->MaskWidth() / 2 : 0;
    // A tile at x 300 with an icon 80 wide and a tip 200 wide gives 300 - 40 + 100 = 360. The tip
    // would end at 460; with half the mask at 350 it is moved to 250. This counts from the centre
    // of a page at rest.
    if (sign && x + tw / 2 > halfMask) x = halfMask - tw / 2;
    plat::RectTransform::Of(tip->object())->SetLocalPosition(x, p.y + ph * ps.y / 2, p.z);
}

void SuvexUiSignDay::ClearEquipTip() {
    if (equipTip) equipTip->object()->Destroy();
    equipTip = {};
}
