/*
 * Sets the rect to one unit per sprite pixel; without a sprite the rect stays as it is.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace plat {

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform::Of(object())->SetSize(static_cast<float>(sprite_->width), static_cast<float>(sprite_->height));
}

}  // namespace plat
