/*
 * Slides the event page in and out and switches between the list with its description and the
 * finish text. FadeIn and FadeOut clear isCanFade, and their end callbacks set it again; the week
 * view reads it before changing the selection. Init needs calendar to be set already, since it
 * hands it on to the description and the list.
 */
#include "suvex/ui/schedule/SuvexUiEventPage.h"

#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPageDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageFinishDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"

void SuvexUiEventPage::Init() {
    if (desc) {
        desc->calendar = calendar;
        desc->Init();
    }
    if (list) {
        list->calendar = calendar;
        list->Init();
    }
    if (finishDesc) {
        finishDesc->page = plat::RefOf(this);
        finishDesc->Init();
    }
    // The resting place is read before any slide moves the page; both slides work from it.
    pagePos = plat::RectTransform::Of(object())->localPosition();
    isCanFade = true;
    Hide();
}

void SuvexUiEventPage::Hide() {
    list->HideList();
    object()->SetActive(false);
}

void SuvexUiEventPage::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->prizeTip) ui->prizeTip->Clear();
    list->ShowList();
    object()->SetActive(true);
}

float SuvexUiEventPage::Width() const { return plat::RectTransform::Of(object())->width(); }

void SuvexUiEventPage::FadeIn(float time) {
    Show();
    isCanFade = false;
    plat::RectTransform* rect = plat::RectTransform::Of(object());
    // With a resting x of 100 and a width of 300 the page starts at 400 and slides to 100; FadeOut
    // goes back to 400.
    rect->SetLocalPosition({pagePos.x + Width(), pagePos.y, pagePos.z});
    plat::Tween::MoveLocalX(rect, pagePos.x, time).OnEnd(plat::RefOf(this), [this] { FadeInComplete(); });
}

void SuvexUiEventPage::FadeOut(float time) {
    isCanFade = false;
    plat::Tween::MoveLocalX(plat::RectTransform::Of(object()), pagePos.x + Width(), time)
        .OnEnd(plat::RefOf(this), [this] { FadeOutComplete(); });
}

void SuvexUiEventPage::FadeInComplete() {
    isCanFade = true;
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->GuideCheckGuide();
}

void SuvexUiEventPage::FadeOutComplete() {
    isCanFade = true;
    // Hiding waits for the end of the slide, so the page stays visible on its way out.
    Hide();
}

void SuvexUiEventPage::CheckSelectBtnState(int state) {
    const bool finished = state == STATE_FINISHED;
    desc->object()->SetActive(!finished);
    list->object()->SetActive(!finished);
    finishDesc->object()->SetActive(finished);
}

void SuvexUiEventPage::Leave() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUiCalendarWeek* week = calendar ? calendar->week.get() : nullptr;
    // Passing the selected button back counts as selecting it a second time, which deselects it;
    // with none selected nothing happens.
    if (week) week->DayEventBtnSelect(week->GetSelectEventBtn(), true);
}
