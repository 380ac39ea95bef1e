#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

// Words a refused Suvex request: the failed action's heading followed by the
// reason of the result code (or the code itself), all from the game's error
// texts, shown on the shell's one-button tip.
class SuvexUiErrorTip : public plat::Component {
public:
    void Init() {}
    void Clear() {}

    void EventArrangeFail(int8_t result, int eventID);
    void EventCancelFail(int8_t result);
    void EventRunFail(int8_t result);
    void ExchangeFail(int8_t result);
    void ReStartFail(int result);
    void LinkPhoneFail(int result);
    void LinkWeiXinFail(int result);
    // Both build the text, open the tip only when isOpenTip, and give the text.
    std::string ShopBuyFail(int result, bool isOpenTip);
    std::string DailyStroyLineEventRunFail(int result, bool isOpenTip);
    void UnLockHyVideoFail(int result);
    void BuyMomeryFial(int result);
    void DailyStroyLineEventFinishFail(int result);
    // The OK of the finish failure: the story line, when shown, settles.
    void DailyStroyLineEventFinishFailOkBtnClick();
    void BuyDailyFastFail(int result);
    void UnlockWardrobeFail(int result);
    void PowerReceiveFail(int result);

    // The error-text indexes (language page 3) these tips can show.
    static std::vector<int> ErrorRows();

    // The refused actions these tips word.
    enum class Action {
        ARRANGE,
        CANCEL,
        RUN,
        EXCHANGE,
        RESTART,
        LINK_PHONE,
        LINK_WEIXIN,
        SHOP_BUY,
        DAILY_RUN,
        UNLOCK_VIDEO,
        BUY_MEMORY,
        DAILY_FINISH,
        DAILY_FAST,
        UNLOCK_WARDROBE,
        POWER_RECEIVE
    };
    // The error-text indexes that word that result of the action (heading,
    // then reason); empty when another tip words it (a shortage of
    // attributes); none when the action has no reason for the code.
    static std::optional<std::vector<int>> RowsOf(Action action, int result);
};
