#pragma once

#include "platform/core/Texture.h"
#include "platform/ui/Graphic.h"

namespace plat {

// A texture (a picture or a video frame) drawn over the rect, tinted by the colour.
class RawImage : public Graphic {
public:
    const TexturePtr& texture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }

    // Sizes the rect to the texture's own pixel size (nothing without a texture).
    void SetNativeSize();

private:
    TexturePtr texture_;
};

}  // namespace plat
