/*
 * Shows one pack on the shelf and opens the matching purchase page when pressed. SetData stores
 * what later calls need from the gift row and reads the purchase limit from the goods row;
 * UpdateUi compares that limit with the purchases made so far. The result is held in isCanClick,
 * which controls both the sold-out picture and the click.
 */
#include "orvi/ui/gift/OrviUiGiftItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataGiftDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/gift/OrviUiGift.h"
#include "orvi/ui/gift/OrviUiGiftBag.h"
#include "orvi/ui/gift/OrviUiGiftCardBag.h"
#include "orvi/ui/gift/OrviUiGiftDailyBag.h"
#include "orvi/ui/gift/OrviUiGiftVideoBag.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/ui/RectTransform.h"

void OrviUiGiftItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    overIcon->object()->SetActive(false);
    allBuyCount = 0;
    isCanClick = true;
}

void OrviUiGiftItem::SetData(const ConfigDefOrvi::OrviGift* row) {
    if (!row) return;
    // Only the goods id, picture and type are kept; the name goes straight to the label, so it
    // cannot be read back from data.
    ConfigDefOrvi::OrviGift copy;
    copy.shopid = row->shopid;
    copy.icon = row->icon;
    copy.type = row->type;
    data = copy;
    nameText->SetText(row->name);
    // Without a picture the entry shows no empty image (its frame stays).
    OrviUiShopPictures::Show(icon.get(), OrviUiShopPictures::GetBuiltIn(row->icon));
    const ConfigOrvi* config = OrviUiLinks::Config();
    // Without a goods row the limit keeps the 0 set by Init, which counts as no limit.
    if (const auto* goods = config ? config->GetShopItem(row->shopid) : nullptr) allBuyCount = goods->buycount;
    UpdateUi();
}

void OrviUiGiftItem::UpdateUi() {
    if (!data) return;
    OrviData* all = OrviUiLinks::Data();
    const int bought = all && all->shop ? all->shop->GetAllBuyCount(data->shopid) : 0;
    // With a limit of 3, two purchases leave the pack open and the third closes it. The flag is
    // never raised here, so a lower count later does not reopen the pack; Init is what sets it to
    // true.
    if (allBuyCount > 0 && bought >= allBuyCount) isCanClick = false;
    // Once sold out, always sold out.
    overIcon->object()->SetActive(!isCanClick);
}

void OrviUiGiftItem::ItemBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!data || !isCanClick || !gift) return;
    OrviUiGiftBagPage* page = nullptr;
    switch (data->type) {
        case OrviDataGiftDef::TYPE_BAG:
            page = gift->giftBag.get();
            break;
        case OrviDataGiftDef::TYPE_VIDEO:
            page = gift->giftVideoBag.get();
            break;
        case OrviDataGiftDef::TYPE_CARD:
            page = gift->giftCardBag.get();
            break;
        case OrviDataGiftDef::TYPE_DAILY:
            page = gift->giftDailyBag.get();
            break;
        // A type without a page leaves page null, so the press gives only the button sound.
        default:
            break;
    }
    if (page) page->Open(data->shopid);
}

// The picture's width stands for the whole entry when the shelf spaces its row. Without a picture
// component it is 0, and the next entry moves on by the gap alone.
float OrviUiGiftItem::GetWidth() const {
    plat::RectTransform* rect = icon ? plat::RectTransform::Of(icon->object()) : nullptr;
    return rect ? rect->width() : 0.0f;
}
