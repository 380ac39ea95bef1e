/*
 * Runs one week page: it fills the day tiles from the configured rows and slides the page
 * sideways. MoveLeft or MoveRight sets a target, and Run steps towards it until it is reached. The
 * page then either snaps to the target or, if marked with SetIsMoveDel, reports IsDel so that its
 * screen can destroy it.
 */
#include "suvex/ui/activity/SuvexUiSignWeek.h"

#include "platform/ui/RectTransform.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiSignDay.h"

void SuvexUiSignWeek::Init() {
    moveType = MoveType::NULL_;
    isMoveDel = false;
    isDel = false;
    isMoving = false;
    targetX = 0;
    for (auto& tile : dayList) {
        if (!tile) continue;
        tile->sign = sign;
        tile->Init();
    }
}

// Rows go to tiles by day number, not by position, so the order of dayList does not matter. A tile
// without a row stays blank.
void SuvexUiSignWeek::SetData(int weekNumber) {
    week = weekNumber;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto rows = config ? config->GetSign(weekNumber) : std::nullopt;
    if (!rows) return;
    size_t filled = 0;
    for (const auto* row : *rows) {
        if (filled >= dayList.size()) break;
        if (!row) continue;
        for (auto& tile : dayList)
            if (tile && tile->day == row->day) {
                tile->SetData(weekNumber, row);
                ++filled;
            }
    }
}

// The step is per call and ignores the time passed, so the speed follows the frame rate.
void SuvexUiSignWeek::Run(float) {
    if (!isMoving) return;
    plat::RectTransform* rect = plat::RectTransform::Of(object());
    const float x = rect->localX();
    switch (moveType) {
        case MoveType::RIGHT:
            if (x < targetX) {
                rect->SetLocalX(x + MOVE_SPEED);
                return;
            }
            break;
        // The last step may pass the target by less than MOVE_SPEED. From 650 to 0, 22 steps of 30
        // end at -10, and the next call snaps to 0.
        case MoveType::LEFT:
            if (x > targetX) {
                rect->SetLocalX(x - MOVE_SPEED);
                return;
            }
            break;
        case MoveType::NULL_:
            return;
    }
    isMoving = false;
    // An outgoing page is already out of sight, so it is flagged and not snapped.
    if (isMoveDel)
        isDel = true;
    else
        rect->SetLocalX(targetX);
}

void SuvexUiSignWeek::UpdateUi() {
    for (auto& tile : dayList)
        if (tile) tile->UpdateUi();
}

// Closes the tips of all tiles but the given one; null closes every tip.
void SuvexUiSignWeek::ClearDayEquipTip(SuvexUiSignDay* tile) {
    for (auto& other : dayList)
        if (other && other.get() != tile) other->ClearEquipTip();
}

void SuvexUiSignWeek::MoveLeft(float x) {
    targetX = x;
    moveType = MoveType::LEFT;
    isMoving = true;
}

void SuvexUiSignWeek::MoveRight(float x) {
    targetX = x;
    moveType = MoveType::RIGHT;
    isMoving = true;
}

float SuvexUiSignWeek::GetWidht() const { return weekImg ? plat::RectTransform::Of(weekImg->object())->width() : 0; }
