/*
 * Runs the message box and drives the change tip and stamina purchase held beside it. Openers go
 * through OpenPage, which removes the old page and its callbacks before building the new one, so
 * callbacks must be set after opening. A click returns from the page into PageClick, which runs
 * the matching callback and then decides whether the page goes. answering_ links the two paths: it
 * tells ReplacePage that the page being replaced is the one being answered.
 */
#include "orvi/ui/OrviUiTip.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/core/Log.h"

void OrviUiTip::Init() {
    buyPower->owner = plat::RefOf(this);
    buyPower->Init();
    roleInfoChangeTip->Init();
}

void OrviUiTip::Run(float time) { roleInfoChangeTip->Run(time); }

// Unlike a replacement, this drops an unanswered page's Cancel without running it.
void OrviUiTip::Clear() {
    buyPower->Clear();
    roleInfoChangeTip->Clear();
    DropCallbacks();
    DestroyPage();
}

void OrviUiTip::DestroyPage() {
    if (tipPage) tipPage->object()->Destroy();
    tipPage.reset();
}

void OrviUiTip::DropCallbacks() {
    okBtnClickFun = nullptr;
    cancelBtnClickFun = nullptr;
}

void OrviUiTip::ReplacePage() {
    // A question replaced before it was answered counts as cancelled, so its
    // caller's fail path runs; the page being clicked has its answer.
    BtnClickFun cancel;
    if (tipPage && tipPage != answering_) cancel = cancelBtnClickFun;
    // The members are emptied and the page is gone before cancel runs, so an opener called from
    // inside it finds no page to cancel and can't run the same callback again.
    DropCallbacks();
    DestroyPage();
    if (!cancel()) return;
    // Whatever that cancel opened gives way to the page being opened.
    DropCallbacks();
    DestroyPage();
}

bool OrviUiTip::OpenPage(const plat::TemplatePtr& tpl, const std::string& text, bool isOkDel, bool isCancelDel) {
    // Comes before the flags are set, because the cancel it runs may open a page of its own and
    // overwrite them. The old page is gone even when this method returns false.
    ReplacePage();
    if (!tpl) return false;
    isOkBtnClickDelPage = isOkDel;
    isCancelBtnClickDelPage = isCancelDel;
    plat::Object* obj = tpl->Instantiate(object(), {0, 0, 0}, OrviUiLinks::Assets());
    if (!obj) return false;
    OrviUiTipPage* page = obj->GetComponentInChildren<OrviUiTipPage>();
    if (!page) {
        plat::Log("OrviUiTip: template " + tpl->name() + " has no tip page");
        obj->Destroy();
        return false;
    }
    page->owner = plat::RefOf(this);
    page->Init();
    if (page->tipText) page->tipText->SetText(text);
    tipPage = plat::RefOf(page);
    return true;
}

void OrviUiTip::Open1(const std::string& text, bool isOkDel, bool isCancelDel) {
    OpenPage(tipObj1, text, isOkDel, isCancelDel);
}

void OrviUiTip::Open2(const std::string& text, bool isOkDel, bool isCancelDel) {
    OpenPage(tipObj2, text, isOkDel, isCancelDel);
}

void OrviUiTip::OpenJump(const std::string& text, bool isOkDel, bool isCancelDel, void (OrviUiTip::*action)()) {
    if (OpenPage(tipObj3, text, isOkDel, isCancelDel))
        okBtnClickFun.Set(plat::RefOf(this), [this, action] { (this->*action)(); });
    else
        okBtnClickFun = nullptr;
}

void OrviUiTip::OpenStroyLineToChapter(const std::string& text, bool isOkDel, bool isCancelDel) {
    OpenJump(text, isOkDel, isCancelDel, &OrviUiTip::StroyLineToChapterOkBtnClick);
}

void OrviUiTip::OpenStroyLineToDaily(const std::string& text, bool isOkDel, bool isCancelDel) {
    OpenJump(text, isOkDel, isCancelDel, &OrviUiTip::StroyLineToDailyOkBtnClick);
}

void OrviUiTip::OpenShopEquip(const std::string& text, bool isOkDel, bool isCancelDel) {
    OpenJump(text, isOkDel, isCancelDel, &OrviUiTip::ShopEquipOkBtnClick);
}

void OrviUiTip::OpenShopDiamond(const std::string& text, bool isOkDel, bool isCancelDel) {
    OpenJump(text, isOkDel, isCancelDel, &OrviUiTip::ShopDiamondOkBtnClick);
}

void OrviUiTip::OpenShopMoney(const std::string& text, bool isOkDel, bool isCancelDel) {
    OpenJump(text, isOkDel, isCancelDel, &OrviUiTip::ShopMoneyOkBtnClick);
}

void OrviUiTip::StroyLineToChapterOkBtnClick() {
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::CHAPTER);
        ui->CloseUi(OrviUi::UI_PAGE::STROY_LINE);
    }
}

void OrviUiTip::StroyLineToDailyOkBtnClick() {
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::DAILY);
        ui->CloseUi(OrviUi::UI_PAGE::STROY_LINE);
    }
}

namespace {

void JumpTo(OrviUi::UI_PAGE page) {
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        // CloseAll goes first; after OpenUi it would run with the new page already open.
        ui->CloseAll();
        ui->OpenUi(page);
    }
}

}  // namespace

void OrviUiTip::ShopEquipOkBtnClick() { JumpTo(OrviUi::UI_PAGE::SHOP_EQUIP); }

void OrviUiTip::ShopDiamondOkBtnClick() { JumpTo(OrviUi::UI_PAGE::SHOP_RMB); }

void OrviUiTip::ShopMoneyOkBtnClick() { JumpTo(OrviUi::UI_PAGE::SHOP_MONEY); }

// isDel is a copy taken before the callback runs, so the flags of a page opened inside it don't
// decide this click. Example: OK on a first page opens a second; ReplacePage finds the first in
// answering_, skips its Cancel and destroys it. Afterwards tipPage is no longer the clicked page,
// so the second one stays.
void OrviUiTip::PageClick(BtnClickFun& fun, bool isDel) {
    if (!tipPage) return;
    plat::Ref<OrviUiTipPage> clicked = tipPage;
    plat::Ref<OrviUiTipPage> outer = answering_;
    answering_ = clicked;
    fun();
    // Puts back the earlier value, not null, so a click handled inside another callback leaves the
    // outer page marked.
    answering_ = outer;
    if (!isDel) return;
    // A callback that opened another page leaves that page with its own
    // callbacks; only the page that was clicked goes.
    if (tipPage && tipPage != clicked) return;
    DestroyPage();
    DropCallbacks();
}

void OrviUiTip::PageOkBtnClick() { PageClick(okBtnClickFun, isOkBtnClickDelPage); }

void OrviUiTip::PageCancelBtnClick() { PageClick(cancelBtnClickFun, isCancelBtnClickDelPage); }
