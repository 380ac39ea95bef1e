#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SuvexUiSignWeek;

// The sign-in calendar: one week page at a time inside a mask, paged by
// sliding; touching today's tile signs in.
class SuvexUiSign : public plat::Component {
public:
    static constexpr const char* SIGN_PAGE = "suvex_ui_sign";

    plat::Ref<plat::Button> nextBtn;
    plat::Ref<plat::Button> previousBtn;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::Text> weekText;
    plat::Ref<plat::Image> weekMask;
    int WEEK_DAY = 7;
    plat::Ref<SuvexUiSignWeek> oldWeek;
    plat::Ref<SuvexUiSignWeek> week;
    int currentWeek = 0;
    int showWeek = 0;
    bool isMoving = false;

    void Init();
    void Run(float time);
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void Clear();
    void UpdateUi();
    void CheckWeek();
    void CreateWeek(plat::Vec3 position);
    void NextBtnClick();
    void PreviousBtnClick();
    void BackBtnClick();
    int GetCurrentWeek() const { return currentWeek; }
    SuvexUiSignWeek* GetCurrentWeekPage() const;
    float MaskWidth() const;

    // The week of today's sign-in for N days signed.
    static int WeekOf(int signedDays, int signType);

private:
    void Page(int step);
};
