/*
 * Fills the plain bag's page with its price, formatted as dollars.
 */
#include "orvi/ui/gift/OrviUiGiftBag.h"

#include <cstdio>

std::string OrviUiGiftBag::PriceText(float priceUSD) {
    char text[32];
    // 4.99f widens to about 4.9899998; rounding to seven digits gives 4.99, and %g drops trailing
    // zeros.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(priceUSD));
    return std::string(text) + "$";
}

void OrviUiGiftBag::Fill(const ConfigDefOrvi::OrviGift& gift, const ConfigDefOrvi::OrviShop& goods) {
    (void)gift;
    priceText->SetText(PriceText(goods.priceUSD));
}
