/*
 * Places copies of the calendar's controls and event buttons on the guide page and carries out
 * their clicks on the real calendar. Event targets read a flag from their parameters that decides
 * whether the copy can be pressed or is only displayed. Handlers look the real widgets up again
 * when clicked, do their work and end with Leave. The main event's id is the one thing kept
 * between making a copy and its click.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionCalendar.h"

#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/info/SuvexUiCalendarGirlInfo.h"
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"

namespace {

using F = SuvexUiGuideFunctionCalendar;
const F::Entry<F> kTargets[] = {
    {"CalendarEventCurrentImg", &F::CalendarEventCurrentImg},
    {"CalendarRunBtn", &F::CalendarRunBtn},
    {"CalendarBackBtn", &F::CalendarBackBtn},
    {"CalendarMainEvent", &F::CalendarMainEvent},
    {"CalendarCurrentEvent", &F::CalendarCurrentEvent},
    {"CalendarGirlInfo", &F::CalendarGirlInfo},
};

SuvexUiCalendar* Calendar() { return F::UiScreen(&SuvexUi::calendar); }

// Null while there is no calendar or it has no week; CloneOver then gets no source and the target
// makes nothing.
SuvexUiCalendarWeek* Week() {
    SuvexUiCalendar* calendar = Calendar();
    return calendar ? calendar->week.get() : nullptr;
}

}  // namespace

bool SuvexUiGuideFunctionCalendar::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

// A display-only copy is not counted as a way off the page, so a step with no other pressable
// target needs a row that can be left in another way.
plat::Object* SuvexUiGuideFunctionCalendar::EventCopy(plat::Object* source, bool clickable,
                                                      void (SuvexUiGuideFunctionCalendar::*click)()) {
    plat::Object* clone = CloneOver(source);
    if (!clone) return nullptr;
    if (clickable)
        Click(clone, [this, click] { (this->*click)(); });
    else
        DisplayOnly(clone);
    return clone;
}

void SuvexUiGuideFunctionCalendar::CalendarEventCurrentImg(const Params& params) {
    SuvexUiCalendarWeek* week = Week();
    plat::Object* clone = CloneOver(week ? week->GetCurrentImg() : nullptr);
    if (!clone) return;
    // The picture of the current event acts as a second run button and shares its handler.
    Click(clone, [this] { CalendarRunBtnClick(); });
    OneEffect(params, PosOf(clone));
    Append(clone);
}

void SuvexUiGuideFunctionCalendar::CalendarRunBtn(const Params& params) {
    SuvexUiCalendarWeek* week = Week();
    ClickableCopy(week ? ObjectOf(week->runBtn) : nullptr, params, [this] { CalendarRunBtnClick(); });
}

void SuvexUiGuideFunctionCalendar::CalendarBackBtn(const Params& params) {
    SuvexUiCalendar* calendar = Calendar();
    SuvexUiCalendarMyInfo* info = calendar ? calendar->myInfo.get() : nullptr;
    ClickableCopy(
        info ? ObjectOf(info->backBtn) : nullptr, params, [this] { CalendarBackBtnClick(); }, 0, -180);
}

// Parameters are the event id, the clickable flag and an optional effect: "12,true,zhishi_02"
// gives a pressable copy of event 12 with one effect. With fewer than two, or an id that is no
// number, nothing is made.
void SuvexUiGuideFunctionCalendar::CalendarMainEvent(const Params& params) {
    if (!params || params->size() < 2) return;
    const std::optional<int> id = Id((*params)[0]);
    if (!id) return;
    // Kept in a field because the click comes later and has to find the same event's button again.
    mainStroyID = *id;
    SuvexUiCalendarWeek* week = Week();
    SuvexUiCalendarEventBtn* btn = week ? week->GetEventObj(mainStroyID) : nullptr;
    plat::Object* clone = EventCopy(btn ? btn->object() : nullptr, Flag((*params)[1]),
                                    &SuvexUiGuideFunctionCalendar::CalendarMainEventClick);
    if (!clone) return;
    if (params->size() >= 3) Effect((*params)[2], PosOf(clone), Page());
    Append(clone);
}

void SuvexUiGuideFunctionCalendar::CalendarCurrentEvent(const Params& params) {
    if (!params || params->empty()) return;
    SuvexUiCalendarWeek* week = Week();
    SuvexUiCalendarEventBtn* btn = week ? week->GetCurrentEvent() : nullptr;
    plat::Object* clone = EventCopy(btn ? btn->object() : nullptr, Flag((*params)[0]),
                                    &SuvexUiGuideFunctionCalendar::CalendarCurrentEventClick);
    if (!clone) return;
    // The flag comes first here, so the effects are parameters 1 and 2, and they come as a pair:
    // with "true,zhishi_02" the copy is made without any effect.
    if (params->size() >= 3) {
        Effect((*params)[1], PosOf(clone), Page());
        Effect((*params)[2], PosOf(clone), Page());
    }
    Append(clone);
}

void SuvexUiGuideFunctionCalendar::CalendarGirlInfo(const Params& params) {
    SuvexUiCalendar* calendar = Calendar();
    SuvexUiCalendarGirlInfo* girl = calendar ? calendar->girlInfo.get() : nullptr;
    ClickableCopy(girl ? ObjectOf(girl->faceBtn) : nullptr, params, [this] { CalendarGirlInfoClick(); });
}

void SuvexUiGuideFunctionCalendar::CalendarRunBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataCalendarCurrentEvent* event = data && data->calendar ? data->calendar->GetCurrentEvent() : nullptr;
    CommandSuvex* command = SuvexUiLinks::Command();
    // The event is read at the time of the click. With no current event nothing is run, but the
    // tutorial still moves on.
    if (event && command) command->EventRun(event->eventID, event->day, event->startTime);
    Leave();
}

// The calendar is closed before Leave, since an open calendar counts as covering the home and a
// next step there would not show.
void SuvexUiGuideFunctionCalendar::CalendarBackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) {
        ui->IndexVideoBgPlay();
        ui->CalendarClose();
    }
    Leave();
}

void SuvexUiGuideFunctionCalendar::CalendarMainEventClick() {
    SuvexUiCalendarWeek* week = Week();
    SuvexUiCalendarEventBtn* btn = week ? week->GetEventObj(mainStroyID) : nullptr;
    SuvexUiLinks::PlayBtnSound();
    // A button can only have come from a week, so week needs no test of its own here.
    if (btn) week->DayEventBtnSelect(btn, true);
    // Reset before Leave, not after: Leave may build the next step's page, and a main event target
    // on it would store a new id that a later reset would wipe.
    mainStroyID = 0;
    Leave();
}

// Asks the week for its current event again, so no id has to be stored as for the main event.
void SuvexUiGuideFunctionCalendar::CalendarCurrentEventClick() {
    SuvexUiCalendarWeek* week = Week();
    SuvexUiCalendarEventBtn* btn = week ? week->GetCurrentEvent() : nullptr;
    SuvexUiLinks::PlayBtnSound();
    if (btn) week->DayEventBtnSelect(btn, true);
    Leave();
}

void SuvexUiGuideFunctionCalendar::CalendarGirlInfoClick() {
    SuvexUiLinks::PlayBtnSound();
    // The role info opens before Leave, so that a next step on that screen can already find it
    // showing.
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RoleInfoShow();
    Leave();
}
