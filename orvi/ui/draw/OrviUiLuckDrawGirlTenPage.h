#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPageItem.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The ten results of a character draw, one per cell in list order.
class OrviUiLuckDrawGirlTenPage : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> tenBtn;
    plat::Ref<plat::Button> okBtn;
    std::vector<plat::Ref<OrviUiLuckDrawGirlTenPageItem>> itemList;

    void Init();
    void Open();
    void Close();
    // Closes every cell.
    void Clear();
    // Results past the last cell are not shown; cells past the last result
    // stay closed.
    void SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results);
    void CloseBtnClick();
    void TenBtnClick();
};
