#include "platform/ui/DrawList.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace plat {

namespace {
void Collect(const Object& o, const Affine2& parentWorld, std::vector<DrawItem>* out) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    Affine2 world = parentWorld;
    const RectTransform* rect = nullptr;
    const Graphic* graphic = nullptr;
    for (const auto& c : o.components()) {
        if (!c->IsAlive()) continue;
        if (!rect) rect = dynamic_cast<const RectTransform*>(c.get());
        if (!graphic) graphic = dynamic_cast<const Graphic*>(c.get());
    }
    if (rect) world = parentWorld * rect->LocalMatrix();
    if (graphic && rect) out->push_back({graphic, world, rect->LocalRect()});
    for (const auto& child : o.children()) Collect(*child, world, out);
}
}  // namespace

void BuildDrawList(const Object& root, std::vector<DrawItem>* out) {
    out->clear();
    Affine2 base;
    if (const Object* p = root.parent())
        if (auto* r = p->GetComponent<RectTransform>()) base = r->WorldMatrix();
    Collect(root, base, out);
}

}  // namespace plat
