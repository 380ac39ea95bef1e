/*
 * Drives the moon-card pop-up from the card row that Init copies out of the config. Buying goes
 * from the question to BuyOkClick, which sends the order; BuyComplete and BuyGiftBagFail then take
 * the outcome and react to this card's shop id alone. The days and the claim button come from the
 * shared data state, through UpdateUi. At most one description bubble is tracked in equipTip, and
 * opening or closing the pop-up destroys it.
 */
#include "orvi/ui/gift/OrviUiMoonCard.h"

#include <cstdio>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataShopDef.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/gift/OrviUiMoonCardEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipTip.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"

namespace {

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Seven significant digits hide the float's rounding error and drop trailing zeros: 4.99f widens
// to about 4.9899998 and prints as "4.99", while 30 prints as "30".
std::string OrviUiMoonCard::Number(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(price));
    return text;
}

std::string OrviUiMoonCard::PriceText(float price) {
    std::string text = "$";
    text += Number(price);
    return text;
}

std::string OrviUiMoonCard::AskText(float price) {
    std::string text = "妳是否願意花費";
    text += Number(price);
    text += "$購買月卡？";
    return text;
}

void OrviUiMoonCard::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
    getBtn->onClick.Set(SelfRef(), [this] { GetBtnClick(); });
    getBtn->object()->SetActive(false);
    SetText(descText, "");
    SetText(dayText, "0");
    SetText(priceText, "");
    auto self = plat::RefOf(this);
    for (auto& cell : itemList)
        if (cell) {
            // Set before any press can come, because the cell reports presses through this
            // reference.
            cell->moonCard = self;
            cell->Init();
        }
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (const auto* row = config ? config->GetMoonCardCurrent() : nullptr) {
        // Copied, so the buy steps do not rely on the table's row later. Without a row
        // moonCardConfig stays empty, and the buy button then only plays its sound.
        moonCardConfig = *row;
        SetText(descText, row->desc);
        SetText(priceText, PriceText(row->price));
        // Stops at the shorter list: three items on five cells leave the last two hidden, as the
        // cells' Init left them, and items beyond the last cell are not shown.
        for (size_t i = 0; i < row->itemList.size() && i < itemList.size(); ++i)
            if (itemList[i]) itemList[i]->SetData(row->itemList[i].equipID, row->itemList[i].count);
    }
    Close();
}

void OrviUiMoonCard::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiMoonCard::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiMoonCard::Clear() {
    if (equipTip) equipTip->object()->Destroy();
    equipTip.reset();
}

// Without moon-card state nothing changes, so after Init the pop-up keeps "0" days and a hidden
// claim button. The button shows only while the reward is unclaimed.
void OrviUiMoonCard::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    if (!data || !data->moonCard) return;
    SetText(dayText, std::to_string(data->moonCard->GetDay()));
    getBtn->object()->SetActive(!data->moonCard->IsGetEquip());
}

void OrviUiMoonCard::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiMoonCard::BuyBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    if (!moonCardConfig || !ui) return;
    if (!ui->tip) {
        ui->TipOpen1(AskText(moonCardConfig->price));
        return;
    }
    ui->tip->Open2(AskText(moonCardConfig->price), true, true);
    ui->tip->okBtnClickFun.Set(SelfRef(), [this] { BuyOkClick(); });
}

// The goods are looked up by the card's shopid at the moment of the OK; an unknown id sends
// nothing. The question shows the card row's price but the charge sends the shop row's, so the two
// tables have to agree.
void OrviUiMoonCard::BuyOkClick() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* goods = moonCardConfig && config ? config->GetShopItem(moonCardConfig->shopid) : nullptr;
    if (!goods) return;
    if (goods->subtype == OrviDataShopDef::PRICE_TYPE_RMB) {
        if (SDKMgrSlot* sdk = Kelvaro::sdkMgr.get())
            sdk->Charge(goods->payid, goods->price, goods->priceUSD, goods->title, goods->id);
    } else if (CommandOrvi* command = OrviUiLinks::Command()) {
        command->ShopBuy(goods->id, 1);
    }
}

// Only sends the request. The button stays as it is until UpdateUi reads the claimed state.
void OrviUiMoonCard::GetBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (CommandOrvi* command = OrviUiLinks::Command()) command->MoonCardReward();
}

void OrviUiMoonCard::GetEquipComplete() {
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(GET_OK_TEXT, true, true);
}

void OrviUiMoonCard::GetEquipFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->MoonCardGetEquipFail(result);
}

void OrviUiMoonCard::BuyComplete(int shopID, const std::string& name) {
    (void)name;
    // Results for other goods are ignored, so a purchase made elsewhere neither shows the
    // moon-card text nor closes the pop-up.
    if (!moonCardConfig || moonCardConfig->shopid != shopID) return;
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(BUY_OK_TEXT, true, true);
    Close();
}

void OrviUiMoonCard::BuyGiftBagFail(int shopID, int result) {
    (void)result;
    if (!moonCardConfig || moonCardConfig->shopid != shopID) return;
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(BUY_FAIL_TEXT, true, true);
    Close();
}

// With item 7's bubble open, a press on 7 only closes it, while a press on 9 destroys it and makes
// one for 9.
void OrviUiMoonCard::OpenEquipTip(OrviUiMoonCardEquipItem* cell, int32_t id, const std::string& text) {
    if (equipTip) {
        // Read before Clear, which drops the reference to the bubble.
        const int32_t shown = equipTip->GetEquipID();
        Clear();
        if (shown == id) return;
    }
    CreateEquipTip(cell, id, text);
}

void OrviUiMoonCard::CreateEquipTip(OrviUiMoonCardEquipItem* cell, int32_t id, const std::string& text) {
    if (!tipObj || !cell || text.empty()) return;
    // The bubble becomes the cell's sibling, so the cell's localPosition can be used for it
    // directly.
    plat::Object* parent = cell->object()->parent();
    if (!parent) return;
    std::string error;
    plat::Object* made = tipObj->Instantiate(parent, {0, 0, 0}, OrviUiLinks::Assets(), &error);
    OrviUiEquipTip* tip = made ? made->GetComponent<OrviUiEquipTip>() : nullptr;
    if (!tip) {
        plat::Log("OrviUiMoonCard: no description bubble: " + error);
        // An instance without the bubble component would not be tracked by equipTip, and Clear
        // could not remove it.
        if (made) made->Destroy();
        return;
    }
    equipTip = plat::RefOf(tip);
    tip->Init();
    tip->Open();
    tip->SetData(id, text);
    plat::Vec3 pos = plat::RectTransform::Of(cell->object())->localPosition();
    float iconHalf = 0;
    if (cell->equipItem)
        if (plat::RectTransform* rect = plat::RectTransform::Of(cell->equipItem->object()))
            iconHalf = rect->height() / 2 * rect->localScale().y;
    // Lifts the bubble above the icon, using the height it has once the text is set. A cell at y
    // 20, a bubble 60 high and an icon 100 high at scale 0.8 give 20 + 60 + 40 + 5 = 125.
    pos.y += tip->GetHeight() + iconHalf + 5;
    plat::RectTransform::Of(made)->SetLocalPosition(pos);
}
