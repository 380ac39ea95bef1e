#pragma once

#include <string>

// One offer on a shop screen: a goods row with the player's history. A
// screen fills the fields it shows.
class OrviDataShopBuyItem {
public:
    int ID = 0;
    int type = 0;
    std::string appleID;
    std::string googleID;
    int prizeDiamond = 0;
    int prizeMoney = 0;
    int firstAdd = 0;
    std::string equip;
    int priceType = 0;
    int price = 0;
    int priceAdd = 0;
    float priceUSD = 0;
    float priceUSDAdd = 0;
    int priceAddMax = 0;
    std::string icon;
    std::string title;
    std::string desc;
    std::string descFirst;
    bool isFirstBuy = false;
    int buyedCount = 0;
    int allBuyedCount = 0;
    int allBuyMax = 0;
};
