/*
 * Builds and removes the event buttons of one day column and animates the column when a day is
 * picked. AddEvent finds a template by duration, instantiates it under the column, hands it the
 * week view and the event data, and aligns it with the slot of its start hour. Fading, state
 * checks, lookups and deletion all walk eventBtnList, so creating or destroying a button must
 * change that list too. Init has to run while the column is at its resting position, because
 * UnSelect moves it back to the place stored there.
 */
#include "suvex/ui/schedule/SuvexUiCalendarDay.h"

#include <algorithm>
#include <string>

#include "platform/template/Template.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendarDayTimePos.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"

namespace {

// Prefers the template from the resources and falls back to a lookup by name, which gives null
// when there is no asset resolver.
plat::TemplatePtr Or(const plat::TemplatePtr& field, std::string_view name) {
    if (field) return field;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(name) : nullptr;
}

plat::TemplatePtr ButtonTemplate(int duration) {
    SuvexResources* r = SuvexUiLinks::Resources();
    switch (duration) {
        case 1:
            return Or(r ? r->eventBtn1 : nullptr, SuvexUiCalendarDay::EVENT_BTN1);
        case 2:
            return Or(r ? r->eventBtn2 : nullptr, SuvexUiCalendarDay::EVENT_BTN2);
        case 4:
            return Or(r ? r->eventBtn4 : nullptr, SuvexUiCalendarDay::EVENT_BTN4);
        // Other lengths, such as 3, have no template, so AddEvent draws nothing for them.
        default:
            return nullptr;
    }
}

}  // namespace

void SuvexUiCalendarDay::Init() {
    objPos = plat::RectTransform::Of(object())->localPosition();
    for (auto& slot : timePosList)
        if (slot) slot->Init();
}

void SuvexUiCalendarDay::Fade(float alpha, float time) {
    if (img) plat::Tween::Fade(img.get(), alpha, time);
    if (dayText) plat::Tween::Fade(dayText.get(), alpha, time);
    for (auto& b : eventBtnList)
        if (b) alpha > 0 ? b->FadeIn(time) : b->FadeOut(time);
}

void SuvexUiCalendarDay::FadeOut(float time) { Fade(0, time); }
void SuvexUiCalendarDay::FadeIn(float time) { Fade(1, time); }

void SuvexUiCalendarDay::Select(plat::Vec3 pos, float time) {
    plat::Tween::MoveLocal(plat::RectTransform::Of(object()), pos, time);
}

void SuvexUiCalendarDay::UnSelect(float time) {
    // Both parts end before the given time: with 0.5 the move takes 0.2 and the fade 0.4, so the
    // column is back in place first.
    plat::Tween::MoveLocal(plat::RectTransform::Of(object()), objPos, time * 0.4f);
    FadeIn(time * 0.8f);
}

void SuvexUiCalendarDay::CheckState() {
    for (auto& b : eventBtnList)
        if (b) b->CheckState();
}

SuvexUiCalendarDayTimePos* SuvexUiCalendarDay::Slot(int startTime) const {
    for (const auto& slot : timePosList)
        if (slot && slot->startTime == startTime) return slot.get();
    return nullptr;
}

plat::Vec3 SuvexUiCalendarDay::GetTimePos(int startTime) const {
    SuvexUiCalendarDayTimePos* slot = Slot(startTime);
    // An hour without a slot gives the origin, and GetTimeHieght gives 0 for it, so a button can
    // still be placed.
    return slot ? plat::RectTransform::Of(slot->object())->localPosition() : plat::Vec3{0, 0, 0};
}

float SuvexUiCalendarDay::GetTimeHieght(int startTime) const {
    SuvexUiCalendarDayTimePos* slot = Slot(startTime);
    return slot ? slot->GetHeight() : 0;
}

SuvexUiCalendarEventBtn* SuvexUiCalendarDay::AddEvent(const CalendarEvent& data) {
    if (data.ID == 0 || timePosList.empty()) return nullptr;
    // One button a slot: the same event again keeps its button (and a
    // selection on it), another one replaces it.
    for (auto it = eventBtnList.begin(); it != eventBtnList.end(); ++it) {
        SuvexUiCalendarEventBtn* b = it->get();
        if (!b) continue;
        const CalendarEvent& e = b->eventData;
        if (e.week != data.week || e.day != data.day || e.startTime != data.startTime) continue;
        if (e.ID == data.ID && e.duration == data.duration) {
            b->SetData(data);
            return b;
        }
        b->object()->Destroy();
        // erase invalidates the iterator, so the loop must end here.
        eventBtnList.erase(it);
        break;
    }
    const plat::Vec3 at = GetTimePos(data.startTime);
    plat::TemplatePtr tpl = ButtonTemplate(data.duration);
    if (!tpl) return nullptr;
    plat::Object* made = tpl->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
    SuvexUiCalendarEventBtn* btn = made ? made->GetComponentInChildren<SuvexUiCalendarEventBtn>() : nullptr;
    if (!btn) {
        // An instance without the button component is destroyed again, so no stray object stays in
        // the column.
        if (made) made->Destroy();
        return nullptr;
    }
    plat::RectTransform::Of(made)->SetLocalScale(1);
    // Named after its slot, so that scripts can find it.
    made->SetName("calendarEvent_" + std::to_string(data.day) + "_" + std::to_string(data.startTime));
    btn->week = week;
    // Init hides the marks and clears the title, so it must come before SetData, which switches on
    // what the event needs.
    btn->Init();
    btn->SetData(data);
    eventBtnList.push_back(plat::RefOf(btn));
    const float h = GetTimeHieght(data.startTime);
    const float b = btn->btnImg ? plat::RectTransform::Of(btn->btnImg->object())->height() : 0;
    // Lowers the centre by half the height difference so that the tops meet. With centred pivots,
    // a slot at y 100 of height 40 and a button of height 120 give 100 - (60 - 20) = 60, and both
    // tops lie at 120.
    plat::RectTransform::Of(made)->SetLocalPosition({at.x, at.y - (b * 0.5f - h * 0.5f), at.z});
    // A 2-slot event at 13 gets the line; one at 14, or a 4-slot event at 13, does not.
    if ((data.duration == 1 || data.duration == 2) &&
        std::find(std::begin(LINE_HOURS), std::end(LINE_HOURS), data.startTime) != std::end(LINE_HOURS))
        btn->ShowLineImg();
    return btn;
}

void SuvexUiCalendarDay::DelEvent(int _week, int _day, int startTime) {
    for (auto it = eventBtnList.begin(); it != eventBtnList.end(); ++it) {
        SuvexUiCalendarEventBtn* b = it->get();
        if (!b) continue;
        const CalendarEvent& e = b->eventData;
        if (e.week != _week || e.day != _day || e.startTime != startTime) continue;
        b->object()->Destroy();
        eventBtnList.erase(it);
        return;
    }
}

void SuvexUiCalendarDay::DelAllEvent() {
    for (auto& b : eventBtnList)
        if (b) b->object()->Destroy();
    eventBtnList.clear();
}

SuvexUiCalendarEventBtn* SuvexUiCalendarDay::GetEventObj(int stroyID) const {
    for (const auto& b : eventBtnList)
        if (b && b->eventData.ID == stroyID) return b.get();
    return nullptr;
}

SuvexUiCalendarEventBtn* SuvexUiCalendarDay::GetCurrentEvent() const {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataCalendarCurrentEvent* current = data && data->calendar ? data->calendar->GetCurrentEvent() : nullptr;
    if (!current) return nullptr;
    for (const auto& b : eventBtnList) {
        if (!b) continue;
        const CalendarEvent& e = b->eventData;
        // Matched by week, day and start hour, not by ID, the same test the button's CheckState
        // uses for its mark.
        if (e.week == current->week && e.day == current->day && e.startTime == current->startTime) return b.get();
    }
    return nullptr;
}

plat::Object* SuvexUiCalendarDay::GetCurrentImg() const {
    SuvexUiCalendarEventBtn* b = GetCurrentEvent();
    return b && b->currentImg ? b->currentImg->object() : nullptr;
}
