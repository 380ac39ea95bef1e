/*
 * Offers one shop row as a gift bag on the home screen and starts its purchase. Goods finds the
 * row through the base configuration, and price, picture and purchase all read it from there, so
 * they agree on the article. The button follows the role's giftBagID, while the page opens and
 * closes on its own. Opening the page disarms the home's effects and closing it rearms them, so
 * the two calls belong together.
 */
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"

#include <cstdio>

#include "shell/DataLogin.h"
#include "shell/DataLoginDef.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneTip.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

// Looked up anew on each call and null when the configuration, base row or shop row is missing, so
// callers test the result.
const ConfigDefSuvex::SuvexShop* SuvexUiIndexGiftBag::Goods() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    return base ? config->GetShopItem(base->giftBagShopID) : nullptr;
}

std::string SuvexUiIndexGiftBag::PriceText(const ConfigDefSuvex::SuvexShop& row, int channel) {
    if (channel != DataLoginDef::PLATFORM_TYPE_TOLV_GANG_AO_TAI) return std::to_string(row.price) + "¥";
    // Shortest general form: 9.99 reads "9.99", 10 reads "10".
    char text[32];
    // Seven significant digits hide float rounding: 9.99 held as a float widens to about 9.9899998
    // and still prints as 9.99. Sign, point and exponent included, the result fits well within 32
    // bytes.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(row.priceUSD));
    return std::string(text) + "$";
}

void SuvexUiIndexGiftBag::Init() {
    gifeBagBtn->onClick.Set(SelfRef(), [this] { GifeBagBtnClick(); });
    gifeBagPageBuyBtn->onClick.Set(SelfRef(), [this] { GifeBagPageBuyBtnClick(); });
    gifeBagPageCloseBtn->onClick.Set(SelfRef(), [this] { GifeBagPageCloseBtnClick(); });
    priceText->SetText("");
    CreatePrice();
    // Hide closes the page and switches the button off; UpdateUi then brings back the button alone
    // if the bag is still on offer.
    Hide();
    UpdateUi();
}

void SuvexUiIndexGiftBag::CreatePrice() {
    const auto* row = Goods();
    if (!row || !priceText) return;
    // Without login data the channel is 0, which gives the ¥ label.
    const int channel = Kelvaro::dataMgr && Kelvaro::dataMgr->login ? Kelvaro::dataMgr->login->GetChannel() : 0;
    priceText->SetText(PriceText(*row, channel));
}

void SuvexUiIndexGiftBag::Hide() {
    gifeBagBtn->object()->SetActive(false);
    CloseGifeBagPage();
}

void SuvexUiIndexGiftBag::UpdateUi() {
    SuvexData* data = SuvexUiLinks::Data();
    // Missing data counts as not offered, so the button stays hidden until the role is there.
    const bool offered = data && data->role && data->role->giftBagID == 0;
    gifeBagBtn->object()->SetActive(offered);
}

void SuvexUiIndexGiftBag::OpenGifeBagPage() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->DisarmIndexEffects();
    gifeBagPage->SetActive(true);
    const auto* row = Goods();
    // The page is already open at this point; without a row or picture slot it simply keeps its
    // present look.
    if (!row || !gifeBagPageIcon) return;
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::TexturePtr icon = load ? load->GetIconResources(row->icon) : nullptr;
    // A picture the content lacks leaves the place empty.
    gifeBagPageIcon->object()->SetActive(icon != nullptr);
    // The null test for visibility has to stand before this line, since the move may leave icon
    // empty.
    gifeBagPageIcon->SetTexture(std::move(icon));
    gifeBagPageIcon->SetNativeSize();
}

void SuvexUiIndexGiftBag::CloseGifeBagPage() {
    gifeBagPage->SetActive(false);
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RearmIndexEffects();
}

void SuvexUiIndexGiftBag::GifeBagPageBuyBtnClick() {
    // Closed before anything is bought, so the page goes away and the effects return even when no
    // row or payment channel is found.
    CloseGifeBagPage();
    const auto* row = Goods();
    if (!row) return;
    // Real-money rows go to the channel bridge with both prices; other rows go out as a shop
    // request.
    if (row->subtype == SUBTYPE_RMB) {
        if (SDKMgrSlot* sdk = Kelvaro::sdkMgr.get())
            sdk->Charge(row->payid, row->price, row->priceUSD, row->title, row->id);
    } else if (CommandSuvex* command = SuvexUiLinks::Command()) {
        command->ShopBuy(row->id, 1);
    }
}

void SuvexUiIndexGiftBag::BuyGiftBagComplete(int id, const std::string& name) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    // Completed purchases of other shop rows are ignored.
    if (!base || id != base->giftBagShopID) return;
    if (SceneTip* tip = SuvexUiLinks::Tip()) {
        // Clears the shared tip's handler so that its OK button does not run one set for an
        // earlier message.
        tip->okBtnClickFun = nullptr;
        const LanguageSuvex::List names{name};
        tip->OpenTip(LanguageSuvex().Shop(2, &names), true);
    }
    // Hides the button at once; the next UpdateUi decides again from giftBagID.
    gifeBagBtn->object()->SetActive(false);
}
