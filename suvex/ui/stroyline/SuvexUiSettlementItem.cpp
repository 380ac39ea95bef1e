/*
 * Fills a settlement row with a signed amount and a named icon; Init leaves it hidden, and the
 * setters do not reveal it, so Show must follow.
 */
#include "suvex/ui/stroyline/SuvexUiSettlementItem.h"

#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiSettlementItem::Init() {
    text->SetText("0");
    img->object()->SetActive(false);
    Hide();
}

std::string SuvexUiSettlementItem::CheckText(int value) {
    if (value == 0) return "";
    std::string out = std::to_string(value);
    if (value > 0) out.insert(out.begin(), '+');
    return out;
}

// The amount goes in first, so a row without an image still gets its text.
void SuvexUiSettlementItem::Set(const char* icon, int value) {
    text->SetText(CheckText(value));
    if (!img) return;
    img->SetSprite(SuvexUiLinks::EventDescIcon(icon));
    img->SetNativeSize();
    // Without its picture the icon stays hidden rather than blank.
    img->object()->SetActive(img->sprite() != nullptr);
}
