/*
 * Fills one tip box, sizing picture and text area together: a box of 400 by 200 leaves 340 by 130
 * for the text. Init blanks the text and hides the click hint until SetData decides on it.
 */
#include "suvex/ui/guide/SuvexUiGuideTip.h"

#include "platform/ui/RectTransform.h"

void SuvexUiGuideTip::Init() {
    tipText->SetText("");
    clickTipText->object()->SetActive(false);
}

void SuvexUiGuideTip::SetData(float width, float height, const std::string& text, bool showClickTip) {
    if (tipText) {
        tipText->SetText(text);
        plat::RectTransform::Of(tipText->object())->SetSize(width - 60, height - 70);
    }
    if (tipImg) plat::RectTransform::Of(tipImg->object())->SetSize(width, height);
    clickTipText->object()->SetActive(showClickTip);
}
