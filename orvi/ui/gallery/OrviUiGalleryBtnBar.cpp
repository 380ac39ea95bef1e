/*
 * Gives the tabs their categories, keeps one category selected and maps it to the video type used
 * in the config. A tab click comes back to BtnSelect, which sets the look of each tab, and the
 * matching one then has the cards built.
 */
#include "orvi/ui/gallery/OrviUiGalleryBtnBar.h"

#include <iterator>

#include "orvi/data/OrviDataVideoDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/ui/RectTransform.h"

void OrviUiGalleryBtnBar::Init() {
    constexpr BtnType ORDER[] = {BtnType::HY, BtnType::FL, BtnType::Quon, BtnType::DH};
    for (size_t i = 0; i < btnList.size(); ++i) {
        OrviUiGalleryBtnBarBtn* btn = btnList[i].get();
        if (!btn) continue;
        btn->bar = plat::RefOf(this);
        btn->Init();
        // Tabs past the fourth are wired but keep type 0, so selecting one changes its look and
        // leaves the list as it is.
        if (i >= std::size(ORDER)) continue;
        // This has to follow Init, which resets the tab's type to 0.
        btn->SetData(static_cast<int32_t>(ORDER[i]));
        if (ORDER[i] == BtnType::DH && OrviUiLinks::IsSuvexGame()) btn->object()->SetActive(false);
    }
}

void OrviUiGalleryBtnBar::BtnSelect(BtnType type) {
    const auto wanted = static_cast<int32_t>(type);
    for (auto& btn : btnList) {
        if (!btn) continue;
        // There is no early exit for the tab already selected, so clicking it again rebuilds its
        // cards and drops the card selection.
        if (btn->GetBtnType() == wanted)
            btn->Select();
        else
            btn->Unselect();
    }
}

float OrviUiGalleryBtnBar::GetBarWidth() const {
    plat::RectTransform* rect = bgImg ? plat::RectTransform::Of(bgImg->object()) : nullptr;
    return rect ? rect->width() : 0;
}

int OrviUiGalleryBtnBar::VideoType(BtnType type) {
    switch (type) {
        case BtnType::HY:
            return OrviDataVideoDef::TYPE_HY;
        case BtnType::FL:
            return OrviDataVideoDef::TYPE_FL;
        case BtnType::Quon:
            return OrviDataVideoDef::TYPE_QUON;
        case BtnType::DH:
            return OrviDataVideoDef::TYPE_DH;
        default:
            return 0;
    }
}
