#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SuvexUiEventPage;

// What the event page shows for a finished event: its title and the text
// told after it.
class SuvexUiEventPageFinishDesc : public plat::Component {
public:
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Button> leaveBtn;
    // Set by the event page's Init.
    plat::Ref<SuvexUiEventPage> page;

    void Init();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    void SetData(int eventID);
    void LeaveBtnClick();
    void UpdateUi() {}
};
