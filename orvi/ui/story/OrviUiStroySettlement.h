#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OrviUiStroySettlementEquip;
class OrviUiStroySettlementValue;

// The story reward popup (not a page): the diamonds, gold and favour a
// finished story paid, its items and the story-event's title.
class OrviUiStroySettlement : public plat::Component {
public:
    plat::Ref<plat::Text> valueTitleText;
    plat::Ref<plat::Text> equipTitleText;
    plat::Ref<plat::Text> stroyNameText;
    plat::Ref<plat::Button> okBtn;
    std::vector<plat::Ref<OrviUiStroySettlementValue>> valueList;
    std::vector<plat::Ref<OrviUiStroySettlementEquip>> equipList;

    // Also routes the story's value changes to the change tip.
    void Init();
    void Open();
    void Close();
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    void OkBtnClick();
    void Clear();
    bool IsOpen() const { return object()->activeSelf(); }
    // reward may be null; stroyID is not shown.
    void SetData(const QuonGamePexoDLL::Reward* reward, const std::vector<QuonGamePexoDLL::ItemInfo>& items,
                 int stroyID, int eventID);
};
