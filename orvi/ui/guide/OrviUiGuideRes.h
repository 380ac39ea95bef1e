#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// Widgets the tutorial template names for its own reference; nothing reads them.
class OrviUiGuideRes : public plat::Component {
public:
    plat::Ref<plat::Button> indexStroyLintBtn;
    plat::Ref<plat::Button> stroyLineLoveBtn;
    plat::Ref<plat::Button> settlementOkBtn;

    void Init() {}
};
