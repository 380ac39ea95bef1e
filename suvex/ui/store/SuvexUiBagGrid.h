#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"

class SuvexUiBag;

// One cell of the bag's grid: the owned item at its index, a selection
// frame, and the page slide.
class SuvexUiBagGrid : public plat::Component {
public:
    enum class MoveType : int { NULL_ = 0, LEFT = 1, RIGHT = 2 };
    static constexpr float MOVE_SPEED = 30.0f;

    // Its rectangle is the cell's size.
    plat::Ref<plat::Image> selectImg;
    int bagIndex = 0;
    plat::Ref<SuvexUiEquipItem> equipItem;
    bool isDel = false;
    bool isMove = false;
    bool isMoveDel = false;
    float moveTargetX = 0;
    MoveType moveType = MoveType::NULL_;
    // The bag that made the cell.
    plat::Ref<SuvexUiBag> bag;

    void Init(int index);
    void InitEquip();
    void EquipItemClick(SuvexUiEquipItem* item);
    // One step of the slide: the test comes before the step.
    void Run(float time);
    void Select();
    void UnSelect();
    void MoveLeft(float dx);
    void MoveRight(float dx);
    void SetIsMoveDel(bool value) { isMoveDel = value; }
    float GetWidth() const;
    float GetHeight() const;
    bool IsDel() const { return isDel; }
    bool IsMoving() const { return isMove; }
    SuvexUiEquipItem* GetEquipItem() const { return equipItem.get(); }
};
