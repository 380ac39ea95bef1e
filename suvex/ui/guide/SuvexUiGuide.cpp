/*
 * Keeps a cursor of guide id and step number over the guide rows and puts an overlay page over the
 * screen that the current row belongs to. StartGuide places the cursor after the last saved guide,
 * CheckGuide builds the page once that screen shows, and NextGuide moves the cursor and returns to
 * CheckGuide until no row is left and EndGuide runs. A click on the overlay comes back in through
 * DelGudiePage followed by NextGuide or CheckGuide. Init has to run before a page is made, because
 * each page is given the target dispatcher stored in guideFun.
 */
#include "suvex/ui/guide/SuvexUiGuide.h"

#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataGuideDef.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/collection/SuvexUiGallery.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"
#include "suvex/ui/daily/SuvexUiDaily.h"
#include "suvex/ui/guide/SuvexUiGuideFunction.h"
#include "suvex/ui/guide/SuvexUiGuidePage.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiEquipUsePage.h"
#include "suvex/ui/store/SuvexUiShop.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"
#include "suvex/ui/stroyline/SuvexUiSettlement.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"

namespace {

using G = SuvexDataGuideDef;

// An empty ref or a widget without an object counts as not shown, so callers can pass screens that
// do not exist yet.
template <class T>
bool Shown(const plat::Ref<T>& widget) {
    return widget && widget->object() && widget->object()->activeSelf();
}

// Screens the root does not hold yet answer through the root's stand-in.
bool Asked(std::string_view question) {
    // With no answer function set, the reply to every question is no.
    auto& answer = SuvexUi::Answer();
    return answer && answer(question);
}

// A page the root has made, by its own flag; one not made yet asks the
// root's stand-in.
template <class T>
bool ShownOrAsked(const plat::Ref<T>& widget, bool made, std::string_view question) {
    return made ? Shown(widget) : Asked(question);
}

// A screen opened over the home: the home's steps wait until it closes.
bool HomeCovered(const SuvexUi& ui) {
    return Shown(ui.stroy) || Shown(ui.phone) || Shown(ui.settlement) || Shown(ui.stroyLine) || Shown(ui.calendar) ||
           Shown(ui.daily) || Shown(ui.bag) || Shown(ui.shop) || Shown(ui.gallery) || Shown(ui.wardrobe);
}

// Returns true so that it can close an && chain: there the line is written only when the tests
// before it have passed.
bool Logged(const char* line) {
    plat::LogDetail(line);
    return true;
}

std::string Step(int guide, int skip) {
    std::string out = "(";
    out += std::to_string(guide);
    out += ", ";
    out += std::to_string(skip);
    out += ")";
    return out;
}

}  // namespace

// Reuses a dispatcher already on the object, so a second call adds no duplicate. The cursor goes
// back to 0, 0, which stands for no step, as StartGuide begins at step 1.
void SuvexUiGuide::Init() {
    SuvexUiGuideFunction* fun = object()->GetComponent<SuvexUiGuideFunction>();
    if (!fun) fun = object()->AddComponent<SuvexUiGuideFunction>();
    guideFun = plat::RefOf(fun);
    fun->Init();
    isStartGuide = false;
    currentGuideID = 0;
    currentGuideSkip = 0;
}

const SuvexUiGuide::Row* SuvexUiGuide::GetRow(int guide, int skip) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    return config ? config->GetGuide(guide, skip) : nullptr;
}

bool SuvexUiGuide::IsPageShowing(int page) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui) return false;
    switch (page) {
        case G::PAGE_INDEX:
            // The home stays active under the screens opened over it, so its own flag is not
            // enough and the covering screens are tested as well.
            return Shown(ui->index) && !HomeCovered(*ui) && Logged("Guide : PAGE_INDEX");
        case G::PAGE_CALENDAR:
            return ui->CalendarIsShow() && Logged("Guide : PAGE_CALENDAR");
        case G::PAGE_EVENT:
            return ShownOrAsked(ui->calendar ? ui->calendar->eventPage : plat::Ref<SuvexUiEventPage>{},
                                bool(ui->calendar), "SuvexUiCalendar.eventPage.IsShow") &&
                   Logged("Guide : PAGE_EVENT");
        case G::PAGE_ROLE_INFO:
            return Shown(ui->roleInfo) && Logged("Guide : PAGE_ROLE_INFO");
        case G::PAGE_SETTLEMENT:
            return Shown(ui->settlement) && Logged("Guide : PAGE_SETTLEMENT");
        case G::PAGE_STROY_DIALOGUE_CONTENT:
            if (!Shown(ui->stroy)) return false;
            // Written as soon as the story screen shows; the result still depends on the dialogue
            // test in the next statement.
            Logged("Guide : PAGE_STROY_DIALOGUE");
            return ui->stroy->dialogue && !ui->stroy->dialogue->IsHavenVideo();
        case G::PAGE_STROY_SELECT_LIST:
            if (!Shown(ui->stroy)) return false;
            Logged("Guide : PAGE_STROY_SELECT_LIST");
            return ui->stroy->dialogue && Shown(ui->stroy->dialogue->btnList);
        case G::PAGE_WARDROBE:
            return ShownOrAsked(ui->wardrobe, bool(ui->wardrobe), "SuvexUiWardrobe.IsShow") &&
                   Logged("Guide : PAGE_WARDROBE");
        case G::PAGE_EQUIP_USE:
            // The equip page sits inside the bag, so the bag must show first and the page's own
            // state is tested after that.
            if (!ShownOrAsked(ui->bag, bool(ui->bag), "SuvexUiBag.IsShow")) return false;
            Logged("Guide : PAGE_EQUIP_USE");
            return ShownOrAsked(ui->bag ? ui->bag->equipUsePage : plat::Ref<SuvexUiEquipUsePage>{}, bool(ui->bag),
                                "SuvexUiBag.equipUsePage.IsShow");
        case G::PAGE_BAG:
            return ShownOrAsked(ui->bag, bool(ui->bag), "SuvexUiBag.IsShow") && Logged("Guide : PAGE_BAG");
        case G::PAGE_DAILY:
            return ui->DailyIsShow() && Logged("Guide : PAGE_DAILY");
        case G::PAGE_STROY_LINE:
            return Shown(ui->stroyLine) && Logged("Guide : PAGE_STROY_LINE");
        default:
            return false;
    }
}

void SuvexUiGuide::StartGuide() {
    isStartGuide = true;
    SuvexData* data = SuvexUiLinks::Data();
    // The role record holds the last finished guide: a saved 4 starts guide 5, and no role data
    // starts guide 1.
    currentGuideID = (data && data->role ? data->role->guideID : 0) + 1;
    currentGuideSkip = 1;
    // The skip flag is read from a guide's first row and drops the whole guide: with 5 and 6
    // flagged, the walk stops at 7.
    const Row* row = GetRow(currentGuideID, 1);
    // Each pass moves to a higher id, so the walk ends with the table.
    while (row && row->isSkipToNext) row = GetRow(++currentGuideID, 1);
    if (!row) {
        EndGuide();
        return;
    }
    // These two start types first point at a home button. The cursor already stands on step 1,
    // which is shown by a later CheckGuide once its screen is open.
    if (row->startType == 1 || row->startType == 2) {
        StartPointer(row->startType);
        return;
    }
    CheckGuide();
}

void SuvexUiGuide::StartPointer(int startType) {
    // The null row marks a page that belongs to no step; its one target is added by hand below.
    CreateGuidePage(nullptr);
    if (!guidePage) return;
    const char* target = startType == 1 ? "IndexCalendarBtn1" : "IndexLoveBtn1";
    guidePage->CreateTarget(G::PAGE_INDEX, target, "zhishi_02,zhishi_03");
    // The count goes up when a shown, pressable copy has been placed. Above zero the pointer can
    // be clicked, so the page stays.
    if (guidePage->clickTargetCount > 0) return;
    // Without the home button there is nothing to click: the step waits
    // for its screen, opened by the real button.
    plat::Log(std::string("Guide : no start pointer ") + target);
    DelGudiePage();
    CheckGuide();
}

void SuvexUiGuide::CheckGuide() {
    if (!isStartGuide) return;
    const Row* row = GetRow(currentGuideID, currentGuideSkip);
    // When the step's screen is not up, neither the cursor nor a page on show is touched, and the
    // next call tries the same step again.
    if (!row || !IsPageShowing(row->page)) return;
    // The old page must go first: CreateGuidePage overwrites guidePage, and the former overlay
    // would stay on the canvas with nothing left to remove it.
    DelGudiePage();
    CreateGuidePage(row);
    SuvexUi* ui = SuvexUiLinks::Ui();
    // Has to follow DelGudiePage, which may just have called CheckEventState on this same screen.
    if (ui && Shown(ui->stroyLine)) ui->stroyLine->HideAllEffect();
    if (!IsStuck(row)) return;
    plat::Log("Guide : step " + Step(currentGuideID, currentGuideSkip) + " has nothing to click, passed");
    DelGudiePage();
    // NextGuide calls CheckGuide again, so several stuck steps in a row are passed in one call.
    // The cursor moves forward each time, which ends the recursion at the latest with the last
    // row.
    NextGuide();
}

bool SuvexUiGuide::IsStuck(const Row* row) const {
    // Without a page nothing covers the screen, so a failed CreateGuidePage does not count as
    // stuck and the step is kept.
    return guidePage && row && row->isTargetClick && guidePage->clickTargetCount == 0;
}

void SuvexUiGuide::NextGuide() {
    if (!isStartGuide) return;
    // Steps are numbered without gaps, and the first missing number ends the guide: at (3, 2) with
    // no row (3, 3), guide 3 is saved and the cursor goes to (4, 1).
    if (GetRow(currentGuideID, currentGuideSkip + 1)) {
        ++currentGuideSkip;
    } else {
        // Saved before the id is raised, and only after the last step. A player who stops in the
        // middle of a guide therefore begins it again at step 1.
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->SaveGuide(currentGuideID);
        ++currentGuideID;
        currentGuideSkip = 1;
        if (!GetRow(currentGuideID, 1)) {
            EndGuide();
            return;
        }
    }
    CheckGuide();
}

// Clearing isStartGuide turns later CheckGuide and NextGuide calls from the screens into no-ops.
// The overlay is removed before the activity opens, so it cannot lie over it.
void SuvexUiGuide::EndGuide() {
    DelGudiePage();
    isStartGuide = false;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const ConfigDefSuvex::SuvexBase* base = config ? config->GetSuvexBase() : nullptr;
    if (!isOpenActivity && !(base && base->isOpenActivity)) return;
    if (openActivity) {
        openActivity();
        return;
    }
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->indexGirlInfo) ui->indexGirlInfo->OpenActivity();
}

// On any failure guidePage is left as it was, so callers test it afterwards instead of relying on
// a result.
void SuvexUiGuide::CreateGuidePage(const Row* row) {
    SuvexResources* res = SuvexUiLinks::Resources();
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    plat::Object* root = lab ? lab->canvasRoot.get() : nullptr;
    if (!res || !res->guidePage || !root) return;
    plat::Object* made = res->guidePage->Instantiate(root, {0, 0, 0}, SuvexUiLinks::Assets());
    SuvexUiGuidePage* page = made ? made->GetComponent<SuvexUiGuidePage>() : nullptr;
    if (!page) {
        // An instance without the page component could not be cleared through guidePage later, so
        // it is destroyed here.
        if (made) made->Destroy();
        return;
    }
    made->SetAsLastSibling();
    plat::RectTransform* rect = plat::RectTransform::Of(made);
    rect->SetLocalScale(1);
    // Position 0 and scale 1 make the page's local space match the canvas root's. CloneOver relies
    // on this when it uses root coordinates for copies placed under the page.
    rect->SetLocalPosition(0, 0, 0);
    guidePage = plat::RefOf(page);
    page->Init(guideFun.get());
    page->SetData(row);
}

// May be called with no page on show; then only the story line part has an effect.
void SuvexUiGuide::DelGudiePage() {
    if (guidePage) {
        guidePage->Clear();
        guidePage->object()->Destroy();
    }
    guidePage.reset();
    SuvexUi* ui = SuvexUiLinks::Ui();
    // The story line refreshes its events only while the story screen is not open as well.
    if (ui && Shown(ui->stroyLine) && !Shown(ui->stroy)) ui->stroyLine->CheckEventState();
}
