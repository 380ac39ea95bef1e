/*
 * Computes a widget's matrices and size lazily. Setters only mark a rect and the rects below it
 * stale; the next read of the size or the world matrix goes through Refresh to Recompute, which
 * brings the parent up to date first. Marking stops at a rect that is already stale, which is
 * right only while everything hanging below a stale rect is stale too.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat {

namespace {
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

RectTransform* RectTransform::Of(Object* object) {
    if (!object) return nullptr;
    if (auto* r = object->GetComponent<RectTransform>()) return r;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    Object* o = object();
    Object* p = o ? o->parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
    Refresh();
    return size_;
}

void RectTransform::SetSize(Vec2 s) {
    if (anchorMin_ == anchorMax_) {
        SetSizeDelta(s);
        return;
    }
    RectTransform* parent = ParentRect();
    Vec2 ps = parent ? parent->size() : Vec2{};
    // Reverses the stretch in Recompute: under a parent 200 wide with anchors at 0.25 and 0.75, a
    // wanted width of 150 gives a delta of 150 - 200 * 0.5 = 50. Without a parent the delta is the
    // size itself.
    SetSizeDelta({s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

Rect RectTransform::LocalRect() const {
    Vec2 s = size();
    // With a width of 100 and a pivot x of 0.25 the rect runs from -25 to 75.
    return {-pivot_.x * s.x, -pivot_.y * s.y, (1 - pivot_.x) * s.x, (1 - pivot_.y) * s.y};
}

Affine2 RectTransform::LocalMatrix() const {
    if (localStale_) {
        float rz = Radians(localEuler_.z);
        // Turns about y and x are flattened into scale factors: 60 degrees about y halves the
        // drawn width, as its cosine is 0.5.
        float sx = localScale_.x * std::cos(Radians(localEuler_.y));
        float sy = localScale_.y * std::cos(Radians(localEuler_.x));
        float cz = std::cos(rz), sz = std::sin(rz);
        local_ = {cz * sx, sz * sx, -sz * sy, cz * sy, localPosition_.x, localPosition_.y};
        localStale_ = false;
    }
    return local_;
}

void RectTransform::MarkSubtreeStale() {
    stale_ = true;
    Object* o = object();
    if (!o) return;
    // Only direct children with a rect hang on this one (ParentRect).
    for (const auto& child : o->children())
        if (auto* r = child->GetComponent<RectTransform>(); r && !r->stale_) r->MarkSubtreeStale();
}

void RectTransform::Recompute() const {
    // A fresh rect has fresh ancestors: refresh the parent first.
    RectTransform* parent = ParentRect();
    if (parent) parent->Refresh();
    Affine2 local = LocalMatrix();
    // The parent's cached fields are read directly here and below, which is valid only after the
    // refresh above.
    world_ = parent ? parent->world_ * local : local;
    if (anchorMin_ == anchorMax_) {
        size_ = sizeDelta_;
    } else {
        Vec2 ps = parent ? parent->size_ : Vec2{};
        size_ = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    stale_ = false;
}

Vec3 RectTransform::WorldPosition() const {
    Affine2 m = WorldMatrix();
    float z = localPosition_.z;
    // The matrix is flat, so depth is summed up the chain: z 2 under a parent at z 10 with z scale
    // 3 gives 10 + 3 * 2 = 16.
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect()) z = p->localPosition_.z + p->localScale_.z * z;
    return {m.tx, m.ty, z};
}

void RectTransform::SetWorldPosition(Vec3 world) {
    RectTransform* parent = ParentRect();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    Affine2 inv;
    // A parent matrix without an inverse, as with a zero scale, leaves the position unchanged.
    if (!parent->WorldMatrix().Invert(&inv)) return;
    Vec2 local = inv.Apply({world.x, world.y});
    Vec3 parentWorld = parent->WorldPosition();
    float sz = parent->localScale_.z;
    // Undoes one step of the depth sum in WorldPosition; a z scale of 0 cannot be divided out, so
    // the old local z stays.
    SetLocalPosition({local.x, local.y, sz != 0 ? (world.z - parentWorld.z) / sz : localPosition_.z});
}

Rect RectTransform::WorldRect() const { return WorldRect(WorldMatrix()); }

Rect RectTransform::WorldRect(const Affine2& m) const {
    Rect r = LocalRect();
    Vec2 corners[4] = {m.Apply({r.xMin, r.yMin}), m.Apply({r.xMax, r.yMin}), m.Apply({r.xMin, r.yMax}),
                       m.Apply({r.xMax, r.yMax})};
    // Starts from a real corner, not from zero, so the box does not stretch to include the origin.
    Rect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& c : corners) {
        out.xMin = std::min(out.xMin, c.x);
        out.yMin = std::min(out.yMin, c.y);
        out.xMax = std::max(out.xMax, c.x);
        out.yMax = std::max(out.yMax, c.y);
    }
    return out;
}

}  // namespace plat
