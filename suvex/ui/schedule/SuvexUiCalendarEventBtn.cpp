/*
 * Draws one event from its config row: the title, the background, the type mark and the status
 * marks. Init hides the optional parts and binds the click, SetData stores a copy of the event,
 * and UpdateUi shows what the row calls for and ends with CheckState. CheckState can also run
 * alone to refresh the current-event mark and the stored state from the calendar data. A click
 * goes to the week view and does not itself change the selection mark here.
 */
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"

#include "platform/tween/Tween.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"

namespace {

template <class T>
void Shown(const plat::Ref<T>& w, bool shown) {
    if (w) w->object()->SetActive(shown);
}

}  // namespace

void SuvexUiCalendarEventBtn::Init() {
    for (auto* t : {&nameText, &nameTextWhite})
        if (*t) {
            (*t)->SetText("");
            Shown(*t, false);
        }
    for (auto* i : {&mainImg, &selectImg, &videoImg, &lockImg, &currentImg, &lineImg}) Shown(*i, false);
    if (btn) btn->onClick.Set(SelfRef(), [this] { Click(); });
}

void SuvexUiCalendarEventBtn::SetData(const CalendarEvent& data) {
    eventData = data;
    UpdateUi();
}

void SuvexUiCalendarEventBtn::UpdateUi() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEventInfo(eventData.ID) : nullptr;
    // An event without a config row keeps its earlier look, and CheckState is not reached.
    if (!row) return;
    if (nameText) nameText->SetText(row->tile);
    if (nameTextWhite) nameTextWhite->SetText(row->tile);
    // The main and video marks are only switched on in this method, so they rely on Init having
    // hidden them.
    if (row->type == 1) Shown(mainImg, true);
    // All three conditions must hold: type 2 with isremove 0 and isbg 0 shows the lock, while type
    // 1 never does.
    Shown(lockImg, row->isremove == 0 && row->isbg != 1 && row->type != 1);
    if (row->isvideo == 1) Shown(videoImg, true);
    if (typeImg) {
        // Job events carry the picture of lifeEventTypeSprite, life events
        // that of jobEventTypeSprite; the templates set them to match.
        plat::TexturePtr mark = row->type == 1 || row->type == 4 ? loveEventTypeSprite
                                : row->type == 2                 ? lifeEventTypeSprite
                                : row->type == 3                 ? jobEventTypeSprite
                                                                 : nullptr;
        const bool typed = row->type >= 1 && row->type <= 4;
        if (typed) typeImg->SetSprite(mark);
        Shown(typeImg, typed);
    }
    const bool meal = row->type >= 6 && row->type <= 8;
    // A meal type wins over the background flag: type 7 with isbg 1 takes foodEventSprite and
    // nameText, while type 2 with isbg 1 takes bgEventSprite and nameTextWhite.
    const bool white = !meal && row->isbg == 1;
    if (btnImg) btnImg->SetSprite(meal ? foodEventSprite : white ? bgEventSprite : normalEventSprite);
    Shown(nameText, !white);
    Shown(nameTextWhite, white);
    CheckState();
}

void SuvexUiCalendarEventBtn::CheckState() {
    SuvexData* data = SuvexUiLinks::Data();
    SuvexDataCalendar* calendar = data ? data->calendar.get() : nullptr;
    if (!calendar) return;
    const SuvexDataCalendarCurrentEvent* current = calendar->GetCurrentEvent();
    Shown(currentImg, current && current->week == eventData.week && current->day == eventData.day &&
                          current->startTime == eventData.startTime);
    const CalendarEvent stored =
        calendar->GetCalendarEvent(eventData.week, eventData.day, eventData.startTime, eventData.ID);
    // The state is copied only when the lookup returned this very event; otherwise the old state
    // stays.
    if (stored.ID == eventData.ID) eventData.state = stored.state;
}

void SuvexUiCalendarEventBtn::Click() {
    SuvexUiLinks::PlayBtnSound();
    if (const plat::Ref<SuvexUiCalendarWeek> view = week) view->DayEventBtnSelect(this, true);
}

void SuvexUiCalendarEventBtn::Select() { Shown(selectImg, true); }
void SuvexUiCalendarEventBtn::UnSelect() { Shown(selectImg, false); }
void SuvexUiCalendarEventBtn::ShowLineImg() { Shown(lineImg, true); }

void SuvexUiCalendarEventBtn::FadeOut(float time) { Fade(0, time); }
void SuvexUiCalendarEventBtn::FadeIn(float time) { Fade(1, time); }

void SuvexUiCalendarEventBtn::Fade(float alpha, float time) {
    plat::Graphic* parts[] = {btnImg.get(),    nameText.get(), nameTextWhite.get(), typeImg.get(),    mainImg.get(),
                              selectImg.get(), videoImg.get(), lockImg.get(),       currentImg.get(), lineImg.get()};
    // Unset parts come out as null pointers and are skipped.
    for (plat::Graphic* part : parts)
        if (part) plat::Tween::Fade(part, alpha, time);
}
