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
// default) and writes it on the game connection at once.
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
};
