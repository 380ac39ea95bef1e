/*
 * Shows one skin in the grid and reports its click to the panel. SetData looks the skin up in the
 * config and decides what the row displays, while UpdateUi refreshes only the lock text and the
 * in-use mark and can be repeated at any time. The panel has to set wardrobe first, then call
 * Init, then SetData.
 */
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobeItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "platform/ui/RectTransform.h"

namespace {

void Show(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

}  // namespace

std::string OrviUiCompanyCharacterWardrobeItem::LockText(int level) {
    return "卡牌需要" + std::to_string(level) + "級解鎖";
}

void OrviUiCompanyCharacterWardrobeItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    // Everything optional starts hidden, because SetData only switches the picture and the video
    // mark on, never off.
    Show(icon.get(), false);
    Show(videoIcon.get(), false);
    Show(lockText.get(), false);
    Show(usingIcon.get(), false);
    isVideoSkin = false;
}

void OrviUiCompanyCharacterWardrobeItem::SetData(int character, int level, const std::string& name, int unlock) {
    unlockLevel = unlock;
    characterID = character;
    characterLevel = level;
    iconName = name;
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetCharacterWardrobe(iconName) : nullptr;
    if (row && wardrobe && !wardrobe->itemIconSpriteList.empty()) {
        nameText->SetText(row->name);
        if (unlockLevel > 0 && lockText) lockText->SetText(LockText(unlockLevel));
        if (plat::TexturePtr sprite = wardrobe->FindIconSprite(row->icon)) {
            icon->SetSprite(sprite);
            icon->SetNativeSize();
            Show(icon.get(), true);
            if (row->type == 2) {
                Show(videoIcon.get(), true);
                isVideoSkin = true;
            }
        }
    }
    // Comes last because the in-use test depends on isVideoSkin, which is settled just above.
    UpdateUi();
}

void OrviUiCompanyCharacterWardrobeItem::UpdateUi() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetCharacterWardrobe(iconName) : nullptr;
    // With unlockLevel 10 the text shows at level 9 and hides at level 10, the same limit
    // IsUnlocked uses.
    if (row && unlockLevel > 0) Show(lockText.get(), characterLevel < unlockLevel);
    OrviData* data = OrviUiLinks::Data();
    const OrviDataCharacterItem* entry = data && data->character ? data->character->GetCharacter(characterID) : nullptr;
    bool inUse = false;
    // The character holds its picture skin and its video skin separately, so one row of each kind
    // can carry the mark at the same time.
    if (entry && row) inUse = isVideoSkin ? entry->videoSkin == iconName : entry->skin == iconName;
    Show(usingIcon.get(), inUse);
}

float OrviUiCompanyCharacterWardrobeItem::GetWidth() const {
    plat::RectTransform* rect = itemImg ? plat::RectTransform::Of(itemImg->object()) : nullptr;
    return rect ? rect->width() : 0;
}

float OrviUiCompanyCharacterWardrobeItem::GetHeight() const {
    plat::RectTransform* rect = itemImg ? plat::RectTransform::Of(itemImg->object()) : nullptr;
    // CreateItem uses this as the line height: an image 200 high gives 265, and with its gap of 10
    // the next line starts 275 lower.
    return (rect ? rect->height() : 0) + 65;
}

void OrviUiCompanyCharacterWardrobeItem::ItemBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // While the lock runs, a click makes its sound but does nothing else, not even the tip for a
    // locked skin.
    if (!wardrobe || !wardrobe->IsCanSelectItem()) return;
    if (IsUnlocked()) {
        wardrobe->ChangeSkin(this);
        return;
    }
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(LockText(unlockLevel), true, true);
}
