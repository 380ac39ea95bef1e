/*
 * Declares the plain data records from which the game replies are composed. The replies use them
 * bare inside vectors or wrapped in an optional, through the alias pexo. Field order and field
 * type are the layout of the incoming data, so inserting, dropping, retyping or reordering a field
 * shifts every value read after it. A record used inside another has to be declared first, which
 * is why ScheduleInfo stands before ScheduleWeekInfo.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/MessageForm.h"

// Records carried by the Suvex replies, read in declaration order.
namespace GamePexoDLL {

// Each pair is a type and a field name. This record is read as week, day, time, three values of
// one type, so swapping two of them would still compile and quietly exchange their values.
NET_RECORD(ScheduleProceed, (int32_t, week), (int32_t, day), (int32_t, time))

NET_RECORD(Reward, (int32_t, crystal), (int32_t, money), (int32_t, heart), (int32_t, health), (int32_t, talent),
           (int32_t, charm), (int32_t, theart), (int32_t, favor), (int32_t, hot))

NET_RECORD(AffairInfo, (int32_t, affairid), (int32_t, count))

NET_RECORD(PlayerInfo, (int32_t, accountid), (int32_t, playerid), (std::string, name), (int32_t, ending),
           (int32_t, videounlock), (int32_t, fastunlock), (int32_t, guideStep), (int32_t, week), (int32_t, day),
           (int32_t, crystal), (int32_t, mainsceneid), (int32_t, videoid), (int32_t, firstcharge), (int32_t, mainid),
           (int32_t, money), (int32_t, heart), (int32_t, health), (int32_t, heartmax), (int32_t, healthmax),
           (int32_t, talent), (int32_t, charm), (int32_t, theart), (int32_t, theartmax), (int32_t, favor),
           (int32_t, hot), (int32_t, hotmax), (int32_t, storypoint), (int32_t, power), (int32_t, powermax),
           (int64_t, recover), (int32_t, linkwx), (int32_t, linkphone))

NET_RECORD(StoryInfo, (int32_t, storyid), (std::vector<int32_t>, selectlist))

NET_RECORD(ItemInfo, (int32_t, itemtype), (int32_t, itemid), (int32_t, itemcount))

NET_RECORD(BuyItemInfo, (int32_t, itemid), (int32_t, itemcount))

NET_RECORD(EventInfo, (int32_t, storyid), (int32_t, eventlist))

NET_RECORD(ScheduleInfo, (int32_t, indexday), (int32_t, indextime), (int32_t, id), (int32_t, type),
           (int8_t, continuetime))

NET_RECORD(ScheduleWeekInfo, (int32_t, indexweek), (std::vector<ScheduleInfo>, ScheduleList))

NET_RECORD(WorkPlanInfo, (int32_t, idx), (int32_t, taskid), (int32_t, state), (int32_t, needtime),
           (int32_t, finishtime))

NET_RECORD(PlayerBillActivity, (int32_t, id), (int32_t, type), (std::string, value), (std::string, finishvalue),
           (int32_t, target), (std::string, reward), (int32_t, state), (std::string, imageurl), (int32_t, titleid))

NET_RECORD(GameResourceInfo, (std::string, name), (int32_t, type), (int32_t, ver))

}  // namespace GamePexoDLL
