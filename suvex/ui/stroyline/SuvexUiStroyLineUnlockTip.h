#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

// What a locked story-line event requires, one slot per requirement above 0
// in a fixed order, the values the player lacks in red.
class SuvexUiStroyLineUnlockTip : public plat::Component {
public:
    plat::Ref<plat::Text> titleText;
    std::vector<plat::Ref<plat::Image>> tipIconList;
    std::vector<plat::Ref<plat::Text>> tipTextList;
    // The daily-routine type of the first requirement the player lacks; 0 for none.
    int needType = 0;

    void Init();
    void Show();
    void Hide();
    void SetData(const ConfigDefSuvex::SuvexStroyLine* row);
    int GetNeedType() const { return needType; }
    bool IsShow() const { return object()->activeSelf(); }

private:
    void Reset();
};
