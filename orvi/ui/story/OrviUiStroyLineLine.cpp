/*
 * Sizes a connector, moves it behind or in front of its siblings, and swaps its picture when it
 * lights up.
 */
#include "orvi/ui/story/OrviUiStroyLineLine.h"

#include "platform/ui/RectTransform.h"

namespace {

plat::RectTransform* RectOf(plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

}  // namespace

void OrviUiStroyLineLine::Init() { lineImg->object()->SetAsFirstSibling(); }

// Only the length changes; the rectangle keeps its height as the line's thickness.
void OrviUiStroyLineLine::SetWidth(float w) {
    if (auto* rect = RectOf(lineImg.get())) rect->SetSize(w, rect->height());
}

void OrviUiStroyLineLine::SetHeight(float h) {
    if (auto* rect = RectOf(lineImg.get())) rect->SetSize(rect->width(), h);
}

void OrviUiStroyLineLine::Unlock() {
    if (!lineImg) return;
    lineImg->SetSprite(lightSprite);
    lineImg->object()->SetAsLastSibling();
}

// Without a light picture this stays false, even after Unlock.
bool OrviUiStroyLineLine::IsLight() const { return lineImg && lightSprite && lineImg->sprite() == lightSprite; }
