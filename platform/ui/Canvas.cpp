/*
 * Keeps the root rect matched to the screen: attaching and SetScreenSize both go through Refresh,
 * which reads the scaler anew.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/CanvasScaler.h"

namespace plat {

void Canvas::OnAttach() {
    RectTransform* r = RectTransform::Of(object());
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Refresh();
}

void Canvas::SetScreenSize(int width, int height) {
    screenW_ = width;
    screenH_ = height;
    Refresh();
}

Vec2 Canvas::size() const { return {screenW_ / scale_, screenH_ / scale_}; }

void Canvas::Refresh() {
    // A size set before attaching is only stored; OnAttach applies it.
    if (!object()) return;
    auto* scaler = object()->GetComponent<CanvasScaler>();
    scale_ = scaler ? scaler->ScaleFactor(static_cast<float>(screenW_), static_cast<float>(screenH_)) : 1.0f;
    RectTransform* r = RectTransform::Of(object());
    // size() divides by scale_, so the factor must be updated first: 1920x1080 at 1.5 gives
    // 1280x720, centred at (960, 540).
    r->SetSize(size());
    r->SetPivot({0.5f, 0.5f});
    r->SetLocalScale({scale_, scale_, 1});
    r->SetLocalPosition(screenW_ * 0.5f, screenH_ * 0.5f, 0);
}

bool Canvas::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2* local) {
    Affine2 inv;
    // On failure *local keeps its old value.
    if (!rect.WorldMatrix().Invert(&inv)) return false;
    *local = inv.Apply(screen);
    return true;
}

Canvas* Canvas::Of(const Object* object) {
    for (const Object* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace plat
