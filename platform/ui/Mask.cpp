/*
 * Works out the screen area a node's content may show in. ChildClip narrows the clip by one node's
 * mask and list view, and ClipOf repeats that from the topmost ancestor down.
 */
#include "platform/ui/Mask.h"

#include <algorithm>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace plat {

void Mask::OnAttach() { RectTransform::Of(object()); }

ClipArea ClipArea::Narrowed(const Rect& r) const {
    // An area that isn't on has no limit, so the first rect is taken whole.
    if (!on) return {true, r};
    // Spans 0..10 and 20..30 give xMin 20 and xMax 10, an inverted rect that stands for no
    // overlap.
    return {true,
            {std::max(rect.xMin, r.xMin), std::max(rect.yMin, r.yMin), std::min(rect.xMax, r.xMax),
             std::min(rect.yMax, r.yMax)}};
}

ClipArea ChildClip(const Object& o, const Affine2& world, const ClipArea& clip) {
    // Most nodes clip nothing: no Mask or ScrollRect on them.
    if (!o.RoleComponent(ComponentRole::Clip)) return clip;
    const Mask* mask = nullptr;
    ScrollRect* scroll = nullptr;
    const RectTransform* rect = nullptr;
    for (const auto& c : o.components()) {
        if (!c->IsAlive()) continue;
        if (!mask) mask = dynamic_cast<const Mask*>(c.get());
        if (!scroll) scroll = dynamic_cast<ScrollRect*>(c.get());
        if (!rect) rect = dynamic_cast<const RectTransform*>(c.get());
    }
    if (!mask && !scroll) return clip;
    ClipArea out = clip;
    if (mask && rect) out = out.Narrowed(rect->WorldRect(world));
    if (scroll) {
        // A separate viewport has its own transform, so world, which belongs to o, doesn't fit it.
        if (scroll->viewport && scroll->viewport.get() != rect)
            out = out.Narrowed(scroll->viewport->WorldRect());
        else if (rect)
            out = out.Narrowed(rect->WorldRect(world));
    }
    return out;
}

ClipArea ClipOf(const Object& node) {
    std::vector<const Object*> chain;
    // Starts at the parent: a node's own mask clips its children, not itself.
    for (const Object* p = node.parent(); p; p = p->parent()) chain.push_back(p);
    ClipArea clip;
    Affine2 world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* r = (*it)->GetComponent<RectTransform>()) world = world * r->LocalMatrix();
        clip = ChildClip(**it, world, clip);
    }
    return clip;
}

}  // namespace plat
