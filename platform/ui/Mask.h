#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"

namespace plat {

// A rectangular mask: everything under this object is drawn and hit only
// inside the object's rect (its bounding box on screen when rotated). The
// object's own graphic is drawn as usual. A ScrollRect clips its content to
// its view the same way.
class Mask : public Component {
public:
    Mask() : Component(ComponentRole::Clip) {}
    void OnAttach() override;
};

// The screen area drawing and presses are limited to; `on` false is no limit.
struct ClipArea {
    bool on = false;
    Rect rect;

    bool Contains(Vec2 p) const { return !on || rect.Contains(p); }
    bool Overlaps(const Rect& r) const {
        return !on || (r.xMin <= rect.xMax && r.xMax >= rect.xMin && r.yMin <= rect.yMax && r.yMax >= rect.yMin);
    }
    // Nothing can show through an area of no size.
    bool Empty() const { return on && (rect.xMax < rect.xMin || rect.yMax < rect.yMin); }
    ClipArea Narrowed(const Rect& r) const;
};

// The clip the children of `o` are under, given the one `o` is under and its
// world transform: narrowed by a Mask on it and by the view of a ScrollRect.
ClipArea ChildClip(const Object& o, const Affine2& world, const ClipArea& clip);
// The clip a node is under, from its ancestors.
ClipArea ClipOf(const Object& node);

}  // namespace plat
