#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataEquipItem.h"
#include "suvex/data/SuvexDataShopBuyItem.h"

class SuvexUiEquipItem;

// The modal page of the shop's item tab: a count to buy, the total price of
// that count (each further unit may cost one step more) and one purchase
// request for the whole count.
class SuvexUiEquipBuyPage : public plat::Component {
public:
    plat::Slot<> closeClickFun;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> priceText;
    plat::Ref<plat::InputField> buyInput;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::Button> addBtn;
    plat::Ref<plat::Button> reduceBtn;
    plat::Ref<plat::Image> rmbIcon;
    plat::Ref<plat::Image> moneyIcon;
    plat::Ref<plat::Image> diamondIcon;
    plat::Ref<SuvexUiEquipItem> equipItem;
    std::vector<plat::Ref<plat::Image>> priceNumberList;
    int buyCount = 1;
    SuvexDataShopBuyItem buyData;
    bool hasBuyData = false;
    SuvexDataEquipItem equipData;

    void Init();
    void SetData(const SuvexDataShopBuyItem* record);
    void BuyInpuChange(const std::string& text);
    void CreatePrice(int count);
    int GetPrice(int count) const;
    void CloseBtnClick();
    void BuyBtnClick();
    void AddBtnClick();
    void ReduceBtnClick();

    // The total of `count` units of a record, held to the int range: a total
    // that does not fit reads as the largest (or smallest) int.
    static int TotalPrice(const SuvexDataShopBuyItem& record, int count);
    // The count the field's text gives: a whole number above 0, else 1.
    static int ParseCount(const std::string& text);

private:
    void ShowCount();
};
