#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One text box of a tutorial step.
class SuvexUiGuideTip : public plat::Component {
public:
    plat::Ref<plat::Image> tipImg;
    plat::Ref<plat::Text> tipText;
    // "Click to continue"; its wording comes with the template.
    plat::Ref<plat::Text> clickTipText;

    void Init();
    // The box is width x height, the text area 60 narrower and 70 lower.
    void SetData(float width, float height, const std::string& text, bool showClickTip);
};
