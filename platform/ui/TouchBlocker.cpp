/*
 * Gives the blocker's object a rect transform on attach if it lacks one.
 */
#include "platform/ui/TouchBlocker.h"

#include "platform/ui/RectTransform.h"

namespace plat {

void TouchBlocker::OnAttach() { RectTransform::Of(object()); }

}  // namespace plat
