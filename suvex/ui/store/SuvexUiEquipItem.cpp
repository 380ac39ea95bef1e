/*
 * Fills an item widget from an id and a count: the caller gives the count, and the config row of
 * that id gives the name and icon. Init comes first, since it finds the background picture that
 * the size getters measure, and it also turns the count on. A caller that wants no count must
 * therefore call SetIsShowCount(false) after Init and before SetData, which reads the flag as it
 * writes the text.
 */
#include "suvex/ui/store/SuvexUiEquipItem.h"

#include <string>
#include <utility>

#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiEquipItem::Init() {
    itemImg = plat::RefOf(object()->GetComponent<plat::Image>());
    if (itemBtn) itemBtn->onClick.Set(SelfRef(), [this] { ItemClick(); });
    icon->object()->SetActive(false);
    if (nameText) nameText->SetText("");
    if (countText) countText->SetText("");
    data = SuvexDataEquipItem{};
    SetIsShowCount(true);
}

// Touches only the flag and the backdrop; a count text already written stays until the next
// SetData.
void SuvexUiEquipItem::SetIsShowCount(bool value) {
    isShowCount = value;
    if (countBg) countBg->SetActive(value);
}

void SuvexUiEquipItem::SetData(const SuvexDataEquipItem& item) {
    data.ID = item.ID;
    data.count = item.count;
    if (countText) countText->SetText(isShowCount ? "x " + std::to_string(item.count) : std::string());
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEquip(item.ID) : nullptr;
    if (!row) return;
    if (icon) {
        ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
        plat::TexturePtr picture = load ? load->GetIconResources(row->icon) : nullptr;
        // A picture the content lacks leaves the place empty.
        icon->object()->SetActive(picture != nullptr);
        icon->SetTexture(std::move(picture));
    }
    if (nameText) nameText->SetText(row->name);
}

float SuvexUiEquipItem::GetWidth() const { return itemImg ? plat::RectTransform::Of(itemImg->object())->width() : 0; }

float SuvexUiEquipItem::GetHeight() const { return itemImg ? plat::RectTransform::Of(itemImg->object())->height() : 0; }

// Without a callback a click does nothing, not even the sound. The callback runs last, so the
// widget's fields are not used after the owner has acted.
void SuvexUiEquipItem::ItemClick() {
    if (!itemClickFun) return;
    SuvexUiLinks::PlayBtnSound();
    itemClickFun(this);
}
