#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"

namespace plat {

// Position, size and orientation of a widget.
//
// Units are canvas units; y points up. The local position is where this
// widget's pivot sits, relative to the parent's pivot, before the parent's
// scale and rotation. Anchors (fractions of the parent rect) only stretch the
// size: with both anchors at the same point (the default, the centre) the
// size is exactly what SetSize gave; with anchors apart, the size grows with
// the parent. The pivot (default the centre) is the point of the rect that
// the position places and rotation and scale turn around.
//
// Rotation is Euler angles in degrees. About z it turns the widget in the
// screen plane; about y (or x) it is drawn as the flat projection, so 180
// about y mirrors left to right.
class RectTransform : public Component {
public:
    // The object's rect transform, added when missing.
    static RectTransform* Of(Object* object);

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalPosition(float x, float y, float z = 0) { localPosition_ = {x, y, z}; }
    float localX() const { return localPosition_.x; }
    void SetLocalX(float x) { localPosition_.x = x; }
    void SetLocalY(float y) { localPosition_.y = y; }

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    void SetLocalScale(float s) { localScale_ = {s, s, s}; }

    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }

    // Size of the rect in its own (unscaled) units.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetSize(Vec2 size);
    void SetSize(float w, float h) { SetSize(Vec2{w, h}); }
    void SetWidth(float w) { SetSize({w, height()}); }
    void SetHeight(float h) { SetSize({width(), h}); }
    // The size beyond what the anchors give (equals size() for point anchors).
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 d) { sizeDelta_ = d; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }

    // The rect in its own units, relative to the pivot.
    Rect LocalRect() const;
    Affine2 LocalMatrix() const;
    // Own units to world units (for a canvas root, world units are screen pixels).
    Affine2 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    // Bounding box of the rect in world units.
    Rect WorldRect() const;
    Rect WorldRect(const Affine2& world) const;

    // The rect transform of the parent object, if any.
    RectTransform* ParentRect() const;

private:
    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Vec3 localEuler_{0, 0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace plat
