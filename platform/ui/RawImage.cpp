/*
 * Gives the rect the texture's pixel dimensions as its size, whatever its anchors are.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace plat {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform::Of(object())->SetSize(static_cast<float>(texture_->width), static_cast<float>(texture_->height));
}

}  // namespace plat
