/*
 * Asks for the object's RectTransform on attach, ignoring the returned pointer.
 */
#include "platform/ui/Button.h"

#include "platform/ui/RectTransform.h"

namespace plat {

void Button::OnAttach() { RectTransform::Of(object()); }

}  // namespace plat
