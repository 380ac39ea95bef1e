#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class OrviUiErrorTip;
class OrviUiPopPrize;
class OrviUiTip;

// The root of every Orvi screen, a component of the game scene's template.
// The replies and the game root reach the screens through it: each screen
// operation below goes to its screen once that screen is built; until then
// the call is only reported.
class OrviUi : public plat::Component {
public:
    void Init();
    void Run(float time);
    // Refreshes the role values of every screen that shows them.
    void UpdateRoleInfo();

    // Pages.
    // Screens still to come: index, stroyLine, stroy, stroySettlement,
    // gallery, shop, bag, daily, message, chapter, company, wardrobe, mail,
    // luckDraw, loadingRes, equipNumInfo, guide, rename and the effects; their
    // calls below are only reported.
    enum class UI_PAGE : int32_t {
        NULL_ = 0,
        INDEX = 1,
        STROY_LINE = 2,
        STROY = 3,
        GALLERY = 4,
        GALLERY_PHONE = 5,
        SHOP = 6,
        SHOP_RMB = 7,
        SHOP_MONEY = 8,
        SHOP_EQUIP = 9,
        BAG = 10,
        MESSAGE = 11,
        MESSAGE_WEIXIN = 12,
        MESSAGE_PHONE = 13,
        CHAPTER = 14,
        COMPANY = 15,
        MAIL = 16,
        LUCKDRAW = 17,
        RENAME = 18,
        DAILY = 19,
        WARDROBE = 20,
    };

    plat::Ref<OrviUiPopPrize> popPrize;
    plat::Ref<OrviUiErrorTip> errorTip;
    plat::Ref<OrviUiTip> tip;
    UI_PAGE uiPage = UI_PAGE::NULL_;

    // The screens' Init in order, then the home page is the current one.
    void InitScreens();
    // The frame time to every screen that exists, in order.
    void RunScreens(float time);
    void UpdateUi();
    // Clears the effects, makes the page current and opens its screen; a
    // value outside the pages makes the current page NULL_ and opens nothing.
    void OpenUi(UI_PAGE page);
    // Clears the effects and closes the page's screen; the current page stays.
    void CloseUi(UI_PAGE page);
    // Closes every screen and overlay; the current page stays.
    void CloseAll();
    bool IsPageIndex() const { return uiPage == UI_PAGE::INDEX; }
    bool IsPageStroyLine() const { return uiPage == UI_PAGE::STROY_LINE; }
    bool IsPageShop() const;
    bool IsPageLuckDraw() const { return uiPage == UI_PAGE::LUCKDRAW; }
    bool IsPageCompany() const { return uiPage == UI_PAGE::COMPANY; }
    bool IsPageWardrobe() const { return uiPage == UI_PAGE::WARDROBE; }
    bool IsPageChapter() const { return uiPage == UI_PAGE::CHAPTER; }
    bool IsOpenStroySettlement();
    // The one-button tip (both flags: whether that click closes the page).
    void TipOpen1(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);
    // The home screen's role panel.
    void IndexRoleInfoOpen();

    // Screen operations, named after the screen and the operation.
    void IndexChangeBgVideo(int bgID);
    void IndexBottomMenuUpdateUi();
    void CompanyWardrobeUpdateUi();
    void WardrobeUpdateUi();
    void GuideStartGuide();
    bool GuideIsGuideNow();
    void ActivityOpen();
    void EffectClear();

    // Tests and automation watch the screen calls here ("OrviUiBag.UpdateUi").
    static std::function<void(std::string_view)>& Observer();

private:
    static void Report(std::string_view call);
};
