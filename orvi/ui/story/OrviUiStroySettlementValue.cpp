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

void OrviUiStroySettlementValue::Clear() { valueText->SetText(""); }

void OrviUiStroySettlementValue::Set(int n, const char* iconName) {
    valueText->SetText(std::to_string(n));
    // A missing picture shows the value's name, never the template's picture
    // (that would give every value the same coin).
    plat::TexturePtr picture = OrviUiIcons::GetIcon(iconName);
    if (icon) {
        icon->SetSprite(picture);
        icon->object()->SetActive(picture != nullptr);
    }
    nameText->SetText(picture ? "" : iconName);
    nameText->object()->SetActive(picture == nullptr);
}
