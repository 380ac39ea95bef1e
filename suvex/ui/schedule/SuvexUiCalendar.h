#pragma once

#include <string_view>

#include "platform/core/Object.h"

class SuvexUiCalendarGirlInfo;
class SuvexUiCalendarMyInfo;
class SuvexUiCalendarSelectWeek;
class SuvexUiCalendarTip;
class SuvexUiCalendarWeek;
class SuvexUiEventPage;

// The calendar page: the week view, the event page beside it, the week
// selector, the missing-attribute tip, the stat bar (its back button closes
// the page) and the heroine badge.
class SuvexUiCalendar : public plat::Component {
public:
    // The page's template, made by the screen root on demand.
    static constexpr std::string_view CALENDAR_PAGE = "suvex_ui_calendar";

    plat::Ref<SuvexUiCalendarGirlInfo> girlInfo;
    plat::Ref<SuvexUiCalendarMyInfo> myInfo;
    plat::Ref<SuvexUiCalendarWeek> week;
    plat::Ref<SuvexUiEventPage> eventPage;
    plat::Ref<SuvexUiCalendarSelectWeek> selectWeek;
    plat::Ref<SuvexUiCalendarTip> tip;

    void Init();
    void Open();
    void Close();
    void Show();
    void Hide() { object()->SetActive(false); }
    bool IsShow() const { return object()->activeSelf(); }
    void UpdateUi();
    // Draws the player's week, or a given cached week; nothing when the week
    // is not cached.
    void UpdateCalendarAll();
    void UpdateCalendarAll(int week);
    // Clears the columns and draws the player's week with its marks.
    void RedrawCurrentWeek();
};
