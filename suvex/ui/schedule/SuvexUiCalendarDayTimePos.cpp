/*
 * Reads a slot's height from its image, which Init looks up on the slot's own object; without an
 * image the height is 0.
 */
#include "suvex/ui/schedule/SuvexUiCalendarDayTimePos.h"

#include "platform/ui/RectTransform.h"

void SuvexUiCalendarDayTimePos::Init() {
    if (plat::Image* own = object()->GetComponent<plat::Image>()) img = plat::RefOf(own);
}

float SuvexUiCalendarDayTimePos::GetHeight() const {
    return img ? plat::RectTransform::Of(img->object())->height() : 0;
}
