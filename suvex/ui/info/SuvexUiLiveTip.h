#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The live popup: the broadcast's description and, while it runs, the go
// button that reports the click and opens the broadcast's address.
class SuvexUiLiveTip : public plat::Component {
public:
    plat::Ref<plat::Text> tipText;
    // Shown instead of the go button before the broadcast runs.
    plat::Ref<plat::Image> goImg;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> goBtn;

    void Init();
    void CloseBtnClick();
    // The popup stays open.
    void GoBtnClick();
};
