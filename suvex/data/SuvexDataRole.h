#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "suvex/data/SuvexDataRoleEvent.h"

// The player's record: own and heroine attributes, calendar position,
// progress flags and the passed story events. Written by the reply methods
// only; values are kept as received, nothing clamped.
class SuvexDataRole {
public:
    int isLinkPhone = 0;
    int isLinkWeiXin = 0;
    int firstVideoID = 0;
    int giftBagID = 0;
    int hyVideoLockState = 0;
    int dailyLockState = 0;
    int indexBgID = 0;
    int guideID = 0;
    int playerID = 0;
    int accountID = 0;
    int mainID = 0;
    int week = 0;
    int day = 0;
    int stroyPoint = 0;
    int isEnd = 0;
    std::string myName;
    int myDiamond = 0;
    int myMoney = 0;
    int myPower = 0;
    int myPowerMax = 0;
    int myHealth = 0;
    int myHealthMax = 0;
    int myHeart = 0;
    int myHeartMax = 0;
    int myTalent = 0;
    int64_t myRecoverTime = 0;
    int girlFavor = 0;
    int girlHeart = 0;
    int girlHeartMax = 0;
    int girlCharm = 0;
    int girlHot = 0;
    int girlHotMax = 0;
    std::vector<SuvexDataRoleEvent> eventList;

    void Init() {}
    void Clear() {}
    // Overwrites every field but the event list.
    void SaveRoleInfo(const GamePexoDLL::PlayerInfo& info);
    // Adds each value of the reward (negative ones subtract).
    void SaveRewardInfo(const GamePexoDLL::Reward& reward);
    // Replaces the passed events; an absent array keeps them.
    void SaveEventList(const std::vector<GamePexoDLL::EventInfo>* data);
    void PowerReceive(int amount) { myPower += amount; }
};
