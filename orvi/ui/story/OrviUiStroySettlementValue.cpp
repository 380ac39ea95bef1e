#include "orvi/ui/story/OrviUiStroySettlementValue.h"

#include <string>

#include "orvi/ui/OrviUiIcons.h"

void OrviUiStroySettlementValue::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiStroySettlementValue::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiStroySettlementValue::Clear() {
    if (valueText) valueText->SetText("");
}

void OrviUiStroySettlementValue::Set(int n, const char* iconName) {
    if (valueText) valueText->SetText(std::to_string(n));
    // A missing icon keeps the template's picture.
    if (plat::TexturePtr found = OrviUiIcons::GetIcon(iconName))
        if (icon) icon->SetSprite(found);
}
