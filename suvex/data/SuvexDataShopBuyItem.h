#pragma once

#include <string>

// One purchase record; the shop screens fill it from the shop row of the
// same id, the shop record keeps only ID and buyCount.
class SuvexDataShopBuyItem {
public:
    int ID = 0;
    std::string payID;
    std::string googlePayID;
    int money = 0;
    int buyCount = 0;
    bool isFirst = false;
    int shopType = 0;
    int equipID = 0;
    int addPrice = 0;
    int addPriceMax = 0;
    int priceType = 0;
    int price = 0;
    float priceUSD = 0;
    float addPriceUSD = 0;
    std::string itemName;
    std::string iosID;
    std::string androidID;
};
