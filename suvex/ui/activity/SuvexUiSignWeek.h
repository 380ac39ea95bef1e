#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class SuvexUiSign;
class SuvexUiSignDay;

// One week page of the sign-in screen with its seven day tiles; it slides
// a fixed step a frame towards its target.
class SuvexUiSignWeek : public plat::Component {
public:
    enum class MoveType : int { NULL_ = 0, LEFT = 1, RIGHT = 2 };
    static constexpr float MOVE_SPEED = 30.0f;

    plat::Ref<plat::Image> weekImg;
    std::vector<plat::Ref<SuvexUiSignDay>> dayList;
    int week = 0;
    float targetX = 0;
    bool isDel = false;
    bool isMoving = false;
    bool isMoveDel = false;
    MoveType moveType = MoveType::NULL_;
    // The screen the tiles read; set before Init.
    plat::Ref<SuvexUiSign> sign;

    void Init();
    void SetData(int week);
    void Run(float time);
    void UpdateUi();
    void ClearDayEquipTip(SuvexUiSignDay* tile);
    void MoveLeft(float x);
    void MoveRight(float x);
    void SetIsMoveDel(bool value) { isMoveDel = value; }
    float GetWidht() const;
    bool IsDel() const { return isDel; }
    bool IsMoving() const { return isMoving; }
};
