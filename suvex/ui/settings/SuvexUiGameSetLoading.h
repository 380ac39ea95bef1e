#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The download dialog of the settings: names the size of everything not yet
// downloaded and, on OK, fetches it all through the download overlay.
class SuvexUiGameSetLoading : public plat::Component {
public:
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Button> cancelBtn;

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void CloseBtnClick();
    void CancelBtnClick();
    void OkBtnClick();
    void LoadingResComplete();
    void LoadingResFail();

    // The size of what is left to download (0 without the loading manager).
    static float ResidueSize();
};
