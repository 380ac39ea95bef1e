/*
 * Draws one equipment slot and reports presses to the character page above it. SetData copies the
 * id, level and exp out of the equipment, so the pointer is not kept, and the page reads them back
 * through the getters when EquipClick runs. An empty slot has its button disabled.
 */
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataCharacterItemEquip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfo.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"

namespace {

void Show(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

// Climbs from the object itself through its parents and returns the nearest page, so the slot
// needs no stored link but must sit somewhere below the page. Null when there is none.
OrviUiCompanyCharacterInfo* PageOf(const plat::Object* object) {
    for (const plat::Object* o = object; o; o = o->parent())
        if (auto* page = o->GetComponent<OrviUiCompanyCharacterInfo>()) return page;
    return nullptr;
}

}  // namespace

void OrviUiCompanyCharacterInfoEquipItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    Show(icon.get(), false);
    Show(nameText.get(), false);
    noText->SetText(NONE_TEXT);
    // The "nothing here" text starts hidden too: until the first SetData the slot is neither
    // filled nor empty.
    Show(noText.get(), false);
    Show(levelText.get(), false);
}

void OrviUiCompanyCharacterInfoEquipItem::Clear() {
    itemBtn->SetInteractable(false);
    ID = level = exp = 0;
}

void OrviUiCompanyCharacterInfoEquipItem::SetData(const OrviDataCharacterItemEquip* equip) {
    if (!equip) {
        itemBtn->SetInteractable(false);
        Show(noText.get(), true);
        Show(icon.get(), false);
        Show(nameText.get(), false);
        Show(levelText.get(), false);
        return;
    }
    ID = equip->ID;
    level = equip->level;
    exp = equip->exp;
    itemBtn->SetInteractable(true);
    Show(noText.get(), false);
    Show(nameText.get(), true);
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (const auto* row = config ? config->GetGirlEquip(ID) : nullptr) {
        nameText->SetText(row->name);
        icon->SetTexture(OrviUiLuckDraw::IconTexture(row->icon));
        icon->SetNativeSize();
        Show(icon.get(), true);
    }
    levelText->SetText("Lv:" + std::to_string(level));
    Show(levelText.get(), true);
}

void OrviUiCompanyCharacterInfoEquipItem::ItemBtnClick() {
    // Checked again here so that a direct call on an empty or cleared slot does nothing.
    if (itemBtn && !itemBtn->interactable()) return;
    if (OrviUiCompanyCharacterInfo* page = PageOf(object())) page->EquipClick(this);
}
