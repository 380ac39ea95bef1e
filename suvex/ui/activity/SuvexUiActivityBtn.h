#pragma once

#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataActivityItem.h"

class SuvexUiActivity;

// One button of the activity column: the activity's title on a background
// that shows whether it is selected.
class SuvexUiActivityBtn : public plat::Component {
public:
    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Text> btnText;
    plat::Ref<plat::Button> btn;
    plat::TexturePtr selectSprite;
    plat::TexturePtr unSelectSprite;
    // A copy of the record shown; none once its id left the list.
    std::optional<SuvexDataActivityItem> activityData;
    // The screen the click selects on; set by the screen that made it.
    plat::Ref<SuvexUiActivity> owner;

    void Init();
    void SetData(const SuvexDataActivityItem* item);
    void BtnClick();
    void Select();
    void UnSelect();
    // Takes the stored record of the same id again (a downloaded banner).
    void UpdateData();
    const SuvexDataActivityItem* GetActivityData() const { return activityData ? &*activityData : nullptr; }
    float GetBtnWidth() const;
    float GetBtnHeight() const;
    void UpdateUi() {}
};
