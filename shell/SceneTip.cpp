#include "shell/SceneTip.h"

#include "platform/template/Template.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

namespace {

// Builds a page template under the canvas root; none when the registry lacks
// it or the template carries no page of that kind.
template <class Page>
plat::Ref<Page> BuildPage(plat::TemplatePtr ResourcesLab::*which) {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (!lab || !(lab->*which) || !lab->canvasRoot) return {};
    plat::Object* obj = (lab->*which)->Instantiate(lab->canvasRoot.get(), {0, 0, 0}, lab->assets);
    if (!obj) return {};
    Page* page = obj->GetComponentInChildren<Page>();
    if (!page) {
        obj->Destroy();
        return {};
    }
    page->Init();
    return plat::RefOf(page);
}

}  // namespace

void SceneTip::Init() {
    okBtnClickFun = nullptr;
    cancelBtnClickFun = nullptr;
    isClear = true;
}

void SceneTip::OpenTip(const std::string& tip, bool clear) {
    isClear = clear;
    if (!tipPage) {
        tipPage = BuildPage<SceneTipPage>(&ResourcesLab::tipObj);
        if (!tipPage) return;
    }
    tipPage->SetData(tip);
}

void SceneTip::OpenTip1(const std::string& tip, bool clear) {
    isClear = clear;
    if (!tipPage1) {
        tipPage1 = BuildPage<SceneTipPage1>(&ResourcesLab::tipObj1);
        if (!tipPage1) return;
    }
    tipPage1->SetData(tip);
}

void SceneTip::OkBtnClick() {
    okBtnClickFun();
    if (isClear) Clear();
}

void SceneTip::CancelBtnClick() {
    cancelBtnClickFun();
    if (isClear) Clear();
}

void SceneTip::Clear() {
    if (tipPage) tipPage->object()->Destroy();
    tipPage.reset();
    if (tipPage1) tipPage1->object()->Destroy();
    tipPage1.reset();
    okBtnClickFun = nullptr;
    cancelBtnClickFun = nullptr;
    isClear = true;
}
