#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OrviUiEquipTip;
class OrviUiMoonCardEquipItem;

// The moon-card pop-up of the home screen: the card on sale (read once at
// Init), its price and items, the days left and the claim button as the
// last moon-card info reply left them, a buy behind an OK/Cancel question.
class OrviUiMoonCard : public plat::Component {
public:
    static constexpr const char* BUY_OK_TEXT = "月卡購買成功";
    static constexpr const char* BUY_FAIL_TEXT = "月卡購買失敗";
    static constexpr const char* GET_OK_TEXT = "領取成功";

    plat::TemplatePtr tipObj;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::Button> getBtn;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> dayText;
    plat::Ref<plat::Text> priceText;
    std::vector<plat::Ref<OrviUiMoonCardEquipItem>> itemList;
    plat::Ref<OrviUiEquipTip> equipTip;
    std::optional<ConfigDefOrvi::OrviMoonCard> moonCardConfig;

    void Init();
    void Open();
    void Close();
    // Destroys the description bubble.
    void Clear();
    // The days left and the claim button from the moon-card state.
    void UpdateUi();
    void Run(float time) { (void)time; }
    bool IsOpen() const { return object()->activeSelf(); }

    void GetEquipComplete();
    void GetEquipFail(int result);
    void BuyComplete(int shopID, const std::string& name);
    void BuyGiftBagFail(int shopID, int result);

    // A second press on the same item closes its bubble.
    void OpenEquipTip(OrviUiMoonCardEquipItem* cell, int32_t equipID, const std::string& text);
    void CreateEquipTip(OrviUiMoonCardEquipItem* cell, int32_t equipID, const std::string& text);

    void CloseBtnClick();
    void BuyBtnClick();
    // The question's OK: real money through the channel bridge, anything
    // else through the shop purchase request with a count of 1.
    void BuyOkClick();
    void GetBtnClick();

    // "$4.99", "$30".
    static std::string PriceText(float price);
    // "妳是否願意花費4.99$購買月卡？".
    static std::string AskText(float price);

private:
    static std::string Number(float price);
};
