/*
 * Declares a result cell that keeps its widget refs beside three numbers that start at 0. Init
 * does nothing but call Close, so a new cell and a dismissed one go through the same path.
 */
#pragma once

#include "net/protocol/QuonGamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// One result of an equipment draw: a piece of character equipment or gold.
class OrviUiLuckDrawEquipTenPageItem : public plat::Component {
public:
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Image> frameImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Image> otherIcon;
    plat::Ref<plat::Text> otherText;
    int equipID = 0;
    int money = 0;
    int girlEquipID = 0;

    void Init() { Close(); }
    void Open();
    void Close();
    void Clear();
    void SetData(const QuonGamePexoDLL::RewardItem& item);
};
