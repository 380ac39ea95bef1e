/*
 * Defines the message catalogue of the game connection and the handler that receives its replies.
 * Requests carry their numbers inline, while replies take theirs from the ReplyNumber table.
 * SUVEX_GAME_REPLIES pairs each reply with an operation name, and that one list generates both the
 * pure virtual operations and the switch of parseMessage, so the two cannot drift apart. An
 * incoming frame goes through parseMessage, which picks the reply type by number, builds it and
 * passes it with the session to the operation a derived class implements. The lists are macros
 * holding unqualified names, so they have to be expanded where GameProtocolClient's names are
 * visible.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/OutStream.h"
#include "net/ReplyPtr.h"
#include "net/protocol/GamePexoDLL.h"
#include "net/protocol/MessageForm.h"

// The Suvex catalogue: the heartbeat, then every request of the Suvex client.
namespace GameProtocolClient {

// The arguments are the message name, its number, then one (type, name) pair for each field; a
// request such as CS_SESSION_CLOSE, 228, simply has no pairs. This one is paired with reply 231,
// which brings no time back.
NET_REQUEST(CS_SESSION_HB, 230, (int64_t, time))

// The other requests.
NET_REQUEST(CS_SESSION_OPEN, 225, (int8_t, openType), (std::string, sessionId))
NET_REQUEST(CS_SESSION_CLOSE, 228)
NET_REQUEST(CS_LoginOut, 258, (int32_t, playerid))
NET_REQUEST(CS_LoadingFinish, 260)
NET_REQUEST(CS_PlayerSetSchedule, 264, (int32_t, day), (int32_t, time), (int32_t, scheduleID))
NET_REQUEST(CS_PlayerScheduleRemove, 266, (int32_t, day), (int32_t, time), (int32_t, scheduleID))
NET_REQUEST(CS_PlayerScheduleProceed, 268, (int32_t, day), (int32_t, time), (int32_t, scheduleID))
NET_REQUEST(CS_PlayerScheduleFinish, 270, (int32_t, day), (int32_t, time), (int32_t, scheduleID),
            (std::vector<int32_t>, selectlist))
NET_REQUEST(CS_PlayerScheduleList, 274, (int32_t, week))
NET_REQUEST(CS_PlayerAffairList, 276, (int8_t, type))
NET_REQUEST(CS_PlayerInfo, 283, (int8_t, type))
NET_REQUEST(CS_PlayerWorkPlanList, 285, (int8_t, type))
NET_REQUEST(CS_PlayerWorkPlanReward, 288, (int32_t, idx))
NET_REQUEST(CS_PlayerMemory, 290, (int8_t, type))
NET_REQUEST(CS_PlayerWechatList, 293)
NET_REQUEST(CS_PlayerPhoneList, 296)
NET_REQUEST(CS_PlayerSignInfo, 299)
NET_REQUEST(CS_PlayerSign, 301)
NET_REQUEST(CS_PlayerApplyKey, 303, (std::string, applykey))
NET_REQUEST(CS_PlayerItemList, 305)
NET_REQUEST(CS_PlayerUseItem, 307, (int32_t, itemid), (int32_t, itemcount), (int32_t, unlockid), (bool, all))
NET_REQUEST(CS_PlayerChangeSceneId, 310, (int32_t, sceneid))
NET_REQUEST(CS_MomoryUnLocked, 312, (int32_t, momoryid), (int32_t, textureid))
NET_REQUEST(CS_MarketItem, 314, (int32_t, id), (int32_t, count))
NET_REQUEST(CS_MarketChargeList, 316)
NET_REQUEST(CS_PlayerEventList, 319)
NET_REQUEST(CS_BillBoard, 323)
NET_REQUEST(CS_BillBoardClick, 325)
NET_REQUEST(CS_BillActivityList, 326)
NET_REQUEST(CS_BillActivityReward, 328, (int32_t, taskid))
NET_REQUEST(CS_ReStart, 330, (int32_t, playerid))
NET_REQUEST(CS_LinkWeChat, 332, (int32_t, type), (std::string, wechatuid), (std::string, iconurl),
            (std::string, nickname))
NET_REQUEST(CS_LinkMobilePhone, 334, (std::string, phoneid), (std::string, password), (std::string, authcode))
NET_REQUEST(CS_WXVideoChat, 336, (std::string, wechatid), (int32_t, itemid), (int32_t, count))
NET_REQUEST(CS_UnlockClothes, 338, (int32_t, clothid))
NET_REQUEST(CS_PlayerClothesList, 340)
NET_REQUEST(CS_PlayerMainVideoUnlocked, 343)
NET_REQUEST(CS_PlayerGuideStep, 345, (int32_t, step))
NET_REQUEST(CS_PlayerMainSchemeList, 347)
NET_REQUEST(CS_PlayerProcessScheme, 350, (int32_t, type), (int32_t, schemeid))
NET_REQUEST(CS_PlayerFinishScheme, 352, (int32_t, type), (int32_t, schemeid), (std::vector<int32_t>, selectlist),
            (int32_t, guideid), (int32_t, guidestepid))
NET_REQUEST(CS_PlayerFastProcessScheme, 354, (int32_t, type), (int32_t, schemeid))
NET_REQUEST(CS_UnlockPlayerFastScheme, 356)
NET_REQUEST(CS_PlayerPowerReward, 358)
NET_REQUEST(CS_Login, 3075, (std::string, sign), (std::string, accountid), (std::string, useInfoId))

// Reply numbers, all in this one table. The session and login numbers are
// those the Orvi catalogue uses; from 258 up a reply takes its request's
// number plus one, and a reply without a request takes the next number
// after the message declared before it, as in the Orvi catalogue. 273, 279,
// 281 and 321 stay free, like the Orvi holes before some pushed replies.
namespace ReplyNumber {
// The constants have the same names as the reply types, so they need this nested namespace to
// avoid a clash. They end up as case labels in one switch, where a number used twice does not
// compile. For 226 the login catalogue declares a longer reply with openType first, while the game
// reply holds only sessionId, so the two layouts cannot be exchanged.
inline constexpr int16_t SC_SESSION_OPEN = 226;
// Request 228 plus one. Its single int8_t field, type, matches the login catalogue's reply of the
// same number.
inline constexpr int16_t SC_SESSION_CLOSE = 229;
// Request 230 plus one. It has no fields, so its arrival is all that the handler learns; the
// message that carries a timestamp is SESSION_HB below.
inline constexpr int16_t SC_SESSION_HB = 231;
// Declared with NET_MESSAGE and entered in both the reply list and the request list, unlike the
// other messages. Its operation is called onSessionHB, which breaks the pattern of "on" plus the
// message name, so the reply list has to spell out operation names instead of pasting them
// together.
inline constexpr int16_t SESSION_HB = 235;
// Differs from the login catalogue, where SC_NOTIFY is 256 and has a type and a text. Here it has
// no fields, and 257 is the number the login catalogue gives to its CS_SelectGame request.
inline constexpr int16_t SC_NOTIFY = 257;
// Request 258 plus one. In the login catalogue 258 is itself a reply, SC_SelectGame, so a number
// has a meaning only together with the catalogue it is read by.
inline constexpr int16_t SC_LoginOut = 259;
// Pairs with CS_LoadingFinish, 260, although the names differ; only the number shows the link.
inline constexpr int16_t SC_GameProcess = 261;
// Has no request and follows 261. The flag end is read before the resource list, so it is known
// even when the list is empty.
inline constexpr int16_t SC_GameResource = 262;
// Has no request and no fields. It takes the last number before request 264.
inline constexpr int16_t SC_WebSocketError = 263;
// Request 264 plus one. The added entries are read before the removed ones, and both lists have
// the same element type, so swapping them would compile and turn additions into removals.
inline constexpr int16_t SC_PlayerSetSchedule = 265;
// Keeps the order of added before removed from 265, but has neither self nor scheduleID, so an
// operation cannot take these from the message.
inline constexpr int16_t SC_PlayerScheduleRemove = 267;
// Request 268 plus one. The schedule list comes before storyID and sceneType, so the position of
// those two in the data depends on the length of the list.
inline constexpr int16_t SC_PlayerScheduleProceed = 269;
// Request 270 plus one. Two optional records sit between two lists. Each has its own flag, so
// scheduleproceed may be absent while reward is present, and an operation has to test them
// separately.
inline constexpr int16_t SC_PlayerScheduleFinish = 271;
// Has no request and follows 271. Both of its records are optional, so a successful read does not
// mean that a week or a next step is there.
inline constexpr int16_t SC_PlayerScheduleNext = 272;
// Request 274 plus one, after the free 273. It has the fields of 272 with restart inserted behind
// result, so the two replies need separate types.
inline constexpr int16_t SC_PlayerScheduleList = 275;
// Request 276 plus one. The list holds pairs of affairid and count.
inline constexpr int16_t SC_PlayerAffairList = 277;
// Despite its name it brings no affair with it; an operation gets only the signal. The records
// themselves come with 277.
inline constexpr int16_t SC_PlayerAffairAdd = 278;
// Neither this number nor 282 has a request in the catalogue, and neither reply has fields. They
// still need an operation in every concrete handler, because they are in the reply list.
inline constexpr int16_t SC_PlayerTaskList = 280;
inline constexpr int16_t SC_PlayerTaskReward = 282;
// Request 283 plus one. The player record is optional, so check it before use, whatever result
// says. Its recover field is the only 64-bit value in the record.
inline constexpr int16_t SC_PlayerInfo = 284;
inline constexpr int16_t SC_PlayerWorkPlanList = 286;
// Has no request. It has the same fields as 286 but its own number and operation, so a handler can
// tell an update from the answer to a list request.
inline constexpr int16_t SC_PlayerWorkPlanUpdate = 287;
// Request 288 plus one. The reply does not repeat the idx that was sent, so the sender has to
// remember which plan it asked about.
inline constexpr int16_t SC_PlayerWorkPlanReward = 289;
inline constexpr int16_t SC_PlayerMemory = 291;
// Has no request. It carries a list of ids in the same layout as 291, and the number alone tells
// the two apart.
inline constexpr int16_t SC_AddMemory = 292;
// Request 293 plus one. Each StoryInfo holds a list of its own, selectlist, so the entries differ
// in length and cannot be skipped by a fixed size.
inline constexpr int16_t SC_PlayerWechatList = 294;
// Has no request, follows 294 and has the same layout. The phone replies 297 and 298 form the same
// kind of pair.
inline constexpr int16_t SC_PlayerWechatAdd = 295;
inline constexpr int16_t SC_PlayerPhoneList = 297;
inline constexpr int16_t SC_PlayerPhoneAdd = 298;
inline constexpr int16_t SC_PlayerSignInfo = 300;
inline constexpr int16_t SC_PlayerSign = 302;
// Request 303 plus one. In spite of its name, applykeyList holds ItemInfo records and not keys.
inline constexpr int16_t SC_PlayerApplyKey = 304;
inline constexpr int16_t SC_PlayerItemList = 306;
// Request 307 plus one. Its result is int32_t, while the replies numbered from 259 to 306 that
// have a result declare it as int8_t. The width belongs to the layout, so do not make it uniform.
inline constexpr int16_t SC_PlayerUseItem = 308;
// Has no request and no result; its first field is type. Code that treats the first value of every
// reply as a result would misread it.
inline constexpr int16_t SC_PlayerItemChange = 309;
inline constexpr int16_t SC_PlayerChangeSceneId = 311;
inline constexpr int16_t SC_MomoryUnLocked = 313;
// Request 314 plus one. It returns the id but not the count that was requested.
inline constexpr int16_t SC_MarketItem = 315;
// Has no result field. The second list uses BuyItemInfo, which has two fields, and not ItemInfo,
// which has three and starts with itemtype.
inline constexpr int16_t SC_MarketChargeList = 317;
// Has no request and follows 317. The only thing it identifies the purchase by is buyId.
inline constexpr int16_t SC_NotifyPaymentDone = 318;
// Request 319 plus one, again without a result. In each EventInfo the field eventlist is a single
// int32_t, not a list.
inline constexpr int16_t SC_PlayerEventList = 320;
// Comes after the free 321 and has no request. It has no fields either, so no order id can be
// taken from the message.
inline constexpr int16_t SC_PaymentOrderId = 322;
// Request 323 plus one. It describes one board directly in its fields, whereas the login
// catalogue's SC_BillBoard is number 260 and holds a list of records.
inline constexpr int16_t SC_BillBoard = 324;
// Request 326 plus one. The request before it, CS_BillBoardClick, is 325 and has no reply: 326 is
// already taken by a request.
inline constexpr int16_t SC_BillActivityList = 327;
// Request 328 plus one. Only a result comes back, so the taskid has to be kept by the sender.
inline constexpr int16_t SC_BillActivityReward = 329;
inline constexpr int16_t SC_ReStart = 331;
inline constexpr int16_t SC_LinkWeChat = 333;
inline constexpr int16_t SC_LinkMobilePhone = 335;
// Request 336 plus one. It returns itemid and count but not the wechatid that was sent.
inline constexpr int16_t SC_WXVideoChat = 337;
// Request 338 plus one. Here result is int8_t again, as it is up to 344; from 346 to 360 it is
// int32_t.
inline constexpr int16_t SC_UnlockClothes = 339;
inline constexpr int16_t SC_PlayerClothesList = 341;
// Has no request. It has the same fields as 341, so the operation that was called is what
// separates an addition from the list.
inline constexpr int16_t SC_AddClothes = 342;
inline constexpr int16_t SC_PlayerMainVideoUnlocked = 344;
inline constexpr int16_t SC_PlayerGuideStep = 346;
// Request 347 plus one. The unlocked ids come between result and the pair mainid and state.
inline constexpr int16_t SC_PlayerMainSchemeList = 348;
// Has no request. It is 348 without the list of unlocked ids, so a handler that keeps such a list
// must not expect it here.
inline constexpr int16_t SC_PlayerSchemeAdd = 349;
inline constexpr int16_t SC_PlayerProcessScheme = 351;
// Request 352 plus one. It ends as 271 does, with an optional reward and then the items, so items
// can arrive without a reward.
inline constexpr int16_t SC_PlayerFinishScheme = 353;
// Request 354 plus one. It repeats the type and schemeid of the request and adds secend, so it can
// be matched to its request without stored state.
inline constexpr int16_t SC_PlayerFastProcessScheme = 355;
inline constexpr int16_t SC_UnlockPlayerFastScheme = 357;
inline constexpr int16_t SC_PlayerPowerReward = 359;
// Has no request and follows 359. It has only a result, whereas 359 also reports power.
inline constexpr int16_t SC_PlayerNotifyPowerReward = 360;
// No request in this catalogue leads to it. The reply has no fields here, while the login
// catalogue reads a match flag and a version under the same number.
inline constexpr int16_t SC_CheckProtocol = 3074;
// Request 3075 plus one. Here it holds just an int8_t result; the login catalogue's 3076 has an
// int32_t result and a list of games.
inline constexpr int16_t SC_Login = 3076;
}  // namespace ReplyNumber

namespace pexo = GamePexoDLL;

// Replies, read in declaration order. A single record is read as an
// optional record (a flag, then the fields), as in the Orvi catalogue.
NET_MESSAGE(SESSION_HB, ReplyNumber::SESSION_HB, (int64_t, timestamp))
NET_REPLY(SC_SESSION_HB, ReplyNumber::SC_SESSION_HB)
NET_REPLY(SC_SESSION_OPEN, ReplyNumber::SC_SESSION_OPEN, (std::string, sessionId))
NET_REPLY(SC_NOTIFY, ReplyNumber::SC_NOTIFY)
NET_REPLY(SC_SESSION_CLOSE, ReplyNumber::SC_SESSION_CLOSE, (int8_t, type))
NET_REPLY(SC_CheckProtocol, ReplyNumber::SC_CheckProtocol)
NET_REPLY(SC_Login, ReplyNumber::SC_Login, (int8_t, result))
NET_REPLY(SC_LoginOut, ReplyNumber::SC_LoginOut, (int8_t, result))
NET_REPLY(SC_GameProcess, ReplyNumber::SC_GameProcess, (int8_t, result))
NET_REPLY(SC_GameResource, ReplyNumber::SC_GameResource, (bool, end),
          (std::vector<pexo::GameResourceInfo>, resourcelist))
NET_REPLY(SC_WebSocketError, ReplyNumber::SC_WebSocketError)
NET_REPLY(SC_PlayerSetSchedule, ReplyNumber::SC_PlayerSetSchedule, (int8_t, result), (bool, self),
          (int32_t, scheduleID), (std::vector<pexo::ScheduleInfo>, addschedulelist),
          (std::vector<pexo::ScheduleInfo>, removeschedulelist))
NET_REPLY(SC_PlayerScheduleRemove, ReplyNumber::SC_PlayerScheduleRemove, (int8_t, result),
          (std::vector<pexo::ScheduleInfo>, addschedulelist), (std::vector<pexo::ScheduleInfo>, removeschedulelist))
NET_REPLY(SC_PlayerScheduleProceed, ReplyNumber::SC_PlayerScheduleProceed, (int8_t, result),
          (std::vector<pexo::ScheduleInfo>, schedulelist), (int32_t, storyID), (int32_t, sceneType))
NET_REPLY(SC_PlayerScheduleFinish, ReplyNumber::SC_PlayerScheduleFinish, (int8_t, result),
          (std::vector<pexo::ScheduleInfo>, schedulelist), (std::optional<pexo::ScheduleProceed>, scheduleproceed),
          (std::optional<pexo::Reward>, reward), (std::vector<pexo::ItemInfo>, itemList))
NET_REPLY(SC_PlayerScheduleNext, ReplyNumber::SC_PlayerScheduleNext, (int8_t, result),
          (std::optional<pexo::ScheduleWeekInfo>, schedulelist),
          (std::optional<pexo::ScheduleProceed>, scheduleproceed))
NET_REPLY(SC_PlayerScheduleList, ReplyNumber::SC_PlayerScheduleList, (int8_t, result), (int32_t, restart),
          (std::optional<pexo::ScheduleWeekInfo>, schedulelist),
          (std::optional<pexo::ScheduleProceed>, scheduleproceed))
NET_REPLY(SC_PlayerAffairList, ReplyNumber::SC_PlayerAffairList, (int8_t, result),
          (std::vector<pexo::AffairInfo>, affairList))
NET_REPLY(SC_PlayerAffairAdd, ReplyNumber::SC_PlayerAffairAdd)
NET_REPLY(SC_PlayerTaskList, ReplyNumber::SC_PlayerTaskList)
NET_REPLY(SC_PlayerTaskReward, ReplyNumber::SC_PlayerTaskReward)
NET_REPLY(SC_PlayerInfo, ReplyNumber::SC_PlayerInfo, (int8_t, result), (std::optional<pexo::PlayerInfo>, playerinfo))
NET_REPLY(SC_PlayerWorkPlanList, ReplyNumber::SC_PlayerWorkPlanList, (int8_t, result),
          (std::vector<pexo::WorkPlanInfo>, workplanlist))
NET_REPLY(SC_PlayerWorkPlanUpdate, ReplyNumber::SC_PlayerWorkPlanUpdate, (int8_t, result),
          (std::vector<pexo::WorkPlanInfo>, workplanlist))
NET_REPLY(SC_PlayerWorkPlanReward, ReplyNumber::SC_PlayerWorkPlanReward, (int8_t, result))
NET_REPLY(SC_PlayerMemory, ReplyNumber::SC_PlayerMemory, (int8_t, result), (std::vector<int32_t>, memorylist))
NET_REPLY(SC_AddMemory, ReplyNumber::SC_AddMemory, (int8_t, result), (std::vector<int32_t>, memorylist))
NET_REPLY(SC_PlayerWechatList, ReplyNumber::SC_PlayerWechatList, (int8_t, result),
          (std::vector<pexo::StoryInfo>, wechatlist))
NET_REPLY(SC_PlayerWechatAdd, ReplyNumber::SC_PlayerWechatAdd, (int8_t, result),
          (std::vector<pexo::StoryInfo>, wechatlist))
NET_REPLY(SC_PlayerPhoneList, ReplyNumber::SC_PlayerPhoneList, (int8_t, result),
          (std::vector<pexo::StoryInfo>, phonelist))
NET_REPLY(SC_PlayerPhoneAdd, ReplyNumber::SC_PlayerPhoneAdd, (int8_t, result),
          (std::vector<pexo::StoryInfo>, phonelist))
NET_REPLY(SC_PlayerSignInfo, ReplyNumber::SC_PlayerSignInfo, (int8_t, result), (int32_t, type), (int32_t, day))
NET_REPLY(SC_PlayerSign, ReplyNumber::SC_PlayerSign, (int8_t, result))
NET_REPLY(SC_PlayerApplyKey, ReplyNumber::SC_PlayerApplyKey, (int8_t, result),
          (std::vector<pexo::ItemInfo>, applykeyList))
NET_REPLY(SC_PlayerItemList, ReplyNumber::SC_PlayerItemList, (int8_t, result), (std::vector<pexo::ItemInfo>, itemList))
NET_REPLY(SC_PlayerUseItem, ReplyNumber::SC_PlayerUseItem, (int32_t, result), (int32_t, itemid), (int32_t, itemcount))
NET_REPLY(SC_PlayerItemChange, ReplyNumber::SC_PlayerItemChange, (int32_t, type),
          (std::vector<pexo::ItemInfo>, itemList))
NET_REPLY(SC_PlayerChangeSceneId, ReplyNumber::SC_PlayerChangeSceneId, (int32_t, result))
NET_REPLY(SC_MomoryUnLocked, ReplyNumber::SC_MomoryUnLocked, (int32_t, result))
NET_REPLY(SC_MarketItem, ReplyNumber::SC_MarketItem, (int32_t, result), (int32_t, id))
NET_REPLY(SC_MarketChargeList, ReplyNumber::SC_MarketChargeList, (std::vector<int32_t>, chargeList),
          (std::vector<pexo::BuyItemInfo>, buyitemList))
NET_REPLY(SC_NotifyPaymentDone, ReplyNumber::SC_NotifyPaymentDone, (int32_t, buyId))
NET_REPLY(SC_PlayerEventList, ReplyNumber::SC_PlayerEventList, (std::vector<pexo::EventInfo>, eventList))
NET_REPLY(SC_PaymentOrderId, ReplyNumber::SC_PaymentOrderId)
NET_REPLY(SC_BillBoard, ReplyNumber::SC_BillBoard, (int32_t, result), (int32_t, type), (std::string, desc),
          (std::string, url), (int64_t, start), (int64_t, end))
NET_REPLY(SC_BillActivityList, ReplyNumber::SC_BillActivityList, (int32_t, result),
          (std::vector<pexo::PlayerBillActivity>, playeractivitylist))
NET_REPLY(SC_BillActivityReward, ReplyNumber::SC_BillActivityReward, (int32_t, result))
NET_REPLY(SC_ReStart, ReplyNumber::SC_ReStart, (int32_t, result))
NET_REPLY(SC_LinkWeChat, ReplyNumber::SC_LinkWeChat, (int32_t, result))
NET_REPLY(SC_LinkMobilePhone, ReplyNumber::SC_LinkMobilePhone, (int32_t, result))
NET_REPLY(SC_WXVideoChat, ReplyNumber::SC_WXVideoChat, (int32_t, result), (int32_t, itemid), (int32_t, count))
NET_REPLY(SC_UnlockClothes, ReplyNumber::SC_UnlockClothes, (int8_t, result))
NET_REPLY(SC_PlayerClothesList, ReplyNumber::SC_PlayerClothesList, (int8_t, result),
          (std::vector<int32_t>, clothesList))
NET_REPLY(SC_AddClothes, ReplyNumber::SC_AddClothes, (int8_t, result), (std::vector<int32_t>, clothesList))
NET_REPLY(SC_PlayerMainVideoUnlocked, ReplyNumber::SC_PlayerMainVideoUnlocked, (int8_t, result))
NET_REPLY(SC_PlayerGuideStep, ReplyNumber::SC_PlayerGuideStep, (int32_t, result))
NET_REPLY(SC_PlayerMainSchemeList, ReplyNumber::SC_PlayerMainSchemeList, (int32_t, result),
          (std::vector<int32_t>, unlocklist), (int32_t, mainid), (int32_t, state))
NET_REPLY(SC_PlayerSchemeAdd, ReplyNumber::SC_PlayerSchemeAdd, (int32_t, result), (int32_t, mainid), (int32_t, state))
NET_REPLY(SC_PlayerProcessScheme, ReplyNumber::SC_PlayerProcessScheme, (int32_t, result), (int32_t, storyid),
          (int32_t, scenetype))
NET_REPLY(SC_PlayerFinishScheme, ReplyNumber::SC_PlayerFinishScheme, (int32_t, result),
          (std::optional<pexo::Reward>, reward), (std::vector<pexo::ItemInfo>, itemList))
NET_REPLY(SC_PlayerFastProcessScheme, ReplyNumber::SC_PlayerFastProcessScheme, (int32_t, result), (int32_t, type),
          (int32_t, schemeid), (int32_t, secend))
NET_REPLY(SC_UnlockPlayerFastScheme, ReplyNumber::SC_UnlockPlayerFastScheme, (int32_t, result))
NET_REPLY(SC_PlayerPowerReward, ReplyNumber::SC_PlayerPowerReward, (int32_t, result), (int32_t, power))
NET_REPLY(SC_PlayerNotifyPowerReward, ReplyNumber::SC_PlayerNotifyPowerReward, (int32_t, result))

}  // namespace GameProtocolClient

// Every reply with its handler operation, in the handler's declaration
// order. The handler, parseMessage and the tests are all built from it.
#define SUVEX_GAME_REPLIES(X)                                   \
    X(SESSION_HB, onSessionHB)                                  \
    X(SC_SESSION_HB, onSC_SESSION_HB)                           \
    X(SC_SESSION_OPEN, onSC_SESSION_OPEN)                       \
    X(SC_NOTIFY, onSC_NOTIFY)                                   \
    X(SC_SESSION_CLOSE, onSC_SESSION_CLOSE)                     \
    X(SC_CheckProtocol, onSC_CheckProtocol)                     \
    X(SC_Login, onSC_Login)                                     \
    X(SC_LoginOut, onSC_LoginOut)                               \
    X(SC_GameProcess, onSC_GameProcess)                         \
    X(SC_GameResource, onSC_GameResource)                       \
    X(SC_WebSocketError, onSC_WebSocketError)                   \
    X(SC_PlayerSetSchedule, onSC_PlayerSetSchedule)             \
    X(SC_PlayerScheduleRemove, onSC_PlayerScheduleRemove)       \
    X(SC_PlayerScheduleProceed, onSC_PlayerScheduleProceed)     \
    X(SC_PlayerScheduleFinish, onSC_PlayerScheduleFinish)       \
    X(SC_PlayerScheduleNext, onSC_PlayerScheduleNext)           \
    X(SC_PlayerScheduleList, onSC_PlayerScheduleList)           \
    X(SC_PlayerAffairList, onSC_PlayerAffairList)               \
    X(SC_PlayerAffairAdd, onSC_PlayerAffairAdd)                 \
    X(SC_PlayerTaskList, onSC_PlayerTaskList)                   \
    X(SC_PlayerTaskReward, onSC_PlayerTaskReward)               \
    X(SC_PlayerInfo, onSC_PlayerInfo)                           \
    X(SC_PlayerWorkPlanList, onSC_PlayerWorkPlanList)           \
    X(SC_PlayerWorkPlanUpdate, onSC_PlayerWorkPlanUpdate)       \
    X(SC_PlayerWorkPlanReward, onSC_PlayerWorkPlanReward)       \
    X(SC_PlayerMemory, onSC_PlayerMemory)                       \
    X(SC_AddMemory, onSC_AddMemory)                             \
    X(SC_PlayerWechatList, onSC_PlayerWechatList)               \
    X(SC_PlayerWechatAdd, onSC_PlayerWechatAdd)                 \
    X(SC_PlayerPhoneList, onSC_PlayerPhoneList)                 \
    X(SC_PlayerPhoneAdd, onSC_PlayerPhoneAdd)                   \
    X(SC_PlayerSignInfo, onSC_PlayerSignInfo)                   \
    X(SC_PlayerSign, onSC_PlayerSign)                           \
    X(SC_PlayerApplyKey, onSC_PlayerApplyKey)                   \
    X(SC_PlayerItemList, onSC_PlayerItemList)                   \
    X(SC_PlayerUseItem, onSC_PlayerUseItem)                     \
    X(SC_PlayerItemChange, onSC_PlayerItemChange)               \
    X(SC_PlayerChangeSceneId, onSC_PlayerChangeSceneId)         \
    X(SC_MomoryUnLocked, onSC_MomoryUnLocked)                   \
    X(SC_MarketItem, onSC_MarketItem)                           \
    X(SC_MarketChargeList, onSC_MarketChargeList)               \
    X(SC_NotifyPaymentDone, onSC_NotifyPaymentDone)             \
    X(SC_PlayerEventList, onSC_PlayerEventList)                 \
    X(SC_PaymentOrderId, onSC_PaymentOrderId)                   \
    X(SC_BillBoard, onSC_BillBoard)                             \
    X(SC_BillActivityList, onSC_BillActivityList)               \
    X(SC_BillActivityReward, onSC_BillActivityReward)           \
    X(SC_ReStart, onSC_ReStart)                                 \
    X(SC_LinkWeChat, onSC_LinkWeChat)                           \
    X(SC_LinkMobilePhone, onSC_LinkMobilePhone)                 \
    X(SC_WXVideoChat, onSC_WXVideoChat)                         \
    X(SC_UnlockClothes, onSC_UnlockClothes)                     \
    X(SC_PlayerClothesList, onSC_PlayerClothesList)             \
    X(SC_AddClothes, onSC_AddClothes)                           \
    X(SC_PlayerMainVideoUnlocked, onSC_PlayerMainVideoUnlocked) \
    X(SC_PlayerGuideStep, onSC_PlayerGuideStep)                 \
    X(SC_PlayerMainSchemeList, onSC_PlayerMainSchemeList)       \
    X(SC_PlayerSchemeAdd, onSC_PlayerSchemeAdd)                 \
    X(SC_PlayerProcessScheme, onSC_PlayerProcessScheme)         \
    X(SC_PlayerFinishScheme, onSC_PlayerFinishScheme)           \
    X(SC_PlayerFastProcessScheme, onSC_PlayerFastProcessScheme) \
    X(SC_UnlockPlayerFastScheme, onSC_UnlockPlayerFastScheme)   \
    X(SC_PlayerPowerReward, onSC_PlayerPowerReward)             \
    X(SC_PlayerNotifyPowerReward, onSC_PlayerNotifyPowerReward)

// Every request, in number order.
#define SUVEX_GAME_REQUESTS(X)    \
    X(CS_SESSION_OPEN)            \
    X(CS_SESSION_CLOSE)           \
    X(CS_SESSION_HB)              \
    X(SESSION_HB)                 \
    X(CS_LoginOut)                \
    X(CS_LoadingFinish)           \
    X(CS_PlayerSetSchedule)       \
    X(CS_PlayerScheduleRemove)    \
    X(CS_PlayerScheduleProceed)   \
    X(CS_PlayerScheduleFinish)    \
    X(CS_PlayerScheduleList)      \
    X(CS_PlayerAffairList)        \
    X(CS_PlayerInfo)              \
    X(CS_PlayerWorkPlanList)      \
    X(CS_PlayerWorkPlanReward)    \
    X(CS_PlayerMemory)            \
    X(CS_PlayerWechatList)        \
    X(CS_PlayerPhoneList)         \
    X(CS_PlayerSignInfo)          \
    X(CS_PlayerSign)              \
    X(CS_PlayerApplyKey)          \
    X(CS_PlayerItemList)          \
    X(CS_PlayerUseItem)           \
    X(CS_PlayerChangeSceneId)     \
    X(CS_MomoryUnLocked)          \
    X(CS_MarketItem)              \
    X(CS_MarketChargeList)        \
    X(CS_PlayerEventList)         \
    X(CS_BillBoard)               \
    X(CS_BillBoardClick)          \
    X(CS_BillActivityList)        \
    X(CS_BillActivityReward)      \
    X(CS_ReStart)                 \
    X(CS_LinkWeChat)              \
    X(CS_LinkMobilePhone)         \
    X(CS_WXVideoChat)             \
    X(CS_UnlockClothes)           \
    X(CS_PlayerClothesList)       \
    X(CS_PlayerMainVideoUnlocked) \
    X(CS_PlayerGuideStep)         \
    X(CS_PlayerMainSchemeList)    \
    X(CS_PlayerProcessScheme)     \
    X(CS_PlayerFinishScheme)      \
    X(CS_PlayerFastProcessScheme) \
    X(CS_UnlockPlayerFastScheme)  \
    X(CS_PlayerPowerReward)       \
    X(CS_Login)

namespace GameProtocolClient {

// The Suvex reply handler. parseMessage works as the Orvi one: the reply of
// a frame is built and its operation called; a number that names no reply
// returns at once with the payload unread. NetCallbackSuvex reads the game
// server through it while game 1 is selected.
class MessageHandler {
public:
    // The class has no data members and, because its operations are pure virtual, only a derived
    // class that implements them all can be created.
    MessageHandler() = default;
    // Virtual, so that a concrete handler can be deleted through a pointer to this class.
    virtual ~MessageHandler() = default;

    // Raises the stream failures of a frame that cannot be read; no
    // operation runs then.
    void parseMessage(void* session, DedudPexoDLL::OutStream& buffer);

// Pure virtual on purpose of the list: a reply added there stops every concrete handler from being
// instantiated until it implements the new operation.
#define SUVEX_GAME_HANDLER_OPERATION(Reply, operation) \
    virtual void operation(void* session, DedudPexoDLL::ReplyPtr<Reply> message) = 0;
    // The entry X(SC_Login, onSC_Login), for example, becomes a pure virtual onSC_Login that takes
    // the session and a ReplyPtr<SC_Login>.
    SUVEX_GAME_REPLIES(SUVEX_GAME_HANDLER_OPERATION)
#undef SUVEX_GAME_HANDLER_OPERATION
};

}  // namespace GameProtocolClient
