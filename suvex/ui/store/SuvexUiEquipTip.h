#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The description bubble of an item; its owner places it by tipImg's size.
class SuvexUiEquipTip : public plat::Component {
public:
    plat::Ref<plat::Image> tipImg;
    plat::Ref<plat::Text> descText;

    // A tip made from the resources' template under parent, with the
    // description of item equipID; none without the template.
    static SuvexUiEquipTip* Make(plat::Object* parent, int equipID);

    void Init() { SetDesc(""); }
    void SetDesc(const std::string& text) {
        if (descText) descText->SetText(text);
    }
    // The size of the bubble's picture (of the tip itself without one).
    float Width() const;
    float Height() const;
};
