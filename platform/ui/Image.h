#pragma once

#include "platform/core/Texture.h"
#include "platform/ui/Graphic.h"

namespace plat {

// A sprite drawn over the rect, tinted by the colour. The fill amount (0..1)
// draws only that fraction of it, left to right.
class Image : public Graphic {
public:
    const TexturePtr& sprite() const { return sprite_; }
    void SetSprite(TexturePtr sprite) { sprite_ = std::move(sprite); }

    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

    // Sizes the rect to the sprite's own pixel size (nothing without a sprite).
    void SetNativeSize();

private:
    TexturePtr sprite_;
    float fill_ = 1;
};

}  // namespace plat
