#pragma once

#include <string>

#include "net/protocol/QuonGamePexoDLL.h"

// The player's profile and stats as the server last sent them.
class OrviDataRole {
public:
    int accountID = 0;
    int playerID = 0;
    std::string name;
    int diamond = 0;
    int money = 0;
    int power = 0;
    int powerMax = 0;
    int favor = 0;
    int heart = 0;
    int heartMax = 0;
    int talent = 0;
    int health = 0;
    int healthMax = 0;
    int gHeart = 0;
    int gHeartMax = 0;
    int gHot = 0;
    int gHotMax = 0;
    int gCharm = 0;
    int mainStroyState = 0;
    int filmFast = 0;
    int weiXinFast = 0;
    int indexBgID = 0;
    int guideID = 0;
    int isLinkPhone = 0;
    int isLinkWeiXin = 0;
    int isUnlockHYVideo = 0;
    int isPlayFirstVideo = 0;
    int rankFavorFree = 0;
    int rankFavorMax = 0;
    bool isChangeBgVideo = false;

    void Init() { isChangeBgVideo = false; }
    void Clear() { isChangeBgVideo = false; }
    // Notes whether the home background changes, then copies the record.
    void SaveRoleInfo(const QuonGamePexoDLL::PlayerInfo& data);
    // Adds a story's reward; nothing without one. Sums that leave the 32-bit
    // range stop at its ends.
    void StroySettlement(const QuonGamePexoDLL::Reward* data);
    bool IsChangeBgVideo() const { return isChangeBgVideo; }
};
