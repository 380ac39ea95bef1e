#pragma once

#include <optional>
#include <string>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

class OrviUiGift;

// What the four purchase pages of the gift shelf share: the gift row shown,
// the goods picture, the buy and close buttons, the purchase by the goods'
// price kind and the purchase results of that goods id.
class OrviUiGiftBagPage : public plat::Component {
public:
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> buyBtn;
    // The gift row of the last Open, none when it found none.
    std::optional<ConfigDefOrvi::OrviGift> giftConfig;
    // The shelf the page belongs to, set by the shelf's Init.
    plat::Ref<OrviUiGift> gift;

    virtual ~OrviUiGiftBagPage() = default;
    virtual void Init();
    // Finds the gift row of this page's kind for goods id shopID and shows
    // its picture; a missing row keeps the picture shown before.
    virtual void Open(int shopID);
    virtual void Close();
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    bool IsOpen() const;

    // A purchase result for goods shopID: the tip when the shelf holds that
    // pack as one of this page's kind (open, closed or showing another
    // pack), or, off a shelf, when the page holds it; the page closes when
    // it is open on that pack.
    void BuyGiftBagComplete(int shopID, const std::string& name);
    void BuyGiftBagFail(int shopID, int result);

    void CloseBtnClick();
    // Real money through the channel bridge, anything else through the shop
    // purchase request with a count of 1.
    void BuyBtnClick();

    static constexpr const char* BUY_OK_TEXT = "购买成功";
    static constexpr const char* BUY_FAIL_TEXT = "购买失败";

protected:
    virtual int GiftType() const = 0;
    virtual const char* FailText() const { return BUY_FAIL_TEXT; }
    // The page's own fields once its rows are found.
    virtual void Fill(const ConfigDefOrvi::OrviGift& gift, const ConfigDefOrvi::OrviShop& goods) {
        (void)gift, (void)goods;
    }
    const ConfigDefOrvi::OrviShop* Goods() const;

private:
    void Result(int shopID, const char* text);
};
