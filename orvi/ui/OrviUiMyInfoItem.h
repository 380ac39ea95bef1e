#pragma once

#include "orvi/ui/OrviUiMyInfo.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One counter of a currency bar: its kind's icon, value and '+'. Without its
// picture the counter shows the kind's name in `nameText` (when the template
// has one) instead of an empty place.
class OrviUiMyInfoItem : public plat::Component {
public:
    using MyInfoItemType = OrviUiMyInfo::MyInfoItemType;

    plat::Ref<plat::Button> addBtn;
    plat::Ref<plat::Text> valText;
    plat::Ref<plat::Image> icon;
    plat::Ref<plat::Text> nameText;
    MyInfoItemType itemType = MyInfoItemType::NULL_;

    void Init();
    // NULL_ hides the counter; every other kind shows it with its icon (and
    // its '+', but for EQUIP).
    void SetData(MyInfoItemType kind);
    void UpdateUi();
    void AddBtnClick();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    void Run(float time) { (void)time; }
    void Clear() {}
};
