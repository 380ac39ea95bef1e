#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Color.h"

namespace plat {

// Base of the drawn widgets (Image, RawImage, Text): a colour with alpha.
// A raycast target also catches pointer presses that land on it, so what
// lies under it gets none.
class Graphic : public Component {
public:
    using RoleBase = Graphic;
    static constexpr ComponentRole kRole = ComponentRole::Drawable;

    Graphic() : Component(kRole) {}

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    void OnAttach() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = false;
};

}  // namespace plat
