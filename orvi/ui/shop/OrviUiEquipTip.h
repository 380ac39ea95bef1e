#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A text bubble with an item's description, sized to its text.
class OrviUiEquipTip : public plat::Component {
public:
    plat::Ref<plat::Image> tipImg;
    plat::Ref<plat::Text> tipText;
    int32_t equipID = 0;

    void Init() { Close(); }
    void Open();
    void Close();
    void Clear();
    void UpdateUi() {}
    // An empty text is ignored.
    void SetData(int32_t equipID, const std::string& tip);
    float GetWidth() const;
    float GetHeight() const;
    int32_t GetEquipID() const { return equipID; }
};
