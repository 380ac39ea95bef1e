#pragma once

#include "orvi/data/OrviDataGiftDef.h"
#include "orvi/ui/gift/OrviUiGiftBagPage.h"

// The card bag: the pack's picture and the buy button.
class OrviUiGiftCardBag : public OrviUiGiftBagPage {
protected:
    int GiftType() const override { return OrviDataGiftDef::TYPE_CARD; }
};
