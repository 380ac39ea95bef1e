/*
 * Declares the calls through which replies reach the screens, so that reply code needs no screen
 * class. Every operation is pure virtual, so a concrete implementation has to provide each of
 * them, including the ones for pages it has not made yet. Most calls push a result or a refresh
 * and return nothing, while the bool ones hand an answer back within the same call. SuvexUi
 * implements these operations and decides for each one whether a missing page is made or the call
 * is dropped.
 */
#pragma once

#include <string>
#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "suvex/data/SuvexDataCalendarWeek.h"

// The screen calls the game's replies make, named after the screen and the
// operation. The screen root implements them; the game root hands the
// replies whichever implementation it holds.
class SuvexReplyScreens {
public:
    // Virtual, so an implementation can be deleted through a pointer to this interface.
    virtual ~SuvexReplyScreens() = default;

    virtual void UpdateRoleInfo() = 0;
    virtual void IndexCheckFirstVideo() = 0;
    virtual void IndexChangeBgVideo() = 0;
    virtual void IndexGiftBagBuyGiftBagComplete(int id, const std::string& title) = 0;
    virtual void IndexGirlInfoOpenPowerBtnEffect(bool open) = 0;
    virtual void IndexMenuCheckLoveBtnEffect(bool check) = 0;
    virtual void LiveCheckData() = 0;
    // The four BuyFail calls return what that page's dialog answers; SuvexUi returns false when
    // there is no dialog.
    virtual bool IndexMyInfoBuyPowerBuyFail() = 0;
    virtual bool CalendarMyInfoBuyPowerBuyFail() = 0;
    virtual bool DailyMyInfoBuyPowerBuyFail() = 0;
    virtual bool StroyLineMyInfoBuyPowerBuyFail() = 0;
    virtual void IndexMyInfoBuyPowerBuyComplete(int shopID) = 0;
    virtual void CalendarMyInfoBuyPowerBuyComplete(int shopID) = 0;
    virtual void DailyMyInfoBuyPowerBuyComplete(int shopID) = 0;
    virtual void StroyLineMyInfoBuyPowerBuyComplete(int shopID) = 0;
    virtual void IndexMyInfoOpenBuyPowerFailTip(int result) = 0;
    virtual void CalendarMyInfoOpenBuyPowerFailTip(int result) = 0;
    virtual void DailyMyInfoOpenBuyPowerFailTip(int result) = 0;
    virtual void StroyLineMyInfoOpenBuyPowerFailTip(int result) = 0;
    virtual void CalendarUpdateCalendarAll() = 0;
    virtual void CalendarWeekDelAllEvent() = 0;
    virtual void CalendarWeekCheckState() = 0;
    virtual void CalendarWeekDelCurrentWeekEvent(int day, int startTime) = 0;
    virtual void CalendarWeekAddCurrentWeekEvent(const SuvexDataCalendarWeek::CalendarEvent& event, bool select) = 0;
    // SuvexUi asks the week picker if there is one, else its Answer hook, and says false without
    // either.
    virtual bool CalendarSelectWeekIsSelectWeek() = 0;
    virtual void CalendarSelectWeekOpen() = 0;
    virtual void CalendarSelectWeekSelectWeekComplete() = 0;
    virtual void CalendarSelectWeekSelectWeekFail() = 0;
    virtual void EventPageListUpdateList() = 0;
    virtual void EventPageListUpdateListData() = 0;
    virtual bool DailyIsShow() = 0;
    virtual void DailyRunFail(int result) = 0;
    // SuvexUi makes the daily page for this call if needed, unlike the other run and purchase
    // results of the daily page.
    virtual void DailyRunDailyFastCopmlete(int type, int seconds, int stroyID) = 0;
    virtual void DailyBuyFastComplete() = 0;
    virtual void DailyBuyFastFail(int result) = 0;
    virtual void DailySettlement() = 0;
    virtual bool StroyLineIsShow() = 0;
    virtual void StroyLineLoveRunFail(int result) = 0;
    virtual void StroyLineUpdateUi() = 0;
    // For the three start calls SuvexUi turns commandType into the player's own kind; a value
    // other than the two story commands becomes NULL_.
    virtual void StroyStartStroy(int stroyID, int commandType) = 0;
    virtual void PhoneStartChat(int stroyID, int commandType) = 0;
    virtual void WeiXinStartChat(int stroyID, int commandType) = 0;
    // SuvexUi makes the popup here if it is missing, so the rewards can be set before
    // SettlementShow.
    virtual void SettlementSetRewardData(const GamePexoDLL::Reward* reward,
                                         const std::vector<GamePexoDLL::ItemInfo>& items) = 0;
    virtual void SettlementShow() = 0;
    // SuvexUi narrows the result of the arrange, cancel and run failures to a signed byte, so 255
    // arrives as -1.
    virtual void ErrorTipEventArrangeFail(int result, int eventID) = 0;
    virtual void ErrorTipEventCancelFail(int result) = 0;
    virtual void ErrorTipEventRunFail(int result) = 0;
    virtual void ErrorTipDailyStroyLineEventFinishFail(int result) = 0;
    virtual void ErrorTipPowerReceiveFail(int result) = 0;
    // Gains such as money or power have no call here; SuvexUi takes them through its
    // PrizeTipReport.
    virtual void PrizeTipEquip(int id, int count) = 0;
    virtual void PrizeTipUseEquip(int id, int count) = 0;
    virtual void BagUpdateUi() = 0;
    virtual void GalleryUpdateUi() = 0;
    virtual void GalleryBuyMomeryFail(int result) = 0;
    virtual void GalleryBuyHyComplete() = 0;
    virtual void GalleryBuyHyFail(int result) = 0;
    virtual void GalleryMyInfoUpdateUi() = 0;
    virtual void WardrobeUpdateUi() = 0;
    virtual void WardrobeUnlockWardrobeFail(int result) = 0;
    virtual void WardrobeMyInfoUpdateUi() = 0;
    virtual bool ShopIsShow() = 0;
    virtual void ShopUpdateUi() = 0;
    virtual void ShopBuyFail(int result) = 0;
    virtual void SignUpdateUi() = 0;
    virtual void MemorandumUpdateUi() = 0;
    virtual void MemorandumGetPrize() = 0;
    virtual void ActivityUpdateUi() = 0;
    virtual void GameSetUpdateUi() = 0;
    // Without a settings page SuvexUi carries out the quit itself.
    virtual void GameSetQuitGameComplete() = 0;
    virtual void GameSetQuitGameFail() = 0;
    virtual void GameSetLinkWeiXinComplete() = 0;
    virtual void GameSetLinkWeiXinFail(int result) = 0;
    virtual void GameSetStroyReStartComplete() = 0;
    virtual void GameSetStroyReStartFail(int result) = 0;
    virtual void GameSetExchangeExchangeComplete() = 0;
    virtual void GameSetExchangeExchangeFail(int result) = 0;
    virtual void GameSetPhoneRegisterLinkPhoneComplete() = 0;
    virtual void GameSetPhoneRegisterLinkPhoneFail(int result) = 0;
    virtual void GuideEndGuide() = 0;
};
