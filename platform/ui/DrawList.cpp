#include "platform/ui/DrawList.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace plat {

namespace {
void Collect(const Object& o, const Affine2& parentWorld, bool cached, const ClipArea& clip,
             std::vector<DrawItem>* out);

void CollectChildren(const Object& o, const Affine2& world, bool cached, const ClipArea& clip,
                     std::vector<DrawItem>* out) {
    for (const Object* c = o.firstChild(); c; c = c->nextSibling()) {
        // Ask for the next sibling while this subtree is walked.
        if (const Object* next = c->nextSibling()) __builtin_prefetch(next);
        Collect(*c, world, cached, clip, out);
    }
}

// One pass over the shown tree. `parentWorld` is the parent's world
// transform as drawn. While every node on the way has a rect, that is the
// parent's cached world matrix (`cached`), and a node's own is read from its
// cache; below a node without a rect (whose children's world matrices start
// afresh) it is composed as the walk goes.
void Collect(const Object& o, const Affine2& parentWorld, bool cached, const ClipArea& clip,
             std::vector<DrawItem>* out) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    const auto* rect = static_cast<const RectTransform*>(o.RoleComponent(ComponentRole::Transform));
    const Affine2* world = &parentWorld;
    Affine2 composed;
    if (!rect) {
        cached = false;
    } else if (cached) {
        composed = rect->WorldMatrix();
        world = &composed;
    } else {
        composed = parentWorld * rect->LocalMatrix();
        world = &composed;
    }
    if (rect && !clip.Empty())
        if (const auto* graphic = static_cast<const Graphic*>(o.RoleComponent(ComponentRole::Drawable)))
            if (!clip.on || clip.Overlaps(rect->WorldRect(*world)))
                out->push_back({graphic, *world, rect->LocalRect(), clip});
    if (!o.firstChild()) return;
    if (o.RoleComponent(ComponentRole::Clip)) {
        ClipArea inner = ChildClip(o, *world, clip);
        if (!inner.Empty()) CollectChildren(o, *world, cached, inner, out);
    } else {
        CollectChildren(o, *world, cached, clip, out);
    }
}
}  // namespace

void BuildDrawList(const Object& root, std::vector<DrawItem>* out) {
    out->clear();
    Affine2 base;
    if (const Object* p = root.parent())
        if (auto* r = p->GetComponent<RectTransform>()) base = r->WorldMatrix();
    // The root's cached world matrix already starts from its parent's rect,
    // and from nothing without one.
    Collect(root, base, true, ClipOf(root), out);
}

}  // namespace plat
