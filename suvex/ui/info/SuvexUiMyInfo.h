#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// A stat bar's money and diamonds with their shop shortcuts; the bars of the
// Suvex screens build on it.
class SuvexUiMyInfo : public plat::Component {
public:
    plat::Ref<plat::Text> moneyText;
    plat::Ref<plat::Button> moneyBtn;
    plat::Ref<plat::Text> diamondText;
    plat::Ref<plat::Button> diamondBtn;

    // The labels read "0" and the buttons are wired.
    virtual void Init();
    // The player's values.
    virtual void UpdateUi();
    void Show();
    void Hide();
    // The shop on its diamond tab, then the home's live tip put away.
    virtual void MoneyBtnClick();
    // The shop on its real-money tab, then the live tip put away.
    virtual void DiamondBtnClick();

protected:
    static void SetNumber(const plat::Ref<plat::Text>& text, int value);
    // The shop on a tab (flags rmb, diamond, equip), then the live tip hidden at once.
    static void OpenShop(int rmb, int diamond, int equip);
};
