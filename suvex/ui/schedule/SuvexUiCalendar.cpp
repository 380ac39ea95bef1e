/*
 * Coordinates the parts of the calendar page and passes the cached week from the calendar data to
 * the week view for drawing. Init hands the week view, event page and week selector a reference to
 * this page, then hides it. Open starts from the player's current week, Show brings the page back
 * without redrawing the columns, and Close shuts the week view and the tips and returns to the
 * index screen.
 */
#include "suvex/ui/schedule/SuvexUiCalendar.h"

#include "shell/SceneWaitMask.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/info/SuvexUiCalendarGirlInfo.h"
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"
#include "suvex/ui/schedule/SuvexUiCalendarSelectWeek.h"
#include "suvex/ui/schedule/SuvexUiCalendarTip.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"

void SuvexUiCalendar::Init() {
    const plat::Ref<SuvexUiCalendar> self = plat::RefOf(this);
    girlInfo->Init();
    myInfo->Init();
    if (week) {
        // Set before Init so that the child can already reach the page during its own setup.
        week->calendar = self;
        week->Init();
    }
    if (eventPage) {
        eventPage->calendar = self;
        eventPage->Init();
    }
    if (selectWeek) {
        selectWeek->calendar = self;
        selectWeek->Init();
    }
    tip->Init();
    Hide();
}

void SuvexUiCalendar::Open() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) {
        ui->DisarmIndexEffects();
        ui->MovePrizeTip(object(), 0);
    }
    // The week selector's wait mask shows over the calendar, wherever the
    // page that opened the calendar (the activities) had put it.
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->SetData(object(), 0);
    week->Open();
    selectWeek->Open();
    // The label is back on the player's week: so are the columns.
    RedrawCurrentWeek();
    tip->Hide();
    object()->SetActive(true);
    if (ui) ui->GuideCheckGuide();
}

void SuvexUiCalendar::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->MovePrizeTip(object(), 0);
    SuvexUiLinks::MoveWaitMask(object());
    eventPage->Hide();
    tip->Hide();
    object()->SetActive(true);
}

void SuvexUiCalendar::Close() {
    // Hiding the page leaves the bubble's own active flag set, so without this call it would show
    // again at the next opening.
    myInfo->CloseRefreshTimeTip();
    week->Close();
    tip->Hide();
    Hide();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->BackToIndex();
}

void SuvexUiCalendar::UpdateUi() {
    girlInfo->UpdateUi();
    myInfo->UpdateUi();
    eventPage->UpdateUi();
}

void SuvexUiCalendar::UpdateCalendarAll() {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataCalendarWeek* w = data && data->calendar ? data->calendar->GetCurrentWeek() : nullptr;
    // When no week is found the columns keep what they showed before.
    if (w && week) week->UpdateCalendar(*w);
}

void SuvexUiCalendar::UpdateCalendarAll(int _week) {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataCalendarWeek* w = data && data->calendar ? data->calendar->GetWeek(_week) : nullptr;
    if (w && week) week->UpdateCalendar(*w);
}

void SuvexUiCalendar::RedrawCurrentWeek() {
    if (!week) return;
    // Clearing first removes the buttons of another week; if the player's week is not cached, the
    // columns then stay empty.
    week->DelAllEvent();
    UpdateCalendarAll();
    week->CheckState();
}
