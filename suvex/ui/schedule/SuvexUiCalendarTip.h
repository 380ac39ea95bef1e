#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SuvexUiEventPageDescItem;

// The tip shown when the server refuses an event for lack of money,
// stamina or attributes: one line per attribute the player lacks, with how
// much is missing, and a way to the shop.
class SuvexUiCalendarTip : public plat::Component {
public:
    // The calendar text put before each missing amount.
    static constexpr int MISSING_TEXT = 1;

    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> shopBtn;
    plat::Ref<plat::Text> tipText;
    std::vector<plat::Ref<SuvexUiEventPageDescItem>> descItemList;

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void SetData(const std::string& tip);
    void NotEnoughAttribute(int eventID);
    void CloseBtnClick();
    void ShopBtnClick();

private:
    void HideLines();
};
