#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

// One hour slot of a day column: the hour it stands for and its image,
// whose height is the slot's height.
class SuvexUiCalendarDayTimePos : public plat::Component {
public:
    int startTime = 0;
    plat::Ref<plat::Image> img;

    // Takes the slot's own image.
    void Init();
    float GetHeight() const;
};
