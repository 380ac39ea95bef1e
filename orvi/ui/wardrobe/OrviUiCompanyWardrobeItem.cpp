/*
 * Fills one outfit row from its config entry and decides which of its controls show: the use
 * button or in-use mark of an owned outfit, a level lock, or a single price. SetData copies the
 * entry into the row's fields, and UpdateUi derives the visible state from those fields and the
 * player's data, so it can be repeated when that data changes. Taps on the row and its use button
 * go to the wardrobe holding the grid, while a purchase goes straight to the command object. Init
 * binds the buttons and blanks the row, so SetData belongs after it.
 */
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "platform/content/Bundle.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

void Show(const plat::Ref<plat::Object>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// For a Ref<Object> the plain overload above wins; this one takes widgets and switches the object
// that carries them, not just the component.
template <class W>
void Show(const plat::Ref<W>& widget, bool shown) {
    if (widget) widget->object()->SetActive(shown);
}

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The heroine's level, or -1 while she is not owned.
int HeroineLevel() {
    OrviData* data = OrviUiLinks::Data();
    OrviDataCharacterItem* heroine = data && data->character ? data->character->GetHeroineCharacter() : nullptr;
    return heroine ? heroine->level : -1;
}

// The built-in picture of that name, else the one of the icon bundle.
plat::TexturePtr OutfitIcon(const std::string& name) {
    if (name.empty()) return nullptr;
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::TexturePtr found = load ? load->GetIconResources(name) : nullptr;
    // The conditional yields null when the built-in lookup succeeded, so the bundle is consulted
    // only for names not found there.
    if (plat::BundlePtr bundle = !found && load ? load->GetIconResources() : nullptr) found = bundle->GetTexture(name);
    return OrviUiIcons::Found(found, "outfit icon " + name);
}

}  // namespace

std::string OrviUiCompanyWardrobeItem::LockText(int level) {
    return std::string("女主等级达到") + std::to_string(level) + "级解锁";
}

void OrviUiCompanyWardrobeItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
    useBtn->onClick.Set(SelfRef(), [this] { UseBtnClick(); });
    Clear();
}

void OrviUiCompanyWardrobeItem::SetData(const ConfigDefOrvi::OrviWardrobe* row) {
    // Clearing first means a null row ends without texts, buttons or prices from an earlier
    // outfit.
    Clear();
    if (!row) return;
    videoID = row->id;
    wardrobeVideoName = row->playvideo;
    price = row->price;
    money = row->money;
    equipID = row->itemid;
    equipNum = row->itemnum;
    unlockLevel = row->unlocklevel;
    // The config numbers voices from 1 and the row from 0, so audio1 lands in audio0 and audio4 in
    // audio3.
    audio0 = row->audio1;
    audio1 = row->audio2;
    audio2 = row->audio3;
    audio3 = row->audio4;
    SetText(nameText, row->title);
    // Only the wording is set here; UpdateUi decides whether the lock is seen.
    if (unlockLevel > 0) SetText(lockText, LockText(unlockLevel));
    icon->SetTexture(OutfitIcon(row->icon));
    if (icon->texture()) icon->SetNativeSize();
    UpdateUi();
}

void OrviUiCompanyWardrobeItem::Clear() {
    SetText(nameText, "");
    SetText(lockText, "");
    SetText(buyBtnText, "");
    Show(lockText, false);
    Show(buyBtn, false);
    Show(usingIcon, false);
    Show(useBtn, false);
    videoID = price = money = equipID = equipNum = unlockLevel = 0;
    wardrobeVideoName.clear();
    audio0.clear();
    audio1.clear();
    audio2.clear();
    audio3.clear();
}

void OrviUiCompanyWardrobeItem::ShowBuy(const char* iconName, const plat::TexturePtr& fallback, int amount) {
    Show(buyBtn, true);
    plat::TexturePtr picture = OrviUiShopPictures::GetIconSmall(iconName);
    OrviUiShopPictures::Show(buyBtnIcon.get(), picture ? picture : fallback);
    SetText(buyBtnText, std::to_string(amount));
}

void OrviUiCompanyWardrobeItem::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    const bool owned = data && data->wardrobe && data->wardrobe->IsHave(videoID);
    if (owned) {
        Show(buyBtn, false);
        Show(lockText, false);
        // data cannot be null here, since owned is true only through it; role still needs its own
        // check.
        const bool inUse = data->role && data->role->indexBgID == videoID;
        Show(useBtn, !inUse);
        Show(usingIcon, inUse);
        return;
    }
    Show(useBtn, false);
    Show(usingIcon, false);
    if (unlockLevel > 0) {
        // Granted by the server at that level, never bought.
        Show(buyBtn, false);
        // Without a heroine the level is -1, below every positive unlockLevel, so the lock shows.
        // With unlockLevel 10, level 9 shows it and level 10 hides it, leaving neither lock nor
        // button until the outfit is owned.
        Show(lockText, HeroineLevel() < unlockLevel);
        return;
    }
    Show(lockText, false);
    // Only the first cost that applies is shown: the item cost if the bag holds enough, then
    // price, then money. With equipNum 5 and price 30, a bag of 4 makes the button read 30, and a
    // bag of 5 makes it read 5.
    const int flowers = data && data->bag ? data->bag->GetItemCount(equipID) : 0;
    if (equipID != 0 && equipNum > 0 && flowers >= equipNum)
        ShowBuy(ICON_FLOWER, flowerSprite, equipNum);
    else if (price > 0)
        ShowBuy(ICON_DIAMOND, diamondSprite, price);
    else if (money > 0)
        ShowBuy(ICON_GOLD, goldSprite, money);
    else
        Show(buyBtn, false);
}

void OrviUiCompanyWardrobeItem::ItemBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (wardrobe) wardrobe->SelectItem(this);
}

void OrviUiCompanyWardrobeItem::BuyBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // Only the outfit's id is sent, not the cost on display, and the row keeps its look until
    // UpdateUi runs again.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->UnlockWardrobe(videoID);
}

void OrviUiCompanyWardrobeItem::UseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (wardrobe) wardrobe->UseItem(this);
}

const std::string& OrviUiCompanyWardrobeItem::GetAudio(int index) const {
    // Static, so the default case can return a reference that outlives the call.
    static const std::string none;
    switch (index) {
        case 0:
            return audio0;
        case 1:
            return audio1;
        case 2:
            return audio2;
        case 3:
            return audio3;
        default:
            return none;
    }
}

float OrviUiCompanyWardrobeItem::GetWidth() const {
    return itemImg ? plat::RectTransform::Of(itemImg->object())->width() : 0;
}

float OrviUiCompanyWardrobeItem::GetHeight() const {
    // A picture 200 high gives 265; without a picture the line still gets HEIGHT_EXTRA.
    return (itemImg ? plat::RectTransform::Of(itemImg->object())->height() : 0) + HEIGHT_EXTRA;
}
