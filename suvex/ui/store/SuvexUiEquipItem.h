#pragma once

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataEquipItem.h"

// One item shown with its icon, name and count; a click goes to the
// owner's callback, when it has set one.
class SuvexUiEquipItem : public plat::Component {
public:
    plat::Slot<SuvexUiEquipItem*> itemClickFun;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> countText;
    // The count label's backdrop, shown only while the count is.
    plat::Ref<plat::Object> countBg;
    // The widget's own background; its rectangle is the widget's size.
    plat::Ref<plat::Image> itemImg;
    SuvexDataEquipItem data;
    bool isShowCount = true;

    void Init();
    // Copies the id and count (never the type) and shows the item's row.
    void SetData(const SuvexDataEquipItem& item);
    void SetIsShowCount(bool value);
    SuvexDataEquipItem& GetEquipItemData() { return data; }
    float GetWidth() const;
    float GetHeight() const;
    void ItemClick();
};
