#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace plat {

void Slider::OnAttach() { RectTransform::Of(object()); }

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = min_;
    if (whole_) v = std::round(v);
    return v < min_ ? min_ : (v > max_ ? max_ : v);
}

void Slider::Apply(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max < min ? min : max;
    Apply(value_, false);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Apply(value_, false);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

}  // namespace plat
