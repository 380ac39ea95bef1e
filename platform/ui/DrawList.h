#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"

namespace plat {

class Graphic;

// One drawn widget: its graphic, world transform and own rect.
struct DrawItem {
    const Graphic* graphic = nullptr;
    Affine2 world;
    Rect local;
};

// The shown graphics under root in drawing order (parents before children,
// earlier siblings before later ones): what a renderer draws, back to front.
void BuildDrawList(const Object& root, std::vector<DrawItem>* out);

}  // namespace plat
