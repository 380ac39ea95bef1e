/*
 * Builds a row of item offers from the config rows of one shop type and hands a pressed offer to
 * the shop's buy dialog. Init measures the scroll view first, because CreateList places and sizes
 * everything from those measurements. Entries copy the list's shop reference while they are built,
 * so it has to be set before Init. Afterwards UpdateUi rewrites purchase counts, prices and
 * sold-out marks from the player's shop history, without building entries again.
 */
#include "orvi/ui/shop/OrviUiShopEquipList.h"

#include "hux/Hux_UtilString.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/shop/OrviUiEquipAmount.h"
#include "orvi/ui/shop/OrviUiEquipBuy.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiShop.h"
#include "orvi/ui/shop/OrviUiShopBtnBar.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"

namespace {

plat::RectTransform* RectOf(plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void OrviUiShopEquipListItem::Init() {
    if (itemBtn) itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    Clear();
}

// Back to a blank, clickable entry. The offer pointer is dropped, so UpdateUi does nothing until
// SetData supplies a new one.
void OrviUiShopEquipListItem::Clear() {
    if (equipItem) equipItem->Hide();
    if (overIcon) overIcon->object()->SetActive(false);
    SetText(nameText, "");
    SetText(descText, "");
    SetText(priceText, "");
    itemData.reset();
    equipID = 0;
    isCanClick = true;
}

void OrviUiShopEquipListItem::SetData(const ConfigDefOrvi::OrviShop* row) {
    if (!row) return;
    // A new offer object is made on every call, so a holder of the previous pointer keeps the old
    // offer's values.
    auto offer = std::make_shared<OrviDataShopBuyItem>();
    offer->ID = row->id;
    offer->type = row->type;
    offer->equip = row->shopitems;
    offer->priceType = row->subtype;
    offer->price = row->price;
    offer->priceAdd = row->addprice;
    offer->priceAddMax = row->addmaxnum;
    offer->title = row->title;
    offer->desc = row->desc2;
    offer->allBuyMax = row->buycount;
    itemData = std::move(offer);

    const auto numbers = Hux_UtilString::CutStringToInt(itemData->equip, ',');
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigOrvi::D::OrviEquip* item = nullptr;
    // The goods text needs at least two numbers, of which the first is the item id: "1001,5" gives
    // equipID 1001. With fewer numbers equipID keeps its value and the item picture is hidden.
    if (numbers && numbers->size() >= 2) {
        equipID = (*numbers)[0];
        item = config ? config->GetEquip(equipID) : nullptr;
    }
    if (equipItem) {
        if (item) {
            equipItem->SetData(item);
            equipItem->Show();
        } else {
            equipItem->Hide();
        }
    }
    SetText(nameText, itemData->title);
    SetText(descText, itemData->desc);
    // Price types 2 and 3 have an icon; for other types the icon is hidden and the price stands
    // alone.
    const char* name = itemData->priceType == 2 ? "水晶" : itemData->priceType == 3 ? "金币" : nullptr;
    if (name)
        OrviUiShopPictures::Show(priceIcon.get(), OrviUiShopPictures::GetIconSmall(name));
    else if (priceIcon)
        priceIcon->object()->SetActive(false);
    UpdateUi();
}

void OrviUiShopEquipListItem::UpdateUi() {
    if (!itemData) return;
    OrviData* data = OrviUiLinks::Data();
    OrviDataShop* history = data && data->shop ? data->shop.get() : nullptr;
    // The counts are stored in the offer before the price text is made from it. Without a shop
    // history both count as 0.
    itemData->buyedCount = history ? history->GetBuyCount(itemData->ID) : 0;
    itemData->allBuyedCount = history ? history->GetAllBuyCount(itemData->ID) : 0;
    SetText(priceText, OrviUiEquipAmount::Text(OrviUiEquipAmount::Unit(*itemData)));
    // A limit of 0 or less means unlimited. With a limit of 3, two purchases leave the offer open
    // and the third marks it sold out.
    const bool soldOut = itemData->allBuyMax > 0 && itemData->allBuyedCount >= itemData->allBuyMax;
    if (overIcon) overIcon->object()->SetActive(soldOut);
    if (soldOut) isCanClick = false;
}

// Measured on the background image; 0 without one, which CreateList would take as an entry of no
// width.
float OrviUiShopEquipListItem::GetWidth() const {
    plat::RectTransform* rect = RectOf(bgImg.get());
    return rect ? rect->width() : 0;
}

float OrviUiShopEquipListItem::GetHeight() const {
    plat::RectTransform* rect = RectOf(bgImg.get());
    return rect ? rect->height() : 0;
}

void OrviUiShopEquipListItem::ItemBtnClick() {
    if (!isCanClick) return;
    OrviUiLinks::PlayBtnSound();
    OrviUiEquipBuy* dialog = shop && shop->equipBuy ? shop->equipBuy.get() : nullptr;
    if (!dialog) return;
    // The dialog receives the same offer object the entry refreshes, and gets it before it opens.
    dialog->SetData(equipID, itemData);
    dialog->Open();
}

void OrviUiShopEquipList::Init() {
    plat::RectTransform* view = RectOf(equipScroll.get());
    plat::RectTransform* content = equipScroll ? equipScroll->Content() : nullptr;
    if (view && content) {
        float canvasWidth = view->width();
        ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
        if (lab && lab->canvasRoot)
            canvasWidth = plat::RectTransform::Of(lab->canvasRoot.get())->width();
        else if (plat::Canvas* canvas = plat::Canvas::Of(object()))
            canvasWidth = canvas->size().x;
        // The view takes the canvas width but the content's height, so the list spans the screen
        // while its height stays as laid out.
        view->SetSize(canvasWidth, content->height());
        // The resting position and size are recorded before CreateList widens the content; Clear
        // scrolls back to this position.
        scrollPos = content->localPosition();
        scrollWidth = content->width();
        scrollHeight = content->height();
    }
    CreateList();
    Close();
}

// Adds to itemList without emptying it, so it is meant to run once, from Init. A failing entry
// ends the build: entries made before it stay, and the content keeps its width.
void OrviUiShopEquipList::CreateList() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    plat::RectTransform* content = equipScroll ? equipScroll->Content() : nullptr;
    if (!config || !itemObj || !content) return;
    const auto rows = config->GetShopList(ShopType());
    if (!rows || rows->empty()) return;
    float w = 0;
    float h = 0;
    for (size_t i = 0; i < rows->size(); ++i) {
        plat::Object* obj = itemObj->Instantiate(content->object(), {0, 0, 0}, OrviUiLinks::Assets());
        if (!obj) return;
        // Named by the goods, so a script can find an entry.
        obj->SetName("item" + std::to_string((*rows)[i]->id));
        auto* item = obj->GetComponentInChildren<OrviUiShopEquipListItem>();
        if (!item) {
            plat::Log("OrviUiShopEquipList: template " + itemObj->name() + " has no entry");
            obj->Destroy();
            return;
        }
        // All entries share one template, so the first one's size sets the spacing for the whole
        // row.
        if (i == 0) {
            w = item->GetWidth();
            h = item->GetHeight();
        }
        if (auto* rect = plat::RectTransform::Of(obj)) {
            rect->SetLocalScale(1);
            // With w 200 the entries start at x 10, 220 and 430. With h 300 and scrollHeight 400,
            // y is 150 - 200 = -50.
            rect->SetLocalPosition(10 + static_cast<float>(i) * (w + 10), h * 0.5f - scrollHeight * 0.5f, 0);
        }
        item->shop = shop;
        // Init clears the entry, so SetData has to come after it or the offer would be lost.
        item->Init();
        item->SetData((*rows)[i]);
        itemList.push_back(plat::RefOf(item));
    }
    const float total = static_cast<float>(rows->size()) * (w + 10);
    if (total > content->width()) content->SetSize(total, scrollHeight);
    // Leaves room for the button bar, so the last entry can be scrolled clear of it. With
    // scrollWidth 600, a bar of 100 and three entries of width 200, the content first grows to 630
    // and then, as 630 exceeds 500, to 740.
    const float bar = shop && shop->btnBar ? shop->btnBar->GetWidth() : 0;
    if (content->width() > scrollWidth - bar) content->SetSize(bar + 10 + content->width(), scrollHeight);
}

// Scroll position and prices are set before the list becomes active, so it appears already up to
// date.
void OrviUiShopEquipList::Open() {
    Clear();
    UpdateUi();
    object()->SetActive(true);
}

void OrviUiShopEquipList::Close() {
    Clear();
    object()->SetActive(false);
}

// Resets the scroll position alone; the entries and their offers stay.
void OrviUiShopEquipList::Clear() {
    if (plat::RectTransform* content = equipScroll ? equipScroll->Content() : nullptr)
        content->SetLocalPosition(scrollPos);
}

void OrviUiShopEquipList::UpdateUi() {
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}
