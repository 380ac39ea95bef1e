#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// The gift-code dialog of the settings: sends the typed code; the accepted
// reply closes it and shows the granted items.
class SuvexUiGameSetExchange : public plat::Component {
public:
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::InputField> input;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> exchengeBtn;

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void CloseBtnClick();
    void ExchangeBtnClick();
    void ExchangeComplete();
    void ExchangeFail(int8_t result);

private:
    void Reset();
};
