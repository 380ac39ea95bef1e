/*
 * Reads the button's size from its image's layout rectangle, or 0 without an image.
 */
#include "shell/MyButton.h"

#include "platform/ui/RectTransform.h"

float MyButton::GetWidth() const { return btnImg ? plat::RectTransform::Of(btnImg->object())->width() : 0.0f; }

float MyButton::GetHeight() const { return btnImg ? plat::RectTransform::Of(btnImg->object())->height() : 0.0f; }
