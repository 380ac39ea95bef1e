#include "suvex/core/CommandSuvex.h"

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "shell/Kelvaro.h"
#include "suvex/core/Suvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"

using namespace GameProtocolClient;

CommandSuvex::CommandSuvex() : CommandBase("CommandSuvex") {}

void CommandSuvex::Install(CommandMgr& commandMgr) {
    commandMgr.makeSuvex = [] { return std::make_unique<CommandSuvex>(); };
}

CommandSuvex* CommandSuvex::Of(CommandMgr& commandMgr) { return dynamic_cast<CommandSuvex*>(commandMgr.suvex.get()); }

CommandSuvex* CommandSuvex::Current() { return Kelvaro::commandMgr ? Of(*Kelvaro::commandMgr) : nullptr; }

void CommandSuvex::SessionOpen() { SendCmd(CS_SESSION_OPEN{}); }

void CommandSuvex::SessionClose() { SendCmd(CS_SESSION_CLOSE{}); }

void CommandSuvex::Login(const std::string& _sign) {
    CS_Login m;
    m.sign = _sign;
    SendCmd(m);
}

void CommandSuvex::QuitGame() { SendCmd(CS_LoginOut{}); }

void CommandSuvex::LoadingFinish() { SendCmd(CS_LoadingFinish{}); }

void CommandSuvex::GetMyInfo() { SendCmd(CS_PlayerInfo{}); }

void CommandSuvex::Heart() { SendCmd(CS_SESSION_HB{}); }

void CommandSuvex::ReStart() {
    CS_ReStart m;
    Suvex* suvex = Suvex::Current();
    if (suvex && suvex->data && suvex->data->role) m.playerid = suvex->data->role->playerID;
    SendCmd(m);
}

void CommandSuvex::GetCalendar(int _week) {
    CS_PlayerScheduleList m;
    m.week = _week;
    SendCmd(m);
}

void CommandSuvex::GetEventList() { SendCmd(CS_PlayerAffairList{}); }

namespace {

template <class Msg>
Msg ScheduleRequest(int eventID, int day, int startTime) {
    Msg m;
    m.scheduleID = eventID;
    m.day = day;
    m.time = startTime;
    return m;
}

}  // namespace

void CommandSuvex::EventArrange(int _eventID, int _day, int _startTime) {
    SendCmd(ScheduleRequest<CS_PlayerSetSchedule>(_eventID, _day, _startTime));
}

void CommandSuvex::EventCancel(int _eventID, int _day, int _startTime) {
    SendCmd(ScheduleRequest<CS_PlayerScheduleRemove>(_eventID, _day, _startTime));
}

void CommandSuvex::EventRun(int _eventID, int _day, int _startTime) {
    SendCmd(ScheduleRequest<CS_PlayerScheduleProceed>(_eventID, _day, _startTime));
}

void CommandSuvex::EventFinish(int _eventID, int _day, int _startTime, const std::vector<int>& _dialogueIDList) {
    CS_PlayerScheduleFinish m = ScheduleRequest<CS_PlayerScheduleFinish>(_eventID, _day, _startTime);
    m.selectlist.assign(_dialogueIDList.begin(), _dialogueIDList.end());
    SendCmd(m);
}

void CommandSuvex::DailyRun(int _type) {
    CS_PlayerProcessScheme m;
    m.type = _type;
    SendCmd(m);
}

void CommandSuvex::StroyRun(int _eventID) {
    CS_PlayerProcessScheme m;
    m.schemeid = _eventID;
    SendCmd(m);
}

void CommandSuvex::DailyFastRun(int _type) {
    CS_PlayerFastProcessScheme m;
    m.type = _type;
    SendCmd(m);
}

void CommandSuvex::UnlockDailyFast() { SendCmd(CS_UnlockPlayerFastScheme{}); }

void CommandSuvex::DailyStroyLineFinish(int _stroyID, const std::optional<std::vector<int>>& _dialogueIDList,
                                        int _guideID, int _guideStep) {
    CS_PlayerFinishScheme m;
    m.schemeid = _stroyID;
    m.guideid = _guideID;
    m.guidestepid = _guideStep;
    if (_dialogueIDList) m.selectlist.assign(_dialogueIDList->begin(), _dialogueIDList->end());
    SendCmd(m);
}

void CommandSuvex::GetStroyLine() { SendCmd(CS_PlayerMainSchemeList{}); }

void CommandSuvex::GetWeiXinRecordList() { SendCmd(CS_PlayerWechatList{}); }

void CommandSuvex::GetPhoneRecordList() { SendCmd(CS_PlayerPhoneList{}); }

void CommandSuvex::GetEquipList() { SendCmd(CS_PlayerItemList{}); }

void CommandSuvex::UseEquip(int _ID, int _count) {
    CS_PlayerUseItem m;
    m.itemid = _ID;
    m.itemcount = _count;
    SendCmd(m);
}

void CommandSuvex::UseWeiXinEquip(int _ID, int _count, const std::string& _weiXinID) {
    CS_WXVideoChat m;
    m.itemid = _ID;
    m.count = _count;
    m.wechatid = _weiXinID;
    SendCmd(m);
}

void CommandSuvex::GetSignInfo() { SendCmd(CS_PlayerSignInfo{}); }

void CommandSuvex::Sign() { SendCmd(CS_PlayerSign{}); }

void CommandSuvex::GetMemoryList() { SendCmd(CS_PlayerMemory{}); }

void CommandSuvex::BuyMomeryVideo(int _ID) {
    CS_MomoryUnLocked m;
    m.momoryid = _ID;
    SendCmd(m);
}

void CommandSuvex::BuyMomeryPicture(int _ID) {
    CS_MomoryUnLocked m;
    m.textureid = _ID;
    SendCmd(m);
}

void CommandSuvex::ChangeIndexBg(int _videoID) {
    CS_PlayerChangeSceneId m;
    m.sceneid = _videoID;
    SendCmd(m);
}

void CommandSuvex::GetMemorandumList() { SendCmd(CS_PlayerWorkPlanList{}); }

void CommandSuvex::MemorandumGetPrize(int _index) {
    CS_PlayerWorkPlanReward m;
    m.idx = _index;
    SendCmd(m);
}

void CommandSuvex::GetEventDataList() { SendCmd(CS_PlayerEventList{}); }

void CommandSuvex::GetShopList() { SendCmd(CS_MarketChargeList{}); }

void CommandSuvex::ShopBuy(int _ID, int _count) {
    CS_MarketItem m;
    m.id = _ID;
    m.count = _count;
    SendCmd(m);
}

void CommandSuvex::GetActivityList() { SendCmd(CS_BillActivityList{}); }

void CommandSuvex::ActivityPrize(int _ID) {
    CS_BillActivityReward m;
    m.taskid = _ID;
    SendCmd(m);
}

void CommandSuvex::GetLiveInfo() { SendCmd(CS_BillBoard{}); }

void CommandSuvex::LiveBtnClick() { SendCmd(CS_BillBoardClick{}); }

void CommandSuvex::PlayerKey(const std::string& _key) {
    CS_PlayerApplyKey m;
    m.applykey = _key;
    SendCmd(m);
}

void CommandSuvex::LinkPhone(const std::string& _code, const std::string& _phone, const std::string& _password) {
    CS_LinkMobilePhone m;
    m.authcode = _code;
    m.phoneid = _phone;
    m.password = _password;
    SendCmd(m);
}

void CommandSuvex::LinkWeiXin(const std::string& _nickName, const std::string& _unionID) {
    CS_LinkWeChat m;
    m.iconurl = "1";
    m.nickname = _nickName;
    m.wechatuid = _unionID;
    SendCmd(m);
}

void CommandSuvex::GetWardrobeList() { SendCmd(CS_PlayerClothesList{}); }

void CommandSuvex::UnlockWardrobe(int _ID) {
    CS_UnlockClothes m;
    m.clothid = _ID;
    SendCmd(m);
}

void CommandSuvex::UnLockHyVideo() { SendCmd(CS_PlayerMainVideoUnlocked{}); }

void CommandSuvex::SaveGuide(int _guideID) {
    CS_PlayerGuideStep m;
    m.step = _guideID;
    SendCmd(m);
}

void CommandSuvex::PowerReceive() { SendCmd(CS_PlayerPowerReward{}); }
