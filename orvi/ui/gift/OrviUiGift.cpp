/*
 * Builds the row of gift packs once and shows or hides it together with its purchase pages. Init
 * links the pages and the entries back to the shelf, so an entry can open the page of its type and
 * a page can ask PackType whether a result is its own. Opening again only resets the scroll and
 * refreshes the sold-out marks; the entries are not rebuilt. Purchase results arrive at the
 * forwarding methods and are passed on to the page concerned.
 */
#include "orvi/ui/gift/OrviUiGift.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/gift/OrviUiGiftBag.h"
#include "orvi/ui/gift/OrviUiGiftCardBag.h"
#include "orvi/ui/gift/OrviUiGiftDailyBag.h"
#include "orvi/ui/gift/OrviUiGiftItem.h"
#include "orvi/ui/gift/OrviUiGiftVideoBag.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float ITEM_GAP = 20;

}  // namespace

void OrviUiGift::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    // Measured before BuildItems may widen the content: Clear scrolls back to this position, and
    // the width is the limit above which the content grows.
    if (plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr) {
        itemScrollPos = content->localPosition();
        itemScrollWidth = content->width();
        itemScrollHeight = content->height();
    }
    OrviUiGiftBagPage* pages[] = {giftBag.get(), giftVideoBag.get(), giftCardBag.get(), giftDailyBag.get()};
    for (OrviUiGiftBagPage* page : pages)
        if (page) {
            page->gift = plat::RefOf(this);
            page->Init();
        }
    BuildItems();
    Close();
}

void OrviUiGift::BuildItems() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto rows = config ? config->GetGiftList() : std::nullopt;
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!rows || rows->empty() || !itemObj || !content) return;
    // x is the left offset of the next entry. With two entries 200 wide the offsets are 0 and 220,
    // and x ends at 440, the last gap included; content 400 wide is then widened to 440, while
    // content 500 wide stays as it is.
    float x = 0;
    for (const auto* row : *rows) {
        std::string error;
        plat::Object* made = itemObj->Instantiate(content->object(), {x, 0, 0}, OrviUiLinks::Assets(), &error);
        OrviUiGiftItem* item = made ? made->GetComponent<OrviUiGiftItem>() : nullptr;
        if (!item) {
            plat::Log("OrviUiGift: no pack entry: " + error);
            if (made) made->Destroy();
            return;
        }
        // Named after its goods, so automation and tests can pick it.
        made->SetName("gift" + std::to_string(row->shopid));
        item->gift = plat::RefOf(this);
        // Init must come before SetData: it resets the purchase limit and the clickable flag that
        // SetData then works out.
        item->Init();
        item->SetData(row);
        itemList.push_back(plat::RefOf(item));
        x += item->GetWidth() + ITEM_GAP;
    }
    if (x > itemScrollWidth) content->SetSize(x, itemScrollHeight);
}

void OrviUiGift::Clear() {
    if (plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr)
        content->SetLocalPosition(itemScrollPos);
    giftBag->Close();
    giftVideoBag->Close();
    giftCardBag->Close();
    giftDailyBag->Close();
}

void OrviUiGift::Open() {
    // The reset and the refresh come before activation, so the shelf appears already scrolled back
    // and with current marks.
    Clear();
    UpdateUi();
    object()->SetActive(true);
}

void OrviUiGift::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiGift::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiGift::UpdateUi() {
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

// When two packs share a goods id, the first in list order decides the type.
int OrviUiGift::PackType(int shopID) const {
    for (const auto& item : itemList)
        if (item && item->data && item->data->shopid == shopID) return item->data->type;
    return 0;
}

void OrviUiGift::GiftBagBuyGiftBagComplete(int shopID, const std::string& name) {
    giftBag->BuyGiftBagComplete(shopID, name);
}

void OrviUiGift::GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& name) {
    giftVideoBag->BuyGiftBagComplete(shopID, name);
}

void OrviUiGift::GiftCardBagBuyGiftBagComplete(int shopID, const std::string& name) {
    giftCardBag->BuyGiftBagComplete(shopID, name);
}

void OrviUiGift::GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& name) {
    giftDailyBag->BuyGiftBagComplete(shopID, name);
}
