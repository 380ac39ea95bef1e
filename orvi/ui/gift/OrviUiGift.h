#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiGiftBag;
class OrviUiGiftCardBag;
class OrviUiGiftDailyBag;
class OrviUiGiftItem;
class OrviUiGiftVideoBag;

// The gift shelf pop-up of the home screen: one horizontal list of the
// selected game's gift packs, built once at Init, and the four purchase
// pages the packs open.
class OrviUiGift : public plat::Component {
public:
    plat::TemplatePtr itemObj;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::ScrollRect> itemScroll;
    plat::Ref<OrviUiGiftBag> giftBag;
    plat::Ref<OrviUiGiftVideoBag> giftVideoBag;
    plat::Ref<OrviUiGiftCardBag> giftCardBag;
    plat::Ref<OrviUiGiftDailyBag> giftDailyBag;
    std::vector<plat::Ref<OrviUiGiftItem>> itemList;
    plat::Vec3 itemScrollPos{0, 0, 0};
    float itemScrollWidth = 0, itemScrollHeight = 0;

    void Init();
    // Scrolled back to the start with no page open.
    void Open();
    void Close();
    // Closes the four pages and scrolls back.
    void Clear();
    void Run(float time) { (void)time; }
    // The sold-out marks of every pack.
    void UpdateUi();
    void CloseBtnClick();
    bool IsOpen() const { return object()->activeSelf(); }
    // The kind of the first pack on the shelf with goods shopID, 0 when the
    // shelf has none.
    int PackType(int shopID) const;

    void GiftBagBuyGiftBagComplete(int shopID, const std::string& name);
    void GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& name);
    void GiftCardBagBuyGiftBagComplete(int shopID, const std::string& name);
    void GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& name);

private:
    void BuildItems();
};
