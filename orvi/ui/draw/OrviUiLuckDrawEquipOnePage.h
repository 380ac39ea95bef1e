#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/ui/draw/OrviUiLuckDrawEquipTenPageItem.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The one result of a equipment draw; a click on the background closes it.
class OrviUiLuckDrawEquipOnePage : public plat::Component {
public:
    plat::Ref<plat::Button> bgBtn;
    plat::Ref<OrviUiLuckDrawEquipTenPageItem> equipItem;

    void Init();
    void Open();
    void Close();
    void Clear();
    // Shows the first result.
    void SetData(const std::vector<QuonGamePexoDLL::RewardItem>& results);
};
