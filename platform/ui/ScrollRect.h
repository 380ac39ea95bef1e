#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

namespace plat {

// A scroll view: its content rect is moved inside the view (the object's own
// rect, or `viewport` when set). Code sizes and positions the content through
// its rect transform; ScrollBy moves it along the allowed axes only.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    RectTransform* Content();
    // The view's rect: the viewport, or this object's rect.
    RectTransform* View();
    void ScrollBy(Vec2 delta);

    void OnAttach() override;
};

}  // namespace plat
