/*
 * Shows parts of the calendar's event page in the tutorial, some as pressable copies and some as
 * pictures only. Find picks the target method by name, and that method reaches the page through
 * the calendar, clones the widgets and appends the clones. The pressable ones bind a Click method,
 * which looks the page up again and calls the real page's or week's own handler. Nothing is stored
 * between copy and press, so a click works on the page as it is by then.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionEvent.h"

#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/schedule/SuvexUiEventPageDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageDescItem.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"
#include "suvex/ui/schedule/SuvexUiEventPageListItem.h"

namespace {

using F = SuvexUiGuideFunctionEvent;
const F::Entry<F> kTargets[] = {
    {"CalendarEventListBtn", &F::CalendarEventListBtn},       {"CalendarSelectEvent", &F::CalendarSelectEvent},
    {"CalendarEventArrangeBtn", &F::CalendarEventArrangeBtn}, {"CalendarEventCancelBtn", &F::CalendarEventCancelBtn},
    {"CalendarEventDescItem", &F::CalendarEventDescItem},
};

SuvexUiCalendar* Calendar() { return F::UiScreen(&SuvexUi::calendar); }

// This and the two helpers below go down one level each and return null as soon as a level is
// missing, so callers need a single check.
SuvexUiEventPage* EventPage() {
    SuvexUiCalendar* calendar = Calendar();
    return calendar ? calendar->eventPage.get() : nullptr;
}

SuvexUiEventPageList* List() {
    SuvexUiEventPage* page = EventPage();
    return page ? page->list.get() : nullptr;
}

SuvexUiEventPageDesc* Desc() {
    SuvexUiEventPage* page = EventPage();
    return page ? page->desc.get() : nullptr;
}

}  // namespace

bool SuvexUiGuideFunctionEvent::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionEvent::CalendarEventListBtn(const Params&) {
    // All or nothing: one missing widget, or an empty bgObjList, and no part of the list is
    // copied.
    SuvexUiEventPageList* list = List();
    if (!list || list->bgObjList.empty() || !list->btnSelectImg || !list->jobBtn || !list->loveBtn || !list->lifeBtn)
        return;
    // The sources are gathered before cloning starts, so a null background ends the method while
    // no copy exists yet.
    std::vector<plat::Object*> sources;
    for (const auto& bg : list->bgObjList) {
        if (!bg) return;
        sources.push_back(bg.get());
    }
    sources.push_back(list->btnSelectImg->object());
    sources.push_back(list->jobBtn->object());
    sources.push_back(list->loveBtn->object());
    sources.push_back(list->lifeBtn->object());
    for (plat::Object* source : sources) {
        plat::Object* clone = CloneOver(source);
        if (!clone) continue;
        DisplayOnly(clone);
        // Switched on whatever state the source is in, so a part that is hidden on the page still
        // shows as a copy.
        clone->SetActive(true);
        Append(clone);
    }
}

void SuvexUiGuideFunctionEvent::CalendarSelectEvent(const Params& params) {
    SuvexUiEventPageList* list = List();
    SuvexUiEventPageListItem* item = list ? list->GetFirstItem() : nullptr;
    plat::Object* clone = CloneOver(item ? item->object() : nullptr);
    if (!clone) return;
    Click(clone, [this] { CalendarSelectEventClick(); });
    // itemRect gives the size when it is set; otherwise the size of the item's object is used.
    const plat::Vec2 size = item->itemRect ? item->itemRect->size() : SizeOf(item->object());
    const plat::Vec3 at = PosOf(clone);
    // Takes the position as the top left corner and moves to the middle, with y growing upwards: a
    // 200 by 80 item at (10, 50) gives (110, 10).
    TwoEffects(params, {at.x + size.x * 0.5f, at.y - size.y * 0.5f, 0});
    Append(clone);
}

void SuvexUiGuideFunctionEvent::CalendarEventArrangeBtn(const Params& params) {
    SuvexUiEventPageDesc* desc = Desc();
    ClickableCopy(desc ? ObjectOf(desc->arrangeBtn) : nullptr, params, [this] { CalendarEventArrangeBtnClick(); });
}

void SuvexUiGuideFunctionEvent::CalendarEventCancelBtn(const Params& params) {
    SuvexUiEventPageList* list = List();
    ClickableCopy(list ? ObjectOf(list->leaveBtn) : nullptr, params, [this] { CalendarEventCancelBtnClick(); });
}

void SuvexUiGuideFunctionEvent::CalendarEventDescItem(const Params& params) {
    SuvexUiEventPageDesc* desc = Desc();
    if (!desc) return;
    const std::string effect = params && !params->empty() ? (*params)[0] : std::string();
    // The loop walks its own copy of the list, so a change to descItemList during cloning can't
    // upset the iteration.
    const auto items = desc->descItemList;
    for (const auto& item : items) {
        if (!item || !item->object()->activeSelf()) continue;
        plat::Object* clone = CloneOver(item->object());
        if (!clone) continue;
        DisplayOnly(clone);
        TextsWhite(clone);
        // The effect goes under the image's parent, because PosOf(image) is used as a place beside
        // the image; no second image or no name means no effect.
        if (plat::Object* image = SecondImage(clone); image && !effect.empty())
            Effect(effect, PosOf(image), image->parent());
        Append(clone);
    }
}

void SuvexUiGuideFunctionEvent::CalendarSelectEventClick() {
    SuvexUiEventPageList* list = List();
    // This is the first item at the time of the press, which need not be the one that was copied.
    SuvexUiEventPageListItem* item = list ? list->GetFirstItem() : nullptr;
    // The list emptied under the copy: the step stays.
    if (!item) return;
    list->EventItemSelect(item);
    Leave();
}

void SuvexUiGuideFunctionEvent::CalendarEventArrangeBtnClick() {
    if (SuvexUiEventPageDesc* desc = Desc()) desc->ArrangeBtnClick();
    Leave();
}

void SuvexUiGuideFunctionEvent::CalendarEventCancelBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUiCalendar* calendar = Calendar();
    SuvexUiCalendarWeek* week = calendar ? calendar->week.get() : nullptr;
    // Cancelling goes through the week, which is handed its own selected event button, and not
    // through the list whose leaveBtn was copied.
    if (week) week->DayEventBtnSelect(week->GetSelectEventBtn(), true);
    Leave();
}
