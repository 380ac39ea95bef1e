/*
 * Keeps a value inside its range and lays out the fill and the handle to match. Changes to the
 * value, the range or the whole-number mode all go through Apply, which clamps, stores and updates
 * the visuals before it notifies, so a listener sees the finished state.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace plat {

void Slider::OnAttach() { RectTransform::Of(object()); }

float Slider::Clamp(float v) const {
    // NaN fails both comparisons below and would be stored as it is, so it becomes the minimum.
    if (std::isnan(v)) v = min_;
    if (whole_) v = std::round(v);
    return v < min_ ? min_ : (v > max_ ? max_ : v);
}

void Slider::Apply(float v, bool notify) {
    v = Clamp(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A maximum below the minimum is raised to it; normalizedValue then gives 0 instead of
    // dividing by zero.
    max_ = max < min ? min : max;
    Apply(value_, false);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Apply(value_, false);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

float Slider::NormalizedAt(Vec2 screen) const {
    if (!object()) return 0;
    auto* rect = object()->GetComponent<RectTransform>();
    Affine2 inv;
    // Without a usable rect the current place is returned, so a press there asks for no move.
    if (!rect || !rect->WorldMatrix().Invert(&inv)) return normalizedValue();
    Rect r = rect->LocalRect();
    Vec2 local = inv.Apply(screen);
    float t = r.Width() > 0 ? (local.x - r.xMin) / r.Width() : 0;
    return std::clamp(t, 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    // Placed within their parent's rect (the slider, or an area inside it).
    auto area = [this](RectTransform* r) {
        RectTransform* p = r->ParentRect();
        if (!p && object()) p = object()->GetComponent<RectTransform>();
        return p ? p->LocalRect() : Rect{};
    };
    if (RectTransform* fill = fillRect.get()) {
        Rect a = area(fill);
        fill->SetPivot({0, fill->pivot().y});
        fill->SetSize({a.Width() * t, fill->height()});
        fill->SetLocalX(a.xMin);
    }
    if (RectTransform* handle = handleRect.get()) {
        Rect a = area(handle);
        // For an area from -50 to 50 and t = 0.3 the handle lands at -50 + 100 * 0.3 = -20.
        handle->SetLocalX(a.xMin + a.Width() * t);
    }
}

}  // namespace plat
