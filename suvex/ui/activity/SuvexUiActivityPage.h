#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataActivityItem.h"

class SuvexUiActivity;
class SuvexUiEquipItem;

// The selected activity: what to do and how far along, its prizes, and a go
// button (while running) or a claim button (once finished).
class SuvexUiActivityPage : public plat::Component {
public:
    plat::Ref<plat::Button> goBtn;
    plat::Ref<plat::Button> prizeBtn;
    plat::Ref<plat::Text> descText;
    std::vector<plat::Ref<SuvexUiEquipItem>> equipList;
    std::vector<plat::Ref<plat::Text>> equipTextList;
    // A copy of the record shown, or none.
    const SuvexDataActivityItem* activityData = nullptr;
    int activityID = 0;
    // The screen the page belongs to; its prize items open the tip there.
    plat::Ref<SuvexUiActivity> activity;

    void Init();
    void Clear();
    void UpdateUi();
    void SetData(int ID) {
        activityID = ID;
        UpdateUi();
    }
    void GoBtnClick();
    void PrizeBtnClick();

    // The description of an activity by its goal type.
    static std::string Description(const SuvexDataActivityItem& item);

private:
    SuvexDataActivityItem shown_;
};
