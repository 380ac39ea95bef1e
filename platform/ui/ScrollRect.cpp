#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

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

namespace {
// The part of d that keeps [lo, hi] covering [viewLo, viewHi]; 0 when the
// content is smaller than the view.
float Limit(float d, float lo, float hi, float viewLo, float viewHi) {
    if (hi - lo <= viewHi - viewLo) return 0;
    float minD = viewHi - hi;  // content's top edge down to the view's
    float maxD = viewLo - lo;
    // Content placed out of range by code moves only back towards it.
    if (minD > 0) minD = 0;
    if (maxD < 0) maxD = 0;
    return std::clamp(d, minD, maxD);
}
}  // namespace

bool ScrollRect::DragBy(Vec2 screenDelta) {
    RectTransform* c = Content();
    RectTransform* v = View();
    if (!c || !v || !object()) return false;
    Rect cr = c->WorldRect();
    Rect vr = v->WorldRect();
    Vec2 d{horizontal ? Limit(screenDelta.x, cr.xMin, cr.xMax, vr.xMin, vr.xMax) : 0,
           vertical ? Limit(screenDelta.y, cr.yMin, cr.yMax, vr.yMin, vr.yMax) : 0};
    if (d.x == 0 && d.y == 0) return false;
    // The screen delta in the units of the content's parent.
    Affine2 parentWorld;
    if (RectTransform* p = c->ParentRect()) parentWorld = p->WorldMatrix();
    Affine2 inv;
    if (!parentWorld.Invert(&inv)) return false;
    Vec2 local{inv.a * d.x + inv.c * d.y, inv.b * d.x + inv.d * d.y};
    Vec3 pos = c->localPosition();
    c->SetLocalPosition(pos.x + local.x, pos.y + local.y, pos.z);
    return true;
}

bool ScrollRect::Wheel(Vec2 notches) {
    RectTransform* v = View();
    if (!v) return false;
    // Notches are canvas units; the drag works in screen units.
    Affine2 w = v->WorldMatrix();
    float scale = std::sqrt(std::fabs(w.Determinant()));
    // Wheel up shows what is above (the content moves down), right what is right.
    return DragBy(Vec2{-notches.x, -notches.y} * (scrollSensitivity * scale));
}

}  // namespace plat
