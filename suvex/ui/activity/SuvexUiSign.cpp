/*
 * Runs the sign-in calendar, which holds one week page at rest and two during a slide. Show and
 * UpdateUi clear everything, work out the current week from the sign data and create its page.
 * Page moves the shown page to oldWeek, creates its neighbour outside the mask and slides both.
 * Run, called each frame, moves them, destroys the old page when it is out and releases isMoving,
 * which blocks further paging until then.
 */
#include "suvex/ui/activity/SuvexUiSign.h"

#include <string>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataSign.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiSignDay.h"
#include "suvex/ui/activity/SuvexUiSignWeek.h"

namespace {

void DestroyPage(plat::Ref<SuvexUiSignWeek>& page) {
    if (page) page->object()->Destroy();
    page = {};
}

}  // namespace

// Weeks count from 0. The loop keeps a just completed week: 7 days give 0 and 8 give 1. With
// signType 0, today's sign-in is still open and belongs to the next week, so 7 days then give 1.
int SuvexUiSign::WeekOf(int signedDays, int signType) {
    int count = 0;
    for (int m = 7; m < signedDays; m += 7) ++count;
    if (signedDays > 0 && signedDays % 7 == 0 && signType == 0) ++count;
    return count;
}

void SuvexUiSign::Init() {
    auto self = SelfRef();
    nextBtn->onClick.Set(self, [this] { NextBtnClick(); });
    previousBtn->onClick.Set(self, [this] { PreviousBtnClick(); });
    backBtn->onClick.Set(self, [this] { BackBtnClick(); });
    isMoving = false;
    Hide();
}

void SuvexUiSign::Run(float time) {
    if (oldWeek) {
        oldWeek->Run(time);
        isMoving = oldWeek->IsMoving();
        // The page only flags that it is done; it is destroyed here, after its own Run has
        // returned.
        if (oldWeek->IsDel()) DestroyPage(oldWeek);
    }
    if (week) {
        week->Run(time);
        // Paging stays blocked while either page still moves.
        isMoving = (oldWeek && oldWeek->IsMoving()) || week->IsMoving();
    }
}

void SuvexUiSign::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->DisarmIndexEffects();
    // Clear sets showWeek to 0, so it must come before CheckWeek, and CheckWeek before CreateWeek,
    // which reads showWeek.
    Clear();
    CheckWeek();
    CreateWeek({0, 0, 0});
    object()->SetActive(true);
}

void SuvexUiSign::Hide() { object()->SetActive(false); }

// Rebuilds the page instead of refreshing it, so the calendar jumps back to the current week and a
// running slide is dropped.
void SuvexUiSign::UpdateUi() {
    if (!IsShow()) return;
    Clear();
    CheckWeek();
    CreateWeek({0, 0, 0});
}

void SuvexUiSign::CheckWeek() {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataSign* sign = data && data->sign ? data->sign.get() : nullptr;
    currentWeek = showWeek = sign ? WeekOf(sign->day, sign->signType) : 0;
}

// Creates the page for showWeek and stores it in week. If the template has no week component, the
// new object is destroyed and week is left unchanged.
void SuvexUiSign::CreateWeek(plat::Vec3 position) {
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (!resources || !resources->signWeek || !weekMask) return;
    plat::Object* obj = resources->signWeek->Instantiate(weekMask->object(), position, SuvexUiLinks::Assets());
    SuvexUiSignWeek* page = obj ? obj->GetComponent<SuvexUiSignWeek>() : nullptr;
    if (!page) {
        if (obj) obj->Destroy();
        return;
    }
    week = plat::RefOf(page);
    // Must be set before Init, which hands it on to the tiles. SetData comes after Init because
    // Init blanks them.
    page->sign = plat::RefOf(this);
    page->Init();
    page->SetIsMoveDel(false);
    page->SetData(showWeek);
    if (weekText) {
        // Weeks count from 0 inside and from 1 on screen.
        const LanguageMgr::List list{std::to_string(showWeek + 1)};
        weekText->SetText(Kelvaro::language ? Kelvaro::language->General(28, &list) : std::string());
    }
}

float SuvexUiSign::MaskWidth() const { return weekMask ? plat::RectTransform::Of(weekMask->object())->width() : 0; }

SuvexUiSignWeek* SuvexUiSign::GetCurrentWeekPage() const { return week.get(); }

void SuvexUiSign::Page(int step) {
    SuvexUiLinks::PlayBtnSound();
    if (isMoving) return;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto rows = config ? config->GetSign(showWeek + step) : std::nullopt;
    // A week without configured rows is past the end of the calendar, so the page stays put.
    if (!rows || rows->empty()) return;
    showWeek += step;
    if (!week) return;
    SuvexUiSignWeek* outgoing = week.get();
    oldWeek = week;
    // Emptied so that a failed CreateWeek cannot leave week and oldWeek naming the same page;
    // oldWeek still holds the outgoing one.
    week = {};
    // Half the page plus half the mask moves the page just out of sight: widths 600 and 700 give
    // 650.
    const float distance = outgoing->GetWidht() / 2 + MaskWidth() / 2;
    outgoing->SetIsMoveDel(true);
    outgoing->ClearDayEquipTip(nullptr);
    // Next: everything moves left, the new page comes in from the right.
    const float towards = step > 0 ? -distance : distance;
    if (step > 0)
        outgoing->MoveLeft(towards);
    else
        outgoing->MoveRight(towards);
    const plat::Vec3 from = plat::RectTransform::Of(outgoing->object())->localPosition();
    // The new page starts on the opposite side. For next, towards is -650, so it starts at 650 and
    // slides to 0.
    CreateWeek({-towards, from.y, from.z});
    if (week) {
        if (step > 0)
            week->MoveLeft(0);
        else
            week->MoveRight(0);
    }
    isMoving = true;
}

void SuvexUiSign::NextBtnClick() { Page(1); }
void SuvexUiSign::PreviousBtnClick() { Page(-1); }

void SuvexUiSign::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Clear();
    Hide();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RearmIndexEffects();
}

void SuvexUiSign::Clear() {
    isMoving = false;
    currentWeek = 0;
    showWeek = 0;
    weekText->SetText("");
    DestroyPage(oldWeek);
    DestroyPage(week);
}
