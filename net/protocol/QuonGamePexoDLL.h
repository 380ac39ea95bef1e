/*
 * Describes the records nested in the Orvi replies as field lists, from which NET_RECORD derives a
 * struct with default values and the visitors that read it. A record has no header or length on
 * the wire, so the order and types of its fields are the whole format: adding, dropping, retyping
 * or swapping one shifts the reading of what follows in the frame. A record held by another is
 * declared first, as StoryInfo is before StoryList and PlayerEquipInfo before PlayerCharacterInfo.
 * Field names are not sent; they matter only to code that uses them and to VisitNamedFields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/MessageForm.h"

// Records carried by the Orvi replies, fields in wire order. Every field is
// read in its place, also the ones the client never uses.
namespace QuonGamePexoDLL {

// A list of these is read as a short count and then the pairs one after another: count 2 followed
// by 7, 1, 9, 5 gives {7, 1} and {9, 5}. The record itself keeps no storage, but a reply with a
// list of them does, so ReadReply reuses that reply. Elements left from an earlier use are
// overwritten in both fields, and surplus ones are erased: three kept elements and a new count of
// 2 leave two. BuyItemInfo has the same layout but is a separate type, so the two lists cannot be
// mixed up by assignment.
NET_RECORD(ItemInfo, (int32_t, itemid), (int32_t, itemcount))

NET_RECORD(BuyItemInfo, (int32_t, itemid), (int32_t, itemcount))

NET_RECORD(RewardItem, (int32_t, itemid), (int32_t, itemcount), (int32_t, gold), (int32_t, breakid),
           (int32_t, breakcount))

NET_RECORD(Reward, (int32_t, crystal), (int32_t, money), (int32_t, heart), (int32_t, health), (int32_t, talent),
           (int32_t, favor), (int32_t, gHeart), (int32_t, gHot), (int32_t, gCharm), (std::string, itemlist))

NET_RECORD(EventInfo, (int32_t, storyid), (int32_t, eventlist))

NET_RECORD(AffairInfo, (int32_t, affairid), (int32_t, count), (int32_t, del))

NET_RECORD(GameResourceInfo, (int32_t, idx), (std::string, name), (int32_t, type), (int32_t, ver), (int32_t, gid))

NET_RECORD(StoryInfo, (int32_t, idx), (int32_t, affairid), (int32_t, storyid), (int32_t, finish),
           (std::vector<int32_t>, selectlist))

NET_RECORD(StoryList, (int32_t, personid), (int64_t, reamintime), (std::vector<StoryInfo>, affairList))

NET_RECORD(MailHead, (int32_t, mailId), (int8_t, mailType), (int32_t, fromUserId), (std::string, fromUser),
           (std::string, title), (int64_t, time), (int8_t, status), (std::vector<ItemInfo>, itemList))

NET_RECORD(PlayerInfo, (int32_t, accountid), (int32_t, playerid), (std::string, name), (int32_t, ending),
           (int32_t, videounlock), (int32_t, fastunlock), (int32_t, fastunlockwx), (int32_t, guideStep),
           (int32_t, crystal), (int32_t, mainsceneid), (int32_t, videoid), (int32_t, firstcharge),
           (int32_t, firstvideocharge), (int32_t, mainid), (int32_t, money), (int32_t, favor), (int32_t, addfavor),
           (int32_t, power), (int32_t, powermax), (int64_t, recover), (std::vector<int32_t>, cdklist),
           (int32_t, linkwx), (int32_t, linkphone), (int32_t, favorfree), (int32_t, favormax), (int32_t, lotterynum),
           (int32_t, heart), (int32_t, heartMax), (int32_t, talent), (int32_t, health), (int32_t, healthMax),
           (int32_t, gHeart), (int32_t, gHeartMax), (int32_t, gHot), (int32_t, gHotMax), (int32_t, gCharm))

NET_RECORD(PlayerEquipInfo, (int32_t, equipid), (int32_t, equiplevel), (int32_t, equipexp))

// Each equipment slot has its own flag.
NET_RECORD(PlayerCharacterInfo, (int32_t, persionid), (int32_t, exp), (int32_t, level), (int32_t, unlock),
           (std::string, skin), (std::string, idle), (std::optional<PlayerEquipInfo>, equip1),
           (std::optional<PlayerEquipInfo>, equip2), (std::optional<PlayerEquipInfo>, equip3))

NET_RECORD(PlayerInstanceInfo, (int32_t, id), (int32_t, star), (int32_t, unlock))

NET_RECORD(PlayerCharacterResult, (int32_t, persionid), (int32_t, value), (int32_t, strike))

NET_RECORD(PlayerInstanceResult, (int32_t, id), (int32_t, star), (int32_t, resulttype), (int32_t, mainvalue),
           (int32_t, finishvalue), (std::vector<PlayerCharacterResult>, playerCharacterResult))

NET_RECORD(PlayerRankInfo, (int32_t, idx), (std::string, name), (std::string, filename), (int64_t, filmboxoffice),
           (int32_t, playerid))

NET_RECORD(PlayerFavoriteInfo, (int32_t, idx), (std::string, name), (int64_t, favorite), (int32_t, playerid))

NET_RECORD(CharacterFavorInfo, (int32_t, idx), (int32_t, characterid), (int32_t, totalfaovrpoint),
           (std::string, topname), (int32_t, topplayerid), (int32_t, topfaovrpoint), (int32_t, myfaovrpoint),
           (int32_t, addpoint), (int64_t, favortime))

NET_RECORD(InvitationRankInfo, (int32_t, idx), (std::string, name), (int32_t, timecount), (int32_t, playerid),
           (int64_t, time))

NET_RECORD(LabelInfo, (int32_t, id), (int32_t, count))

NET_RECORD(PlayerBillActivity, (int32_t, id), (int32_t, gid), (int32_t, group), (int32_t, type), (std::string, value),
           (std::string, finishvalue), (int32_t, target), (std::string, reward), (int32_t, state),
           (std::string, imageurl), (int64_t, start), (int64_t, end), (int32_t, idx), (int32_t, titleid),
           (std::string, title))

}  // namespace QuonGamePexoDLL
