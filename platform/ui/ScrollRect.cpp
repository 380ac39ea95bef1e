#include "platform/ui/ScrollRect.h"

namespace plat {

void ScrollRect::OnAttach() { RectTransform::Of(object()); }

RectTransform* ScrollRect::Content() {
    if (!content && object())
        if (Object* child = object()->FindDeep("Content")) content = RefOf(RectTransform::Of(child));
    return content.get();
}

RectTransform* ScrollRect::View() {
    if (viewport) return viewport.get();
    return RectTransform::Of(object());
}

void ScrollRect::ScrollBy(Vec2 delta) {
    RectTransform* c = Content();
    if (!c) return;
    Vec3 p = c->localPosition();
    if (horizontal) p.x += delta.x;
    if (vertical) p.y += delta.y;
    c->SetLocalPosition(p);
}

}  // namespace plat
