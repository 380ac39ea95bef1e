#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviDataActivityItem;

// One title row of the activity pop-up.
class OrviUiActivityTitleItem : public plat::Component {
public:
    plat::TexturePtr normalSprite, selectSprite;
    // The row's background; its height is the row's.
    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Text> nameText;
    // The record shown; it lives in the activity list, which a list reply
    // replaces, so UpdateUi looks it up again by id.
    OrviDataActivityItem* activityData = nullptr;

    void Init();
    // A null record is ignored.
    void SetData(OrviDataActivityItem* data);
    void UpdateUi();
    void Select();
    void Unselect();
    float GetHeight() const;
    // The kept record as the list now holds it (none when it is gone).
    OrviDataActivityItem* GetData() const;
    void Clear();

private:
    int id_ = 0;
};
