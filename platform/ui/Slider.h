#pragma once

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/ui/RectTransform.h"

namespace plat {

// A value between min and max (default 0..1), optionally whole numbers,
// laid out left to right. SetValue fires onValueChanged when the (clamped)
// value changes; SetValueWithoutNotify never does.
//
// The fill rect, when set, spans its parent's rect from the left edge to the
// value's place (its pivot moves to the left edge); the handle rect, when
// set, has its pivot at the value's place. Both follow every change, silent
// ones included. The player sets the value by
// pressing on the slider and by dragging along it.
class Slider : public Component {
public:
    Slot<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float v) { Apply(v, true); }
    void SetValueWithoutNotify(float v) { Apply(v, false); }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    // 0..1 position of the value in the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
    // The 0..1 place of a screen point along the slider's rect, clamped.
    float NormalizedAt(Vec2 screen) const;

    // Lays out the fill and the handle for the current value.
    void UpdateVisuals();

    void OnAttach() override;

private:
    float Clamp(float v) const;
    void Apply(float v, bool notify);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    bool interactable_ = true;
};

}  // namespace plat
