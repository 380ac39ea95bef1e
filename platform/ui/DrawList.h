#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Mask.h"

namespace plat {

class Graphic;

// One drawn widget: its graphic, world transform, own rect and the screen
// area it is clipped to (by masks and list views above it).
struct DrawItem {
    const Graphic* graphic = nullptr;
    Affine2 world;
    Rect local;
    ClipArea clip;
};

// The shown graphics under root in drawing order (parents before children,
// earlier siblings before later ones): what a renderer draws, back to front.
// Graphics wholly outside their clip are left out.
void BuildDrawList(const Object& root, std::vector<DrawItem>* out);

}  // namespace plat
