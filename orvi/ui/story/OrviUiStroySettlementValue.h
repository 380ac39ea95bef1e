#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A value row of the story reward popup: an amount with its icon, or with
// the value's name in `nameText` when its picture is missing.
class OrviUiStroySettlementValue : public plat::Component {
public:
    plat::Ref<plat::Text> valueText;
    plat::Ref<plat::Image> icon;
    plat::Ref<plat::Text> nameText;

    void Init() { Close(); }
    void Open();
    void Close();
    void Clear();
    bool IsOpen() const { return object()->activeSelf(); }
    void SetDiamond(int n) { Set(n, "钻石"); }
    void SetMoney(int n) { Set(n, "金币"); }
    void SetFavor(int n) { Set(n, "好感度"); }

private:
    void Set(int n, const char* iconName);
};
