#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

namespace plat {

// The root of a screen-space canvas. It fills the screen: its rect is the
// screen size divided by the scaler's factor (the canvas size in canvas
// units), centred on the screen and scaled by that factor, so world units are
// screen pixels (origin bottom left, y up).
//
// Projection: a world position maps to the same screen point (the canvas
// camera draws the overlay as is), and a screen point maps to a point local
// to any rect through the inverse of the rect's world transform.
class Canvas : public Component {
public:
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    float scaleFactor() const { return scale_; }
    // Canvas size in canvas units.
    Vec2 size() const;

    // Re-applies the screen size and scaler to the root rect.
    void Refresh();

    Vec2 WorldToScreenPoint(Vec3 world) const { return {world.x, world.y}; }
    static Vec2 WorldToScreen(Vec3 world) { return {world.x, world.y}; }
    // The screen point in the rect's own units (relative to its pivot);
    // false when the rect's transform is singular.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2* local);

    // The canvas this object is under (nearest ancestor with a Canvas), or null.
    static Canvas* Of(const Object* object);

    void OnAttach() override;

private:
    int screenW_ = 1280;
    int screenH_ = 720;
    float scale_ = 1;
};

}  // namespace plat
