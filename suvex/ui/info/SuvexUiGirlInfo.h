#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// A heroine badge: her face, her favour, and the face button that opens the
// attribute page. The calendar's, daily routine's and story line's badges;
// the home's builds on it.
class SuvexUiGirlInfo : public plat::Component {
public:
    plat::Ref<plat::RawImage> faceImg;
    plat::Ref<plat::Text> charmText;
    plat::Ref<plat::Button> faceBtn;

    virtual void Init();
    virtual void UpdateUi();
    void Show();
    void Hide();
    void FaceBtnClick();
};
