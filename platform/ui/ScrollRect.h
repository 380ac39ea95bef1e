#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

namespace plat {

// A scroll view: its content rect is moved inside the view (the object's own
// rect, or `viewport` when set). Code sizes and positions the content through
// its rect transform; ScrollBy moves it along the allowed axes only.
//
// The view clips its content: what lies outside it is neither drawn nor hit.
// The player scrolls by dragging and with the mouse wheel; both keep the
// content covering the view (a content smaller than the view does not move
// along that axis).
class ScrollRect : public Component {
public:
    ScrollRect() : Component(ComponentRole::Clip) {}

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Canvas units moved per wheel notch.
    float scrollSensitivity = 40;

    RectTransform* Content();
    // The view's rect: the viewport, or this object's rect.
    RectTransform* View();
    void ScrollBy(Vec2 delta);

    // Moves the content by a screen-space delta, kept covering the view;
    // false when it did not move.
    bool DragBy(Vec2 screenDelta);
    // Wheel notches: y > 0 scrolls towards the top of the content, x > 0
    // towards its right end.
    bool Wheel(Vec2 notches);

    void OnAttach() override;
};

}  // namespace plat
