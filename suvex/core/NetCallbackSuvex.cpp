/*
 * Hands each reply of the Suvex catalogue on as a queued call of a command method chosen by name.
 * A compile-time table pairs a reply type with a method name, or with null when the reply is
 * dropped. SUVEX_GAME_REPLIES is then expanded twice over that table, once for the lookup by
 * protocol number and once for the handler operations, so both agree on what is dropped. An
 * operation does nothing but pass its message to Queue, and no state is kept here between replies.
 */
#include "suvex/core/NetCallbackSuvex.h"

#include "net/CommandDef.h"
#include "net/NetCallBack.h"

using namespace GameProtocolClient;

namespace {

// The reply method of each reply; every reply of the catalogue must be
// listed here, as a method or as dropped.
template <class Reply>
struct ReplyMethod;

// The name is constexpr, so `method` must be a compile-time constant or nullptr. The primary
// template has no definition: a catalogue reply without a row fails to compile, and so does a type
// listed twice.
#define SUVEX_REPLY(Reply, method)                  \
    template <>                                     \
    struct ReplyMethod<Reply> {                     \
        static constexpr const char* name = method; \
    };
// Dropping is just a null name, so the lookup and Queue need no second table of dropped kinds.
#define SUVEX_DROPPED(Reply) SUVEX_REPLY(Reply, nullptr)

// The order of the rows has no effect, but they must stay ahead of Queue and the expansions below,
// since a specialization has to be declared before its first use.
SUVEX_REPLY(SC_SESSION_OPEN, CommandDef::SUVEX_SESSION_OPEN)
SUVEX_REPLY(SC_SESSION_CLOSE, CommandDef::SUVEX_SESSION_CLOSE)
SUVEX_REPLY(SC_Login, CommandDef::SUVEX_LOGIN)
SUVEX_REPLY(SC_LoginOut, CommandDef::SUVEX_QUIT_GAME)
SUVEX_REPLY(SC_GameProcess, CommandDef::SUVEX_START)
SUVEX_REPLY(SC_GameResource, CommandDef::SUVEX_RESOURCES)
SUVEX_REPLY(SC_PlayerSetSchedule, CommandDef::SUVEX_EVENT_ARRANGE)
SUVEX_REPLY(SC_PlayerScheduleRemove, CommandDef::SUVEX_EVENT_CANCEL)
SUVEX_REPLY(SC_PlayerScheduleProceed, CommandDef::SUVEX_EVENT_RUN)
SUVEX_REPLY(SC_PlayerScheduleFinish, CommandDef::SUVEX_EVENT_FINISH)
SUVEX_REPLY(SC_PlayerScheduleNext, CommandDef::SUVEX_NEXT_WEEK)
SUVEX_REPLY(SC_PlayerScheduleList, CommandDef::SUVEX_CALENDAR)
SUVEX_REPLY(SC_PlayerAffairList, CommandDef::SUVEX_EVENT_LIST)
SUVEX_REPLY(SC_PlayerInfo, CommandDef::SUVEX_MyInfo)
SUVEX_REPLY(SC_PlayerWorkPlanList, CommandDef::SUVEX_GET_MEMORANDUM_LIST)
SUVEX_REPLY(SC_PlayerWorkPlanUpdate, CommandDef::SUVEX_MEMORANDUM_UPDATE)
SUVEX_REPLY(SC_PlayerWorkPlanReward, CommandDef::SUVEX_MEMORANDUM_GET_PRIZE)
SUVEX_REPLY(SC_PlayerMemory, CommandDef::SUVEX_GET_MEMORY_LIST)
SUVEX_REPLY(SC_AddMemory, CommandDef::SUVEX_ADD_MEMORY)
SUVEX_REPLY(SC_PlayerWechatList, CommandDef::SUVEX_GET_WEIXIN_RECORD_LIST)
SUVEX_REPLY(SC_PlayerWechatAdd, CommandDef::SUVEX_ADD_WEIXIN_RECORD)
SUVEX_REPLY(SC_PlayerPhoneList, CommandDef::SUVEX_GET_PHONE_RECORD_LIST)
SUVEX_REPLY(SC_PlayerPhoneAdd, CommandDef::SUVEX_ADD_PHONE_RECORD)
SUVEX_REPLY(SC_PlayerSignInfo, CommandDef::SUVEX_SIGN_INFO)
SUVEX_REPLY(SC_PlayerSign, CommandDef::SUVEX_SIGN)
SUVEX_REPLY(SC_PlayerApplyKey, CommandDef::SUVEX_PLAYER_KEY)
SUVEX_REPLY(SC_PlayerItemList, CommandDef::SUVEX_GET_EQUIP_LIST)
SUVEX_REPLY(SC_PlayerUseItem, CommandDef::SUVEX_USE_EQUIP)
SUVEX_REPLY(SC_PlayerItemChange, CommandDef::SUVEX_EQUIP_CHANGE)
SUVEX_REPLY(SC_PlayerChangeSceneId, CommandDef::SUVEX_INDEX_BG_CHANGE)
SUVEX_REPLY(SC_MomoryUnLocked, CommandDef::SUVEX_BUY_MEMORY)
SUVEX_REPLY(SC_MarketItem, CommandDef::SUVEX_SHOP_BUY)
SUVEX_REPLY(SC_MarketChargeList, CommandDef::SUVEX_GET_SHOP_LIST)
SUVEX_REPLY(SC_NotifyPaymentDone, CommandDef::SUVEX_PAYMENT_DONE)
SUVEX_REPLY(SC_PlayerEventList, CommandDef::SUVEX_GET_EVENT_DATA_LIST)
SUVEX_REPLY(SC_BillBoard, CommandDef::SUVEX_GET_LIVE_INFO)
SUVEX_REPLY(SC_BillActivityList, CommandDef::SUVEX_GET_ACTIVITY_LIST)
SUVEX_REPLY(SC_BillActivityReward, CommandDef::SUVEX_ACTIVITY_PRIZE)
SUVEX_REPLY(SC_ReStart, CommandDef::SUVEX_RESTART)
SUVEX_REPLY(SC_LinkWeChat, CommandDef::SUVEX_LINK_WEIXIN)
SUVEX_REPLY(SC_LinkMobilePhone, CommandDef::SUVEX_LINK_PHONE)
SUVEX_REPLY(SC_WXVideoChat, CommandDef::SUVEX_USE_WEIXIN_EQUIP)
SUVEX_REPLY(SC_UnlockClothes, CommandDef::SUVEX_UNLOCK_WARDROBE)
SUVEX_REPLY(SC_PlayerClothesList, CommandDef::SUVEX_GET_WARDROBE_LIST)
SUVEX_REPLY(SC_AddClothes, CommandDef::SUVEX_ADD_WARDROBE_LIST)
SUVEX_REPLY(SC_PlayerMainVideoUnlocked, CommandDef::SUVEX_UNLOCK_HY_VIDEO)
SUVEX_REPLY(SC_PlayerGuideStep, CommandDef::SUVEX_SAVE_GUIDE)
SUVEX_REPLY(SC_PlayerMainSchemeList, CommandDef::SUVEX_GET_STROY_LINE)
SUVEX_REPLY(SC_PlayerSchemeAdd, CommandDef::SUVEX_STROY_LINE_ADD)
SUVEX_REPLY(SC_PlayerProcessScheme, CommandDef::SUVEX_DAILY_STROY_LINE_RUN)
SUVEX_REPLY(SC_PlayerFinishScheme, CommandDef::SUVEX_DAILY_STROY_LINE_FINISH)
SUVEX_REPLY(SC_PlayerFastProcessScheme, CommandDef::SUVEX_DAILY_FAST_RUN)
SUVEX_REPLY(SC_UnlockPlayerFastScheme, CommandDef::SUVEX_UNLOCK_DAILY_FAST)
SUVEX_REPLY(SC_PlayerPowerReward, CommandDef::SUVEX_POWER_RECEIVE)
SUVEX_REPLY(SC_PlayerNotifyPowerReward, CommandDef::SUVEX_POWER_RECEIVE_INFO)

// Heartbeat answers, server notices, protocol checks, socket errors, the
// affair-add, task and payment-order replies.
SUVEX_DROPPED(SESSION_HB)
SUVEX_DROPPED(SC_SESSION_HB)
SUVEX_DROPPED(SC_NOTIFY)
SUVEX_DROPPED(SC_CheckProtocol)
SUVEX_DROPPED(SC_WebSocketError)
SUVEX_DROPPED(SC_PlayerAffairAdd)
SUVEX_DROPPED(SC_PlayerTaskList)
SUVEX_DROPPED(SC_PlayerTaskReward)
SUVEX_DROPPED(SC_PaymentOrderId)

#undef SUVEX_DROPPED
#undef SUVEX_REPLY

// Queues the reply for its method; a dropped kind is let go at once.
template <class Reply>
void Queue(NetCallbackSuvex& handler, DedudPexoDLL::ReplyPtr<Reply> message) {
    // The test is made at compile time, so for a dropped kind no call is generated and the
    // by-value message simply goes out of scope on return.
    if constexpr (ReplyMethod<Reply>::name != nullptr)
        handler.MethodViewResponse(CommandDef::SUVEX, ReplyMethod<Reply>::name, {std::move(message)});
}

}  // namespace

// Stores a factory, not a handler: every call of it makes a new object, and the lambda captures
// nothing that would have to stay alive.
void NetCallbackSuvex::Install(NetCallBack& callBack) {
    callBack.makeSuvex = [] { return std::make_unique<NetCallbackSuvex>(); };
}

// Compares the number with each catalogue reply in turn. SC_Login::PROTOCOL gives
// CommandDef::SUVEX_LOGIN; SC_NOTIFY::PROTOCOL matches too but returns its null name, and an
// unknown number falls through to the last return. A caller therefore cannot tell a dropped kind
// from an unknown one.
const char* NetCallbackSuvex::MethodOf(int16_t protocol) {
#define NET_CALLBACK_SUVEX_METHOD(Reply, operation) \
    if (protocol == Reply::PROTOCOL) return ReplyMethod<Reply>::name;
    // The list passes two arguments per entry, so the macro has to accept `operation` although the
    // lookup has no use for it.
    SUVEX_GAME_REPLIES(NET_CALLBACK_SUVEX_METHOD)
#undef NET_CALLBACK_SUVEX_METHOD
    return nullptr;
}

// Defines the overrides that the class declares from the same list, so a reply added to the
// catalogue gets its declaration and its body together. The session pointer is left unnamed
// because nothing here reads it.
#define NET_CALLBACK_SUVEX_OPERATION(Reply, operation) \
    void NetCallbackSuvex::operation(void*, DedudPexoDLL::ReplyPtr<Reply> message) { Queue(*this, std::move(message)); }
SUVEX_GAME_REPLIES(NET_CALLBACK_SUVEX_OPERATION)
#undef NET_CALLBACK_SUVEX_OPERATION
