/*
 * Calls RectTransform::Of on the object as soon as a graphic is attached.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace plat {

void Graphic::OnAttach() { RectTransform::Of(object()); }

}  // namespace plat
