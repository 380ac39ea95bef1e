/*
 * Holds the player's profile. SaveRoleInfo overwrites it with a full server record, and
 * StroySettlement adds a story's reward to the held totals until the next record replaces them.
 */
#include "orvi/data/OrviDataRole.h"

#include <cstdint>
#include <limits>

namespace {

// Server amounts added to held values: clamp instead of overflowing.
void Add(int& field, int32_t amount) {
    // Summed in 64 bits so the range test sees the true result: 2147483000 plus 1000 gives
    // 2147484000, which is stored as 2147483647.
    const int64_t sum = int64_t{field} + amount;
    if (sum > std::numeric_limits<int>::max())
        field = std::numeric_limits<int>::max();
    else if (sum < std::numeric_limits<int>::min())
        field = std::numeric_limits<int>::min();
    else
        field = static_cast<int>(sum);
}

}  // namespace

void OrviDataRole::SaveRoleInfo(const QuonGamePexoDLL::PlayerInfo& data) {
    // Must come before indexBgID is overwritten below, or the two would always be equal. As
    // indexBgID starts at 0, a first record with a nonzero scene counts as a change.
    isChangeBgVideo = indexBgID != data.mainsceneid;
    accountID = data.accountid;
    playerID = data.playerid;
    name = data.name;
    diamond = data.crystal;
    money = data.money;
    power = data.power;
    powerMax = data.powermax;
    favor = data.favor;
    heart = data.heart;
    heartMax = data.heartMax;
    talent = data.talent;
    health = data.health;
    healthMax = data.healthMax;
    gHeart = data.gHeart;
    gHeartMax = data.gHeartMax;
    gHot = data.gHot;
    gHotMax = data.gHotMax;
    gCharm = data.gCharm;
    mainStroyState = data.ending;
    filmFast = data.fastunlock;
    weiXinFast = data.fastunlockwx;
    indexBgID = data.mainsceneid;
    guideID = data.guideStep;
    isLinkPhone = data.linkphone;
    isLinkWeiXin = data.linkwx;
    isUnlockHYVideo = data.videounlock;
    isPlayFirstVideo = data.videoid;
    rankFavorFree = data.favorfree;
    rankFavorMax = data.favormax;
}

void OrviDataRole::StroySettlement(const QuonGamePexoDLL::Reward* data) {
    if (!data) return;
    // Amounts are signed, so a negative one lowers the stat, and the total may go below zero.
    Add(money, data->money);
    Add(diamond, data->crystal);
    Add(favor, data->favor);
    Add(heart, data->heart);
    Add(talent, data->talent);
    Add(health, data->health);
    Add(gHeart, data->gHeart);
    Add(gHot, data->gHot);
    Add(gCharm, data->gCharm);
}
