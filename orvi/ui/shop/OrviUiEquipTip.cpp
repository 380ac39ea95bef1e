/*
 * Shows an item's tip text and sizes the text box and its background to the estimated number of
 * lines. Open clears the text, so SetData has to follow it.
 */
#include "orvi/ui/shop/OrviUiEquipTip.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace {

plat::RectTransform* RectOf(plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

}  // namespace

void OrviUiEquipTip::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiEquipTip::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiEquipTip::Clear() {
    tipText->SetText("");
    equipID = 0;
}

void OrviUiEquipTip::SetData(int32_t id, const std::string& tip) {
    if (tip.empty()) return;
    equipID = id;
    if (!tipText) return;
    tipText->SetText(tip);
    plat::RectTransform* box = RectOf(tipText.get());
    if (!box) return;
    const int fontSize = tipText->fontSize();
    // Estimates characters per line by taking each as wide as the font size: a width of 200 at
    // size 20 gives 10, so 25 UTF-16 units need 3 lines. A result of 0 would divide by zero below.
    const int perLine = fontSize > 0 ? static_cast<int>(box->width()) / fontSize : 0;
    if (perLine <= 0) return;
    const size_t length = plat::Utf16Length(tip);
    const size_t lines = length / perLine + (length % perLine ? 1 : 0);
    box->SetSize(box->width(), box->height() * static_cast<float>(lines));
    // The background keeps its width and takes the text box's new height.
    if (plat::RectTransform* bg = RectOf(tipImg.get())) bg->SetSize(bg->width(), box->height());
}

float OrviUiEquipTip::GetWidth() const {
    plat::RectTransform* bg = RectOf(tipImg.get());
    return bg ? bg->width() : 0;
}

float OrviUiEquipTip::GetHeight() const {
    plat::RectTransform* bg = RectOf(tipImg.get());
    return bg ? bg->height() : 0;
}
