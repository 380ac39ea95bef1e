#pragma once

#include "net/protocol/QuonGamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// An item row of the story reward popup: icon, name and count.
class OrviUiStroySettlementEquip : public plat::Component {
public:
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::RawImage> icon;

    void Init() { Close(); }
    void Open();
    void Close();
    void Clear();
    bool IsOpen() const { return object()->activeSelf(); }
    // An item without a table row leaves the row empty; an item without its
    // picture shows its name and no icon.
    void SetData(const QuonGamePexoDLL::ItemInfo& item);
};
