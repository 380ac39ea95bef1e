/*
 * Sends the Suvex requests to the server and applies its replies to the game's data and screens.
 * The constructor ties each reply command to its handler, and ties the replies of tracked and
 * awaited requests to the request they answer. A typical handler first deals with a refusal, then
 * stores the message in the model, then redraws, since the screens draw from the model. Handlers
 * find the game through Game(), so a reply that arrives after the player has left it changes no
 * Suvex data. Session and login replies go to the shell's start scene and managers instead.
 */
#include "suvex/core/CommandSuvex.h"

#include <algorithm>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/DataNet.h"
#include "net/NetCheck.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "platform/core/Log.h"
#include "shell/DataLoading.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "shell/SceneStartAndLoading.h"
#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexTimeController.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/data/SuvexDataShopDef.h"
#include "suvex/ui/SuvexUi.h"

using namespace GameProtocolClient;

namespace {

// The scene that runs session opening, login and loading; null when the scene manager does not
// have it, so callers test it before use.
SceneStartAndLoading* StartScene() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->startAndLoading.get() : nullptr; }

// The open Suvex root with its model while game 1 is selected, or null.
Suvex* Game() {
    // Three things must hold: the data manager has a story, that story is Suvex, and its root
    // exists with data. Callers rely on this and use suvex->data without testing it again; the
    // sub-models inside, such as role or calendar, are not checked here.
    if (!Kelvaro::dataMgr || !Kelvaro::dataMgr->stroy || !Kelvaro::dataMgr->stroy->IsSuvex()) return nullptr;
    Suvex* suvex = Suvex::Current();
    return suvex && suvex->data ? suvex : nullptr;
}

// The screens of the open game, or null.
SuvexReplyScreens* Screens() {
    // Can be null even while the game is open, if the root has no screens yet. Handlers therefore
    // store their data first and test the screens separately.
    Suvex* suvex = Game();
    return suvex ? suvex->ReplyScreens() : nullptr;
}

// A refused reply: its screen's receiver (while the game is open), then the
// log line under the given label.
template <class Receiver>
bool RefusedAs(std::string_view label, int result, Receiver receiver) {
    // Result 0 is success throughout these replies. The return value tells the caller to stop, so
    // true means refused.
    if (result == 0) return false;
    // With the game closed the receiver is skipped, but the failure is still logged and the reply
    // still counts as refused.
    if (SuvexReplyScreens* ui = Screens()) receiver(*ui);
    CommandBase::LogFailure(label, result);
    return true;
}

template <class Reply, class Receiver>
bool Refused(const Reply& message, Receiver receiver) {
    // Works for any reply type with a result member and a ClassName; the class name becomes the
    // log label.
    return RefusedAs(message.ClassName(), message.result, receiver);
}

template <class Reply>
bool Refused(const Reply& message) {
    // For replies whose refusal no screen shows: the empty receiver leaves just the log line.
    return Refused(message, [](SuvexReplyScreens&) {});
}

// The open game a reply that was not refused writes to; null after a
// refusal or while the game is not open.
template <class Reply, class Receiver>
Suvex* Accepted(const Reply& message, Receiver receiver) {
    // A null return has two meanings, refused or game not open, and handlers treat both alike by
    // returning. A refusal has already been reported by then.
    return Refused(message, receiver) ? nullptr : Game();
}

template <class Reply>
Suvex* Accepted(const Reply& message) {
    return Accepted(message, [](SuvexReplyScreens&) {});
}

// The shell's one-button tip, closed by its OK.
void ShowTip(const std::string& text) {
    if (!Kelvaro::sceneMgr || !Kelvaro::sceneMgr->tip) return;
    SceneTip& tip = *Kelvaro::sceneMgr->tip;
    // The tip object is shared, so a handler left by an earlier user has to be cleared, or OK
    // would run that one.
    tip.okBtnClickFun = nullptr;
    tip.OpenTip(text, true);
}

// The bag page and the two currency bars that show item counts.
void RefreshBag(SuvexReplyScreens* ui) {
    // Called after each item change, because the gallery and wardrobe bars show counts of the same
    // items as the bag.
    if (!ui) return;
    ui->BagUpdateUi();
    ui->GalleryMyInfoUpdateUi();
    ui->WardrobeMyInfoUpdateUi();
}

// Starts a story (1), phone chat (2) or WeChat chat (3); other kinds start nothing.
void StartContent(SuvexReplyScreens* ui, int sceneType, int stroyID, int commandType) {
    if (!ui) return;
    // The command type travels along so that the started content knows which flow began it: the
    // calendar passes COMMAND_STROY, the story line COMMAND_STROY_LINE.
    if (sceneType == 1)
        ui->StroyStartStroy(stroyID, commandType);
    else if (sceneType == 2)
        ui->PhoneStartChat(stroyID, commandType);
    else if (sceneType == 3)
        ui->WeiXinStartChat(stroyID, commandType);
}

// The slot states of the role's week, then one refresh of the marks.
void SaveEventStates(Suvex& suvex, const std::vector<GamePexoDLL::ScheduleInfo>& list) {
    // The states are stored first and the marks checked once after the loop; an empty list changes
    // nothing and costs no redraw.
    for (const auto& info : list) suvex.data->calendar->SaveCurrentEventState(&info);
    SuvexReplyScreens* ui = suvex.ReplyScreens();
    if (!list.empty() && ui) ui->CalendarWeekCheckState();
}

// Removals first (back to the pool), then additions (out of the pool); the
// event page is rebuilt only when a pool entry came or went.
void ArrangeEvents(Suvex& suvex, const std::vector<GamePexoDLL::ScheduleInfo>& removed,
                   const std::vector<GamePexoDLL::ScheduleInfo>& added, bool select) {
    // Shared by arranging and cancelling, since both replies carry a list of removed and a list of
    // added events. Removing first matters when a slot is replaced: the old event has to leave its
    // day and time before the new one is put there.
    SuvexData& data = *suvex.data;
    SuvexReplyScreens* ui = suvex.ReplyScreens();
    bool poolChanged = false;
    for (const auto& info : removed) {
        data.calendar->DelCurrentWeekCalendar(info.indexday, info.indextime);
        // AddEvent stands on the left of the || so that it runs for each entry. Written the other
        // way round, the first true would short-circuit the rest: with three removed events, the
        // second and third would not return to the pool.
        poolChanged = data.eventList->AddEvent(info.id) || poolChanged;
        if (ui) ui->CalendarWeekDelCurrentWeekEvent(info.indexday, info.indextime);
    }
    for (const auto& info : added) {
        const SuvexDataCalendarWeek::CalendarEvent event = data.calendar->AddCurrentWeekCalendar(info);
        // Same order as above, and for the same reason: DelEvent must run even when the pool has
        // already changed.
        poolChanged = data.eventList->DelEvent(info.id) || poolChanged;
        // The all-zero event: the role's week is not cached, no button to add.
        if (ui && event != SuvexDataCalendarWeek::CalendarEvent{}) ui->CalendarWeekAddCurrentWeekEvent(event, select);
    }
    // Runs once both lists are applied, so the check sees the finished week and not a half-changed
    // one.
    data.calendar->CheckCurrentEvent();
    if (!ui) return;
    // Rebuilding is needed when entries came or went; otherwise the existing rows just take new
    // data.
    if (poolChanged)
        ui->EventPageListUpdateList();
    else
        ui->EventPageListUpdateListData();
}

void SaveCurrentEvent(Suvex& suvex, const std::optional<GamePexoDLL::ScheduleProceed>& proceed) {
    // Without a next slot the stored current event stays as it is.
    if (proceed) suvex.data->calendar->SaveCurrentEvent(proceed->week, proceed->day, proceed->time);
}

// The settlement popup with the reward and the items.
void ShowSettlement(SuvexReplyScreens* ui, const std::optional<GamePexoDLL::Reward>& reward,
                    const std::vector<GamePexoDLL::ItemInfo>& items) {
    if (!ui) return;
    // The popup gets a pointer to the reward inside the message, or null without one. The data is
    // set before the popup is shown, so it does not open with the previous settlement.
    ui->SettlementSetRewardData(reward ? &*reward : nullptr, items);
    ui->SettlementShow();
}

constexpr const char* WEIXIN_EQUIP_FAIL_TEXT = "道具使用失败";
constexpr const char* WEIXIN_EQUIP_DONE_TEXT = "Mirrin接受了你的邀请";

}  // namespace

CommandSuvex::CommandSuvex() : CommandBase("CommandSuvex") {
    // Each reply command is bound to one handler here, and the message type follows from the
    // handler's parameter. A reply without such a line would reach no handler of this class.
    AddMethod(CommandDef::SUVEX_SESSION_OPEN, &CommandSuvex::RtSessionOpen);
    AddMethod(CommandDef::SUVEX_SESSION_CLOSE, &CommandSuvex::RtSessionClose);
    AddMethod(CommandDef::SUVEX_LOGIN, &CommandSuvex::RtLogin);
    AddMethod(CommandDef::SUVEX_QUIT_GAME, &CommandSuvex::RtQuitGame);
    AddMethod(CommandDef::SUVEX_RESOURCES, &CommandSuvex::RtResource);
    AddMethod(CommandDef::SUVEX_START, &CommandSuvex::RtStart);
    AddMethod(CommandDef::SUVEX_MyInfo, &CommandSuvex::RtGetMyInfo);
    AddMethod(CommandDef::SUVEX_RESTART, &CommandSuvex::RtReStart);
    AddMethod(CommandDef::SUVEX_PAYMENT_DONE, &CommandSuvex::RtPaymentDone);

    AddMethod(CommandDef::SUVEX_CALENDAR, &CommandSuvex::RtGetCalendar);
    AddMethod(CommandDef::SUVEX_EVENT_LIST, &CommandSuvex::RtGetEventList);
    AddMethod(CommandDef::SUVEX_EVENT_ARRANGE, &CommandSuvex::RtEventArrange);
    AddMethod(CommandDef::SUVEX_EVENT_CANCEL, &CommandSuvex::RtEventCancel);
    AddMethod(CommandDef::SUVEX_EVENT_RUN, &CommandSuvex::RtEventRun);
    AddMethod(CommandDef::SUVEX_EVENT_FINISH, &CommandSuvex::RtEventFinish);
    AddMethod(CommandDef::SUVEX_NEXT_WEEK, &CommandSuvex::RtNextWeek);
    AddMethod(CommandDef::SUVEX_DAILY_STROY_LINE_RUN, &CommandSuvex::RtDailyStroyLineRun);
    AddMethod(CommandDef::SUVEX_DAILY_FAST_RUN, &CommandSuvex::RtDailyFastRun);
    AddMethod(CommandDef::SUVEX_UNLOCK_DAILY_FAST, &CommandSuvex::RtUnlockDailyFast);
    AddMethod(CommandDef::SUVEX_DAILY_STROY_LINE_FINISH, &CommandSuvex::RtDailyStroyLineFinish);
    AddMethod(CommandDef::SUVEX_GET_STROY_LINE, &CommandSuvex::RtGetStroyLine);
    AddMethod(CommandDef::SUVEX_STROY_LINE_ADD, &CommandSuvex::RtStroyLineAdd);

    AddMethod(CommandDef::SUVEX_GET_WEIXIN_RECORD_LIST, &CommandSuvex::RtGetWeiXinRecordList);
    AddMethod(CommandDef::SUVEX_ADD_WEIXIN_RECORD, &CommandSuvex::RtAddWeiXinRecord);
    AddMethod(CommandDef::SUVEX_GET_PHONE_RECORD_LIST, &CommandSuvex::RtGetPhoneRecordList);
    AddMethod(CommandDef::SUVEX_ADD_PHONE_RECORD, &CommandSuvex::RtAddPhoneRecord);
    AddMethod(CommandDef::SUVEX_GET_EQUIP_LIST, &CommandSuvex::RtGetEquipList);
    AddMethod(CommandDef::SUVEX_EQUIP_CHANGE, &CommandSuvex::RtEquipChange);
    AddMethod(CommandDef::SUVEX_USE_EQUIP, &CommandSuvex::RtUseEquip);
    AddMethod(CommandDef::SUVEX_USE_WEIXIN_EQUIP, &CommandSuvex::RtUseWeiXinEquip);
    AddMethod(CommandDef::SUVEX_SIGN_INFO, &CommandSuvex::RtGetSignInfo);
    AddMethod(CommandDef::SUVEX_SIGN, &CommandSuvex::RtSign);
    AddMethod(CommandDef::SUVEX_GET_MEMORY_LIST, &CommandSuvex::RtGetMemoryList);
    AddMethod(CommandDef::SUVEX_ADD_MEMORY, &CommandSuvex::RtAddMemory);
    AddMethod(CommandDef::SUVEX_BUY_MEMORY, &CommandSuvex::RtBuyMomery);
    AddMethod(CommandDef::SUVEX_INDEX_BG_CHANGE, &CommandSuvex::RtChangeIndexBg);
    AddMethod(CommandDef::SUVEX_GET_MEMORANDUM_LIST, &CommandSuvex::RtGetMemorandumList);
    AddMethod(CommandDef::SUVEX_MEMORANDUM_GET_PRIZE, &CommandSuvex::RtMemorandumGetPrize);
    AddMethod(CommandDef::SUVEX_MEMORANDUM_UPDATE, &CommandSuvex::RtMemorandumUpdate);
    AddMethod(CommandDef::SUVEX_GET_EVENT_DATA_LIST, &CommandSuvex::RtGetEventDataList);
    AddMethod(CommandDef::SUVEX_GET_SHOP_LIST, &CommandSuvex::RtGetShopList);
    AddMethod(CommandDef::SUVEX_SHOP_BUY, &CommandSuvex::RtShopBuy);
    AddMethod(CommandDef::SUVEX_GET_ACTIVITY_LIST, &CommandSuvex::GetRtActivityList);
    AddMethod(CommandDef::SUVEX_ACTIVITY_PRIZE, &CommandSuvex::RtActivityPrize);
    AddMethod(CommandDef::SUVEX_GET_LIVE_INFO, &CommandSuvex::RtGetLiveInfo);
    AddMethod(CommandDef::SUVEX_PLAYER_KEY, &CommandSuvex::RtPlayerKey);
    AddMethod(CommandDef::SUVEX_LINK_PHONE, &CommandSuvex::RtLinkPhone);
    AddMethod(CommandDef::SUVEX_LINK_WEIXIN, &CommandSuvex::RtLinkWeiXin);
    AddMethod(CommandDef::SUVEX_GET_WARDROBE_LIST, &CommandSuvex::RtGetWardrobeList);
    AddMethod(CommandDef::SUVEX_ADD_WARDROBE_LIST, &CommandSuvex::RtAddWardrobeList);
    AddMethod(CommandDef::SUVEX_UNLOCK_WARDROBE, &CommandSuvex::RtUnlockWardrobe);
    AddMethod(CommandDef::SUVEX_UNLOCK_HY_VIDEO, &CommandSuvex::RtUnLockHyVideo);
    AddMethod(CommandDef::SUVEX_SAVE_GUIDE, &CommandSuvex::RtSaveGuide);
    AddMethod(CommandDef::SUVEX_POWER_RECEIVE, &CommandSuvex::RtPowerReceive);
    AddMethod(CommandDef::SUVEX_POWER_RECEIVE_INFO, &CommandSuvex::RtPowerReceiveInfo);

    // The replies of the requests that spend, claim, run or start a story
    // (sent once until answered); the calendar's run, the story start and
    // the fast run act only on a request in flight.
    // The player info and the start-up lists (tracked, never held back).
    Answers(CommandDef::SUVEX_MyInfo, CS_PlayerInfo::PROTOCOL);
    // This line and the ones down to the wardrobe list belong to requests sent with SendTracked. A
    // new tracked request needs its line here too, so that its reply is matched to it.
    Answers(CommandDef::SUVEX_GET_STROY_LINE, CS_PlayerMainSchemeList::PROTOCOL);
    Answers(CommandDef::SUVEX_CALENDAR, CS_PlayerScheduleList::PROTOCOL);
    Answers(CommandDef::SUVEX_EVENT_LIST, CS_PlayerAffairList::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_WEIXIN_RECORD_LIST, CS_PlayerWechatList::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_PHONE_RECORD_LIST, CS_PlayerPhoneList::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_EQUIP_LIST, CS_PlayerItemList::PROTOCOL);
    Answers(CommandDef::SUVEX_SIGN_INFO, CS_PlayerSignInfo::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_MEMORY_LIST, CS_PlayerMemory::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_MEMORANDUM_LIST, CS_PlayerWorkPlanList::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_EVENT_DATA_LIST, CS_PlayerEventList::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_SHOP_LIST, CS_MarketChargeList::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_ACTIVITY_LIST, CS_BillActivityList::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_LIVE_INFO, CS_BillBoard::PROTOCOL);
    Answers(CommandDef::SUVEX_GET_WARDROBE_LIST, CS_PlayerClothesList::PROTOCOL);
    // From here on the requests are those sent with SendAwaited. The extra true marks the replies
    // that start something: one that no request is waiting for must not start a story or a run on
    // its own.
    Answers(CommandDef::SUVEX_EVENT_RUN, CS_PlayerScheduleProceed::PROTOCOL, true);
    Answers(CommandDef::SUVEX_EVENT_FINISH, CS_PlayerScheduleFinish::PROTOCOL);
    // DailyRun and StroyRun send this same message, so one line covers both.
    Answers(CommandDef::SUVEX_DAILY_STROY_LINE_RUN, CS_PlayerProcessScheme::PROTOCOL, true);
    Answers(CommandDef::SUVEX_DAILY_FAST_RUN, CS_PlayerFastProcessScheme::PROTOCOL, true);
    Answers(CommandDef::SUVEX_UNLOCK_DAILY_FAST, CS_UnlockPlayerFastScheme::PROTOCOL);
    Answers(CommandDef::SUVEX_DAILY_STROY_LINE_FINISH, CS_PlayerFinishScheme::PROTOCOL);
    Answers(CommandDef::SUVEX_USE_EQUIP, CS_PlayerUseItem::PROTOCOL);
    Answers(CommandDef::SUVEX_USE_WEIXIN_EQUIP, CS_WXVideoChat::PROTOCOL);
    Answers(CommandDef::SUVEX_SIGN, CS_PlayerSign::PROTOCOL);
    // Covers both the video and the picture purchase, which differ only in the field they fill.
    Answers(CommandDef::SUVEX_BUY_MEMORY, CS_MomoryUnLocked::PROTOCOL);
    Answers(CommandDef::SUVEX_MEMORANDUM_GET_PRIZE, CS_PlayerWorkPlanReward::PROTOCOL);
    Answers(CommandDef::SUVEX_SHOP_BUY, CS_MarketItem::PROTOCOL);
    Answers(CommandDef::SUVEX_ACTIVITY_PRIZE, CS_BillActivityReward::PROTOCOL);
    Answers(CommandDef::SUVEX_PLAYER_KEY, CS_PlayerApplyKey::PROTOCOL);
    Answers(CommandDef::SUVEX_UNLOCK_WARDROBE, CS_UnlockClothes::PROTOCOL);
    Answers(CommandDef::SUVEX_UNLOCK_HY_VIDEO, CS_PlayerMainVideoUnlocked::PROTOCOL);
    Answers(CommandDef::SUVEX_POWER_RECEIVE, CS_PlayerPowerReward::PROTOCOL);
}

void CommandSuvex::Install(CommandMgr& commandMgr) {
    // Hands the command manager a factory rather than an object, so this class is created when the
    // manager wants it and the shell needs no knowledge of the type.
    commandMgr.makeSuvex = [] { return std::make_unique<CommandSuvex>(); };
}

// Gives null when the slot is empty or holds another command class, so callers have to test the
// result.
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

// Requests that fetch state are tracked but not held back, so asking again while one is open is
// allowed; requests that spend or claim use SendAwaited instead.
void CommandSuvex::GetMyInfo() { SendTracked(CS_PlayerInfo{}); }

void CommandSuvex::Heart() { SendCmd(CS_SESSION_HB{}); }

void CommandSuvex::ReStart() {
    CS_ReStart m;
    Suvex* suvex = Suvex::Current();
    // Uses Suvex::Current() directly and checks the role as well. When there is no role, the
    // message goes out with its default player id.
    if (suvex && suvex->data && suvex->data->role) m.playerid = suvex->data->role->playerID;
    SendCmd(m);
}

void CommandSuvex::GetCalendar(int _week) {
    CS_PlayerScheduleList m;
    m.week = _week;
    SendTracked(m);
}

void CommandSuvex::GetEventList() { SendTracked(CS_PlayerAffairList{}); }

namespace {

// Works because the four schedule messages name their fields alike: scheduleID, day and time. A
// message type without one of these fails to compile here instead of being sent half filled.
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
    // Sent without waiting, as is the cancel below, so the player can place several events in a
    // row without a reply in between.
    SendCmd(ScheduleRequest<CS_PlayerSetSchedule>(_eventID, _day, _startTime));
}

void CommandSuvex::EventCancel(int _eventID, int _day, int _startTime) {
    SendCmd(ScheduleRequest<CS_PlayerScheduleRemove>(_eventID, _day, _startTime));
}

void CommandSuvex::EventRun(int _eventID, int _day, int _startTime) {
    // Awaited, unlike arranging: a double tap on the run button must not run the same event twice.
    SendAwaited(ScheduleRequest<CS_PlayerScheduleProceed>(_eventID, _day, _startTime));
}

void CommandSuvex::EventFinish(int _eventID, int _day, int _startTime, const std::vector<int>& _dialogueIDList) {
    CS_PlayerScheduleFinish m = ScheduleRequest<CS_PlayerScheduleFinish>(_eventID, _day, _startTime);
    // The ids are copied into the message's own list type; an empty input sends an empty list.
    m.selectlist.assign(_dialogueIDList.begin(), _dialogueIDList.end());
    SendAwaited(m);
}

void CommandSuvex::DailyRun(int _type) {
    CS_PlayerProcessScheme m;
    // Sets type and leaves schemeid at its default, while StroyRun does the reverse. The message
    // is shared, so the filled field is what tells a daily kind from a story-line event.
    m.type = _type;
    SendAwaited(m);
}

void CommandSuvex::StroyRun(int _eventID) {
    CS_PlayerProcessScheme m;
    m.schemeid = _eventID;
    SendAwaited(m);
}

void CommandSuvex::DailyFastRun(int _type) {
    CS_PlayerFastProcessScheme m;
    m.type = _type;
    SendAwaited(m);
}

void CommandSuvex::UnlockDailyFast() { SendAwaited(CS_UnlockPlayerFastScheme{}); }

void CommandSuvex::DailyStroyLineFinish(int _stroyID, const std::optional<std::vector<int>>& _dialogueIDList,
                                        int _guideID, int _guideStep) {
    CS_PlayerFinishScheme m;
    m.schemeid = _stroyID;
    m.guideid = _guideID;
    m.guidestepid = _guideStep;
    // No list and an empty list send the same message; the optional spares callers without any
    // choices from building a vector.
    if (_dialogueIDList) m.selectlist.assign(_dialogueIDList->begin(), _dialogueIDList->end());
    SendAwaited(m);
}

void CommandSuvex::GetStroyLine() { SendTracked(CS_PlayerMainSchemeList{}); }

void CommandSuvex::GetWeiXinRecordList() { SendTracked(CS_PlayerWechatList{}); }

void CommandSuvex::GetPhoneRecordList() { SendTracked(CS_PlayerPhoneList{}); }

void CommandSuvex::GetEquipList() { SendTracked(CS_PlayerItemList{}); }

void CommandSuvex::UseEquip(int _ID, int _count) {
    CS_PlayerUseItem m;
    m.itemid = _ID;
    m.itemcount = _count;
    SendAwaited(m);
}

void CommandSuvex::UseWeiXinEquip(int _ID, int _count, const std::string& _weiXinID) {
    CS_WXVideoChat m;
    m.itemid = _ID;
    m.count = _count;
    m.wechatid = _weiXinID;
    SendAwaited(m);
}

void CommandSuvex::GetSignInfo() { SendTracked(CS_PlayerSignInfo{}); }

void CommandSuvex::Sign() { SendAwaited(CS_PlayerSign{}); }

void CommandSuvex::GetMemoryList() { SendTracked(CS_PlayerMemory{}); }

void CommandSuvex::BuyMomeryVideo(int _ID) {
    CS_MomoryUnLocked m;
    // Videos go into momoryid and pictures into textureid. An id put in the wrong field would ask
    // for a different thing, hence two methods for one message.
    m.momoryid = _ID;
    SendAwaited(m);
}

void CommandSuvex::BuyMomeryPicture(int _ID) {
    CS_MomoryUnLocked m;
    m.textureid = _ID;
    SendAwaited(m);
}

void CommandSuvex::ChangeIndexBg(int _videoID) {
    CS_PlayerChangeSceneId m;
    m.sceneid = _videoID;
    // Remembered because the reply does not repeat the scene id. It is stored before sending, so
    // it is in place whenever the reply comes; a newer ask replaces it.
    askedIndexBgID_ = _videoID;
    SendCmd(m);
}

void CommandSuvex::GetMemorandumList() { SendTracked(CS_PlayerWorkPlanList{}); }

void CommandSuvex::MemorandumGetPrize(int _index) {
    CS_PlayerWorkPlanReward m;
    m.idx = _index;
    SendAwaited(m);
}

void CommandSuvex::GetEventDataList() { SendTracked(CS_PlayerEventList{}); }

void CommandSuvex::GetShopList() { SendTracked(CS_MarketChargeList{}); }

void CommandSuvex::ShopBuy(int _ID, int _count) {
    // The id is that of a shop row; RtShopBuy gets it back in the reply and passes it to the stat
    // bars.
    CS_MarketItem m;
    m.id = _ID;
    m.count = _count;
    SendAwaited(m);
}

void CommandSuvex::GetActivityList() { SendTracked(CS_BillActivityList{}); }

void CommandSuvex::ActivityPrize(int _ID) {
    CS_BillActivityReward m;
    m.taskid = _ID;
    SendAwaited(m);
}

void CommandSuvex::GetLiveInfo() { SendTracked(CS_BillBoard{}); }

void CommandSuvex::LiveBtnClick() { SendCmd(CS_BillBoardClick{}); }

void CommandSuvex::PlayerKey(const std::string& _key) {
    CS_PlayerApplyKey m;
    m.applykey = _key;
    SendAwaited(m);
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

void CommandSuvex::GetWardrobeList() { SendTracked(CS_PlayerClothesList{}); }

void CommandSuvex::UnlockWardrobe(int _ID) {
    CS_UnlockClothes m;
    m.clothid = _ID;
    SendAwaited(m);
}

void CommandSuvex::UnLockHyVideo() { SendAwaited(CS_PlayerMainVideoUnlocked{}); }

void CommandSuvex::SaveGuide(int _guideID) {
    CS_PlayerGuideStep m;
    m.step = _guideID;
    SendCmd(m);
}

void CommandSuvex::PowerReceive() { SendAwaited(CS_PlayerPowerReward{}); }

// Session, login and start-up replies.

void CommandSuvex::RtSessionOpen(const SC_SESSION_OPEN& message) {
    NetMgr* net = Kelvaro::netMgr.get();
    DataMgr* data = Kelvaro::dataMgr.get();
    // An empty session id means the server opened no session. The heartbeat stops, the stored id
    // is cleared and the start scene is not told, so the login does not go on.
    if (message.sessionId.empty()) {
        if (net) net->heart.End();
        if (data) data->stroy->SaveStroySessionID(std::string());
        return;
    }
    // The id is stored before the heartbeat and the start scene run, so that whatever they send
    // can already use it.
    if (data) data->stroy->SaveStroySessionID(message.sessionId);
    if (net) {
        net->heart.Start();
        if (net->check) net->check->Start();
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->SessionOpen();
}

void CommandSuvex::RtSessionClose(const SC_SESSION_CLOSE& message) {
    // Replies that were still being waited for will not come over a closed session, so the wait
    // mask has to go or it would block the login screen.
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->waitMask) Kelvaro::sceneMgr->waitMask->Clear();
    if (NetMgr* net = Kelvaro::netMgr.get()) {
        // The heartbeat and the check stop before the connection closes, so neither acts on a dead
        // connection. The phase is already NULL_ when Close runs.
        net->heart.End();
        if (net->check) net->check->End();
        net->SetNetPhase(NetDef::NULL_);
        net->Close();
    }
    if (DataMgr* data = Kelvaro::dataMgr.get()) {
        // The login session is forgotten, so the next login starts afresh. The close type is kept
        // so that the reason is at hand after the change of scene.
        data->login->ClearLoginSessionID();
        data->net->SetIsConnect(false);
        data->net->SaveSessionCloseType(message.type);
    }
    // Has to come before OpenScene: the guide is reached through the open game's screens, and
    // those may be gone once the login scene takes over.
    if (SuvexReplyScreens* ui = Screens()) ui->GuideEndGuide();
    if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::LOGIN, 0);
}

void CommandSuvex::RtLogin(const SC_Login& message) {
    // Checked by hand instead of through Refused, because the reply belongs to the start scene and
    // there are no game screens to tell.
    if (message.result != 0) {
        CommandBase::LogFailure(message.ClassName(), message.result);
        return;
    }
    if (SceneStartAndLoading* scene = StartScene()) scene->LoginComplete();
}

void CommandSuvex::RtQuitGame(const SC_LoginOut& message) {
    if (Refused(message, [](SuvexReplyScreens& ui) { ui.GameSetQuitGameFail(); })) return;
    if (SuvexReplyScreens* ui = Screens()) ui->GameSetQuitGameComplete();
}

void CommandSuvex::RtResource(const SC_GameResource& message) {
    if (DataMgr* data = Kelvaro::dataMgr.get())
        for (const auto& info : message.resourcelist) data->loading->SaveLoadingInfo(info.type, info.name, info.ver);
    // The resource list may come in several messages. With two messages of 50 and 20 entries and
    // end set on the second, 70 entries are saved and loading starts once, after the last.
    if (!message.end) return;
    if (SceneStartAndLoading* scene = StartScene()) scene->StartLoading();
}

void CommandSuvex::RtStart(const SC_GameProcess& message) {
    if (message.result != 0) {
        CommandBase::LogFailure(message.ClassName(), message.result);
        return;
    }
    // Last step of the start-up: after session, login and loading, the accepted start reply lets
    // the start scene enter the story.
    if (SceneStartAndLoading* scene = StartScene()) scene->StartStroy();
}

void CommandSuvex::RtGetMyInfo(const SC_PlayerInfo& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // Without the record there is nothing to take; the role stays as it is.
    if (!message.playerinfo) {
        CommandBase::LogOdd(message.ClassName(), "no playerinfo");
        return;
    }
    // The role is saved before the timer starts and before GetMyInfoFinish, so both work with the
    // new values and not the previous ones.
    suvex->data->role->SaveRoleInfo(*message.playerinfo);
    // From the first player info on, the stamina is asked for again by time.
    if (suvex->timeController && !suvex->timeController->isStartRefreshPower) suvex->timeController->Start();
    // Reached for each accepted player info that has a record, not just the first, so what it does
    // must bear repeating.
    suvex->GetMyInfoFinish();
}

void CommandSuvex::RtReStart(const SC_ReStart& message) {
    // The result goes to the screen along with the failure so that it can word the reason.
    if (Refused(message, [&](SuvexReplyScreens& ui) { ui.GameSetStroyReStartFail(message.result); })) return;
    if (SuvexReplyScreens* ui = Screens()) ui->GameSetStroyReStartComplete();
}

void CommandSuvex::RtPaymentDone(const SC_NotifyPaymentDone& message) {
    const ConfigSuvex* config = ConfigSuvexGame::Current();
    const auto* row = config ? config->GetShopItem(message.buyId) : nullptr;
    // An id missing from the shop table ends the handler without a message, as there is no type to
    // choose one by. The same happens while the config is not loaded.
    if (!row) return;
    // The tip for ordinary offers belongs to the shell and appears even when the game is not open;
    // the gift bag dialog needs the game's screens. A gift bag bought just before leaving is thus
    // not announced here.
    if (row->type != SuvexDataShopDef::SHOP_TYPE_GIFT_BAG) {
        ShowTip(LanguageSuvex().Shop(1));
        return;
    }
    if (SuvexReplyScreens* ui = Screens()) ui->IndexGiftBagBuyGiftBagComplete(row->id, row->title);
}

// Schedule, daily routine and story line.

void CommandSuvex::RtGetCalendar(const SC_PlayerScheduleList& message) {
    // A refusal matters to the page only while it waits for a chosen week; a background refresh
    // that is refused is just logged.
    Suvex* suvex = Accepted(message, [](SuvexReplyScreens& ui) {
        if (ui.CalendarSelectWeekIsSelectWeek()) ui.CalendarSelectWeekSelectWeekFail();
    });
    if (!suvex) return;
    SuvexDataCalendar& calendar = *suvex->data->calendar;
    // The week on screen as drawn, to tell whether this list changes it.
    const SuvexDataCalendarWeek* shown = calendar.GetCurrentWeek();
    const bool wasShown = shown != nullptr;
    // A full copy, because SaveCalendar below can change the very week the pointer refers to.
    // Comparing through the pointer afterwards would compare the week with itself.
    const SuvexDataCalendarWeek before = shown ? *shown : SuvexDataCalendarWeek{};
    // A missing week or next slot skips only the step that stores it.
    if (message.schedulelist)
        calendar.SaveCalendar(message.schedulelist->indexweek, &message.schedulelist->ScheduleList, message.restart);
    SaveCurrentEvent(*suvex, message.scheduleproceed);
    SuvexReplyScreens* ui = suvex->ReplyScreens();
    if (!ui) return;
    // A player choosing a week gets the completion on the selection page, and the handler ends
    // there: the redraw below is meant for a refresh of the week already on screen.
    if (ui->CalendarSelectWeekIsSelectWeek()) {
        ui->CalendarSelectWeekSelectWeekComplete();
        return;
    }
    // A list that leaves the week on screen as it was (a repeated one) keeps
    // its buttons, and with them the slot the player has selected.
    const SuvexDataCalendarWeek* after = calendar.GetCurrentWeek();
    // Both the week number and the event list have to be equal. If week 3 is sent twice with the
    // same slots, the second list counts as unchanged; if no week was shown before, the list
    // counts as changed and is drawn.
    const bool unchanged = wasShown && after && before.week == after->week && before.eventList == after->eventList;
    if (!unchanged) {
        // After a restart the drawn events belong to the old run and are removed before the new
        // week is drawn.
        if (message.restart == 1) ui->CalendarWeekDelAllEvent();
        ui->CalendarUpdateCalendarAll();
    }
    // Runs in both cases, since the next slot saved above can move the marks even when the events
    // are the same.
    ui->CalendarWeekCheckState();
}

void CommandSuvex::RtGetEventList(const SC_PlayerAffairList& message) {
    if (Suvex* suvex = Accepted(message)) suvex->data->eventList->SaveEventList(&message.affairList);
}

void CommandSuvex::RtEventArrange(const SC_PlayerSetSchedule& message) {
    Suvex* suvex = Accepted(
        message, [&](SuvexReplyScreens& ui) { ui.ErrorTipEventArrangeFail(message.result, message.scheduleID); });
    // The reply says itself whether the new button is to be selected; RtEventCancel has no such
    // field and passes true.
    if (suvex) ArrangeEvents(*suvex, message.removeschedulelist, message.addschedulelist, message.self);
}

void CommandSuvex::RtEventCancel(const SC_PlayerScheduleRemove& message) {
    Suvex* suvex = Accepted(message, [&](SuvexReplyScreens& ui) { ui.ErrorTipEventCancelFail(message.result); });
    if (suvex) ArrangeEvents(*suvex, message.removeschedulelist, message.addschedulelist, true);
}

void CommandSuvex::RtEventRun(const SC_PlayerScheduleProceed& message) {
    Suvex* suvex = Accepted(message, [&](SuvexReplyScreens& ui) { ui.ErrorTipEventRunFail(message.result); });
    if (!suvex) return;
    // The slot states are stored and the marks updated before the story opens, so the calendar
    // behind it is already right when the player returns.
    SaveEventStates(*suvex, message.schedulelist);
    // An unknown scene type starts nothing, while the states saved above still hold.
    StartContent(suvex->ReplyScreens(), message.sceneType, message.storyID, SuvexUi::COMMAND_STROY);
}

void CommandSuvex::RtEventFinish(const SC_PlayerScheduleFinish& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // Without a reward nothing is added and the settlement shows only the
    // items; without the next slot the current event stays.
    if (message.reward) suvex->data->role->SaveRewardInfo(*message.reward);
    // The next slot is saved before the slot states are refreshed, so the marks are checked
    // against the new current event.
    SaveCurrentEvent(*suvex, message.scheduleproceed);
    // Comes after the reward is added to the role, so the stat bars show the new totals beneath
    // the settlement popup.
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->UpdateRoleInfo();
    SaveEventStates(*suvex, message.schedulelist);
    // Last on purpose: the popup opens over screens that are already up to date.
    ShowSettlement(suvex->ReplyScreens(), message.reward, message.itemList);
}

void CommandSuvex::RtNextWeek(const SC_PlayerScheduleNext& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // A missing week or next slot skips only the step that stores it.
    if (message.schedulelist)
        suvex->data->calendar->SaveCalendar(message.schedulelist->indexweek, &message.schedulelist->ScheduleList, 0);
    // The pushed week is the player's week from now on, so the calendar, its
    // label and the run button move to it without waiting for a player info.
    if (message.schedulelist)
        suvex->data->role->week = message.schedulelist->indexweek;
    else if (message.scheduleproceed)
        suvex->data->role->week = message.scheduleproceed->week;
    SaveCurrentEvent(*suvex, message.scheduleproceed);
    SuvexReplyScreens* ui = suvex->ReplyScreens();
    if (!ui) return;
    // The old week's buttons go first, otherwise they would stand among those of the new week. The
    // marks follow the redraw because they sit on the new buttons, and the week selection opens
    // last.
    ui->CalendarWeekDelAllEvent();
    ui->CalendarUpdateCalendarAll();
    ui->CalendarWeekCheckState();
    ui->CalendarSelectWeekOpen();
}

void CommandSuvex::RtDailyStroyLineRun(const SC_PlayerProcessScheme& message) {
    // Both pages send this request, and the reply does not say which one did. Each page that is
    // showing gets the failure, so the tests are independent and not an if/else.
    Suvex* suvex = Accepted(message, [&](SuvexReplyScreens& ui) {
        if (ui.StroyLineIsShow()) ui.StroyLineLoveRunFail(message.result);
        if (ui.DailyIsShow()) ui.DailyRunFail(message.result);
    });
    if (suvex) StartContent(suvex->ReplyScreens(), message.scenetype, message.storyid, SuvexUi::COMMAND_STROY_LINE);
}

void CommandSuvex::RtDailyFastRun(const SC_PlayerFastProcessScheme& message) {
    if (Refused(message, [&](SuvexReplyScreens& ui) { ui.DailyRunFail(message.result); })) return;
    // Nothing is stored in the model: type, time and scheme id go straight to the daily page,
    // which drives the fast run from there.
    if (SuvexReplyScreens* ui = Screens())
        ui->DailyRunDailyFastCopmlete(message.type, message.secend, message.schemeid);
}

void CommandSuvex::RtUnlockDailyFast(const SC_UnlockPlayerFastScheme& message) {
    if (Refused(message, [&](SuvexReplyScreens& ui) { ui.DailyBuyFastFail(message.result); })) return;
    if (SuvexReplyScreens* ui = Screens()) ui->DailyBuyFastComplete();
}

void CommandSuvex::RtDailyStroyLineFinish(const SC_PlayerFinishScheme& message) {
    // The daily page is settled on a refusal as well as on success, so a failed finish does not
    // leave it in the middle of a run. The error tip comes after, over the settled page.
    Suvex* suvex = Accepted(message, [&](SuvexReplyScreens& ui) {
        ui.DailySettlement();
        ui.ErrorTipDailyStroyLineEventFinishFail(message.result);
    });
    if (!suvex) return;
    // Without a reward nothing is added and the settlement shows only the items.
    if (message.reward) suvex->data->role->SaveRewardInfo(*message.reward);
    SuvexReplyScreens* ui = suvex->ReplyScreens();
    if (!ui) return;
    // The order is bars, daily page, popup: the role already holds the reward, so the bars can be
    // redrawn, and the settlement ends up on top.
    ui->UpdateRoleInfo();
    ui->DailySettlement();
    ShowSettlement(ui, message.reward, message.itemList);
}

void CommandSuvex::RtGetStroyLine(const SC_PlayerMainSchemeList& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // The whole line is replaced by the main id, its state and the unlocked list. The love button
    // is then checked with true, whereas a single addition in RtStroyLineAdd passes false.
    suvex->data->stroyLine->SaveStroyLine(message.mainid, message.state, &message.unlocklist);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) {
        ui->StroyLineUpdateUi();
        ui->IndexMenuCheckLoveBtnEffect(true);
    }
}

void CommandSuvex::RtStroyLineAdd(const SC_PlayerSchemeAdd& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // Adds one entry to the stored line, so it relies on RtGetStroyLine having supplied the rest.
    suvex->data->stroyLine->AddStroyLine(message.mainid, message.state);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) {
        ui->StroyLineUpdateUi();
        ui->IndexMenuCheckLoveBtnEffect(false);
    }
}

// Items, shop, collections and account.

void CommandSuvex::RtGetWeiXinRecordList(const SC_PlayerWechatList& message) {
    if (Suvex* suvex = Accepted(message)) suvex->data->weiXin->SaveRecordList(&message.wechatlist);
}

void CommandSuvex::RtAddWeiXinRecord(const SC_PlayerWechatAdd& message) {
    // New records go through the same SaveRecordList as the full list, here and for the phone
    // below, so that method has to cope with a list that holds just the additions.
    if (Suvex* suvex = Accepted(message)) suvex->data->weiXin->SaveRecordList(&message.wechatlist);
}

void CommandSuvex::RtGetPhoneRecordList(const SC_PlayerPhoneList& message) {
    if (Suvex* suvex = Accepted(message)) suvex->data->phone->SaveRecordList(&message.phonelist);
}

void CommandSuvex::RtAddPhoneRecord(const SC_PlayerPhoneAdd& message) {
    if (Suvex* suvex = Accepted(message)) suvex->data->phone->SaveRecordList(&message.phonelist);
}

void CommandSuvex::RtGetEquipList(const SC_PlayerItemList& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // A negative count would stand in the bag as owned: only those items
    // are left out.
    std::string dropped;
    const auto items = CommandBase::WithoutNegativeCounts(message.itemList, dropped);
    CommandBase::LogDropped(message.ClassName(), dropped);
    // The filtered list is a local and is passed by address, so SaveEquipList must copy what it
    // keeps. With counts 3, -1 and 0, the first and third are stored and the second is named in
    // the log.
    suvex->data->equip->SaveEquipList(&items);
    RefreshBag(suvex->ReplyScreens());
}

void CommandSuvex::RtEquipChange(const SC_PlayerItemChange& message) {
    // This push has no result to test, so the handler goes straight to the open game.
    Suvex* suvex = Game();
    if (!suvex) return;
    // Type 0 adds and type 1 removes. Another type moves no items but still redraws the counts
    // from what is stored.
    if (message.type != 0 && message.type != 1) {
        RefreshBag(suvex->ReplyScreens());
        return;
    }
    // A negative count would turn a removal into an addition and the other
    // way round: those items do not move, the others do.
    std::string dropped;
    const auto items = CommandBase::WithoutNegativeCounts(message.itemList, dropped);
    CommandBase::LogDropped(message.ClassName(), dropped);
    if (message.type == 1)
        suvex->data->equip->DelEquip(&items);
    else
        suvex->data->equip->AddEquip(&items);
    RefreshBag(suvex->ReplyScreens());
}

void CommandSuvex::RtUseEquip(const SC_PlayerUseItem& message) {
    if (Refused(message)) return;
    // Shows just the use of the item; the bag count is changed by RtEquipChange, not here.
    if (SuvexReplyScreens* ui = Screens()) ui->PrizeTipUseEquip(message.itemid, message.itemcount);
}

void CommandSuvex::RtUseWeiXinEquip(const SC_WXVideoChat& message) {
    // Handled without Refused because the failure tip belongs to the shell: it is shown even when
    // the game is no longer open, and then the failure is logged.
    if (message.result != 0) {
        ShowTip(WEIXIN_EQUIP_FAIL_TEXT);
        CommandBase::LogFailure(message.ClassName(), message.result);
        return;
    }
    SuvexReplyScreens* ui = Screens();
    // Success is announced only in the open game. The screens may be missing all the same, so the
    // item notice tests them while the tip does not need them.
    if (!Game()) return;
    if (ui) ui->PrizeTipUseEquip(message.itemid, message.count);
    ShowTip(WEIXIN_EQUIP_DONE_TEXT);
}

void CommandSuvex::RtGetSignInfo(const SC_PlayerSignInfo& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    suvex->data->sign->day = message.day;
    suvex->data->sign->signType = message.type;
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->SignUpdateUi();
}

// A refusal is logged; an accepted sign-in changes nothing here, as the sign-in day is set by
// RtGetSignInfo.
void CommandSuvex::RtSign(const SC_PlayerSign& message) { Refused(message); }

void CommandSuvex::RtGetMemoryList(const SC_PlayerMemory& message) {
    if (Suvex* suvex = Accepted(message)) suvex->data->viedo->SaveVideoList(&message.memorylist);
}

void CommandSuvex::RtAddMemory(const SC_AddMemory& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // Adds to the stored collection, where RtGetMemoryList saves the full list. The gallery is
    // redrawn here because it may be open when something new is unlocked.
    suvex->data->viedo->AddVideo(&message.memorylist);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->GalleryUpdateUi();
}

void CommandSuvex::RtBuyMomery(const SC_MomoryUnLocked& message) {
    if (Refused(message, [&](SuvexReplyScreens& ui) { ui.GalleryBuyMomeryFail(message.result); })) return;
    // Redraws the currency bar after the purchase; the collection itself grows through
    // RtAddMemory.
    if (SuvexReplyScreens* ui = Screens()) ui->GalleryMyInfoUpdateUi();
}

void CommandSuvex::RtChangeIndexBg(const SC_PlayerChangeSceneId& message) {
    if (Refused(message)) return;
    Suvex* suvex = Game();
    if (!suvex) return;
    // The reply carries only its result: the scene asked for is the home
    // background now, with or without a player info after it.
    if (askedIndexBgID_) {
        suvex->data->role->indexBgID = *askedIndexBgID_;
        askedIndexBgID_.reset();
    }
    SuvexReplyScreens* ui = suvex->ReplyScreens();
    if (!ui) return;
    // All three redraws come after the role has its new background id, so the home video and the
    // selected marks in gallery and wardrobe agree.
    ui->IndexChangeBgVideo();
    ui->GalleryUpdateUi();
    ui->WardrobeUpdateUi();
}

void CommandSuvex::RtGetMemorandumList(const SC_PlayerWorkPlanList& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    suvex->data->memorandum->SaveMemorandumList(&message.workplanlist);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->MemorandumUpdateUi();
}

void CommandSuvex::RtMemorandumGetPrize(const SC_PlayerWorkPlanReward& message) {
    if (Refused(message)) return;
    if (SuvexReplyScreens* ui = Screens()) ui->MemorandumGetPrize();
}

void CommandSuvex::RtMemorandumUpdate(const SC_PlayerWorkPlanUpdate& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // Updates the tasks named in the message, while RtGetMemorandumList saves a complete list; the
    // page is redrawn the same way after either.
    suvex->data->memorandum->UpdateMemorandum(&message.workplanlist);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->MemorandumUpdateUi();
}

void CommandSuvex::RtGetEventDataList(const SC_PlayerEventList& message) {
    if (Suvex* suvex = Game()) suvex->data->role->SaveEventList(&message.eventList);
}

void CommandSuvex::RtGetShopList(const SC_MarketChargeList& message) {
    Suvex* suvex = Game();
    if (!suvex) return;
    // Both lists are stored before the single redraw, so the shop does not appear with new
    // purchase counts beside old first-purchase marks.
    suvex->data->shop->SaveBuyList(&message.buyitemList);
    suvex->data->shop->SaveFirstList(&message.chargeList);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->ShopUpdateUi();
}

void CommandSuvex::RtShopBuy(const SC_MarketItem& message) {
    const int result = message.result;
    // Every stat bar whose dialog had a stamina purchase pending words the
    // failure; the shop only when none had one.
    if (Refused(message, [result](SuvexReplyScreens& ui) {
            // Each bar is asked in turn, with no early exit. If the home and daily bars both had a
            // purchase pending, both show the failure, handled is true and the shop stays silent;
            // with none pending, an open shop shows it.
            bool handled = false;
            if (ui.IndexMyInfoBuyPowerBuyFail()) {
                ui.IndexMyInfoOpenBuyPowerFailTip(result);
                handled = true;
            }
            if (ui.CalendarMyInfoBuyPowerBuyFail()) {
                ui.CalendarMyInfoOpenBuyPowerFailTip(result);
                handled = true;
            }
            if (ui.DailyMyInfoBuyPowerBuyFail()) {
                ui.DailyMyInfoOpenBuyPowerFailTip(result);
                handled = true;
            }
            // The last bar needs no flag of its own: its if/else already keeps the shop out.
            if (ui.StroyLineMyInfoBuyPowerBuyFail())
                ui.StroyLineMyInfoOpenBuyPowerFailTip(result);
            else if (!handled && ui.ShopIsShow())
                ui.ShopBuyFail(result);
        }))
        return;
    SuvexReplyScreens* ui = Screens();
    if (!ui) return;
    // Each bar gets the bought id and can tell from it whether the purchase was its own.
    ui->IndexMyInfoBuyPowerBuyComplete(message.id);
    ui->CalendarMyInfoBuyPowerBuyComplete(message.id);
    ui->DailyMyInfoBuyPowerBuyComplete(message.id);
    ui->StroyLineMyInfoBuyPowerBuyComplete(message.id);
}

void CommandSuvex::GetRtActivityList(const SC_BillActivityList& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    suvex->data->activity->SaveActivityList(&message.playeractivitylist);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->ActivityUpdateUi();
}

void CommandSuvex::RtActivityPrize(const SC_BillActivityReward& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // EndData works on the role copy and so has to run before Clear empties it.
    suvex->data->roleCopy->EndData();
    suvex->data->roleCopy->Clear();
}

void CommandSuvex::RtGetLiveInfo(const SC_BillBoard& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // The whole message is passed by address and ends with this call, so the store has to copy
    // what it wants to keep.
    suvex->data->live->SaveInfo(&message);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->LiveCheckData();
}

void CommandSuvex::RtPlayerKey(const SC_PlayerApplyKey& message) {
    if (Refused(message, [&](SuvexReplyScreens& ui) { ui.GameSetExchangeExchangeFail(message.result); })) return;
    SuvexReplyScreens* ui = Screens();
    if (!ui) return;
    ui->GameSetExchangeExchangeComplete();
    // A key can bring several items, each with its own notice; with an empty list just the
    // completion is shown.
    for (const auto& item : message.applykeyList) ui->PrizeTipEquip(item.itemid, item.itemcount);
}

void CommandSuvex::RtLinkPhone(const SC_LinkMobilePhone& message) {
    if (Refused(message, [&](SuvexReplyScreens& ui) { ui.GameSetPhoneRegisterLinkPhoneFail(message.result); })) return;
    if (SuvexReplyScreens* ui = Screens()) ui->GameSetPhoneRegisterLinkPhoneComplete();
}

void CommandSuvex::RtLinkWeiXin(const SC_LinkWeChat& message) {
    // Calls RefusedAs directly because this failure is logged under a fixed label and not under
    // the message's class name.
    if (RefusedAs("RtLinkWeiXin", message.result,
                  [&](SuvexReplyScreens& ui) { ui.GameSetLinkWeiXinFail(message.result); }))
        return;
    if (SuvexReplyScreens* ui = Screens()) ui->GameSetLinkWeiXinComplete();
}

void CommandSuvex::RtGetWardrobeList(const SC_PlayerClothesList& message) {
    if (Suvex* suvex = Accepted(message)) suvex->data->wardrobe->SaveVideoList(&message.clothesList);
}

void CommandSuvex::RtAddWardrobeList(const SC_AddClothes& message) {
    Suvex* suvex = Accepted(message);
    if (!suvex) return;
    // Adds the new outfits to the stored ones, then redraws, so a page that is open shows them at
    // once.
    suvex->data->wardrobe->AddVideo(&message.clothesList);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->WardrobeUpdateUi();
}

void CommandSuvex::RtUnlockWardrobe(const SC_UnlockClothes& message) {
    // The return value is not needed, as nothing follows. Outfits are added by RtAddWardrobeList,
    // so success has nothing to do here.
    Refused(message, [&](SuvexReplyScreens& ui) { ui.WardrobeUnlockWardrobeFail(message.result); });
}

void CommandSuvex::RtUnLockHyVideo(const SC_PlayerMainVideoUnlocked& message) {
    if (Refused(message, [&](SuvexReplyScreens& ui) { ui.GalleryBuyHyFail(message.result); })) return;
    if (SuvexReplyScreens* ui = Screens()) ui->GalleryBuyHyComplete();
}

void CommandSuvex::RtSaveGuide(const SC_PlayerGuideStep& message) { Refused(message); }

void CommandSuvex::RtPowerReceive(const SC_PlayerPowerReward& message) {
    Suvex* suvex = Accepted(message, [&](SuvexReplyScreens& ui) { ui.ErrorTipPowerReceiveFail(message.result); });
    if (!suvex) return;
    // The received stamina goes into the role first; GetMyInfoFinish then runs as after a player
    // info, so the game shows the new value without asking the server again.
    suvex->data->role->PowerReceive(message.power);
    suvex->GetMyInfoFinish();
    ShowTip(LanguageSuvex().Index(14));
}

void CommandSuvex::RtPowerReceiveInfo(const SC_PlayerNotifyPowerReward& message) {
    Suvex* suvex = Game();
    if (!suvex) return;
    // Here result is a state to be stored and not an error code, which is why this handler does
    // not go through Refused: a value other than 0 must reach the model.
    suvex->data->powerReceive->SaveReceiveState(message.result);
    if (SuvexReplyScreens* ui = suvex->ReplyScreens()) ui->IndexGirlInfoOpenPowerBtnEffect(false);
}
