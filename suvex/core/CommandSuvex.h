#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/CommandBase.h"
#include "net/protocol/GameProtocolClient.h"

class CommandMgr;

// The Suvex command object (command number 2): one sender per request of the
// Suvex catalogue and one reply method per reply, found by name. A sender
// fills its request from its arguments (every other field keeps its
// default) and writes it on the game connection at once. A request that
// spends, claims, runs or starts a story (its reply is named in the
// constructor's table) is not sent while the same request waits for its
// reply (CommandBase::SendAwaited); a stray calendar run or fast run is
// dropped. A reply method
// works only while game 1 is selected and its root is open (the start-up
// replies look for the start scene instead); a refused reply tells its
// screen under the same condition and always logs "SC_X : code"; a refusal
// changes no record.
class CommandSuvex : public CommandBase {
public:
    CommandSuvex();

    // Makes CommandMgr::Init create this object as its Suvex command.
    static void Install(CommandMgr& commandMgr);
    // The Suvex command of a manager, when it is one.
    static CommandSuvex* Of(CommandMgr& commandMgr);
    // The Suvex command of the running client, or null.
    static CommandSuvex* Current();

    void Init() override {}

    // Session, login and start-up.
    void SessionOpen();
    void SessionClose();
    void Login(const std::string& _sign);
    void QuitGame();
    void LoadingFinish();
    void GetMyInfo();
    void Heart();
    // Sends the role's player id (0 while no game root is open).
    void ReStart();

    // Schedule, daily routine and story line.
    void GetCalendar(int _week);
    void GetEventList();
    void EventArrange(int _eventID, int _day, int _startTime);
    void EventCancel(int _eventID, int _day, int _startTime);
    void EventRun(int _eventID, int _day, int _startTime);
    void EventFinish(int _eventID, int _day, int _startTime, const std::vector<int>& _dialogueIDList);
    void DailyRun(int _type);
    void StroyRun(int _eventID);
    void DailyFastRun(int _type);
    void UnlockDailyFast();
    // Without a list the request carries none (count 0).
    void DailyStroyLineFinish(int _stroyID, const std::optional<std::vector<int>>& _dialogueIDList, int _guideID,
                              int _guideStep);
    void GetStroyLine();

    // Items, shop, collections and account.
    void GetWeiXinRecordList();
    void GetPhoneRecordList();
    void GetEquipList();
    void UseEquip(int _ID, int _count);
    void UseWeiXinEquip(int _ID, int _count, const std::string& _weiXinID);
    void GetSignInfo();
    void Sign();
    void GetMemoryList();
    void BuyMomeryVideo(int _ID);
    void BuyMomeryPicture(int _ID);
    void ChangeIndexBg(int _videoID);
    void GetMemorandumList();
    void MemorandumGetPrize(int _index);
    void GetEventDataList();
    void GetShopList();
    void ShopBuy(int _ID, int _count);
    void GetActivityList();
    void ActivityPrize(int _ID);
    void GetLiveInfo();
    void LiveBtnClick();
    void PlayerKey(const std::string& _key);
    void LinkPhone(const std::string& _code, const std::string& _phone, const std::string& _password);
    void LinkWeiXin(const std::string& _nickName, const std::string& _unionID);
    void GetWardrobeList();
    void UnlockWardrobe(int _ID);
    void UnLockHyVideo();
    void SaveGuide(int _guideID);
    void PowerReceive();

    // Session, login and start-up replies.
    void RtSessionOpen(const GameProtocolClient::SC_SESSION_OPEN& message);
    void RtSessionClose(const GameProtocolClient::SC_SESSION_CLOSE& message);
    void RtLogin(const GameProtocolClient::SC_Login& message);
    void RtQuitGame(const GameProtocolClient::SC_LoginOut& message);
    void RtResource(const GameProtocolClient::SC_GameResource& message);
    void RtStart(const GameProtocolClient::SC_GameProcess& message);
    void RtGetMyInfo(const GameProtocolClient::SC_PlayerInfo& message);
    void RtReStart(const GameProtocolClient::SC_ReStart& message);
    void RtPaymentDone(const GameProtocolClient::SC_NotifyPaymentDone& message);

    // Schedule, daily routine and story line.
    void RtGetCalendar(const GameProtocolClient::SC_PlayerScheduleList& message);
    void RtGetEventList(const GameProtocolClient::SC_PlayerAffairList& message);
    void RtEventArrange(const GameProtocolClient::SC_PlayerSetSchedule& message);
    void RtEventCancel(const GameProtocolClient::SC_PlayerScheduleRemove& message);
    void RtEventRun(const GameProtocolClient::SC_PlayerScheduleProceed& message);
    void RtEventFinish(const GameProtocolClient::SC_PlayerScheduleFinish& message);
    void RtNextWeek(const GameProtocolClient::SC_PlayerScheduleNext& message);
    void RtDailyStroyLineRun(const GameProtocolClient::SC_PlayerProcessScheme& message);
    void RtDailyFastRun(const GameProtocolClient::SC_PlayerFastProcessScheme& message);
    void RtUnlockDailyFast(const GameProtocolClient::SC_UnlockPlayerFastScheme& message);
    void RtDailyStroyLineFinish(const GameProtocolClient::SC_PlayerFinishScheme& message);
    void RtGetStroyLine(const GameProtocolClient::SC_PlayerMainSchemeList& message);
    void RtStroyLineAdd(const GameProtocolClient::SC_PlayerSchemeAdd& message);

    // Items, shop, collections and account.
    void RtGetWeiXinRecordList(const GameProtocolClient::SC_PlayerWechatList& message);
    void RtAddWeiXinRecord(const GameProtocolClient::SC_PlayerWechatAdd& message);
    void RtGetPhoneRecordList(const GameProtocolClient::SC_PlayerPhoneList& message);
    void RtAddPhoneRecord(const GameProtocolClient::SC_PlayerPhoneAdd& message);
    void RtGetEquipList(const GameProtocolClient::SC_PlayerItemList& message);
    void RtEquipChange(const GameProtocolClient::SC_PlayerItemChange& message);
    void RtUseEquip(const GameProtocolClient::SC_PlayerUseItem& message);
    void RtUseWeiXinEquip(const GameProtocolClient::SC_WXVideoChat& message);
    void RtGetSignInfo(const GameProtocolClient::SC_PlayerSignInfo& message);
    void RtSign(const GameProtocolClient::SC_PlayerSign& message);
    void RtGetMemoryList(const GameProtocolClient::SC_PlayerMemory& message);
    void RtAddMemory(const GameProtocolClient::SC_AddMemory& message);
    void RtBuyMomery(const GameProtocolClient::SC_MomoryUnLocked& message);
    void RtChangeIndexBg(const GameProtocolClient::SC_PlayerChangeSceneId& message);
    void RtGetMemorandumList(const GameProtocolClient::SC_PlayerWorkPlanList& message);
    void RtMemorandumGetPrize(const GameProtocolClient::SC_PlayerWorkPlanReward& message);
    void RtMemorandumUpdate(const GameProtocolClient::SC_PlayerWorkPlanUpdate& message);
    void RtGetEventDataList(const GameProtocolClient::SC_PlayerEventList& message);
    void RtGetShopList(const GameProtocolClient::SC_MarketChargeList& message);
    void RtShopBuy(const GameProtocolClient::SC_MarketItem& message);
    void GetRtActivityList(const GameProtocolClient::SC_BillActivityList& message);
    void RtActivityPrize(const GameProtocolClient::SC_BillActivityReward& message);
    void RtGetLiveInfo(const GameProtocolClient::SC_BillBoard& message);
    void RtPlayerKey(const GameProtocolClient::SC_PlayerApplyKey& message);
    void RtLinkPhone(const GameProtocolClient::SC_LinkMobilePhone& message);
    void RtLinkWeiXin(const GameProtocolClient::SC_LinkWeChat& message);
    void RtGetWardrobeList(const GameProtocolClient::SC_PlayerClothesList& message);
    void RtAddWardrobeList(const GameProtocolClient::SC_AddClothes& message);
    void RtUnlockWardrobe(const GameProtocolClient::SC_UnlockClothes& message);
    void RtUnLockHyVideo(const GameProtocolClient::SC_PlayerMainVideoUnlocked& message);
    void RtSaveGuide(const GameProtocolClient::SC_PlayerGuideStep& message);
    void RtPowerReceive(const GameProtocolClient::SC_PlayerPowerReward& message);
    // The reply's result is the gift's state, not a success code.
    void RtPowerReceiveInfo(const GameProtocolClient::SC_PlayerNotifyPowerReward& message);

private:
    // The scene of the last background change asked for, taken by its reply.
    std::optional<int> askedIndexBgID_;
};
