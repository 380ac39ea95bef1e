/*
 * Shows one video as a card and handles its clicks. SetData stores the row and fills the texts,
 * and UpdateUi then picks the visible widgets from the video type, ownership and the player's
 * items, so it can be called again whenever that data changes. Selection goes through the list,
 * because the neighbours must move too. Buying and unlocking first ask through the shared tip, and
 * only its OK handler sends a command; playing goes to the gallery's player panel.
 */
#include "orvi/ui/gallery/OrviUiGalleryVideoListItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataVideoDef.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/gallery/OrviUiGallery.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoList.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoPlay.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/ui/RectTransform.h"

namespace {

template <class W>
void SetShown(const plat::Ref<W>& widget, bool on) {
    if (widget) widget->object()->SetActive(on);
}

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// These are lookup keys for GetIconSmall, not labels, so changing the wording changes which
// picture is found.
constexpr const char* ICON_FLOWER = "小花花";
constexpr const char* ICON_DIAMOND = "水晶";
constexpr const char* ICON_GOLD = "金币";

}  // namespace

// Brings the template to a neutral state with its buttons hidden until UpdateUi decides. The list
// must have placed the card already, since the last step saves its position.
void OrviUiGalleryVideoListItem::Init() {
    SetText(nameText, "");
    SetShown(nameText, false);
    SetShown(lockImg, false);
    SetText(lockText, "");
    SetText(priceText, "0");
    SetShown(priceText, false);
    SetText(equipText, "0");
    SetShown(equipText, false);
    SetShown(newImg, false);
    struct Wired {
        plat::Ref<plat::Button>& btn;
        void (OrviUiGalleryVideoListItem::*click)();
    };
    for (const Wired& w : {Wired{selectBtn, &OrviUiGalleryVideoListItem::SelectBtnClick},
                           Wired{unselectBtn, &OrviUiGalleryVideoListItem::UnselectBtnClick},
                           Wired{buyBtn, &OrviUiGalleryVideoListItem::BuyBtnClick},
                           Wired{equipBtn, &OrviUiGalleryVideoListItem::EquipBtnClick},
                           Wired{playBtn, &OrviUiGalleryVideoListItem::PlayBtnClick}}) {
        if (!w.btn) continue;
        // The handler outlives the loop's temporary table, so it captures a copy of the member
        // pointer and not the entry.
        auto click = w.click;
        w.btn->onClick.Set(SelfRef(), [this, click] { (this->*click)(); });
        w.btn->object()->SetActive(false);
    }
    if (plat::RectTransform* rect = plat::RectTransform::Of(object())) itemPos = rect->localPosition();
}

// Keeps a copy of the row, so later clicks do not go back to the config for it. A null row leaves
// the card as Init set it.
void OrviUiGalleryVideoListItem::SetData(const ConfigDefOrvi::OrviVideo* row) {
    if (!row) return;
    data = *row;
    OrviUiShopPictures::Show(icon.get(), OrviUiShopPictures::GetBuiltIn(data->icon), false);
    SetText(nameText, data->title);
    SetText(lockText, data->desc);
    // price comes before money, the same order as in UpdateUi and BuyTipText: price 30 with money
    // 500 shows 30. With neither, the text stays at the 0 from Init.
    if (data->price > 0)
        SetText(priceText, std::to_string(data->price));
    else if (data->money > 0)
        SetText(priceText, std::to_string(data->money));
    SetText(equipText, std::to_string(data->itemnum));
    UpdateUi();
}

// Without a row or video data the answer is false, so the card counts as locked.
bool OrviUiGalleryVideoListItem::IsHave() const {
    const OrviData* all = OrviUiLinks::Data();
    return data && all && all->video && all->video->IsHave(data->id);
}

void OrviUiGalleryVideoListItem::ShowItemSprite(const plat::TexturePtr& sprite) {
    // A null sprite keeps the picture that is already there.
    if (itemImg && sprite) itemImg->SetSprite(sprite);
}

void OrviUiGalleryVideoListItem::UpdateUi() {
    if (!data) return;
    const OrviData* all = OrviUiLinks::Data();
    const bool owned = IsHave();
    const bool isNew = all && all->video && all->video->IsNew(data->id);
    const int held = all && all->bag ? all->bag->GetItemCount(data->itemid) : 0;
    // At least one item must be held even if itemnum is 0: held 0 of 0 is not enough, while held 3
    // of 3 is.
    const bool enoughItems = held > 0 && held >= data->itemnum;

    SetShown(newImg, isNew);
    ShowItemSprite(owned ? normalSprite : lockSprite);
    // Only an owned card can be selected. The unselect and play buttons appear later, in Select.
    SetShown(selectBtn, owned);
    SetShown(unselectBtn, false);
    SetShown(playBtn, false);

    // Name, lock, buy, item unlock, then the small icon by name (empty: hidden),
    // the price and the item count.
    struct Look {
        bool name, lock, buy, equip;
        const char* icon;
        bool price, equipCount;
    };
    Look look{};
    const int type = data->videotype;
    if (type == OrviDataVideoDef::TYPE_HY) {
        // An HY video offers no purchase on its card; it shows either its name or the lock.
        look = owned ? Look{true, false, false, false, nullptr, false, false}
                     : Look{false, true, false, false, nullptr, false, false};
    } else if (type == OrviDataVideoDef::TYPE_FL || type == OrviDataVideoDef::TYPE_DH) {
        if (owned)
            look = {true, false, false, false, nullptr, false, false};
        else if (enoughItems)
            look = {false, true, false, true, ICON_FLOWER, false, true};
        else
            look = {false, true, false, false, nullptr, false, false};
    } else if (type == OrviDataVideoDef::TYPE_QUON) {
        // The first way to pay that applies wins: items, then price, then money. With itemnum 2
        // and price 30, holding 2 items offers the item unlock, and holding 1 offers the buy
        // button at 30.
        if (owned)
            look = {true, false, false, false, nullptr, false, false};
        else if (enoughItems)
            look = {false, false, false, true, ICON_FLOWER, false, true};
        else if (data->price > 0)
            look = {false, false, true, false, ICON_DIAMOND, true, false};
        else if (data->money > 0)
            look = {false, false, true, false, ICON_GOLD, true, false};
        else
            look = {false, true, false, false, nullptr, false, false};
    } else {
        // An unknown type keeps its name, lock, buy and price widgets as they were; the new mark,
        // sprite and select button above have been updated.
        return;
    }
    SetShown(nameText, look.name);
    SetShown(lockImg, look.lock);
    SetShown(buyBtn, look.buy);
    SetShown(equipBtn, look.equip);
    if (look.icon)
        OrviUiShopPictures::Show(priceIcon.get(), OrviUiShopPictures::GetIconSmall(look.icon));
    else
        SetShown(priceIcon, false);
    SetShown(priceText, look.price);
    SetShown(equipText, look.equipCount);
}

// Gives the width of the card's picture, which the list uses both for spacing and for working out
// growth; 0 without a picture.
float OrviUiGalleryVideoListItem::GetItemWidth() const {
    plat::RectTransform* rect = itemImg ? plat::RectTransform::Of(itemImg->object()) : nullptr;
    return rect ? rect->width() : 0;
}

void OrviUiGalleryVideoListItem::Select() {
    if (!IsHave()) return;
    ShowItemSprite(selectSprite);
    // Only the picture is scaled; moving the card and its neighbours is up to the list.
    if (itemImg) plat::RectTransform::Of(itemImg->object())->SetLocalScale(SELECT_SCALE);
    SetShown(unselectBtn, true);
    SetShown(playBtn, true);
    SetShown(selectBtn, false);
}

// Runs on each card of the list, not just the selected one, because the later cards were shifted
// as well. Going back to itemPos undoes any shift, however large.
void OrviUiGalleryVideoListItem::Unselect() {
    SetShown(unselectBtn, false);
    SetShown(playBtn, false);
    const bool owned = IsHave();
    SetShown(selectBtn, owned);
    if (itemImg) plat::RectTransform::Of(itemImg->object())->SetLocalScale(1);
    if (plat::RectTransform* rect = plat::RectTransform::Of(object())) rect->SetLocalPosition(itemPos);
    ShowItemSprite(owned ? normalSprite : lockSprite);
}

void OrviUiGalleryVideoListItem::SelectBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!list) return;
    // Restoring all cards first keeps the offsets in SelectItem from adding up when the selection
    // moves from one card to another.
    list->UnselectItem();
    list->SelectItem(this);
}

void OrviUiGalleryVideoListItem::UnselectBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (list) list->UnselectItem();
}

std::string OrviUiGalleryVideoListItem::BuyTipText(const ConfigDefOrvi::OrviVideo& row) {
    if (row.price > 0) return "是否消耗" + std::to_string(row.price) + "鉆石解鎖？";
    if (row.money > 0) return "是否消耗" + std::to_string(row.money) + "金幣解鎖？";
    // Neither price nor money is set, so there is no question to ask and the text is empty.
    return "";
}

std::string OrviUiGalleryVideoListItem::EquipTipText(const ConfigDefOrvi::OrviVideo& row,
                                                     const ConfigDefOrvi::OrviEquip& item) {
    return "是否消耗" + std::to_string(row.itemnum) + "个" + item.name + "解鎖？";
}

std::string OrviUiGalleryVideoListItem::HYTipText(int price) {
    return "是否花費" + std::to_string(price) + "鉆石購買回憶回看功能？";
}

void OrviUiGalleryVideoListItem::OpenTip(const std::string& text, void (OrviUiGalleryVideoListItem::*ok)()) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui || !ui->tip) return;
    OrviUiTip& tip = *ui->tip;
    tip.Open2(text, true, true);
    tip.okBtnClickFun.Set(SelfRef(), [this, ok] { (this->*ok)(); });
    // The tip is shared, so a cancel handler left by an earlier use must not run for this
    // question.
    tip.cancelBtnClickFun = nullptr;
}

void OrviUiGalleryVideoListItem::BuyBtnClick() {
    if (!data || data->videotype != OrviDataVideoDef::TYPE_QUON) return;
    OrviUiLinks::PlayBtnSound();
    OpenTip(BuyTipText(*data), &OrviUiGalleryVideoListItem::BuyTipOkBtnClick);
}

void OrviUiGalleryVideoListItem::EquipBtnClick() {
    if (!data || (data->videotype != OrviDataVideoDef::TYPE_FL && data->videotype != OrviDataVideoDef::TYPE_QUON))
        return;
    OrviUiLinks::PlayBtnSound();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigDefOrvi::OrviEquip* item = config ? config->GetEquip(data->itemid) : nullptr;
    // Without the item's row there is no name to put in the question, so no tip opens.
    if (!item) return;
    OpenTip(EquipTipText(*data, *item), &OrviUiGalleryVideoListItem::BuyTipOkBtnClick);
}

// Both the buy and the item question end here. Only the video's id is sent, so the command does
// not say which payment the card offered.
void OrviUiGalleryVideoListItem::BuyTipOkBtnClick() {
    if (!data) return;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->GalleryBuyMomeryVideo(data->id);
}

// No id is sent: the unlock is a flag on the role, checked in PlayBtnClick for each HY video.
void OrviUiGalleryVideoListItem::HYTipOkBtnClick() {
    if (CommandOrvi* command = OrviUiLinks::Command()) command->GalleryUnLockHy();
}

void OrviUiGalleryVideoListItem::PlayBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!data) return;
    const OrviData* all = OrviUiLinks::Data();
    // Owning an HY video is not enough to play it. Missing role data counts as not unlocked, so
    // the click then asks for the unlock and plays nothing.
    if (data->videotype == OrviDataVideoDef::TYPE_HY && !(all && all->role && all->role->isUnlockHYVideo == 1)) {
        const ConfigOrvi* config = OrviUiLinks::Config();
        const ConfigDefOrvi::OrviBase* base = config ? config->GetBase() : nullptr;
        // Without a base row the question shows a price of 0.
        OpenTip(HYTipText(base ? base->huiYiUnlock : 0), &OrviUiGalleryVideoListItem::HYTipOkBtnClick);
        return;
    }
    OrviUiGallery* gallery = list ? list->gallery.get() : nullptr;
    if (gallery && gallery->videoPlay)
        gallery->videoPlay->PlayVideo(data->name, data->videotype == OrviDataVideoDef::TYPE_DH);
}
