/*
 * Turns each incoming game reply into a queued call of the CommandOrvi method that handles it. A
 * compile-time table pairs each reply type with a method name, or with null when the reply is to
 * be dropped. The catalogue macro QUON_GAME_REPLIES is expanded twice over that table: once for
 * the lookup from protocol number to name, and once for the handler bodies, which pass the message
 * on through Queue. The table rows must stand before both expansions, because these read the
 * specializations.
 */
#include "orvi/core/NetCallbackOrvi.h"

#include "net/CommandDef.h"
#include "net/NetCallBack.h"

using namespace QuonGameProtocolClient;

namespace {

// The reply method of each reply; every reply of the catalogue must be
// listed here, as a method or as dropped.
template <class Reply>
struct ReplyMethod;

// Each row is a full specialization of ReplyMethod, whose primary template is declared but has no
// body. A reply listed twice is therefore a redefinition error, and one that is looked up without
// a row is an incomplete type. The name is constexpr, so the CommandDef value must be a
// compile-time constant; Queue relies on this to choose its branch.
#define ORVI_REPLY(Reply, method)                   \
    template <>                                     \
    struct ReplyMethod<Reply> {                     \
        static constexpr const char* name = method; \
    };
// A dropped reply still gets a row, with a null name. This keeps a deliberate drop apart from a
// forgotten entry, which doesn't compile.
#define ORVI_DROPPED(Reply) ORVI_REPLY(Reply, nullptr)

// The names must match those CommandOrvi registers for its reply methods, since the method is
// found by name when the queue entry is handled.
ORVI_REPLY(SC_SESSION_OPEN, CommandDef::ORVI_SESSION_OPEN)
ORVI_REPLY(SC_SESSION_CLOSE, CommandDef::ORVI_SESSION_CLOSE)
ORVI_REPLY(SC_Login, CommandDef::ORVI_LOGIN)
ORVI_REPLY(SC_LoginOut, CommandDef::ORVI_QUIT_GAME)
ORVI_REPLY(SC_GameProcess, CommandDef::ORVI_START)
ORVI_REPLY(SC_GameResource, CommandDef::ORVI_RESOURCES)
ORVI_REPLY(SC_PlayerInfo, CommandDef::ORVI_MyInfo)
ORVI_REPLY(SC_PlayerMemory, CommandDef::ORVI_GET_GALLERY_LIST)
ORVI_REPLY(SC_AddMemory, CommandDef::ORVI_GALLERY_ADD)
ORVI_REPLY(SC_PlayerWechatList, CommandDef::ORVI_GET_WEIXIN_RECORD_LIST)
ORVI_REPLY(SC_PlayerWechatAdd, CommandDef::ORVI_ADD_WEIXIN_RECORD)
ORVI_REPLY(SC_PlayerWechatStartTime, CommandDef::ORVI_WEIXIN_TIME_START)
ORVI_REPLY(SC_PlayerWechatFinishTime, CommandDef::ORVI_WEIXIN_TIME_END)
ORVI_REPLY(SC_PlayerWechatStart, CommandDef::ORVI_WEIXIN_START)
ORVI_REPLY(SC_PlayerWechatFinish, CommandDef::ORVI_WEIXIN_FINISH)
ORVI_REPLY(SC_PlayerPhoneList, CommandDef::ORVI_GET_PHONE_RECORD_LIST)
ORVI_REPLY(SC_PlayerPhoneFinish, CommandDef::ORVI_PHONE_FINISH)
ORVI_REPLY(SC_PlayerPhoneStart, CommandDef::ORVI_PHONE_START)
ORVI_REPLY(SC_PlayerSignInfo, CommandDef::ORVI_SIGN_INFO)
ORVI_REPLY(SC_PlayerSign, CommandDef::ORVI_SIGN)
ORVI_REPLY(SC_PlayerApplyKey, CommandDef::ORVI_EXCHANGE)
ORVI_REPLY(SC_PlayerItemList, CommandDef::ORVI_GET_EQUIP_LIST)
ORVI_REPLY(SC_PlayerUseItem, CommandDef::ORVI_USE_EQUIP)
ORVI_REPLY(SC_PlayerItemChange, CommandDef::ORVI_EQUIP_CHANGE)
ORVI_REPLY(SC_PlayerChangeSceneId, CommandDef::ORVI_CHANGE_INDEX_BG)
ORVI_REPLY(SC_MomoryUnLocked, CommandDef::ORVI_GALLERY_BUY)
ORVI_REPLY(SC_MarketItem, CommandDef::ORVI_SHOP_BUY)
ORVI_REPLY(SC_MarketChargeList, CommandDef::ORVI_GET_SHOP_LIST)
ORVI_REPLY(SC_ProcessDaily, CommandDef::ORVI_DAILY_START)
ORVI_REPLY(SC_FinishDaily, CommandDef::ORVI_DAILY_FINISH)
ORVI_REPLY(SC_PlayerVipInfo, CommandDef::ORVI_MOON_CARD_INFO)
ORVI_REPLY(SC_PlayerVipReward, CommandDef::ORVI_MOON_CARD_REWARD)
ORVI_REPLY(SC_PlayerInvitationInfo, CommandDef::ORVI_INVITATION_INFO)
ORVI_REPLY(SC_InvitationLable, CommandDef::ORVI_INVITATION_LABEL)
ORVI_REPLY(SC_InvitationClothUnlock, CommandDef::ORVI_INVITATION_UNLOCK_CHOTHER)
ORVI_REPLY(SC_BillActivityList, CommandDef::ORVI_GET_ACTIVITY_LIST)
ORVI_REPLY(SC_BillActivityAddList, CommandDef::ORVI_ACTIVITY_ADD)
ORVI_REPLY(SC_BillActivityReward, CommandDef::ORVI_ACTIVITY_PRIZE)
ORVI_REPLY(SC_LinkWeChat, CommandDef::ORVI_LINK_WECHAT)
ORVI_REPLY(SC_WXVideoChat, CommandDef::ORVI_USE_WEIXIN_EQUIP)
ORVI_REPLY(SC_UnlockClothes, CommandDef::ORVI_UNLOCK_WARDROBE)
ORVI_REPLY(SC_PlayerClothesList, CommandDef::ORVI_GET_WARDROBE_LIST)
ORVI_REPLY(SC_AddClothes, CommandDef::ORVI_ADD_WARDROBE_LIST)
ORVI_REPLY(SC_PlayerMainVideoUnlocked, CommandDef::ORVI_GALLERY_UNLOCK_HY)
ORVI_REPLY(SC_PlayerMainSchemeList, CommandDef::ORVI_GET_STROY_LINE)
ORVI_REPLY(SC_PlayerSchemeAdd, CommandDef::ORVI_STROY_LINE_ADD)
ORVI_REPLY(SC_PlayerProcessScheme, CommandDef::ORVI_STROY_LINE_RUN)
ORVI_REPLY(SC_PlayerFinishScheme, CommandDef::ORVI_STROY_LINE_FINISH)
ORVI_REPLY(SC_NewMailNotify, CommandDef::ORVI_MAIL_NEW)
ORVI_REPLY(SC_MailList, CommandDef::ORVI_MAIL_LIST)
ORVI_REPLY(SC_ReadMail, CommandDef::ORVI_MAIL_READ)
ORVI_REPLY(SC_GetMailAttachment, CommandDef::ORVI_MAIL_GET)
ORVI_REPLY(SC_DeleteMail, CommandDef::ORVI_MAIL_DELETE)
ORVI_REPLY(SC_RollLotteryCharacter, CommandDef::ORVI_LUCKDRAW_GIRL)
ORVI_REPLY(SC_RollLotteryEquip, CommandDef::ORVI_LUCKDRAW_EQUIP)
ORVI_REPLY(SC_PlayerCharacterList, CommandDef::ORVI_GET_CHARACTER_LIST)
ORVI_REPLY(SC_PlayerCharacterAdd, CommandDef::ORVI_ADD_CHARACTER)
ORVI_REPLY(SC_PlayerCharacterLevelUp, CommandDef::ORVI_LEVELUP_CHARACTER)
ORVI_REPLY(SC_SynthesisItem, CommandDef::ORVI_COMPOSE)
ORVI_REPLY(SC_PlayerUseExpItem, CommandDef::ORVI_USE_EXP_EQUIP)
ORVI_REPLY(SC_PlayerChangeSkin, CommandDef::ORVI_CHANGE_CHARACTER_SKIN)
ORVI_REPLY(SC_PlayerInstanceList, CommandDef::ORVI_GET_CHAPTER_LIST)
ORVI_REPLY(SC_PlayerInstanceAdd, CommandDef::ORVI_CHAPTER_ADD)
ORVI_REPLY(SC_PlayerFinishInstance, CommandDef::ORVI_CHAPTER_FINISH)
ORVI_REPLY(SC_CharacterFavorRankList, CommandDef::ORVI_GET_CURRENT_RANK_LIST)
ORVI_REPLY(SC_LastCharacterFavorRankList, CommandDef::ORVI_GET_LAST_RANK_LIST)
ORVI_REPLY(SC_CharacterFavor, CommandDef::ORVI_RANK_FAVOR)
ORVI_REPLY(SC_ModifyName, CommandDef::ORVI_RENAME)
ORVI_REPLY(SC_Invitation, CommandDef::ORVI_INVITATION)
// A credited real-money purchase: the gift pages and the moon card answer it.
ORVI_REPLY(SC_NotifyPaymentDone, CommandDef::ORVI_PAYMENT_DONE)

// Heartbeat answers, server notices, order notices, the
// guide-step acknowledgement, the fast-scheme and power messages.
ORVI_DROPPED(SESSION_HB)
ORVI_DROPPED(SC_SESSION_HB)
ORVI_DROPPED(SC_NOTIFY)
ORVI_DROPPED(SC_CheckProtocol)
ORVI_DROPPED(SC_WebSocketError)
ORVI_DROPPED(SC_PlayerAffairList)
ORVI_DROPPED(SC_PlayerAffairAdd)
ORVI_DROPPED(SC_PlayerEventList)
ORVI_DROPPED(SC_PaymentOrderId)
ORVI_DROPPED(SC_BillBoard)
ORVI_DROPPED(SC_ReStart)
ORVI_DROPPED(SC_LinkMobilePhone)
ORVI_DROPPED(SC_PlayerGuideStep)
ORVI_DROPPED(SC_PlayerFastProcessScheme)
ORVI_DROPPED(SC_UnlockPlayerFastScheme)
ORVI_DROPPED(SC_UnlockPlayerFastWX)
ORVI_DROPPED(SC_PlayerPowerReward)
ORVI_DROPPED(SC_PlayerNotifyPowerReward)
ORVI_DROPPED(SC_PlayerRankList)
ORVI_DROPPED(SC_PlayerFavoriteList)

#undef ORVI_DROPPED
#undef ORVI_REPLY

}  // namespace

// Only stores a factory; no handler is built until makeOrvi is called.
void NetCallbackOrvi::Install(NetCallBack& callBack) {
    // The lambda captures nothing, so it can outlive this call. Each call of it builds a new
    // handler, and the caller owns the result. A factory set earlier is replaced.
    callBack.makeOrvi = [] { return std::make_unique<NetCallbackOrvi>(); };
}

// Null has two meanings here: the reply is listed as dropped, or the number belongs to no
// catalogue entry. Callers can't tell the two apart from the result. The pointer refers to a
// constant and must not be freed.
const char* NetCallbackOrvi::MethodOf(int16_t protocol) {
#define NET_CALLBACK_ORVI_METHOD(Reply, operation) \
    if (protocol == Reply::PROTOCOL) return ReplyMethod<Reply>::name;
    // Expands to one test per catalogue entry, tried in catalogue order, and the first match
    // returns. For SC_Login::PROTOCOL the result is CommandDef::ORVI_LOGIN; for
    // SC_BillBoard::PROTOCOL a test matches too, but returns null.
    QUON_GAME_REPLIES(NET_CALLBACK_ORVI_METHOD)
#undef NET_CALLBACK_ORVI_METHOD
    return nullptr;
}

namespace {

// Queues the reply for its method, known with its length at compile time;
// a dropped kind is let go at once.
template <class Reply>
void Queue(NetCallbackOrvi& handler, DedudPexoDLL::ReplyPtr<Reply> message) {
    // The test has to be constexpr: for a dropped reply the call is discarded at compile time, so
    // MethodViewResponse is never built with a null name. The message is then released with the
    // by-value parameter. Otherwise ownership moves into the queue entry's argument list, and
    // message must not be used afterwards.
    if constexpr (ReplyMethod<Reply>::name != nullptr)
        handler.MethodViewResponse(CommandDef::ORVI, ReplyMethod<Reply>::name, {std::move(message)});
}

}  // namespace

// Defines the handler member named by the catalogue's second column. The untyped first argument is
// ignored, and Reply is deduced from the message pointer, so an SC_Login message is queued under
// ORVI_LOGIN without a lookup by number.
#define NET_CALLBACK_ORVI_OPERATION(Reply, operation) \
    void NetCallbackOrvi::operation(void*, DedudPexoDLL::ReplyPtr<Reply> message) { Queue(*this, std::move(message)); }
// A new catalogue entry needs a table row above and a matching member declaration in the class, or
// this expansion fails to compile.
QUON_GAME_REPLIES(NET_CALLBACK_ORVI_OPERATION)
#undef NET_CALLBACK_ORVI_OPERATION
