#pragma once

#include <vector>

#include "orvi/data/OrviDataDailyDef.h"
#include "orvi/data/OrviDataRoleDef.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OrviUiDailyBtn;
class OrviUiMyInfo;

// The daily routine page: seven routine buttons, each raising one stat for
// a stamina cost. The server gives the seconds a started routine takes; the
// progress runs on the frame clock and, once full, the finish is reported.
class OrviUiDaily : public plat::Component {
public:
    static constexpr const char* NO_SELECT_TIP = "请选择日常项目";
    static constexpr const char* SPEED_UP_TIP = "前往主界面禮包中購買加速禮包，可獲得永久壹鍵完成所有日常";

    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<plat::Button> startBtn;
    plat::Ref<plat::Button> finishBtn;
    plat::Ref<plat::Text> powerText;
    std::vector<plat::Ref<OrviUiDailyBtn>> btnList;
    plat::Ref<OrviUiDailyBtn> selectBtn;
    bool isStart = false;

    void Init();
    void Open(OrviDataDailyDef::DailyType kind);
    void Close();
    void Clear();
    void Run(float time);
    void UpdateUi();
    void UpdateRoleInfo();

    void Select(OrviDataDailyDef::DailyType kind);
    void Select(OrviUiDailyBtn* btn);
    void EndDaily(int dailyType);
    void ShowDailyValue(int dailyType, int value);

    void StartDailyComplete(int dailyType, int second, int value, int fast);
    void StartDailyFail(int result);
    void EndDailyComplete(int dailyType, int value);
    void EndDailyFail(int result);

    void BackBtnClick();
    void StartBtnClick();
    void FinishBtnClick();

    // The kind of the n-th button (0 based), NULL_ past the seventh.
    static OrviDataDailyDef::DailyType KindOfButton(size_t n);
    // The stat a daily id raises; NULL_ for an unknown id.
    static OrviDataRoleDef::RoleType StatOfDaily(int dailyType);

private:
    void ShowPower(const OrviUiDailyBtn* btn);

    float now_ = 0;
};
