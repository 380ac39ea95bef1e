/*
 * Defines the message format of the Orvi game server and the interface through which its replies
 * reach the client. Each NET_ line ties a message to its number and field order, and the two list
 * macros name the messages again so that code can be generated over them. An incoming frame enters
 * MessageHandler::parseMessage, which selects the reply by number, reads it and gives it to an
 * operation of the derived class. A new reply needs both its NET_ line and an entry in
 * QUON_GAME_REPLIES: with the declaration alone it compiles, but its frames fall into the default
 * case and vanish without an error.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/OutStream.h"
#include "net/ReplyPtr.h"
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGamePexoDLL.h"

// The Orvi game server's catalogue: requests, replies and the reply handler.
// From 258 up the numbers rise in declaration order and a reply answering a
// request takes the request's number plus one; replies without a request are
// sent by the server on its own.
namespace QuonGameProtocolClient {

namespace pexo = QuonGamePexoDLL;

// Session, login and start-up.
NET_REQUEST(CS_SESSION_OPEN, 225, (int8_t, openType), (std::string, sessionId))
NET_REPLY(SC_SESSION_OPEN, 226, (int8_t, openType), (std::string, sessionId), (std::vector<int8_t>, key))
NET_REQUEST(CS_SESSION_CLOSE, 228)
NET_REPLY(SC_SESSION_CLOSE, 229, (int8_t, type))
NET_REPLY(SC_SESSION_HB, 231, (int64_t, time))
// Both directions; this client reads it and never sends it.
NET_MESSAGE(SESSION_HB, 235, (int64_t, timestamp))
NET_REPLY(SC_NOTIFY, 257, (int32_t, type), (std::string, message))
NET_REQUEST(CS_LoginOut, 258, (int32_t, playerid))
NET_REPLY(SC_LoginOut, 259, (int8_t, result))
NET_REQUEST(CS_LoadingFinish, 260)
NET_REPLY(SC_GameProcess, 261, (int8_t, result))
// One part of the download list; the part with end true is the last.
NET_REPLY(SC_GameResource, 262, (int32_t, max), (bool, end), (std::vector<pexo::GameResourceInfo>, resourcelist))
NET_REPLY(SC_WebSocketError, 263, (std::string, result))

// Story events, player record and gallery.
NET_REPLY(SC_PlayerAffairList, 265, (int8_t, result), (std::vector<pexo::AffairInfo>, affairList))
NET_REPLY(SC_PlayerAffairAdd, 266, (int8_t, result), (std::vector<pexo::AffairInfo>, affairList))
NET_REQUEST(CS_PlayerInfo, 267, (int8_t, type))
NET_REPLY(SC_PlayerInfo, 268, (int8_t, result), (std::optional<pexo::PlayerInfo>, playerinfo))
NET_REQUEST(CS_PlayerMemory, 269, (int8_t, type))
NET_REPLY(SC_PlayerMemory, 270, (int8_t, result), (std::vector<int32_t>, memorylist),
          (std::vector<int32_t>, texturelist), (std::vector<int32_t>, buymemorylist), (std::vector<int32_t>, phonelist))
// Its lists come in another order than those of SC_PlayerMemory.
NET_REPLY(SC_AddMemory, 271, (int8_t, result), (std::vector<int32_t>, memorylist),
          (std::vector<int32_t>, buymemorylist), (std::vector<int32_t>, texturelist))

// WeChat chats and phone calls. storyid and affairid swap places between
// messages; each follows its own order.
NET_REQUEST(CS_PlayerWechatList, 272)
NET_REPLY(SC_PlayerWechatList, 273, (int32_t, result), (std::vector<pexo::StoryList>, wechatlist))
NET_REQUEST(CS_PlayerWechatAdd, 274, (int32_t, personid), (int32_t, affairid), (int32_t, storyid), (int32_t, stepid))
NET_REPLY(SC_PlayerWechatAdd, 275, (int32_t, result), (int32_t, personid), (int32_t, affairid), (int32_t, storyid),
          (int32_t, stepid))
NET_REQUEST(CS_PlayerWechatStartTime, 276, (int32_t, personid), (int32_t, storyid), (int32_t, affairid),
            (int32_t, stepid))
NET_REPLY(SC_PlayerWechatStartTime, 277, (int32_t, result), (int32_t, remaintime), (int32_t, personid),
          (int32_t, storyid), (int32_t, affairid), (int32_t, stepid))
NET_REQUEST(CS_PlayerWechatFinishTime, 278, (int32_t, personid), (int32_t, storyid), (int32_t, affairid),
            (int32_t, stepid))
NET_REPLY(SC_PlayerWechatFinishTime, 279, (int32_t, result), (int32_t, remaintime), (int32_t, personid),
          (int32_t, storyid), (int32_t, affairid), (int32_t, stepid))
NET_REPLY(SC_PlayerWechatStart, 281, (int32_t, result), (int32_t, personid), (int32_t, affairid), (int32_t, storyid),
          (int32_t, stepid))
NET_REQUEST(CS_PlayerWechatFinish, 282, (int32_t, personid), (int32_t, storyid), (int32_t, affairid))
NET_REPLY(SC_PlayerWechatFinish, 283, (int32_t, result), (int32_t, personid), (int32_t, affairid), (int32_t, storyid),
          (int32_t, stepid), (int32_t, finish))
NET_REQUEST(CS_PlayerPhoneList, 284, (int32_t, personid), (int32_t, storyid), (int32_t, affairid))
NET_REPLY(SC_PlayerPhoneList, 285, (int32_t, result), (std::vector<pexo::StoryList>, phonelist))
NET_REQUEST(CS_PlayerPhoneFinish, 286, (int32_t, personid), (int32_t, affairid), (int32_t, storyid), (int32_t, finish))
NET_REPLY(SC_PlayerPhoneFinish, 287, (int32_t, result), (int32_t, personid), (int32_t, affairid), (int32_t, storyid),
          (int32_t, finish))
NET_REPLY(SC_PlayerPhoneStart, 288, (int32_t, result), (int32_t, personid), (int32_t, affairid), (int32_t, storyid),
          (int32_t, finish))

// Sign-in, gift codes, bag and shop.
NET_REQUEST(CS_PlayerSignInfo, 289)
NET_REPLY(SC_PlayerSignInfo, 290, (int8_t, result), (int32_t, type), (int32_t, day))
NET_REQUEST(CS_PlayerSign, 291)
NET_REPLY(SC_PlayerSign, 292, (int8_t, result))
NET_REQUEST(CS_PlayerApplyKey, 293, (std::string, applykey))
NET_REPLY(SC_PlayerApplyKey, 294, (int8_t, result), (std::vector<pexo::ItemInfo>, applykeyList))
NET_REQUEST(CS_PlayerItemList, 295)
NET_REPLY(SC_PlayerItemList, 296, (int8_t, result), (std::vector<pexo::ItemInfo>, itemList))
NET_REQUEST(CS_PlayerUseItem, 297, (int32_t, itemid), (int32_t, itemcount), (int32_t, unlockid), (bool, all))
NET_REPLY(SC_PlayerUseItem, 298, (int32_t, result), (int32_t, itemid), (int32_t, itemcount))
// Pushed whenever the bag changes: type 0 adds, 1 takes away.
NET_REPLY(SC_PlayerItemChange, 299, (int32_t, type), (std::vector<pexo::ItemInfo>, itemList))
NET_REQUEST(CS_PlayerChangeSceneId, 300, (int32_t, sceneid))
NET_REPLY(SC_PlayerChangeSceneId, 301, (int32_t, result), (int32_t, sceneid))
NET_REQUEST(CS_MomoryUnLocked, 302, (int32_t, momoryid), (int32_t, textureid))
NET_REPLY(SC_MomoryUnLocked, 303, (int32_t, result))
NET_REQUEST(CS_MarketItem, 304, (int32_t, id), (int32_t, count))
NET_REPLY(SC_MarketItem, 305, (int32_t, result), (int32_t, id), (int32_t, count))
NET_REQUEST(CS_MarketChargeList, 306)
NET_REPLY(SC_MarketChargeList, 307, (int32_t, result), (std::vector<int32_t>, chargeList),
          (std::vector<pexo::BuyItemInfo>, buyitemList), (std::vector<pexo::BuyItemInfo>, buylimiitemList))
NET_REPLY(SC_NotifyPaymentDone, 308, (int32_t, gold), (int32_t, money), (std::string, orderId), (int64_t, total),
          (int32_t, buyId))
NET_REPLY(SC_PlayerEventList, 310, (std::vector<pexo::EventInfo>, eventList))
NET_REPLY(SC_PaymentOrderId, 312, (int32_t, result), (std::string, orderid), (int32_t, buyid), (std::string, appPayId))
NET_REPLY(SC_BillBoard, 314, (int32_t, result), (int32_t, type), (std::string, icon), (std::string, desc),
          (std::string, url), (int64_t, start), (int64_t, end))

// Activities, account binding, wardrobe and tutorial.
NET_REQUEST(CS_BillActivityList, 316)
NET_REPLY(SC_BillActivityList, 317, (int32_t, result), (std::vector<pexo::PlayerBillActivity>, playeractivitylist))
NET_REPLY(SC_BillActivityAddList, 318, (int32_t, result), (std::vector<pexo::PlayerBillActivity>, playeractivitylist))
NET_REQUEST(CS_BillActivityReward, 319, (int32_t, taskid))
NET_REPLY(SC_BillActivityReward, 320, (int32_t, result))
NET_REPLY(SC_ReStart, 322, (int32_t, result))
NET_REQUEST(CS_LinkWeChat, 323, (int32_t, type), (std::string, wechatuid), (std::string, iconurl),
            (std::string, nickname))
NET_REPLY(SC_LinkWeChat, 324, (int32_t, result), (std::string, wechatuid))
NET_REPLY(SC_LinkMobilePhone, 326, (int32_t, result), (std::string, phoneid))
NET_REQUEST(CS_WXVideoChat, 327, (std::string, wechatid), (int32_t, itemid), (int32_t, count))
NET_REPLY(SC_WXVideoChat, 328, (int32_t, result), (int32_t, itemid), (int32_t, count))
NET_REQUEST(CS_UnlockClothes, 329, (int32_t, clothid))
NET_REPLY(SC_UnlockClothes, 330, (int8_t, result))
NET_REQUEST(CS_PlayerClothesList, 331)
NET_REPLY(SC_PlayerClothesList, 332, (int8_t, result), (std::vector<int32_t>, clothesList))
NET_REPLY(SC_AddClothes, 333, (int8_t, result), (std::vector<int32_t>, clothesList))
NET_REQUEST(CS_PlayerMainVideoUnlocked, 334)
NET_REPLY(SC_PlayerMainVideoUnlocked, 335, (int8_t, result))
NET_REQUEST(CS_PlayerGuideStep, 336, (int32_t, step))
NET_REPLY(SC_PlayerGuideStep, 337, (int32_t, result), (int32_t, step))

// Story line.
NET_REQUEST(CS_PlayerMainSchemeList, 338)
NET_REPLY(SC_PlayerMainSchemeList, 339, (int32_t, result), (std::vector<int32_t>, unlocklist), (int32_t, mainid),
          (int32_t, state))
NET_REPLY(SC_PlayerSchemeAdd, 340, (int32_t, result), (int32_t, mainid), (int32_t, state))
NET_REQUEST(CS_PlayerProcessScheme, 341, (int32_t, type), (int32_t, schemeid))
NET_REPLY(SC_PlayerProcessScheme, 342, (int32_t, result), (int32_t, schemeid), (int32_t, storyid), (int32_t, scenetype))
NET_REQUEST(CS_PlayerFinishScheme, 343, (int32_t, type), (int32_t, schemeid), (std::vector<int32_t>, selectlist),
            (int32_t, guideid), (int32_t, guidestepid))
NET_REPLY(SC_PlayerFinishScheme, 344, (int32_t, result), (int32_t, affairid), (int32_t, storyid),
          (std::optional<pexo::Reward>, reward), (std::vector<pexo::ItemInfo>, itemList))
NET_REPLY(SC_PlayerFastProcessScheme, 346, (int32_t, result), (int32_t, type), (int32_t, schemeid), (int32_t, secend))
NET_REPLY(SC_UnlockPlayerFastScheme, 348, (int32_t, result))
NET_REPLY(SC_UnlockPlayerFastWX, 350, (int32_t, result))
NET_REPLY(SC_PlayerPowerReward, 352, (int32_t, result), (int32_t, power))
NET_REPLY(SC_PlayerNotifyPowerReward, 353, (int32_t, result))

// Mail and player rankings.
NET_REPLY(SC_NewMailNotify, 354, (std::optional<pexo::MailHead>, mailHead))
NET_REQUEST(CS_MailList, 355)
NET_REPLY(SC_MailList, 356, (int32_t, result), (std::vector<pexo::MailHead>, list), (int16_t, newMailNum))
NET_REQUEST(CS_ReadMail, 357, (int32_t, mailId))
NET_REPLY(SC_ReadMail, 358, (int8_t, result), (std::optional<pexo::MailHead>, head), (std::string, content),
          (std::vector<pexo::ItemInfo>, items))
NET_REQUEST(CS_GetMailAttachment, 359, (std::vector<int32_t>, mailId))
NET_REPLY(SC_GetMailAttachment, 360, (int8_t, result), (std::vector<int32_t>, mailId),
          (std::vector<pexo::ItemInfo>, items))
NET_REQUEST(CS_DeleteMail, 361, (std::vector<int32_t>, mailId))
NET_REPLY(SC_DeleteMail, 362, (int8_t, result), (std::vector<int32_t>, mailId))
NET_REPLY(SC_PlayerRankList, 364, (int16_t, page), (int16_t, pageSize), (int16_t, totalPage), (int16_t, totalSize),
          (int8_t, type), (std::vector<pexo::PlayerRankInfo>, list), (int64_t, nextUpdateTime),
          (std::optional<pexo::PlayerRankInfo>, selfList))
NET_REPLY(SC_PlayerFavoriteList, 366, (int16_t, page), (int16_t, pageSize), (int16_t, totalPage), (int16_t, totalSize),
          (std::vector<pexo::PlayerFavoriteInfo>, list), (int64_t, nextUpdateTime),
          (std::optional<pexo::PlayerFavoriteInfo>, selfList))

// Luck draws, characters and chapters.
NET_REQUEST(CS_RollLotteryCharacter, 367, (int32_t, count))
NET_REPLY(SC_RollLotteryCharacter, 368, (int32_t, result), (int32_t, count), (std::vector<pexo::RewardItem>, itemList))
NET_REQUEST(CS_RollLotteryEquip, 369, (int32_t, count))
NET_REPLY(SC_RollLotteryEquip, 370, (int32_t, result), (int32_t, count), (std::vector<pexo::RewardItem>, itemList))
NET_REQUEST(CS_PlayerCharacterList, 371)
NET_REPLY(SC_PlayerCharacterList, 372, (int32_t, result), (std::vector<pexo::PlayerCharacterInfo>, characterInfolist))
NET_REPLY(SC_PlayerCharacterAdd, 373, (int32_t, result), (std::vector<pexo::PlayerCharacterInfo>, characterInfolist))
NET_REQUEST(CS_PlayerCharacterLevelUp, 374, (int32_t, persionid))
NET_REPLY(SC_PlayerCharacterLevelUp, 375, (int32_t, result), (int32_t, persionid), (int32_t, exp), (int32_t, level))
NET_REQUEST(CS_SynthesisItem, 376, (int32_t, itemId))
NET_REPLY(SC_SynthesisItem, 377, (int8_t, result), (int32_t, itemId))
NET_REQUEST(CS_PlayerUseExpItem, 378, (int32_t, itemid), (int32_t, itemcount), (int32_t, persionid))
NET_REPLY(SC_PlayerUseExpItem, 379, (int32_t, result), (int32_t, itemid), (int32_t, itemcount), (int32_t, persionid))
NET_REQUEST(CS_PlayerChangeSkin, 380, (int32_t, persionid), (std::string, skin), (std::string, idle))
NET_REPLY(SC_PlayerChangeSkin, 381, (int32_t, result), (int32_t, persionid), (std::string, skin), (std::string, idle))
NET_REQUEST(CS_PlayerInstanceList, 382)
NET_REPLY(SC_PlayerInstanceList, 383, (int32_t, result), (int32_t, allstar),
          (std::vector<pexo::PlayerInstanceInfo>, instancelist))
NET_REPLY(SC_PlayerInstanceAdd, 384, (int32_t, result), (int32_t, allstar),
          (std::vector<pexo::PlayerInstanceInfo>, instancelist))
// The cast comes before the node.
NET_REQUEST(CS_PlayerFinishInstance, 385, (std::vector<int32_t>, characterids), (int32_t, instanceid))
NET_REPLY(SC_PlayerFinishInstance, 386, (int32_t, result),
          (std::optional<pexo::PlayerInstanceResult>, playerInstanceResult), (std::vector<pexo::ItemInfo>, rewardlist))

// Favour ranking, invitations, moon card and daily routine.
NET_REQUEST(CS_CharacterFavorRankList, 387)
NET_REPLY(SC_CharacterFavorRankList, 388, (int32_t, result),
          (std::vector<pexo::CharacterFavorInfo>, characterFavorList))
NET_REQUEST(CS_LastCharacterFavorRankList, 389)
NET_REPLY(SC_LastCharacterFavorRankList, 390, (int32_t, result),
          (std::vector<pexo::CharacterFavorInfo>, lastcharacterFavorList))
NET_REQUEST(CS_CharacterFavor, 391, (int32_t, characterid), (int32_t, favornum))
// One ranking line despite the field's name.
NET_REPLY(SC_CharacterFavor, 392, (int32_t, result), (std::optional<pexo::CharacterFavorInfo>, characterFavorList),
          (std::vector<pexo::ItemInfo>, rewarditems))
NET_REQUEST(CS_ModifyName, 393, (std::string, nickname))
NET_REPLY(SC_ModifyName, 394, (int32_t, result), (std::string, nickname))
NET_REQUEST(CS_Invitation, 395, (int32_t, character), (int32_t, timecount), (int32_t, clothid), (std::string, linename))
NET_REPLY(SC_Invitation, 396, (int32_t, result), (std::string, linename))
NET_REQUEST(CS_InvitationClothUnlock, 397, (int32_t, character), (int32_t, clothid))
NET_REPLY(SC_InvitationClothUnlock, 398, (int32_t, result), (int32_t, character), (int32_t, clothid))
NET_REQUEST(CS_InvitationLable, 399, (int32_t, characterid), (int32_t, lableid))
NET_REPLY(SC_InvitationLable, 400, (int32_t, result), (int32_t, lableid))
NET_REQUEST(CS_PlayerInvitationInfo, 401)
NET_REPLY(SC_PlayerInvitationInfo, 402, (int32_t, result), (int32_t, mylablenum), (int32_t, mytimecount),
          (int32_t, unlocked), (std::vector<pexo::InvitationRankInfo>, invitationranklist),
          (std::vector<int32_t>, clothlist), (std::vector<pexo::LabelInfo>, labellist))
NET_REQUEST(CS_PlayerVipInfo, 403)
NET_REPLY(SC_PlayerVipInfo, 404, (int32_t, result), (int32_t, type), (int64_t, remainday))
NET_REQUEST(CS_PlayerVipReward, 405)
NET_REPLY(SC_PlayerVipReward, 406, (int32_t, result), (std::vector<pexo::ItemInfo>, rewardList))
NET_REQUEST(CS_ProcessDaily, 407, (int32_t, type))
NET_REPLY(SC_ProcessDaily, 408, (int32_t, result), (int32_t, type), (int32_t, secend), (int32_t, fast),
          (int32_t, value))
NET_REQUEST(CS_FinishDaily, 409, (int32_t, type))
NET_REPLY(SC_FinishDaily, 410, (int32_t, result), (int32_t, type), (int32_t, value))

// Protocol check and game login.
NET_REPLY(SC_CheckProtocol, 3074, (bool, match), (int64_t, xmlVersion))
NET_REQUEST(CS_Login, 3075, (std::string, sign), (std::string, accountid), (std::string, useInfoId))
NET_REPLY(SC_Login, 3076, (int8_t, result))

}  // namespace QuonGameProtocolClient

// Every reply with its handler operation, in the handler's declaration
// order. The handler, parseMessage and the tests are all built from it.
#define QUON_GAME_REPLIES(X)                                          \
    X(SESSION_HB, onSessionHB)                                        \
    X(SC_SESSION_HB, onSC_SESSION_HB)                                 \
    X(SC_SESSION_OPEN, onSC_SESSION_OPEN)                             \
    X(SC_NOTIFY, onSC_NOTIFY)                                         \
    X(SC_SESSION_CLOSE, onSC_SESSION_CLOSE)                           \
    X(SC_CheckProtocol, onSC_CheckProtocol)                           \
    X(SC_Login, onSC_Login)                                           \
    X(SC_LoginOut, onSC_LoginOut)                                     \
    X(SC_GameProcess, onSC_GameProcess)                               \
    X(SC_GameResource, onSC_GameResource)                             \
    X(SC_WebSocketError, onSC_WebSocketError)                         \
    X(SC_PlayerAffairList, onSC_PlayerAffairList)                     \
    X(SC_PlayerAffairAdd, onSC_PlayerAffairAdd)                       \
    X(SC_PlayerInfo, onSC_PlayerInfo)                                 \
    X(SC_PlayerMemory, onSC_PlayerMemory)                             \
    X(SC_AddMemory, onSC_AddMemory)                                   \
    X(SC_PlayerWechatList, onSC_PlayerWechatList)                     \
    X(SC_PlayerWechatAdd, onSC_PlayerWechatAdd)                       \
    X(SC_PlayerWechatStartTime, onSC_PlayerWechatStartTime)           \
    X(SC_PlayerWechatFinishTime, onSC_PlayerWechatFinishTime)         \
    X(SC_PlayerWechatStart, onSC_PlayerWechatStart)                   \
    X(SC_PlayerWechatFinish, onSC_PlayerWechatFinish)                 \
    X(SC_PlayerPhoneList, onSC_PlayerPhoneList)                       \
    X(SC_PlayerPhoneFinish, onSC_PlayerPhoneFinish)                   \
    X(SC_PlayerPhoneStart, onSC_PlayerPhoneStart)                     \
    X(SC_PlayerSignInfo, onSC_PlayerSignInfo)                         \
    X(SC_PlayerSign, onSC_PlayerSign)                                 \
    X(SC_PlayerApplyKey, onSC_PlayerApplyKey)                         \
    X(SC_PlayerItemList, onSC_PlayerItemList)                         \
    X(SC_PlayerUseItem, onSC_PlayerUseItem)                           \
    X(SC_PlayerItemChange, onSC_PlayerItemChange)                     \
    X(SC_PlayerChangeSceneId, onSC_PlayerChangeSceneId)               \
    X(SC_MomoryUnLocked, onSC_MomoryUnLocked)                         \
    X(SC_MarketItem, onSC_MarketItem)                                 \
    X(SC_MarketChargeList, onSC_MarketChargeList)                     \
    X(SC_NotifyPaymentDone, onSC_NotifyPaymentDone)                   \
    X(SC_PlayerEventList, onSC_PlayerEventList)                       \
    X(SC_PaymentOrderId, onSC_PaymentOrderId)                         \
    X(SC_BillBoard, onSC_BillBoard)                                   \
    X(SC_BillActivityList, onSC_BillActivityList)                     \
    X(SC_BillActivityAddList, onSC_BillActivityAddList)               \
    X(SC_BillActivityReward, onSC_BillActivityReward)                 \
    X(SC_ReStart, onSC_ReStart)                                       \
    X(SC_LinkWeChat, onSC_LinkWeChat)                                 \
    X(SC_LinkMobilePhone, onSC_LinkMobilePhone)                       \
    X(SC_WXVideoChat, onSC_WXVideoChat)                               \
    X(SC_UnlockClothes, onSC_UnlockClothes)                           \
    X(SC_PlayerClothesList, onSC_PlayerClothesList)                   \
    X(SC_AddClothes, onSC_AddClothes)                                 \
    X(SC_PlayerMainVideoUnlocked, onSC_PlayerMainVideoUnlocked)       \
    X(SC_PlayerGuideStep, onSC_PlayerGuideStep)                       \
    X(SC_PlayerMainSchemeList, onSC_PlayerMainSchemeList)             \
    X(SC_PlayerSchemeAdd, onSC_PlayerSchemeAdd)                       \
    X(SC_PlayerProcessScheme, onSC_PlayerProcessScheme)               \
    X(SC_PlayerFinishScheme, onSC_PlayerFinishScheme)                 \
    X(SC_PlayerFastProcessScheme, onSC_PlayerFastProcessScheme)       \
    X(SC_UnlockPlayerFastScheme, onSC_UnlockPlayerFastScheme)         \
    X(SC_UnlockPlayerFastWX, onSC_UnlockPlayerFastWX)                 \
    X(SC_PlayerPowerReward, onSC_PlayerPowerReward)                   \
    X(SC_PlayerNotifyPowerReward, onSC_PlayerNotifyPowerReward)       \
    X(SC_NewMailNotify, onSC_NewMailNotify)                           \
    X(SC_MailList, onSC_MailList)                                     \
    X(SC_ReadMail, onSC_ReadMail)                                     \
    X(SC_GetMailAttachment, onSC_GetMailAttachment)                   \
    X(SC_DeleteMail, onSC_DeleteMail)                                 \
    X(SC_PlayerRankList, onSC_PlayerRankList)                         \
    X(SC_PlayerFavoriteList, onSC_PlayerFavoriteList)                 \
    X(SC_RollLotteryCharacter, onSC_RollLotteryCharacter)             \
    X(SC_RollLotteryEquip, onSC_RollLotteryEquip)                     \
    X(SC_PlayerCharacterList, onSC_PlayerCharacterList)               \
    X(SC_PlayerCharacterAdd, onSC_PlayerCharacterAdd)                 \
    X(SC_PlayerCharacterLevelUp, onSC_PlayerCharacterLevelUp)         \
    X(SC_SynthesisItem, onSC_SynthesisItem)                           \
    X(SC_PlayerUseExpItem, onSC_PlayerUseExpItem)                     \
    X(SC_PlayerChangeSkin, onSC_PlayerChangeSkin)                     \
    X(SC_PlayerInstanceList, onSC_PlayerInstanceList)                 \
    X(SC_PlayerInstanceAdd, onSC_PlayerInstanceAdd)                   \
    X(SC_PlayerFinishInstance, onSC_PlayerFinishInstance)             \
    X(SC_CharacterFavorRankList, onSC_CharacterFavorRankList)         \
    X(SC_LastCharacterFavorRankList, onSC_LastCharacterFavorRankList) \
    X(SC_CharacterFavor, onSC_CharacterFavor)                         \
    X(SC_ModifyName, onSC_ModifyName)                                 \
    X(SC_Invitation, onSC_Invitation)                                 \
    X(SC_InvitationClothUnlock, onSC_InvitationClothUnlock)           \
    X(SC_InvitationLable, onSC_InvitationLable)                       \
    X(SC_PlayerInvitationInfo, onSC_PlayerInvitationInfo)             \
    X(SC_PlayerVipInfo, onSC_PlayerVipInfo)                           \
    X(SC_PlayerVipReward, onSC_PlayerVipReward)                       \
    X(SC_ProcessDaily, onSC_ProcessDaily)                             \
    X(SC_FinishDaily, onSC_FinishDaily)

// Every request, in declaration order.
#define QUON_GAME_REQUESTS(X)        \
    X(CS_SESSION_OPEN)               \
    X(CS_SESSION_CLOSE)              \
    X(SESSION_HB)                    \
    X(CS_LoginOut)                   \
    X(CS_LoadingFinish)              \
    X(CS_PlayerInfo)                 \
    X(CS_PlayerMemory)               \
    X(CS_PlayerWechatList)           \
    X(CS_PlayerWechatAdd)            \
    X(CS_PlayerWechatStartTime)      \
    X(CS_PlayerWechatFinishTime)     \
    X(CS_PlayerWechatFinish)         \
    X(CS_PlayerPhoneList)            \
    X(CS_PlayerPhoneFinish)          \
    X(CS_PlayerSignInfo)             \
    X(CS_PlayerSign)                 \
    X(CS_PlayerApplyKey)             \
    X(CS_PlayerItemList)             \
    X(CS_PlayerUseItem)              \
    X(CS_PlayerChangeSceneId)        \
    X(CS_MomoryUnLocked)             \
    X(CS_MarketItem)                 \
    X(CS_MarketChargeList)           \
    X(CS_BillActivityList)           \
    X(CS_BillActivityReward)         \
    X(CS_LinkWeChat)                 \
    X(CS_WXVideoChat)                \
    X(CS_UnlockClothes)              \
    X(CS_PlayerClothesList)          \
    X(CS_PlayerMainVideoUnlocked)    \
    X(CS_PlayerGuideStep)            \
    X(CS_PlayerMainSchemeList)       \
    X(CS_PlayerProcessScheme)        \
    X(CS_PlayerFinishScheme)         \
    X(CS_MailList)                   \
    X(CS_ReadMail)                   \
    X(CS_GetMailAttachment)          \
    X(CS_DeleteMail)                 \
    X(CS_RollLotteryCharacter)       \
    X(CS_RollLotteryEquip)           \
    X(CS_PlayerCharacterList)        \
    X(CS_PlayerCharacterLevelUp)     \
    X(CS_SynthesisItem)              \
    X(CS_PlayerUseExpItem)           \
    X(CS_PlayerChangeSkin)           \
    X(CS_PlayerInstanceList)         \
    X(CS_PlayerFinishInstance)       \
    X(CS_CharacterFavorRankList)     \
    X(CS_LastCharacterFavorRankList) \
    X(CS_CharacterFavor)             \
    X(CS_ModifyName)                 \
    X(CS_Invitation)                 \
    X(CS_InvitationClothUnlock)      \
    X(CS_InvitationLable)            \
    X(CS_PlayerInvitationInfo)       \
    X(CS_PlayerVipInfo)              \
    X(CS_PlayerVipReward)            \
    X(CS_ProcessDaily)               \
    X(CS_FinishDaily)                \
    X(CS_Login)

namespace QuonGameProtocolClient {

// The reply handler: parseMessage builds the reply of a frame and calls its
// operation. A number that names no reply (a request, a hole, anything
// outside the catalogue) returns at once with the payload unread.
class MessageHandler {
public:
    // The handler has no data members, so there is nothing to set up, and parsing one frame leaves
    // nothing in this class for the next. What a call needs comes in as arguments: the buffer is
    // consumed, and the session pointer goes on to the operation unchanged, without being looked
    // at. Because the operations below are pure virtual, this constructor can only run as part of
    // a derived handler.
    MessageHandler() = default;
    // Virtual so that a derived handler deleted through a MessageHandler pointer is destroyed
    // completely. Without it such a delete would be undefined behaviour, and members of the
    // derived class might never be released.
    virtual ~MessageHandler() = default;

    // Raises the stream failures of a frame that cannot be read; no
    // operation runs then.
    void parseMessage(void* session, DedudPexoDLL::OutStream& buffer);

// Turns each list entry into one pure virtual operation: X(SC_Login, onSC_Login) becomes
// onSC_Login(void* session, ReplyPtr<SC_Login> message). The reply is passed by value, so the
// override becomes its owner and either moves it on or lets it go on return; a plain reference
// kept past that point would outlive the ownership. Being pure, a new entry stops every concrete
// handler from compiling until it overrides the operation, even if only with an empty body. A
// mismatch between an operation's name and its reply type also shows up at compile time, when an
// override no longer fits.
#define QUON_GAME_HANDLER_OPERATION(Reply, operation) \
    virtual void operation(void* session, DedudPexoDLL::ReplyPtr<Reply> message) = 0;
    // Expanding the same list here and in parseMessage keeps the two in step: a reply cannot get a
    // switch case without also getting an operation. The operation name is a separate argument
    // because it does not always follow the reply name. SESSION_HB, number 235, goes to
    // onSessionHB, while SC_SESSION_HB, number 231, goes to onSC_SESSION_HB, and an override of
    // the wrong one would receive the other message's type. SESSION_HB also stands in the request
    // list, since NET_MESSAGE gives it both a writing and a reading side. The helper macro is
    // undefined right after use so that it does not reach files including this header.
    QUON_GAME_REPLIES(QUON_GAME_HANDLER_OPERATION)
#undef QUON_GAME_HANDLER_OPERATION
};

}  // namespace QuonGameProtocolClient
