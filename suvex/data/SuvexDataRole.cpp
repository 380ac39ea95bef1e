/*
 * Copies server replies into the role. SaveRoleInfo sets absolute values, while SaveRewardInfo
 * adds on top of them, so the same reward applied twice counts twice and a later full save
 * replaces the sums.
 */
#include "suvex/data/SuvexDataRole.h"

void SuvexDataRole::SaveRoleInfo(const GamePexoDLL::PlayerInfo& p) {
    isLinkPhone = p.linkphone;
    isLinkWeiXin = p.linkwx;
    firstVideoID = p.videoid;
    giftBagID = p.firstcharge;
    hyVideoLockState = p.videounlock;
    dailyLockState = p.fastunlock;
    indexBgID = p.mainsceneid;
    guideID = p.guideStep;
    playerID = p.playerid;
    accountID = p.accountid;
    mainID = p.mainid;
    week = p.week;
    day = p.day;
    stroyPoint = p.storypoint;
    isEnd = p.ending;
    myName = p.name;
    myDiamond = p.crystal;
    myMoney = p.money;
    myPower = p.power;
    myPowerMax = p.powermax;
    myHealth = p.health;
    myHealthMax = p.healthmax;
    myHeart = p.heart;
    myHeartMax = p.heartmax;
    myTalent = p.talent;
    myRecoverTime = p.recover;
    girlFavor = p.favor;
    girlHeart = p.theart;
    girlHeartMax = p.theartmax;
    girlCharm = p.charm;
    girlHot = p.hot;
    girlHotMax = p.hotmax;
}

// The maxima are not consulted: health 95 of 100 plus 10 becomes 105.
void SuvexDataRole::SaveRewardInfo(const GamePexoDLL::Reward& r) {
    myDiamond += r.crystal;
    myMoney += r.money;
    myHealth += r.health;
    myHeart += r.heart;
    myTalent += r.talent;
    girlFavor += r.favor;
    girlHeart += r.theart;
    girlCharm += r.charm;
    girlHot += r.hot;
}

void SuvexDataRole::SaveEventList(const std::vector<GamePexoDLL::EventInfo>* data) {
    if (!data) return;
    eventList.clear();
    // The braces fill SuvexDataRoleEvent by position; both members are int, so swapping their
    // declarations would still compile and exchange story and step.
    for (const auto& info : *data) eventList.push_back({info.storyid, info.eventlist});
}
