/*
 * Fills one cell of the wardrobe grid from a config row and passes its button presses on. SetData
 * copies the row's id and names, picks the price to display, then checks the player's data to
 * choose between the buy button, the use button and the worn mark. UpdateUi repeats this for the
 * stored id, so it depends on an earlier SetData. Selecting and putting on go to the owning
 * wardrobe, while buying goes straight to the command object.
 */
#include "suvex/ui/collection/SuvexUiWardrobeListItem.h"

#include <utility>

#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/data/SuvexDataWardrobe.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"

namespace {

void Show(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

}  // namespace

void SuvexUiWardrobeListItem::Init() {
    useBtn->onClick.Set(SelfRef(), [this] { UseBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    Clear();
}

// The id, the names and the picture survive a clear; UpdateUi needs the id afterwards to find the
// row again.
void SuvexUiWardrobeListItem::Clear() {
    buyType = BuyType::NULL_;
    nameText->SetText("");
    for (plat::Component* c :
         {static_cast<plat::Component*>(usingImg.get()), static_cast<plat::Component*>(useBtn.get()),
          static_cast<plat::Component*>(buyBtn.get()), static_cast<plat::Component*>(buyBtnEquipIcon.get()),
          static_cast<plat::Component*>(buyBtnMoneyIcon.get()), static_cast<plat::Component*>(buyBtnDiamondIcon.get()),
          static_cast<plat::Component*>(buyBtnText.get())})
        Show(c, false);
}

void SuvexUiWardrobeListItem::SetData(const Row& row) {
    videoID = row.id;
    videoName = row.name;
    playVideoName = row.playvideo;
    audio0 = row.audio1;
    audio1 = row.audio2;
    audio2 = row.audio3;
    audio3 = row.audio4;
    nameText->SetText(row.title);
    if (icon) {
        ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
        // When no picture can be loaded, the icon keeps the texture and size it had.
        if (plat::TexturePtr picture = load ? load->GetIconResources(row.icon) : nullptr) {
            icon->SetTexture(std::move(picture));
            icon->SetNativeSize();
        }
    }
    SuvexData* data = SuvexUiLinks::Data();
    SuvexDataEquipItem* item = data && data->equip ? data->equip->GetEquip(row.itemid) : nullptr;
    auto label = [this](BuyType type, plat::Component* on, int amount) {
        buyType = type;
        Show(buyBtnEquipIcon.get(), on == buyBtnEquipIcon.get());
        Show(buyBtnMoneyIcon.get(), on == buyBtnMoneyIcon.get());
        Show(buyBtnDiamondIcon.get(), on == buyBtnDiamondIcon.get());
        buyBtnText->SetText(std::to_string(amount));
        Show(buyBtnText.get(), true);
    };
    // The item price wins only if the player holds enough: with itemnum 5, count 4 and price 60
    // the button shows 60 diamonds, with count 5 it shows 5 items. An itemnum of 0 rules this case
    // out. When no case fits, buyType and the price label stay as they were.
    if (item && row.itemnum != 0 && item->count >= row.itemnum)
        label(BuyType::EQUIP, buyBtnEquipIcon.get(), row.itemnum);
    else if (row.price > 0)
        label(BuyType::DIAMOND, buyBtnDiamondIcon.get(), row.price);
    else if (row.money > 0)
        label(BuyType::MONEY, buyBtnMoneyIcon.get(), row.money);
    const bool owned = data && data->wardrobe && data->wardrobe->IsHave(row.id);
    // Worn implies owned, so exactly one of the three conditions below holds. Without player data
    // the outfit counts as not owned and the buy button is chosen.
    const bool inUse = owned && data->role && data->role->indexBgID == row.id;
    Show(buyBtn.get(), !owned);
    Show(usingImg.get(), inUse);
    Show(useBtn.get(), owned && !inUse);
}

void SuvexUiWardrobeListItem::UpdateUi() {
    Clear();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (const auto* row = config ? config->GetWardrobe(videoID) : nullptr) {
        const Row copy = *row;
        SetData(copy);
    }
}

void SuvexUiWardrobeListItem::ItemBtnClick() {
    if (wardrobe) wardrobe->SelectItem(this);
}

void SuvexUiWardrobeListItem::UseBtnClick() {
    if (wardrobe) wardrobe->PutOn(this);
}

void SuvexUiWardrobeListItem::BuyBtnClick() {
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->UnlockWardrobe(videoID);
}

float SuvexUiWardrobeListItem::GetHeight() const {
    // The 65 is added even without an itemImg, so the height is then 65 while GetWidth gives 0.
    return (itemImg ? plat::RectTransform::Of(itemImg->object())->height() : 0) + 65;
}

float SuvexUiWardrobeListItem::GetWidth() const {
    return itemImg ? plat::RectTransform::Of(itemImg->object())->width() : 0;
}
