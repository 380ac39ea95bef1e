#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The gallery's question before a video is bought; the server chooses how
// it is paid.
class SuvexUiGalleryBuyPage : public plat::Component {
public:
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Button> cancelBtn;
    plat::Ref<plat::Text> tipText;
    int momeryID = 0;

    void Init();
    void Show(int id, const std::string& tip);
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void OkBtnClick();
    void CancelBtnClick();
};
