/*
 * Declares the event page's targets; the list buttons and the description items are only shown, so
 * they have no Click method, and no fields are kept between steps.
 */
#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's targets on the calendar's event page.
class SuvexUiGuideFunctionEvent : public SuvexUiGuideFunctionBase {
public:
    void CalendarEventListBtn(const Params& params);
    void CalendarSelectEvent(const Params& params);
    void CalendarEventArrangeBtn(const Params& params);
    void CalendarEventCancelBtn(const Params& params);
    // 1 effect name, which may be left out.
    void CalendarEventDescItem(const Params& params);

    void CalendarSelectEventClick();
    void CalendarEventArrangeBtnClick();
    void CalendarEventCancelBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
