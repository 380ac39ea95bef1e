#pragma once

#include "net/protocol/QuonGamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// One result of a character draw: a new card, a set of a card's pieces, a
// duplicate card broken into pieces, or gold.
class OrviUiLuckDrawGirlTenPageItem : public plat::Component {
public:
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Image> frameImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Image> pieceIcon;
    plat::Ref<plat::Text> pieceText;
    plat::Ref<plat::Image> otherIcon;
    plat::Ref<plat::Text> otherText;
    int equipID = 0;
    int equipCount = 0;
    int pieceID = 0;
    int pieceCount = 0;
    int money = 0;
    int girlID = 0;

    void Init() { Close(); }
    void Open();
    void Close();
    void Clear();
    void SetData(const QuonGamePexoDLL::RewardItem& item);
};
