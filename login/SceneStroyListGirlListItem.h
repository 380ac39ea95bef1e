#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

// One game card of the carousel: opens its game or its description, and
// slides by a fixed step per frame.
class SceneStroyListGirlListItem : public plat::Component {
public:
    enum class MoveType { NULL_ = 0, RIGHT = 1, LEFT = 2 };
    static constexpr float MOVE_SPEED = 50.0f;
    // Shown for a locked Suvex card.
    static constexpr const char* SUVEX_LOCKED_TEXT =
        "在“Brassleaf”中獲取SSRMirrin並解鎖第40天主線劇情，即可解鎖Mirrin專屬劇情";

    int32_t index = 0;
    int32_t gameID = 0;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Button> descBtn;
    plat::Ref<plat::Image> bgImg;
    bool isMoveEndHide = true;
    float moveX = 0;
    MoveType moveType = MoveType::NULL_;

    void Init();
    void Run(float time);
    void ItemBtnClick();
    void DescBtnClick();
    void MoveRight(plat::Vec3 position, bool hideAtEnd);
    void MoveLeft(plat::Vec3 position, bool hideAtEnd);
    bool IsMoving() const { return moveType != MoveType::NULL_; }
    float GetWidth() const;
    void UpdateUi() {}
};
