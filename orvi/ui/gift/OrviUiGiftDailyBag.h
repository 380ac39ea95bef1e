#pragma once

#include "orvi/data/OrviDataGiftDef.h"
#include "orvi/ui/gift/OrviUiGiftBagPage.h"

// The daily bag: the pack's picture and the buy button.
class OrviUiGiftDailyBag : public OrviUiGiftBagPage {
protected:
    int GiftType() const override { return OrviDataGiftDef::TYPE_DAILY; }
};
