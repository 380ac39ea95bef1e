/*
 * Draws one gallery card from a video row and passes its clicks on to the gallery. SetData copies
 * the row into videoData and picks the parts to show from the video type, ownership and the
 * player's items; UpdateUi runs it again on the kept row. The play and unlock handlers read that
 * copy and do nothing beyond the sound while it is empty. Playing and selecting go through the
 * gallery, while both ways of unlocking open its shared buy page with the video's id.
 */
#include "suvex/ui/collection/SuvexUiGalleryItem.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/data/SuvexDataVideo.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/collection/SuvexUiGallery.h"
#include "suvex/ui/collection/SuvexUiGalleryBuyPage.h"

namespace {

void Show(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

// Whether the player owns at least `count` of item `id`.
bool EnoughItems(int id, int count) {
    // A missing entry counts as not enough, even for a count of 0.
    SuvexData* data = SuvexUiLinks::Data();
    SuvexDataEquipItem* item = data && data->equip ? data->equip->GetEquip(id) : nullptr;
    return item && item->count >= count;
}

plat::RectTransform* RectOf(plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

}  // namespace

void SuvexUiGalleryItem::Init() {
    if (plat::RectTransform* rect = RectOf(itemImg.get())) {
        // Measured once here; GetItemWidth and GetItemHeight return these values, so enlarging the
        // card in Select does not change them.
        itemImgWidht = rect->width();
        itemImgHeight = rect->height();
    }
    if (plat::RectTransform* rect = plat::RectTransform::Of(object())) itemPos = rect->localPosition();
    playBtn->onClick.Set(SelfRef(), [this] { PlayBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
    equipBtn->onClick.Set(SelfRef(), [this] { EquipBtnClick(); });
    selectBtn->onClick.Set(SelfRef(), [this] { SelectBtnClick(); });
    unSelectBtn->onClick.Set(SelfRef(), [this] { UnSelectClick(); });
    // Hides the parts that depend on a row and leaves the lock over the card until SetData runs.
    for (plat::Component* c : std::vector<plat::Component*>{newImg.get(), nameText.get(), playBtn.get(), buyBtn.get(),
                                                            equipBtn.get(), equipImg.get(), moneyImg.get(),
                                                            diamondImg.get(), priceText.get(), equipText.get()})
        Show(c, false);
    Show(lockMask.get(), true);
}

bool SuvexUiGalleryItem::IsOwned() const {
    SuvexData* data = SuvexUiLinks::Data();
    return videoData && data && data->viedo && data->viedo->IsHave(videoData->id);
}

void SuvexUiGalleryItem::SetData(const Row* row) {
    if (!row) return;
    // Works on a copy, so the row passed in may even point into videoData, which is assigned next.
    const Row r = *row;
    videoData = r;
    nameText->SetText(r.title);
    lockText->SetText(r.desc);
    if (priceText) {
        // A price above 0 wins over money: with price 30 and money 500 the label reads 30. With
        // neither, the old text stays.
        if (r.price > 0)
            priceText->SetText(std::to_string(r.price));
        else if (r.money > 0)
            priceText->SetText(std::to_string(r.money));
    }
    equipText->SetText(std::to_string(r.itemnum));
    SuvexData* data = SuvexUiLinks::Data();
    const bool owned = data && data->viedo && data->viedo->IsHave(r.id);
    const bool isNew = data && data->viedo && data->viedo->IsNew(r.id);
    if (icon && !r.icon.empty()) {
        ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
        if (plat::TexturePtr picture = load ? load->GetIconResources(r.icon) : nullptr) {
            icon->SetTexture(std::move(picture));
            icon->SetNativeSize();
        }
    }
    Show(newImg.get(), isNew);
    itemImg->SetSprite(owned ? normalSprite : lockSprite);
    Show(selectBtn.get(), owned);
    // Refreshing the data returns the buttons to the unselected state; play stays hidden until
    // Select.
    Show(playBtn.get(), false);
    Show(unSelectBtn.get(), false);

    // Each row: name, lock, buy, item button, item icon, money icon, diamond
    // icon, price, item count; -1 leaves that part as it was.
    struct Look {
        int v[9];
    };
    Look look{{-1, -1, -1, -1, -1, -1, -1, -1, -1}};
    const bool enough = EnoughItems(r.itemid, r.itemnum);
    // Ownership is tested first, then items, price and money. With itemnum 3 and 5 held, the card
    // offers the item button with its icon and count; with 2 held and price 30, it offers the buy
    // button with the diamond icon and 30.
    if (r.videotype == 4) {
        if (owned)
            look = {{1, 0, 0, 0, 0, 0, 0, 0, 0}};
        else if (enough)
            look = {{0, -1, 0, 1, 1, -1, -1, 0, 1}};
        else if (r.price > 0)
            look = {{0, 0, 1, 0, 0, 0, 1, 1, 0}};
        else if (r.money > 0)
            look = {{0, 0, 1, 0, 0, 1, 0, 1, 0}};
        else
            look = {{0, 1, 0, 0, 0, 0, 0, 0, 0}};
    } else if (r.videotype == 2) {
        // Price plays no part for this type: the card is owned, can be unlocked with items, or is
        // plainly locked.
        if (owned)
            look = {{1, 0, 0, -1, 0, 0, 0, 0, -1}};
        else if (enough)
            look = {{0, 1, 0, 1, 1, 0, 0, 0, 1}};
        else
            look = {{0, 1, 0, 0, 0, 0, 0, 0, 0}};
    } else if (r.videotype == 1) {
        look = owned ? Look{{1, 0, 0, 0, 0, 0, 0, 0, 0}} : Look{{0, 1, 0, 0, 0, 0, 0, 0, 0}};
    } else {
        // For other types the texts, picture and select buttons above are updated, while the nine
        // parts keep their state.
        return;
    }
    plat::Component* parts[9] = {nameText.get(), lockMask.get(),   buyBtn.get(),    equipBtn.get(), equipImg.get(),
                                 moneyImg.get(), diamondImg.get(), priceText.get(), equipText.get()};
    for (int i = 0; i < 9; ++i)
        if (look.v[i] >= 0) Show(parts[i], look.v[i] == 1);
}

void SuvexUiGalleryItem::UpdateUi() {
    if (!videoData) return;
    const Row row = *videoData;
    SetData(&row);
}

void SuvexUiGalleryItem::Select() {
    // A locked card cannot be enlarged, whoever calls this.
    if (!IsOwned()) return;
    if (itemImg) {
        itemImg->SetSprite(selectSprite);
        if (plat::RectTransform* rect = RectOf(itemImg.get())) rect->SetLocalScale(SELECT_SCALE);
    }
    Show(unSelectBtn.get(), true);
    Show(selectBtn.get(), false);
    Show(playBtn.get(), true);
}

void SuvexUiGalleryItem::UnSelect() {
    Show(unSelectBtn.get(), false);
    Show(selectBtn.get(), true);
    Show(playBtn.get(), false);
    if (itemImg) {
        if (plat::RectTransform* rect = RectOf(itemImg.get())) rect->SetLocalScale(1);
        itemImg->SetSprite(IsOwned() ? normalSprite : lockSprite);
    }
    // Puts the card back where it stood at Init, undoing any move made since.
    if (plat::RectTransform* rect = plat::RectTransform::Of(object())) rect->SetLocalPosition(itemPos);
}

void SuvexUiGalleryItem::PlayBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (!videoData || !gallery) return;
    SuvexData* data = SuvexUiLinks::Data();
    // Type 1 needs a hyVideoLockState other than 0 to play. Missing role data counts as locked, so
    // BuyHy is called instead.
    if (videoData->videotype == 1 && (!data || !data->role || data->role->hyVideoLockState == 0)) {
        gallery->BuyHy();
        return;
    }
    gallery->VideoPlay(videoData->name);
}

void SuvexUiGalleryItem::BuyBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (!videoData || videoData->videotype != 4 || !gallery || !gallery->buyPage) return;
    std::string question;
    // Same order as the label in SetData, so the question names the amount the card shows. With
    // neither amount set, or no language manager, the page opens with an empty question.
    if (videoData->price > 0) {
        const std::vector<std::string> values{std::to_string(videoData->price)};
        question = Kelvaro::language ? Kelvaro::language->General(3, &values) : std::string();
    } else if (videoData->money > 0) {
        const std::vector<std::string> values{std::to_string(videoData->money)};
        question = Kelvaro::language ? Kelvaro::language->General(4, &values) : std::string();
    }
    gallery->buyPage->Show(videoData->id, question);
}

void SuvexUiGalleryItem::EquipBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (!videoData || (videoData->videotype != 4 && videoData->videotype != 2) || !gallery || !gallery->buyPage) return;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* equip = config ? config->GetEquip(videoData->itemid) : nullptr;
    // The question needs the item's name, so nothing opens when the config has no such item.
    if (!equip) return;
    const std::vector<std::string> values{std::to_string(videoData->itemnum), equip->name};
    gallery->buyPage->Show(videoData->id, LanguageSuvex().Gallery(4, &values));
}

void SuvexUiGalleryItem::SelectBtnClick() {
    // A locked card is turned away before the gallery's selection is touched.
    if (!IsOwned() || !gallery) return;
    SuvexUiGallery* g = gallery.get();
    g->UnSelectItem(this);
    g->SelectItem(this);
}

void SuvexUiGalleryItem::UnSelectClick() {
    if (gallery) gallery->UnSelectItem(this);
}
