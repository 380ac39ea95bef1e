/*
 * Stores the scaler's settings, has the object's Canvas refresh after each change, and works out
 * the scale factor on demand.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/ui/Canvas.h"

namespace plat {

void CanvasScaler::SetReferenceResolution(Vec2 r) {
    reference_ = r;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = m < 0 ? 0 : (m > 1 ? 1 : m);
    Changed();
}

void CanvasScaler::Changed() {
    if (object())
        if (auto* canvas = object()->GetComponent<Canvas>()) canvas->Refresh();
}

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
    if (reference_.x <= 0 || reference_.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    float logW = std::log2(screenWidth / reference_.x);
    float logH = std::log2(screenHeight / reference_.y);
    // On a 2560x720 screen against 1280x720, logW is 1 and logH is 0, so match 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logW + (logH - logW) * match_);
}

}  // namespace plat
