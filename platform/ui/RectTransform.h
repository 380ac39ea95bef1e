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
//
// The local and world matrices and the size are cached: every setter (and a
// new parent, or a parent's transform that comes or goes) marks this rect and
// the rects below it stale, and they are recomputed on the next read.
class RectTransform : public Component {
public:
    using RoleBase = RectTransform;
    static constexpr ComponentRole kRole = ComponentRole::Transform;

    RectTransform() : Component(kRole) {}
    // Rects made together lie together (see BlockPool).
    static void* operator new(size_t size) { return PoolNew<RectTransform>(size); }
    static void operator delete(void* p, size_t size) { PoolDelete<RectTransform>(p, size); }

    // The object's rect transform, added when missing.
    static RectTransform* Of(Object* object);

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    void SetLocalPosition(float x, float y, float z = 0) { SetLocalPosition({x, y, z}); }
    float localX() const { return localPosition_.x; }
    void SetLocalX(float x) {
        localPosition_.x = x;
        Moved();
    }
    void SetLocalY(float y) {
        localPosition_.y = y;
        Moved();
    }

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Moved();
    }
    void SetLocalScale(float s) { SetLocalScale({s, s, s}); }

    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees) {
        localEuler_ = degrees;
        Moved();
    }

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
    void SetSizeDelta(Vec2 d) {
        sizeDelta_ = d;
        Resized();
    }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
        Resized();
    }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p) {
        pivot_ = p;
        Resized();
    }

    // The rect in its own units, relative to the pivot.
    Rect LocalRect() const;
    Affine2 LocalMatrix() const;
    // Own units to world units (for a canvas root, world units are screen pixels).
    Affine2 WorldMatrix() const {
        Refresh();
        return world_;
    }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    // Bounding box of the rect in world units.
    Rect WorldRect() const;
    Rect WorldRect(const Affine2& world) const;

    // The rect transform of the parent object, if any.
    RectTransform* ParentRect() const;

    // Whether the cached world matrix and size wait to be recomputed.
    bool Stale() const { return stale_; }

    void OnHierarchyChanged() override { MarkStale(); }

private:
    void Moved() {
        localStale_ = true;
        MarkStale();
    }
    void Resized() { MarkStale(); }
    // Marks this rect and the rects below it; a stale rect's are already.
    void MarkStale() {
        if (!stale_) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    // Recomputes the world matrix and size (after the parent's) when stale.
    void Refresh() const {
        if (stale_) Recompute();
    }
    void Recompute() const;

    // What the frame walk reads comes first, together.
    mutable bool stale_ = true;
    mutable bool localStale_ = true;
    mutable Affine2 world_;
    mutable Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Affine2 local_;

    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Vec3 localEuler_{0, 0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
};

}  // namespace plat
