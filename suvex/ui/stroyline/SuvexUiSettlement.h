#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SuvexUiSettlementItem;

// The popup closing a finished run: a header naming the event (its kind
// icon, title and duration), set when the run starts, and one row per
// attribute the run changed, filled by the finish reply.
class SuvexUiSettlement : public plat::Component {
public:
    plat::Ref<plat::Text> tipTimeText;
    plat::Ref<plat::Text> tipRoleInfoText;
    plat::Ref<plat::Text> tipEquipText;
    std::vector<plat::Ref<SuvexUiSettlementItem>> roleItemList;
    plat::Ref<plat::Image> jobImg;
    plat::Ref<plat::Image> lifeImg;
    plat::Ref<plat::Image> loveImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> timeText;
    plat::Ref<plat::Button> okBtn;

    void Init();
    void Clear();
    void Show();
    void Hide() { object()->SetActive(false); }
    bool IsShow() const { return object()->activeSelf(); }
    void UpdateUi() {}
    void SetEventData(int eventID);
    // Either may be absent; items are not shown yet (no item slots).
    void SetRewardData(const GamePexoDLL::Reward* reward, const std::vector<GamePexoDLL::ItemInfo>& items);
    void OkBtnClick();
};
