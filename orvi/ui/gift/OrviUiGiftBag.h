#pragma once

#include <string>

#include "orvi/data/OrviDataGiftDef.h"
#include "orvi/ui/gift/OrviUiGiftBagPage.h"
#include "platform/ui/Text.h"

// The plain gift bag: the pack's picture and its dollar price.
class OrviUiGiftBag : public OrviUiGiftBagPage {
public:
    plat::Ref<plat::Text> priceText;

    // "4.99$", "10$": shortest general form, up to seven significant digits.
    static std::string PriceText(float priceUSD);

protected:
    int GiftType() const override { return OrviDataGiftDef::TYPE_BAG; }
    void Fill(const ConfigDefOrvi::OrviGift& gift, const ConfigDefOrvi::OrviShop& goods) override;
};
