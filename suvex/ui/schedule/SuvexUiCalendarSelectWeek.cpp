/*
 * Pages the calendar between weeks and keeps the label in step. Both arrows go through Page, which
 * draws a week the data already holds, or notes the direction in selectType and sends a request.
 * The answer comes back through SelectWeekComplete or SelectWeekFail, which end the wait. While
 * paging, week moves only once there is something to draw.
 */
#include "suvex/ui/schedule/SuvexUiCalendarSelectWeek.h"

#include <string>
#include <vector>

#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/SceneWaitMask.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"

void SuvexUiCalendarSelectWeek::Init() {
    nextBtn->onClick.Set(SelfRef(), [this] { NextBtnClick(); });
    previousBtn->onClick.Set(SelfRef(), [this] { PreviousBtnClick(); });
    weekText->SetText("");
    selectType = SelectType::NULL_;
}

void SuvexUiCalendarSelectWeek::WriteLabel() {
    if (!weekText) return;
    // Weeks count from 0 inside and from 1 on screen, so week 0 is written as 1.
    const std::vector<std::string> filler{std::to_string(week + 1)};
    weekText->SetText(Kelvaro::language ? Kelvaro::language->General(WEEK_TEXT, &filler) : std::string());
}

void SuvexUiCalendarSelectWeek::Open() {
    SuvexData* data = SuvexUiLinks::Data();
    week = data && data->role ? data->role->week : 0;
    WriteLabel();
}

void SuvexUiCalendarSelectWeek::ShowWeek(int w) {
    week = w;
    WriteLabel();
    SuvexUiCalendar* owner = calendar.get();
    if (!owner) return;
    // Old events go first, because the week view's UpdateCalendar only adds buttons.
    if (owner->week) owner->week->DelAllEvent();
    owner->UpdateCalendarAll(w);
    if (owner->week) owner->week->CheckState();
}

void SuvexUiCalendarSelectWeek::Page(int step, SelectType type) {
    SuvexUiLinks::PlayBtnSound();
    SuvexData* data = SuvexUiLinks::Data();
    if (data && data->calendar && data->calendar->GetWeek(week + step)) {
        ShowWeek(week + step);
        return;
    }
    // week stays unchanged while the request is out, so SelectWeekComplete can work out the target
    // again: from week 4, NEXT asks for 5 and later shows 4 + 1.
    selectType = type;
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Open("");
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->GetCalendar(week + step);
}

void SuvexUiCalendarSelectWeek::NextBtnClick() { Page(1, SelectType::NEXT); }
void SuvexUiCalendarSelectWeek::PreviousBtnClick() { Page(-1, SelectType::PREVIOUS); }

void SuvexUiCalendarSelectWeek::SelectWeekComplete() {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    const SelectType was = selectType;
    // The direction is used up before drawing, so a second answer finds NULL_ and moves nothing.
    selectType = SelectType::NULL_;
    if (was == SelectType::NULL_) return;
    ShowWeek(week + (was == SelectType::NEXT ? 1 : -1));
}

void SuvexUiCalendarSelectWeek::SelectWeekFail() {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    selectType = SelectType::NULL_;
}
