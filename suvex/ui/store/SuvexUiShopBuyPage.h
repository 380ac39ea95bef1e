#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class SuvexUiShopBuyPageItem;

// The fixed page of buy widgets of the real-money and diamond tabs; the
// template's widget list fixes how many rows a tab shows.
class SuvexUiShopBuyPage : public plat::Component {
public:
    plat::Ref<plat::Image> pageImg;
    plat::Ref<plat::Object> itemListObj;
    std::vector<plat::Ref<SuvexUiShopBuyPageItem>> itemList;

    void Init();
    void Clear();
    void UpdateUi();
    // Gives the rows of that type, in table order, to the widgets in order.
    void SetShopType(int type);
};
