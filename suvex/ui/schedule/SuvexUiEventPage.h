#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"

class SuvexUiCalendar;
class SuvexUiEventPageDesc;
class SuvexUiEventPageFinishDesc;
class SuvexUiEventPageList;

// The side page beside the week: the event list and description, or the
// finish description of a finished event. It slides in from its right and
// out again; while it slides the week view takes no new selection.
class SuvexUiEventPage : public plat::Component {
public:
    // The state of a finished event.
    static constexpr int STATE_FINISHED = 2;

    plat::Ref<SuvexUiEventPageDesc> desc;
    plat::Ref<SuvexUiEventPageList> list;
    plat::Ref<SuvexUiEventPageFinishDesc> finishDesc;
    plat::Vec3 pagePos;
    bool isCanFade = true;
    // Set by the calendar's Init.
    plat::Ref<SuvexUiCalendar> calendar;

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void FadeIn(float time);
    void FadeOut(float time);
    void FadeInComplete();
    void FadeOutComplete();
    bool IsCanFade() const { return isCanFade; }
    void CheckSelectBtnState(int state);
    void UpdateUi() {}
    // What every leave button of the page does: deselect the slot.
    void Leave();

private:
    float Width() const;
};
