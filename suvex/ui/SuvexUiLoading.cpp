/*
 * Shows a loading page while LoadingMgr downloads, and turns its per-file progress into one
 * overall fraction. Each start method opens a page, calls Begin to reset the counters and hook up
 * the manager's callbacks, then starts the download. Run polls the manager and feeds Tally, which
 * updates whichever page is open. Completion and failure both close the pages before passing the
 * result on.
 */
#include "suvex/ui/SuvexUiLoading.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "suvex/ui/story/SuvexUiLoadingPage.h"
#include "suvex/ui/story/SuvexUiLoadingWardrobePage.h"
#include "suvex/ui/story/SuvexUiStroyTemplates.h"

namespace {

LoadingMgr* Mgr() { return Kelvaro::loadingMgr ? Kelvaro::loadingMgr.get() : nullptr; }

plat::Object* CanvasRoot() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    return lab && lab->canvasRoot ? lab->canvasRoot.get() : nullptr;
}

// A page of the template under the canvas root, initialised; none without either.
template <class Page>
plat::Ref<Page> MakePage(const plat::TemplatePtr& tpl) {
    plat::Object* canvas = CanvasRoot();
    if (!tpl || !canvas) return {};
    plat::Object* obj = tpl->Instantiate(canvas, {0, 0, 0}, SuvexUiStroyTemplates::Assets());
    Page* page = obj ? obj->GetComponent<Page>() : nullptr;
    // The template lacks the expected component; the clone is destroyed so that it does not stay
    // on the canvas without an owner.
    if (!page) {
        plat::Log("SuvexUiLoading: template " + tpl->name() + " has no page");
        if (obj) obj->Destroy();
        return {};
    }
    page->Init();
    return plat::RefOf(page);
}

}  // namespace

void SuvexUiLoading::Init() {
    loadingProgress = 0;
    loadingCount = 0;
}

void SuvexUiLoading::OpenPage() {
    // A page that is still open is kept, so a second start does not stack another on top.
    if (!loadingPage) loadingPage = MakePage<SuvexUiLoadingPage>(SuvexUiStroyTemplates::LoadingPage());
}

void SuvexUiLoading::OpenWardrobePage() {
    if (!loadingWardrobePage)
        loadingWardrobePage = MakePage<SuvexUiLoadingWardrobePage>(SuvexUiStroyTemplates::LoadingWardrobePage());
}

void SuvexUiLoading::Begin(float count) {
    totalLoad = 0;
    // Must go back to 0 along with totalLoad: if it stayed at 1, lower readings of the next load
    // would match neither branch of Tally and the bar would not move.
    loadingProgress = 0;
    loadingCount = count;
    if (LoadingMgr* mgr = Mgr()) {
        // Hooked up before the download starts, so a result reported during the start call already
        // finds its handler.
        mgr->loadingComplete.Set(plat::RefOf(this), [this] { LoadingComplete(); });
        mgr->loadingFail.Set(plat::RefOf(this), [this] { LoadingFail(); });
    }
}

void SuvexUiLoading::StartLoading(const List* videos, const List* audios, const List* pictures) {
    OpenPage();
    LoadingMgr* mgr = Mgr();
    Begin(mgr && mgr->loadingRes ? static_cast<float>(mgr->loadingRes->GetDownLoadCount()) : 0);
    if (!mgr) {
        plat::Log("SuvexUiLoading: no download manager");
        // The failure is reported from inside this call, after the page has been opened, and
        // LoadingFail closes that page again.
        LoadingFail();
        return;
    }
    // The lists may belong to a caller the completion destroys: copies go in.
    const List v = videos ? *videos : List(), a = audios ? *audios : List(), p = pictures ? *pictures : List();
    // A null list is passed on as null and not as an empty copy.
    mgr->StartLoading(videos ? &v : nullptr, audios ? &a : nullptr, pictures ? &p : nullptr);
}

void SuvexUiLoading::StartLoadingResidueRes(int count) {
    OpenPage();
    // The total comes from the caller here, while the other two start methods ask the manager's
    // loadingRes for it.
    Begin(static_cast<float>(count));
    LoadingMgr* mgr = Mgr();
    if (!mgr) {
        plat::Log("SuvexUiLoading: no download manager");
        LoadingFail();
        return;
    }
    mgr->StartLoadingResidueRes();
}

void SuvexUiLoading::StartLoadingWardrobeRes(const List* videos, const List* audios) {
    OpenWardrobePage();
    LoadingMgr* mgr = Mgr();
    Begin(mgr && mgr->loadingRes ? static_cast<float>(mgr->loadingRes->GetDownLoadCount()) : 0);
    if (!mgr) {
        plat::Log("SuvexUiLoading: no download manager");
        LoadingFail();
        return;
    }
    const List v = videos ? *videos : List(), a = audios ? *audios : List();
    // Wardrobe loads have no pictures, hence the null third list.
    mgr->StartLoading(videos ? &v : nullptr, audios ? &a : nullptr, nullptr);
}

void SuvexUiLoading::EndLoading() {
    if (loadingPage) loadingPage->object()->Destroy();
    loadingPage.reset();
    if (loadingWardrobePage) loadingWardrobePage->object()->Destroy();
    loadingWardrobePage.reset();
}

void SuvexUiLoading::LoadingComplete() {
    // The pages go first because the handler may start another load; closing them afterwards would
    // destroy the page it had just opened.
    EndLoading();
    loadingComplete();
}

void SuvexUiLoading::LoadingFail() {
    EndLoading();
    loadingFail();
}

float SuvexUiLoading::Progress() const {
    // More files than counted (or none counted) must not show past 100 %.
    if (!(loadingCount > 0)) return 0;
    // With three files counted and 1.5 files' worth loaded, this gives 0.5.
    const float v = totalLoad / loadingCount;
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void SuvexUiLoading::Run(float time) {
    (void)time;
    LoadingMgr* mgr = Mgr();
    // Without an active request there is no reading to tally, so the page keeps its last value.
    if (!mgr || !mgr->IsHaveWWW()) return;
    Tally(mgr->GetProgress());
}

void SuvexUiLoading::Tally(float p) {
    // p is the progress of the current file, so only the increase is added. With two files,
    // readings of 0.6 and 0.9 bring totalLoad to 0.9; a drop to 0.2 then adds 0.2 + 0.1, making
    // 1.2, and Progress gives 0.6.
    if (p > loadingProgress) {
        totalLoad += p - loadingProgress;
        loadingProgress = p;
    } else if (p < loadingProgress && totalLoad > 0) {
        // A new file began: the unseen rest of the previous one counts as done.
        totalLoad += p + (1 - loadingProgress);
        loadingProgress = p;
    }
    const float value = Progress();
    // Either page may be absent, so each is checked before it is updated.
    if (loadingPage) loadingPage->SetProgress(value);
    if (loadingWardrobePage) loadingWardrobePage->SetProgress(value);
}
