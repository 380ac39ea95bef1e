#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SuvexUiEquipItem;
class SuvexUiEquipTip;
class SuvexUiSettlementItem;

// The popup closing a finished run: a header naming the event (its kind
// icon, title and duration), set when the run starts, and one row per
// attribute the run changed and one slot per item it gave, filled by the
// finish reply; a slot's click opens the item's description tip.
class SuvexUiSettlement : public plat::Component {
public:
    plat::Ref<plat::Text> tipTimeText;
    plat::Ref<plat::Text> tipRoleInfoText;
    plat::Ref<plat::Text> tipEquipText;
    std::vector<plat::Ref<SuvexUiSettlementItem>> roleItemList;
    std::vector<plat::Ref<SuvexUiEquipItem>> equipItemList;
    plat::Ref<plat::Image> jobImg;
    plat::Ref<plat::Image> lifeImg;
    plat::Ref<plat::Image> loveImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> timeText;
    plat::Ref<plat::Button> okBtn;
    // The open item tip, owned by the popup.
    plat::Ref<SuvexUiEquipTip> equipTip;

    void Init();
    void Clear();
    void Show();
    void Hide() { object()->SetActive(false); }
    bool IsShow() const { return object()->activeSelf(); }
    void UpdateUi() {}
    void SetEventData(int eventID);
    // Either may be absent.
    void SetRewardData(const GamePexoDLL::Reward* reward, const std::vector<GamePexoDLL::ItemInfo>& items);
    void OkBtnClick();
    void EquipItemClick(SuvexUiEquipItem* item);

private:
    void SetRoleRows(const GamePexoDLL::Reward* reward);
    void HideSlots();
    void DestroyEquipTip();
};
