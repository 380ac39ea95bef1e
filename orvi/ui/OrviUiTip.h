#pragma once

#include <string>

#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/OrviUiTipBuyPower.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/template/Template.h"

// The Orvi message box: at most one page at a time, built from template 1
// (OK), 2 (OK and Cancel) or 3 (a jump to where the missing thing is got).
// OK and Cancel run two single-slot callbacks that belong to the open page:
// every opener starts its page with none (a caller sets them after opening),
// a page replaced unanswered runs its Cancel, and a click with its delete
// flag set destroys the page and drops both.
class OrviUiTip : public plat::Component {
public:
    using BtnClickFun = plat::Slot<>;

    plat::TemplatePtr tipObj1;
    plat::TemplatePtr tipObj2;
    plat::TemplatePtr tipObj3;
    plat::Ref<OrviUiTipBuyPower> buyPower;
    plat::Ref<OrviUiRoleInfoChangeTip> roleInfoChangeTip;
    BtnClickFun okBtnClickFun;
    BtnClickFun cancelBtnClickFun;
    bool isOkBtnClickDelPage = false;
    bool isCancelBtnClickDelPage = false;
    plat::Ref<OrviUiTipPage> tipPage;

    void Init();
    void Run(float time);
    // Forgets a pending stamina purchase, clears the change tip, drops both
    // callbacks and destroys the open page.
    void Clear();
    void Close() { Clear(); }
    void UpdateUi() {}

    void Open1(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);
    void Open2(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);
    // Jump pages: OK takes the player to the page named.
    void OpenStroyLineToChapter(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);
    void OpenStroyLineToDaily(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);
    void OpenShopEquip(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);
    void OpenShopDiamond(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);
    void OpenShopMoney(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage);

    void StroyLineToChapterOkBtnClick();
    void StroyLineToDailyOkBtnClick();
    void ShopEquipOkBtnClick();
    void ShopDiamondOkBtnClick();
    void ShopMoneyOkBtnClick();

    void PageOkBtnClick();
    void PageCancelBtnClick();
    void SetIsOkBtnClickDelPage(bool value) { isOkBtnClickDelPage = value; }
    void SetIsCancelBtnClickDelPage(bool value) { isCancelBtnClickDelPage = value; }

private:
    void DestroyPage();
    void DropCallbacks();
    // Takes the open page and its callbacks away before another opens.
    void ReplacePage();
    // Builds the page of that template; false when there is none.
    bool OpenPage(const plat::TemplatePtr& tpl, const std::string& text, bool isOkDel, bool isCancelDel);
    void OpenJump(const std::string& text, bool isOkDel, bool isCancelDel, void (OrviUiTip::*action)());
    void PageClick(BtnClickFun& fun, bool isDel);

    // The page whose button callback is running.
    plat::Ref<OrviUiTipPage> answering_;
};
