#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SuvexUiDailyFastTip;
class SuvexUiDailyGirlInfo;
class SuvexUiDailyMyInfo;
class SuvexUiDailySelectPage;

// The daily routine screen: the player picks a routine and starts a run of
// it. A story run plays its scene and ends in the settlement; a fast run
// counts down on its routine's button and sends the finish request when the
// time is up, unless instant finishing is bought first.
class SuvexUiDaily : public plat::Component {
public:
    static constexpr const char* DAILY_PAGE = "suvex_ui_daily";
    // Base row run kinds.
    static constexpr int RUN_STROY = 0;
    static constexpr int RUN_FAST = 1;

    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::Button> startBtn;
    plat::Ref<plat::Button> buyFastBtn;
    plat::Ref<plat::Text> startBtnPowerText;
    plat::Ref<SuvexUiDailyMyInfo> myInfo;
    plat::Ref<SuvexUiDailyGirlInfo> girlInfo;
    plat::Ref<SuvexUiDailySelectPage> selectPage;
    plat::Ref<SuvexUiDailyFastTip> fastTip;

    void Init();
    void Run(float time);
    void Show();
    void Show(int dailyType);
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void UpdateUi();
    void BackBtnClick();
    void StartBtnClick();
    void BuyFastBtnClick();
    void CreateBuyFastTip();
    void RunFail(int result);
    void RunDailyFastCopmlete(int dailyType, int second, int stroyID);
    void BuyFastComplete();
    void BuyFastFail(int result);
    void Settlement();
    void RunFailTipOkBtnClick();
    void RunFailTipCancelBtnClcik();
    void BuyFastFailTipOkBtnClick();

private:
    void Opening();
    void SetBuyFastShown(bool shown);
    float now_ = 0;
};
