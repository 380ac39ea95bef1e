/*
 * Draws a week's events into the day columns and holds the one selected event button. Selection
 * goes through DayEventBtnSelect with a button, which opens a first selection, moves an existing
 * one, or drops it when the same button comes again; the overload without arguments then fills the
 * event page. Changes to the current week go by the player's week from the role data, not by the
 * week on show.
 */
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"

#include "platform/ui/RectTransform.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarDay.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/schedule/SuvexUiEventPageDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageFinishDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"

namespace {

int PlayerWeek() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->role ? data->role->week : 0;
}

}  // namespace

void SuvexUiCalendarWeek::Init() {
    runBtn->onClick.Set(SelfRef(), [this] { RunBtnClick(); });
    for (auto& d : dayList) {
        if (!d) continue;
        d->week = plat::RefOf(this);
        d->Init();
        if (d->day == 0) daySelectPos = d->objPos;
    }
}

void SuvexUiCalendarWeek::ShowRunBtn(bool shown) { runBtn->object()->SetActive(shown); }

void SuvexUiCalendarWeek::Open() { ShowRunBtn(true); }

void SuvexUiCalendarWeek::Close() {
    ShowRunBtn(true);
    if (SuvexUiCalendarEventBtn* b = selectBtn.get()) b->UnSelect();
    selectBtn = {};
    DayEventBtnUnSelect();
}

// Adds to whatever the columns hold, so a redraw has to call DelAllEvent first, as ShowWeek in the
// week selector does. The run button is shown here only for the player's own week.
void SuvexUiCalendarWeek::UpdateCalendar(const SuvexDataCalendarWeek& week) {
    // Copies: drawing does not touch the cache, but stay safe against it.
    const std::vector<CalendarEvent> events = week.eventList;
    for (const CalendarEvent& e : events) AddEvent(e);
    ShowRunBtn(week.week == PlayerWeek());
}

// Columns are matched by their day number, not by index. An unknown day gives null, and AddEvent
// then drops the event without making a button.
SuvexUiCalendarDay* SuvexUiCalendarWeek::Day(int day) const {
    for (const auto& d : dayList)
        if (d && d->day == day) return d.get();
    return nullptr;
}

SuvexUiCalendarEventBtn* SuvexUiCalendarWeek::AddEvent(const CalendarEvent& event) {
    SuvexUiCalendarDay* d = Day(event.day);
    return d ? d->AddEvent(event) : nullptr;
}

void SuvexUiCalendarWeek::DelAllEvent() {
    for (auto& d : dayList)
        if (d) d->DelAllEvent();
}

void SuvexUiCalendarWeek::DelCurrentWeekEvent(int day, int startTime) {
    if (SuvexUiCalendarDay* d = Day(day)) d->DelEvent(PlayerWeek(), day, startTime);
}

void SuvexUiCalendarWeek::AddCurrentWeekEvent(const CalendarEvent& event, bool isSelectEvent) {
    if (event.week != PlayerWeek()) return;
    SuvexUiCalendarEventBtn* made = AddEvent(event);
    // With nothing selected, false refills the page without moving the columns or sliding the page
    // in.
    if (isSelectEvent && made) DayEventBtnSelect(made, false);
}

void SuvexUiCalendarWeek::CheckState() {
    for (auto& d : dayList)
        if (d) d->CheckState();
}

void SuvexUiCalendarWeek::DayEventBtnSelect(SuvexUiCalendarEventBtn* btn, bool isFade) {
    SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr;
    // A selection during a slide is dropped whole, before selectBtn changes, so no second slide
    // starts over the first.
    if (page && !page->IsCanFade()) return;
    if (!btn) return;
    SuvexUiCalendarEventBtn* current = selectBtn.get();
    if (!current) {
        selectBtn = plat::RefOf(btn);
        btn->Select();
        DayEventBtnSelectFirst(isFade);
        return;
    }
    // The old button is released in both cases; what differs is whether another takes its place.
    // SuvexUiEventPage::Leave relies on the second case by passing the selected button itself.
    current->UnSelect();
    if (btn != current) {
        selectBtn = plat::RefOf(btn);
        btn->Select();
        DayEventBtnSelect();
    } else {
        selectBtn = {};
        DayEventBtnUnSelect();
    }
}

void SuvexUiCalendarWeek::DayEventBtnSelectFirst(bool isFade) {
    SuvexUiCalendarEventBtn* b = selectBtn.get();
    if (!b) return;
    const CalendarEvent e = b->GetEventData();
    if (isFade) {
        SuvexUiCalendarDay* chosen = Day(e.day);
        for (auto& d : dayList) {
            if (!d) continue;
            // With FADE_TIME at 1.0 the chosen column slides over 0.4 and the others fade over
            // 0.8. If no column matches, chosen is null and they all fade.
            if (d.get() == chosen)
                d->Select(daySelectPos, SELECT_TIME * FADE_TIME);
            else
                d->FadeOut(DAY_FADE_TIME * FADE_TIME);
        }
    }
    ShowRunBtn(false);
    DayEventBtnSelect();
    SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr;
    // FadeIn rebuilds the list through Show. After HideList no tab is recorded, so the UpdateList
    // above leaves the list empty and it is ShowList that opens the job tab.
    if (isFade && page) page->FadeIn(PAGE_IN_TIME);
}

void SuvexUiCalendarWeek::DayEventBtnSelect() {
    SuvexUiCalendarEventBtn* b = selectBtn.get();
    SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr;
    if (!b || !page) return;
    const CalendarEvent e = b->GetEventData();
    if (page->list) {
        // The list depends on the slot's day and start time, so it is built again for a newly
        // selected button.
        page->list->ClearSelect();
        page->list->UpdateList();
    }
    if (page->desc) {
        // SetData returns early on an unknown ID, so Clear keeps the previous event's text from
        // staying.
        page->desc->Clear();
        page->desc->SetData(e.ID, true);
    }
    // Both descriptions are filled whatever the state; CheckSelectBtnState then decides which is
    // visible.
    if (page->finishDesc) page->finishDesc->SetData(e.ID);
    page->CheckSelectBtnState(e.state);
}

void SuvexUiCalendarWeek::DayEventBtnUnSelect() {
    for (auto& d : dayList)
        if (d) d->UnSelect(FADE_TIME);
    ShowRunBtn(true);
    if (SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr) page->FadeOut(PAGE_OUT_TIME);
}

SuvexUiCalendarEventBtn* SuvexUiCalendarWeek::GetCurrentEvent() const {
    for (const auto& d : dayList)
        if (SuvexUiCalendarEventBtn* b = d ? d->GetCurrentEvent() : nullptr) return b;
    return nullptr;
}

SuvexUiCalendarEventBtn* SuvexUiCalendarWeek::GetEventObj(int stroyID) const {
    for (const auto& d : dayList)
        if (SuvexUiCalendarEventBtn* b = d ? d->GetEventObj(stroyID) : nullptr) return b;
    return nullptr;
}

plat::Object* SuvexUiCalendarWeek::GetCurrentImg() const {
    SuvexUiCalendarEventBtn* b = GetCurrentEvent();
    return b && b->currentImg ? b->currentImg->object() : nullptr;
}

void SuvexUiCalendarWeek::RunBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexData* data = SuvexUiLinks::Data();
    // The event to run comes from the calendar data, not from the selected button; with no current
    // event no request goes out.
    const SuvexDataCalendarCurrentEvent* r = data && data->calendar ? data->calendar->GetCurrentEvent() : nullptr;
    CommandSuvex* command = SuvexUiLinks::Command();
    if (r && command) command->EventRun(r->eventID, r->day, r->startTime);
}
