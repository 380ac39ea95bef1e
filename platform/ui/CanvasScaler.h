#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"

namespace plat {

// Scales the canvas with the screen. The canvas is laid out for the
// reference resolution; the scale factor blends, in log space, between
// fitting the width (match 0) and fitting the height (match 1).
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);

    float ScaleFactor(float screenWidth, float screenHeight) const;

private:
    void Changed();
    Vec2 reference_{1280, 720};
    float match_ = 0;
};

}  // namespace plat
