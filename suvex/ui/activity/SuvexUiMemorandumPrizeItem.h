#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class SuvexUiEquipItem;
class SuvexUiEquipTip;
class SuvexUiMemorandum;

// One prize slot of the memorandum: the item and "x" with its count; a
// touch on the item opens its description above it.
class SuvexUiMemorandumPrizeItem : public plat::Component {
public:
    plat::Ref<plat::Text> prizeText;
    plat::Ref<SuvexUiEquipItem> equipItem;
    plat::Ref<SuvexUiEquipTip> equipTip;
    // The screen whose other slots close their tips; set by the screen.
    plat::Ref<SuvexUiMemorandum> owner;

    void Init();
    void SetData(int itemID, int count);
    void ClearEquipTip();
    void EquipItemClick(SuvexUiEquipItem* item);
};
