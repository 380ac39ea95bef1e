#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPageItem.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The one result of a character draw; a click on the background closes it.
class OrviUiLuckDrawGirlOnePage : public plat::Component {
public:
    plat::Ref<plat::Button> bgBtn;
    plat::Ref<OrviUiLuckDrawGirlTenPageItem> girlItem;

    void Init();
    void Open();
    void Close();
    void Clear();
    // Shows the first result.
    void SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results);
};
