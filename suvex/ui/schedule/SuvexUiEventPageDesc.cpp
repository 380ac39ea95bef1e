/*
 * Describes one event with its costs and sends the requests to arrange or cancel one. SetData is
 * called for the selected slot or for a touched list entry, and its flag picks which of the two
 * buttons shows. Both clicks read the slot from the week view, test it with Movable and then
 * either send the command or show a refusal tip.
 */
#include "suvex/ui/schedule/SuvexUiEventPageDesc.h"

#include "shell/SceneTip.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/schedule/SuvexUiEventPageDescItem.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"
#include "suvex/ui/schedule/SuvexUiEventPageListItem.h"

namespace {

const ConfigDefSuvex::SuvexAffairInfo* Row(int id) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    return config ? config->GetEventInfo(id) : nullptr;
}

// Whether the slot's event may be replaced or taken out: a known event of
// the week on show being the player's, neither main nor under way or done.
// The requests carry no week, so another week's slot would change the
// player's own.
bool Movable(const SuvexDataCalendarWeek::CalendarEvent& e, const ConfigDefSuvex::SuvexAffairInfo* r) {
    SuvexData* data = SuvexUiLinks::Data();
    const int playerWeek = data && data->role ? data->role->week : 0;
    // An unknown row counts as not movable. With the player in week 3, a slot of week 2 is refused
    // even at state 0.
    return r && r->type != 1 && e.state != 1 && e.state != 2 && e.week == playerWeek;
}

}  // namespace

void SuvexUiEventPageDesc::Init() {
    arrangeBtn->onClick.Set(SelfRef(), [this] { ArrangeBtnClick(); });
    cancelBtn->onClick.Set(SelfRef(), [this] { CancelBtnClick(); });
    leaveBtn->onClick.Set(SelfRef(), [this] { LeaveBtnClick(); });
    for (auto& line : descItemList)
        if (line) line->Init();
    Clear();
}

void SuvexUiEventPageDesc::Clear() {
    descText->SetText("");
    subText->SetText("");
    descItemText->object()->SetActive(false);
    arrangeBtn->object()->SetActive(false);
    cancelBtn->object()->SetActive(false);
    for (auto& line : descItemList)
        if (line) line->Hide();
}

void SuvexUiEventPageDesc::SetData(int eventID, bool isDayEventBtnSelect) {
    const ConfigDefSuvex::SuvexAffairInfo* r = Row(eventID);
    // An unknown event leaves the texts and buttons as they were, so a caller that needs a blank
    // description calls Clear first.
    if (!r) return;
    descText->SetText(r->desc);
    arrangeBtn->object()->SetActive(!isDayEventBtnSelect);
    cancelBtn->object()->SetActive(isDayEventBtnSelect);
    for (auto& line : descItemList)
        if (line) line->Hide();
    size_t next = 0;
    for (const auto& a : SuvexUiEventPageDescItem::Attributes()) {
        const int cost = r->*a.cost;
        if (cost <= 0 || next >= descItemList.size()) continue;
        descItemText->object()->SetActive(true);
        if (SuvexUiEventPageDescItem* line = descItemList[next].get()) {
            (line->*a.number)(cost);
            line->Show();
        }
        ++next;
    }
}

void SuvexUiEventPageDesc::Refuse(int text) {
    if (SceneTip* tip = SuvexUiLinks::Tip()) tip->OpenTip(LanguageSuvex().Event(text), true);
}

void SuvexUiEventPageDesc::ArrangeBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr;
    SuvexUiEventPageListItem* item = page && page->list ? page->list->GetSelectItem() : nullptr;
    SuvexUiCalendarEventBtn* slot = calendar && calendar->week ? calendar->week->GetSelectEventBtn() : nullptr;
    if (!item || !slot) return;
    const auto e = slot->GetEventData();
    // The check is on the event now in the slot, which would be replaced, not on the chosen list
    // entry.
    if (!Movable(e, Row(e.ID))) {
        Refuse(ARRANGE_REFUSED);
        return;
    }
    // The new event's ID goes with the day and start time of the slot, which is how the request
    // names its place.
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->EventArrange(item->GetData().ID, e.day, e.startTime);
}

void SuvexUiEventPageDesc::CancelBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUiCalendarEventBtn* slot = calendar && calendar->week ? calendar->week->GetSelectEventBtn() : nullptr;
    if (!slot) return;
    const auto e = slot->GetEventData();
    const ConfigDefSuvex::SuvexAffairInfo* r = Row(e.ID);
    // Movable is false for a null row, so isbg is read only when the row exists.
    if (!Movable(e, r) || r->isbg == 1) {
        Refuse(CANCEL_REFUSED);
        return;
    }
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->EventCancel(e.ID, e.day, e.startTime);
}

void SuvexUiEventPageDesc::LeaveBtnClick() {
    SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr;
    if (page) page->Leave();
}
