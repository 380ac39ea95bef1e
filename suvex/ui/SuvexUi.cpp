/*
 * Holds the game's pages, tips and tutorial under one root object and routes calls to them. Init
 * builds the parts that live on the root's own object, and Run passes time on to the pages that
 * need it. Most other pages are made on first use by an accessor, which instantiates a template,
 * places it among its siblings, stores the reference and then calls the page's Init. Calls that
 * open a page go through the accessor, while most reply calls are dropped if the page does not
 * exist. Observer is told of calls by name, and Answer replies for pages that are absent.
 */
#include "suvex/ui/SuvexUi.h"

#include <cstdint>
#include <initializer_list>

#include "platform/template/AssetResolver.h"
#include "platform/template/Template.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/SceneWaitMask.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLive.h"
#include "suvex/ui/SuvexUiLoading.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/activity/SuvexUiActivity.h"
#include "suvex/ui/activity/SuvexUiMemorandum.h"
#include "suvex/ui/activity/SuvexUiSign.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneRecord.h"
#include "suvex/ui/chat/SuvexUiWeiXin.h"
#include "suvex/ui/chat/SuvexUiWeiXinRecord.h"
#include "suvex/ui/collection/SuvexUiGallery.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"
#include "suvex/ui/daily/SuvexUiDaily.h"
#include "suvex/ui/guide/SuvexUiGuide.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiCalendarGirlInfo.h"
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"
#include "suvex/ui/info/SuvexUiDailyGirlInfo.h"
#include "suvex/ui/info/SuvexUiDailyMyInfo.h"
#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/info/SuvexUiShopMyInfo.h"
#include "suvex/ui/info/SuvexUiStroyLineGirlInfo.h"
#include "suvex/ui/info/SuvexUiStroyLineMyInfo.h"
#include "suvex/ui/info/SuvexUiWardrobeMyInfo.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarSelectWeek.h"
#include "suvex/ui/schedule/SuvexUiCalendarTip.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"
#include "suvex/ui/settings/SuvexUiGameSet.h"
#include "suvex/ui/settings/SuvexUiGameSetExchange.h"
#include "suvex/ui/settings/SuvexUiGameSetPhoneRegister.h"
#include "suvex/ui/settings/SuvexUiGameSetStroy.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiShop.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyTemplates.h"
#include "suvex/ui/stroyline/SuvexUiSettlement.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"

namespace {

// A size_t converts to int and to bool equally well, so passing one would be ambiguous; callers
// cast sizes to int first.
std::string Arg(int value) { return std::to_string(value); }
std::string Arg(bool value) { return value ? "true" : "false"; }

// Puts one space before each argument, in order: Call("SuvexUiPrizeTip.Equip", 7, 2) gives
// "SuvexUiPrizeTip.Equip 7 2", and without arguments the name stands alone.
template <class... Args>
std::string Call(std::string_view name, const Args&... args) {
    std::string out(name);
    ((out += ' ', out += Arg(args)), ...);
    return out;
}

// Reports a call with its arguments; the text is only built for a watcher.
template <class... Args>
void Tell(std::string_view name, const Args&... args) {
    // The text is a temporary that lives until the observer returns, so an observer that wants to
    // keep it must copy it.
    if (auto& observer = SuvexUi::Observer()) observer(Call(name, args...));
}

// A question that changes nothing: not reported.
bool Query(std::string_view name) {
    // With no answer function set the result is false, so a page that was never made counts as not
    // showing.
    auto& answer = SuvexUi::Answer();
    return answer && answer(name);
}

// A page of the root made from its template under the root's object, or
// null without the template or the page's component.
template <class T>
T* MakePage(plat::Object* obj, std::string_view name) {
    // The assets are also handed to Instantiate below, so without them there is no point in
    // looking for a template.
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    plat::TemplatePtr tpl = assets && obj ? assets->FindTemplate(name) : nullptr;
    if (!tpl) return nullptr;
    plat::Object* made = tpl->Instantiate(obj, {0, 0, 0}, assets);
    // The component may sit on the made object or on one of its children.
    T* page = made ? made->GetComponentInChildren<T>() : nullptr;
    // A copy without the component is removed again, so a failed call leaves no stray object under
    // the root and the next call can start afresh.
    if (made && !page) made->Destroy();
    return page;
}

// A chat opened from its record list lies over that list, whichever was
// made first.
void RaiseOver(plat::Object* page, const plat::Component* list) {
    // Either side may be missing, which lets callers pass the get() of a reference that is still
    // empty.
    if (!page || !list) return;
    const int at = list->object()->SiblingIndex();
    // A higher sibling index lies in front. With the list at 5 and the page at 2, the page takes
    // index 5 and the list slides down to 4. A page already in front keeps its place.
    if (page->SiblingIndex() < at) page->SetSiblingIndex(static_cast<size_t>(at));
}

// A story or chat started from a page that runs events lies over that page,
// whichever was made first.
void RaiseOverRunPages(plat::Object* player, std::initializer_list<const plat::Component*> pages) {
    // The indexes are read again for each page, because every move shifts the siblings in between.
    // The player can only move up here, so it ends in front of the foremost page whatever the
    // order of the list. Pages not made yet are null and are skipped.
    for (const plat::Component* page : pages) RaiseOver(player, page);
}

// A component of the root's own object, initialised.
template <class T>
plat::Ref<T> Create(plat::Object* obj) {
    // obj must not be null, which SuvexUi::Init checks before its first use. The component's Init
    // runs before the caller has stored the reference, so during it the root's own field is still
    // empty.
    T* made = obj->AddComponent<T>();
    made->Init();
    return plat::RefOf(made);
}

}  // namespace

// The function object is shared by every SuvexUi and is created on first use. It is returned by
// reference, so a caller installs a watcher by assigning to it and removes it by assigning
// nullptr.
std::function<void(std::string_view)>& SuvexUi::Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

// Shared and set in the same way as Observer. It receives the name of a question, such as
// "SuvexUiShop.IsShow", and its result is used as the answer of the page that is not there.
std::function<bool(std::string_view)>& SuvexUi::Answer() {
    static std::function<bool(std::string_view)> answer;
    return answer;
}

// For names without arguments, or text that is already built; Tell is the variant that joins
// arguments on.
void SuvexUi::Report(std::string_view call) {
    if (auto& observer = Observer()) observer(call);
}

// Must run before the tips, dialogs and tutorial are used, since this is where they are made.
// index and roleInfo are not made here: they have to be set beforehand, or they are passed over
// and not initialised.
void SuvexUi::Init() {
    Report("SuvexUi.Init");
    plat::Object* obj = object();
    // Without an object nothing can be added, so these parts stay empty and later calls to them
    // end at their null tests.
    if (!obj) return;
    prizeTip = Create<SuvexUiPrizeTip>(obj);
    loading = Create<SuvexUiLoading>(obj);
    live = Create<SuvexUiLive>(obj);
    errorTip = Create<SuvexUiErrorTip>(obj);
    // Until the home screen points the reward tips and the wait mask at itself.
    prizeTip->SetData(obj, 0);
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->SetData(obj, 0);
    // Each of the four pages with a stat bar gets its own dialog, so a purchase reply for one page
    // does not touch the dialog of another. They serve as the fallback in DialogOf for a bar that
    // brings none.
    indexBuyPowerTip = Create<SuvexUiBuyPowerTip>(obj);
    calendarBuyPowerTip = Create<SuvexUiBuyPowerTip>(obj);
    dailyBuyPowerTip = Create<SuvexUiBuyPowerTip>(obj);
    stroyLineBuyPowerTip = Create<SuvexUiBuyPowerTip>(obj);
    // The home is initialised before its widgets are read, so that whatever its Init sets up is
    // seen by the three assignments below.
    if (index) {
        index->Init();
        // The home's own widgets, unless a caller set others.
        if (!indexGirlInfo) indexGirlInfo = index->girlInfo;
        if (!indexMyInfo) indexMyInfo = index->myInfo;
        if (!indexLive) indexLive = index->live;
    }
    if (roleInfo) roleInfo->Init();
    // Made after the home and the role page, so both are already initialised when the tutorial's
    // Init runs.
    guide = Create<SuvexUiGuide>(obj);
}

// Each reference is tested when its turn comes. If index->Run makes the daily page, that page
// already runs in the same pass, while a page made by one further down the list waits for the next
// call. A page without a line here, such as the calendar, gets no time from the root.
void SuvexUi::Run(float time) {
    if (index) index->Run(time);
    if (stroy) stroy->Run(time);
    if (phone) phone->Run(time);
    if (sign) sign->Run(time);
    if (daily) daily->Run(time);
    if (gallery) gallery->Run(time);
    if (wardrobe) wardrobe->Run(time);
    if (bag) bag->Run(time);
    if (shop) shop->Run(time);
    if (weiXin) weiXin->Run(time);
    if (prizeTip) prizeTip->Run(time);
    if (loading) loading->Run(time);
    if (live) live->Run(time);
    // The tutorial last.
    if (guide) guide->Run(time);
}

// Page protocol.
void SuvexUi::DisarmIndexEffects() {
    // Both closings are reported even if the widget is missing, so a watcher sees the same calls
    // with or without a home screen. RearmIndexEffects is the counterpart.
    Report("SuvexUiIndexMenu.CloseLoveBtnEffect");
    if (index && index->menu) index->menu->CloseLoveBtnEffect();
    Report("SuvexUiIndexGirlInfo.ClosePowerBtnEffect");
    if (indexGirlInfo) indexGirlInfo->ClosePowerBtnEffect();
}

// Goes through the two public calls rather than the widgets, so that both are reported and tested
// for null there.
void SuvexUi::RearmIndexEffects() {
    IndexMenuCheckLoveBtnEffect(true);
    IndexGirlInfoOpenPowerBtnEffect(true);
}

// The effects come last, so they are armed after the live check and the tutorial check have done
// their work.
void SuvexUi::BackToIndex() {
    LiveCheckData();
    GuideCheckGuide();
    RearmIndexEffects();
}

// While the story line, the calendar or the daily page is showing, the love button is checked with
// false and the power button is left alone; otherwise both effects are armed again. For a page
// that was not made, the Answer hook decides whether it counts as showing.
void SuvexUi::CheckIndexEffectsAfterDialog() {
    if (StroyLineIsShow() || CalendarIsShow() || DailyIsShow())
        IndexMenuCheckLoveBtnEffect(false);
    else
        RearmIndexEffects();
}

// The new page and depth are set first, so Clear already works on the tips in their new place.
void SuvexUi::MovePrizeTip(plat::Object* page, float depth) {
    if (!prizeTip) return;
    prizeTip->SetData(page, depth);
    prizeTip->Clear();
}

// Refreshes each widget that shows the player's figures, wherever it is held. The calendar and
// story-line accessors put their page's own bar and badge into these fields, so the visible ones
// are reached here. Widgets that do not exist yet are skipped; those two accessors call the page's
// UpdateUi on creation to catch up.
void SuvexUi::UpdateRoleInfo() {
    if (indexGirlInfo) indexGirlInfo->UpdateUi();
    if (indexMyInfo) indexMyInfo->UpdateUi();
    if (index && index->week) index->week->UpdateUi();
    if (index && index->giftBag) index->giftBag->UpdateUi();
    if (calendarGirlInfo) calendarGirlInfo->UpdateUi();
    if (calendarMyInfo) calendarMyInfo->UpdateUi();
    if (roleInfo) roleInfo->UpdateUi();
    if (stroyLineMyInfo) stroyLineMyInfo->UpdateUi();
    if (stroyLineGirlInfo) stroyLineGirlInfo->UpdateUi();
    if (dailyMyInfo) dailyMyInfo->UpdateUi();
    if (dailyGirlInfo) dailyGirlInfo->UpdateUi();
    if (galleryMyInfo) galleryMyInfo->UpdateUi();
    if (wardrobeMyInfo) wardrobeMyInfo->UpdateUi();
    if (shopMyInfo) shopMyInfo->UpdateUi();
}

// Home.
void SuvexUi::IndexCheckFirstVideo() {
    if (index) index->CheckFirstVideo();
}
void SuvexUi::IndexChangeBgVideo() {
    if (index) index->ChangeBgVideo();
}
// The gift bag is a part of the home that may be absent on its own, so both levels are tested.
void SuvexUi::IndexGiftBagBuyGiftBagComplete(int id, const std::string& title) {
    if (index && index->giftBag) index->giftBag->BuyGiftBagComplete(id, title);
}
// Reported before the null test, with the flag written as a word:
// "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true".
void SuvexUi::IndexGirlInfoOpenPowerBtnEffect(bool open) {
    Tell("SuvexUiIndexGirlInfo.OpenPowerBtnEffect", open);
    if (indexGirlInfo) indexGirlInfo->OpenPowerBtnEffect(open);
}
void SuvexUi::IndexMenuCheckLoveBtnEffect(bool check) {
    Tell("SuvexUiIndexMenu.CheckLoveBtnEffect", check);
    if (index && index->menu) index->menu->CheckLoveBtnEffect(check);
}
// With a live component the call goes straight to it and is not reported here; the report is made
// when there is none to take it.
void SuvexUi::LiveCheckData() {
    if (live)
        live->CheckData();
    else
        Report("SuvexUiLive.CheckData");
}

// Pages of the home menu.
void SuvexUi::PhoneRecordShow() {
    // The menu calls report first and then ask the accessor, which makes the page on first use. If
    // that fails the report has still been made, but nothing opens.
    Report("SuvexUiPhoneRecord.Show");
    if (SuvexUiPhoneRecord* page = PhoneRecordPage()) page->Show();
}
void SuvexUi::WeiXinRecordShow() {
    Report("SuvexUiWeiXinRecord.Show");
    if (SuvexUiWeiXinRecord* page = WeiXinRecordPage()) page->Show();
}
void SuvexUi::GalleryShow() {
    Report("SuvexUiGallery.Show");
    if (SuvexUiGallery* page = GalleryPage()) page->Show();
}
// The numbers are reported as given and reach the page as flags, where any value but 0 is true.
// ShopShow(1, 0, 2) is reported as "SuvexUiShop.Show 1 0 2" and calls Show(true, false, true).
void SuvexUi::ShopShow(int rmb, int diamond, int equip) {
    Tell("SuvexUiShop.Show", rmb, diamond, equip);
    if (SuvexUiShop* page = ShopPage()) page->Show(rmb != 0, diamond != 0, equip != 0);
}
void SuvexUi::BagShow() {
    Report("SuvexUiBag.Show");
    if (SuvexUiBag* page = BagPage()) page->Show();
}
void SuvexUi::WardrobeShow() {
    Report("SuvexUiWardrobe.Show");
    if (SuvexUiWardrobe* page = WardrobePage()) page->Show();
}
// Opens the page without choosing a type; the overload with an int passes one on and adds it to
// the report.
void SuvexUi::DailyShow() {
    Report("SuvexUiDaily.Show");
    if (SuvexUiDaily* page = DailyPage()) page->Show();
}
// Makes the calendar if needed, whereas CalendarClose works only on one that exists.
void SuvexUi::CalendarOpen() {
    Report("SuvexUiCalendar.Open");
    if (SuvexUiCalendar* page = CalendarPage()) page->Open();
}

// Buy-stamina dialogs.
bool SuvexUi::IndexMyInfoBuyPowerBuyFail() {
    // Looked up at the time of the reply, so it finds the dialog of the bar that is current now.
    // Without a dialog the answer is false, just as if the dialog itself had said so.
    SuvexUiBuyPowerTip* tip = IndexBuyPowerTip();
    if (!tip) return false;
    return tip->BuyFail();
}
bool SuvexUi::CalendarMyInfoBuyPowerBuyFail() {
    SuvexUiBuyPowerTip* tip = CalendarBuyPowerTip();
    if (!tip) return false;
    return tip->BuyFail();
}
bool SuvexUi::DailyMyInfoBuyPowerBuyFail() {
    SuvexUiBuyPowerTip* tip = DailyBuyPowerTip();
    if (!tip) return false;
    return tip->BuyFail();
}
bool SuvexUi::StroyLineMyInfoBuyPowerBuyFail() {
    SuvexUiBuyPowerTip* tip = StroyLineBuyPowerTip();
    if (!tip) return false;
    return tip->BuyFail();
}
// The BuyComplete calls use the same lookup as the BuyFail calls, so both outcomes of a purchase
// reach the same dialog as long as the page's bar stays the same.
void SuvexUi::IndexMyInfoBuyPowerBuyComplete(int shopID) {
    if (SuvexUiBuyPowerTip* tip = IndexBuyPowerTip()) tip->BuyComplete(shopID);
}
void SuvexUi::CalendarMyInfoBuyPowerBuyComplete(int shopID) {
    if (SuvexUiBuyPowerTip* tip = CalendarBuyPowerTip()) tip->BuyComplete(shopID);
}
void SuvexUi::DailyMyInfoBuyPowerBuyComplete(int shopID) {
    if (SuvexUiBuyPowerTip* tip = DailyBuyPowerTip()) tip->BuyComplete(shopID);
}
void SuvexUi::StroyLineMyInfoBuyPowerBuyComplete(int shopID) {
    if (SuvexUiBuyPowerTip* tip = StroyLineBuyPowerTip()) tip->BuyComplete(shopID);
}
// The four fail tips belong to the stat bar and not to the dialog. Without a bar nothing opens,
// even though the root holds a dialog for that page.
void SuvexUi::IndexMyInfoOpenBuyPowerFailTip(int result) {
    if (indexMyInfo) indexMyInfo->OpenBuyPowerFailTip(result);
}
void SuvexUi::CalendarMyInfoOpenBuyPowerFailTip(int result) {
    if (calendarMyInfo) calendarMyInfo->OpenBuyPowerFailTip(result);
}
void SuvexUi::DailyMyInfoOpenBuyPowerFailTip(int result) {
    if (dailyMyInfo) dailyMyInfo->OpenBuyPowerFailTip(result);
}
void SuvexUi::StroyLineMyInfoOpenBuyPowerFailTip(int result) {
    if (stroyLineMyInfo) stroyLineMyInfo->OpenBuyPowerFailTip(result);
}

// A bar's own dialog, else the root's.
template <class Bar>
static SuvexUiBuyPowerTip* DialogOf(const plat::Ref<Bar>& bar, const plat::Ref<SuvexUiBuyPowerTip>& held) {
    // The held dialog can itself be empty, as it is before Init, so the result may be null and
    // callers have to test it.
    if (bar && bar->buyPowerTip) return bar->buyPowerTip.get();
    return held.get();
}
SuvexUiBuyPowerTip* SuvexUi::IndexBuyPowerTip() const { return DialogOf(indexMyInfo, indexBuyPowerTip); }
// Since calendarMyInfo is read on each call, the dialog changes over to the page's own bar as soon
// as CalendarPage has replaced the one held here.
SuvexUiBuyPowerTip* SuvexUi::CalendarBuyPowerTip() const { return DialogOf(calendarMyInfo, calendarBuyPowerTip); }
SuvexUiBuyPowerTip* SuvexUi::DailyBuyPowerTip() const { return DialogOf(dailyMyInfo, dailyBuyPowerTip); }
SuvexUiBuyPowerTip* SuvexUi::StroyLineBuyPowerTip() const { return DialogOf(stroyLineMyInfo, stroyLineBuyPowerTip); }

// Calendar.
bool SuvexUi::CalendarIsShow() { return calendar ? calendar->IsShow() : Query("SuvexUiCalendar.IsShow"); }
// Reported even without a calendar, so the refusal can be observed when there is no tip to show
// it.
void SuvexUi::CalendarTipNotEnoughAttribute(int eventID) {
    Tell("SuvexUiCalendarTip.NotEnoughAttribute", eventID);
    if (calendar && calendar->tip) calendar->tip->NotEnoughAttribute(eventID);
}
// Dropped while there is no calendar. Nothing needs to be repeated later, because CalendarPage
// refreshes and redraws the week when it makes the page.
void SuvexUi::CalendarUpdateCalendarAll() {
    if (calendar) calendar->UpdateCalendarAll();
}
void SuvexUi::CalendarWeekDelAllEvent() {
    if (calendar && calendar->week) calendar->week->DelAllEvent();
}
void SuvexUi::CalendarWeekCheckState() {
    if (calendar && calendar->week) calendar->week->CheckState();
}
void SuvexUi::CalendarWeekDelCurrentWeekEvent(int day, int startTime) {
    if (calendar && calendar->week) calendar->week->DelCurrentWeekEvent(day, startTime);
}
// The event is passed on by reference, and select goes to the week unchanged.
void SuvexUi::CalendarWeekAddCurrentWeekEvent(const SuvexDataCalendarWeek::CalendarEvent& event, bool select) {
    if (calendar && calendar->week) calendar->week->AddCurrentWeekEvent(event, select);
}
// The picker is asked if it exists; otherwise the Answer hook replies, and the result is false
// when that is unset too.
bool SuvexUi::CalendarSelectWeekIsSelectWeek() {
    if (calendar && calendar->selectWeek) return calendar->selectWeek->IsSelectWeek();
    return Query("SuvexUiCalendarSelectWeek.IsSelectWeek");
}
void SuvexUi::CalendarSelectWeekOpen() {
    if (calendar && calendar->selectWeek) calendar->selectWeek->Open();
}
void SuvexUi::CalendarSelectWeekSelectWeekComplete() {
    if (calendar && calendar->selectWeek) calendar->selectWeek->SelectWeekComplete();
}
void SuvexUi::CalendarSelectWeekSelectWeekFail() {
    if (calendar && calendar->selectWeek) calendar->selectWeek->SelectWeekFail();
}
// The condition covers both the calendar and its event page, and the list inside may still be
// empty. In each of these cases the pointer is null and the update is skipped.
void SuvexUi::EventPageListUpdateList() {
    if (SuvexUiEventPageList* list = calendar && calendar->eventPage ? calendar->eventPage->list.get() : nullptr)
        list->UpdateList();
}
void SuvexUi::EventPageListUpdateListData() {
    if (SuvexUiEventPageList* list = calendar && calendar->eventPage ? calendar->eventPage->list.get() : nullptr)
        list->UpdateListData();
}
// Returns the calendar, making it on the first call. On failure nothing is stored, so the result
// is null and the next call tries again. If the popup exists at index 4, the new page goes in at 4
// and pushes the popup to 5, in front of it.
SuvexUiCalendar* SuvexUi::CalendarPage() {
    if (calendar) return calendar.get();
    SuvexUiCalendar* page = MakePage<SuvexUiCalendar>(object(), SuvexUiCalendar::CALENDAR_PAGE);
    if (!page) return nullptr;
    // Below the popup and the players, which a run opens over it.
    if (settlement) page->object()->SetSiblingIndex(static_cast<size_t>(settlement->object()->SiblingIndex()));
    // Stored before Init, so that a call back into the root during Init finds this page and does
    // not make a second one. The other page accessors keep the same order.
    calendar = plat::RefOf(page);
    page->Init();
    // Its stat bar and badge take the place of the ones held here.
    if (page->myInfo) calendarMyInfo = page->myInfo;
    // Replaces whatever was held, but only if the page has one, so a caller's widget is not
    // overwritten with nothing.
    if (page->girlInfo) calendarGirlInfo = page->girlInfo;
    // The figures and the week the start-up replies brought.
    page->UpdateUi();
    // Comes after the page is stored, initialised and has its widgets registered, so the first
    // drawing works on a complete page.
    page->RedrawCurrentWeek();
    return page;
}

// Daily routine and story line.
bool SuvexUi::DailyIsShow() { return daily ? daily->IsShow() : Query("SuvexUiDaily.IsShow"); }
void SuvexUi::DailyRunFail(int result) {
    if (daily) daily->RunFail(result);
}
// Goes through DailyPage, so the result is shown even if the page was not made yet. The other
// daily replies below are dropped in that case.
void SuvexUi::DailyRunDailyFastCopmlete(int type, int seconds, int stroyID) {
    if (SuvexUiDaily* page = DailyPage()) page->RunDailyFastCopmlete(type, seconds, stroyID);
}
void SuvexUi::DailyBuyFastComplete() {
    if (daily) daily->BuyFastComplete();
}
void SuvexUi::DailyBuyFastFail(int result) {
    if (daily) daily->BuyFastFail(result);
}
void SuvexUi::DailySettlement() {
    if (daily) daily->Settlement();
}
// Makes the daily page on first use. It is placed by more than the popup, since the story and
// phone players may already exist by then.
SuvexUiDaily* SuvexUi::DailyPage() {
    if (daily) return daily.get();
    SuvexUiDaily* page = MakePage<SuvexUiDaily>(object(), SuvexUiDaily::DAILY_PAGE);
    if (!page) return nullptr;
    // Below the popup and the players that its runs open.
    int below = -1;
    // Finds the lowest index among the popup, the story and the phone. Only direct children of the
    // root count, because indexes under different parents cannot be compared. With the popup at 7,
    // the story at 5 and the phone at 6, below becomes 5, and the page goes in behind all three.
    for (plat::Object* over : {settlement ? settlement->object() : nullptr, stroy ? stroy->object() : nullptr,
                               phone ? phone->object() : nullptr})
        if (over && over->parent() == object() && (below < 0 || over->SiblingIndex() < below))
            below = over->SiblingIndex();
    // With none of them present below is still -1, which would turn into a huge index when cast to
    // size_t. The page then stays where it was made.
    if (below >= 0) page->object()->SetSiblingIndex(static_cast<size_t>(below));
    daily = plat::RefOf(page);
    page->Init();
    return page;
}
// 0 stands for no tutorial component, so callers need no test of their own.
int SuvexUi::GuideGetCurrentGuideID() { return guide ? guide->GetCurrentGuideID() : 0; }
int SuvexUi::GuideGetCurrentGuideSkip() { return guide ? guide->GetCurrentGuideSkip() : 0; }
bool SuvexUi::StroyLineIsShow() { return stroyLine ? stroyLine->IsShow() : Query("SuvexUiStroyLine.IsShow"); }
// The story-line replies act on a page that exists. What they would have refreshed is drawn by
// StroyLinePage when the page is made.
void SuvexUi::StroyLineLoveRunFail(int result) {
    if (stroyLine) stroyLine->LoveRunFail(result);
}
void SuvexUi::StroyLineUpdateUi() {
    if (stroyLine) stroyLine->UpdateUi();
}
// Reported even without the page, but does not make one: there is no run on it to finish.
void SuvexUi::StroyLineSettlementFinish() {
    Report("SuvexUiStroyLine.SettlementFinish");
    if (stroyLine) stroyLine->SettlementFinish();
}
// Unlike the calls around it this one opens the page, so it goes through the accessor and makes it
// if needed.
void SuvexUi::StroyLineShow() {
    Report("SuvexUiStroyLine.Show");
    if (SuvexUiStroyLine* page = StroyLinePage()) page->Show();
}
void SuvexUi::StroyLineHideAllEffect() {
    Report("SuvexUiStroyLine.HideAllEffect");
    if (stroyLine) stroyLine->HideAllEffect();
}
// Follows the same steps as CalendarPage, except that the template's name comes from
// SuvexResources.
SuvexUiStroyLine* SuvexUi::StroyLinePage() {
    if (stroyLine) return stroyLine.get();
    SuvexUiStroyLine* page = MakePage<SuvexUiStroyLine>(object(), SuvexResources::STROY_LINE_PAGE);
    if (!page) return nullptr;
    // Below the popup, which closes the runs started from it.
    if (settlement) page->object()->SetSiblingIndex(static_cast<size_t>(settlement->object()->SiblingIndex()));
    stroyLine = plat::RefOf(page);
    page->Init();
    // Its stat bar and badge take the place of the ones held here.
    if (page->myInfo) stroyLineMyInfo = page->myInfo;
    // From here on UpdateRoleInfo and the purchase dialogs work with the page's own widgets.
    if (page->girlInfo) stroyLineGirlInfo = page->girlInfo;
    // The story-line replies that came before it was made.
    page->UpdateUi();
    return page;
}

// Players.
void SuvexUi::StroyStartStroy(int stroyID, int commandType) {
    // The story player is made here and not by MakePage, as its template and assets come from
    // SuvexUiStroyTemplates. This happens once; later starts reuse the same player.
    if (!stroy && object())
        if (plat::TemplatePtr page = SuvexUiStroyTemplates::StroyPage()) {
            plat::Object* obj = page->Instantiate(object(), {0, 0, 0}, SuvexUiStroyTemplates::Assets());
            // GetComponent looks at the made object itself, so the story component must sit on the
            // template's top object and not on a child.
            if (SuvexUiStroy* made = obj ? obj->GetComponent<SuvexUiStroy>() : nullptr) {
                stroy = plat::RefOf(made);
                made->Init();
            } else if (obj) {
                // An object without the component is useless as a player and is removed, so that
                // the next start can try again.
                obj->Destroy();
            }
        }
    // Reached with no player if the root has no object or the template could not be used; the
    // start is then dropped.
    if (!stroy) return;
    // Done on every start and not just on creation, because the calendar, daily or story-line page
    // may have been made after the player.
    RaiseOverRunPages(stroy->object(), {calendar.get(), daily.get(), stroyLine.get()});
    // The two story commands map to the kinds of the same name; any other command plays the story
    // as NULL_.
    const auto type = commandType == COMMAND_STROY        ? SuvexUiStroy::CommandType::STROY
                      : commandType == COMMAND_STROY_LINE ? SuvexUiStroy::CommandType::STROY_LINE
                                                          : SuvexUiStroy::CommandType::NULL_;
    stroy->StartStroy(stroyID, type);
}
// Makes the phone if needed, then lifts it over the pages that run events before the chat starts.
void SuvexUi::PhoneStartChat(int stroyID, int commandType) {
    SuvexUiPhone* page = PhonePage();
    if (!page) return;
    RaiseOverRunPages(page->object(), {calendar.get(), daily.get(), stroyLine.get()});
    // The same mapping as for the story, written out again because each player has its own
    // CommandType.
    const auto type = commandType == COMMAND_STROY        ? SuvexUiPhone::CommandType::STROY
                      : commandType == COMMAND_STROY_LINE ? SuvexUiPhone::CommandType::STROY_LINE
                                                          : SuvexUiPhone::CommandType::NULL_;
    page->StartChat(stroyID, type);
}
// Makes the phone chat on first use and returns the same page to the start, show and record calls.
SuvexUiPhone* SuvexUi::PhonePage() {
    if (phone) return phone.get();
    SuvexUiPhone* page = MakePage<SuvexUiPhone>(object(), SuvexUiPhone::PHONE_PAGE);
    if (!page) return nullptr;
    // Below the popup, which closes the chats.
    if (settlement) page->object()->SetSiblingIndex(static_cast<size_t>(settlement->object()->SiblingIndex()));
    phone = plat::RefOf(page);
    page->Init();
    return page;
}
void SuvexUi::PhoneShow() {
    Report("SuvexUiPhone.Show");
    SuvexUiPhone* page = PhonePage();
    if (!page) return;
    // Here the chat is opened from the record list, so it is lifted over that list and not over
    // the pages that run events. Without a list it stays where it is.
    RaiseOver(page->object(), phoneRecord.get());
    page->Show();
}
// The report carries how many ids there are and not the ids: story 12 with three of them reads
// "SuvexUiPhone.RecordChat 12 3". The call hands the record to the page without raising or showing
// it, which is left to PhoneShow.
void SuvexUi::PhoneRecordChat(int stroyID, const std::vector<int>& ids) {
    Tell("SuvexUiPhone.RecordChat", stroyID, static_cast<int>(ids.size()));
    if (SuvexUiPhone* page = PhonePage()) page->RecordChat(stroyID, ids);
}
// The WeChat chat and the record lists.
void SuvexUi::WeiXinStartChat(int stroyID, int commandType) {
    // Without the page the start is dropped, and no other player takes the chat over.
    SuvexUiWeiXin* page = WeiXinPage();
    if (!page) return;
    RaiseOverRunPages(page->object(), {calendar.get(), daily.get(), stroyLine.get()});
    const auto type = commandType == COMMAND_STROY        ? SuvexUiWeiXin::CommandType::STROY
                      : commandType == COMMAND_STROY_LINE ? SuvexUiWeiXin::CommandType::STROY_LINE
                                                          : SuvexUiWeiXin::CommandType::NULL_;
    page->StartChat(stroyID, type);
}
// Works like PhoneShow, with the WeChat record list as the page to lie over.
void SuvexUi::WeiXinShow() {
    Report("SuvexUiWeiXin.Show");
    SuvexUiWeiXin* page = WeiXinPage();
    if (!page) return;
    RaiseOver(page->object(), weiXinRecord.get());
    page->Show();
}
// As with the phone, the count of ids is reported while the page receives the whole list.
void SuvexUi::WeiXinRecordChat(int stroyID, const std::vector<int>& ids) {
    Tell("SuvexUiWeiXin.RecordChat", stroyID, static_cast<int>(ids.size()));
    if (SuvexUiWeiXin* page = WeiXinPage()) page->RecordChat(stroyID, ids);
}
// Placed behind the popup if that exists already, then stored and initialised.
SuvexUiWeiXin* SuvexUi::WeiXinPage() {
    if (weiXin) return weiXin.get();
    SuvexUiWeiXin* page = MakePage<SuvexUiWeiXin>(object(), SuvexUiWeiXin::WEI_XIN_PAGE);
    if (!page) return nullptr;
    // Below the popup, which closes the chats.
    if (settlement) page->object()->SetSiblingIndex(static_cast<size_t>(settlement->object()->SiblingIndex()));
    weiXin = plat::RefOf(page);
    page->Init();
    return page;
}
// The record list is left at the place where it was made. PhoneShow corrects the order later by
// lifting the chat over it.
SuvexUiPhoneRecord* SuvexUi::PhoneRecordPage() {
    if (phoneRecord) return phoneRecord.get();
    SuvexUiPhoneRecord* page = MakePage<SuvexUiPhoneRecord>(object(), SuvexUiPhoneRecord::PHONE_RECORD_PAGE);
    if (!page) return nullptr;
    phoneRecord = plat::RefOf(page);
    page->Init();
    return page;
}
// Built like the phone's list; WeiXinShow sees to the order between the list and the chat.
SuvexUiWeiXinRecord* SuvexUi::WeiXinRecordPage() {
    if (weiXinRecord) return weiXinRecord.get();
    SuvexUiWeiXinRecord* page = MakePage<SuvexUiWeiXinRecord>(object(), SuvexUiWeiXinRecord::WEI_XIN_RECORD_PAGE);
    if (!page) return nullptr;
    weiXinRecord = plat::RefOf(page);
    page->Init();
    return page;
}

// Activities, memorandum and sign-in.
template <class T>
static T* MadeOnce(plat::Ref<T>& held, plat::Object* root, std::string_view name, plat::Ref<SuvexUiSettlement>& popup) {
    // held is the root's own field, passed by reference, so the page made below is remembered
    // there and returned directly by the next call.
    if (held) return held.get();
    T* page = MakePage<T>(root, name);
    if (!page) return nullptr;
    // Below the popup and the overlays made later.
    if (popup) page->object()->SetSiblingIndex(static_cast<size_t>(popup->object()->SiblingIndex()));
    // Set before Init, as in the other accessors, so a call back from Init does not make the page
    // twice.
    held = plat::RefOf(page);
    page->Init();
    return page;
}
// The three pages below differ only in type, field and template name, so they share MadeOnce.
SuvexUiActivity* SuvexUi::ActivityPage() {
    return MadeOnce(activity, object(), SuvexUiActivity::ACTIVITY_PAGE, settlement);
}
SuvexUiMemorandum* SuvexUi::MemorandumPage() {
    return MadeOnce(memorandum, object(), SuvexUiMemorandum::MEMORANDUM_PAGE, settlement);
}
SuvexUiSign* SuvexUi::SignPage() { return MadeOnce(sign, object(), SuvexUiSign::SIGN_PAGE, settlement); }

// Settlement.
SuvexUiSettlement* SuvexUi::SettlementPage() {
    // The popup gives the other pages their place: they read its index when they are made and go
    // in behind it. That works only for pages made after it.
    if (settlement) return settlement.get();
    SuvexUiSettlement* page = MakePage<SuvexUiSettlement>(object(), SuvexResources::SETTLEMENT_PAGE);
    if (!page) return nullptr;
    settlement = plat::RefOf(page);
    page->Init();
    return page;
}
// Each of the three settlement calls makes the popup if needed, so the event, the rewards and the
// showing all reach the same page, whichever comes first.
void SuvexUi::SettlementSetEventData(int eventID) {
    Tell("SuvexUiSettlement.SetEventData", eventID);
    if (SuvexUiSettlement* page = SettlementPage()) page->SetEventData(eventID);
}
void SuvexUi::SettlementSetRewardData(const GamePexoDLL::Reward* reward,
                                      const std::vector<GamePexoDLL::ItemInfo>& items) {
    if (SuvexUiSettlement* page = SettlementPage()) page->SetRewardData(reward, items);
}
void SuvexUi::SettlementShow() {
    if (SuvexUiSettlement* page = SettlementPage()) page->Show();
}

// Error tips.
// The four schedule replies carry an 8-bit result.
void SuvexUi::ErrorTipEventArrangeFail(int result, int eventID) {
    // The cast keeps the low eight bits and restores the sign: 254 becomes -2, while 0 to 127 stay
    // as they are. Without it a negative code that arrived as an unsigned byte would not be
    // recognised.
    if (errorTip) errorTip->EventArrangeFail(static_cast<int8_t>(result), eventID);
}
void SuvexUi::ErrorTipEventCancelFail(int result) {
    if (errorTip) errorTip->EventCancelFail(static_cast<int8_t>(result));
}
void SuvexUi::ErrorTipEventRunFail(int result) {
    if (errorTip) errorTip->EventRunFail(static_cast<int8_t>(result));
}
void SuvexUi::ErrorTipDailyStroyLineEventFinishFail(int result) {
    if (errorTip) errorTip->DailyStroyLineEventFinishFail(result);
}
void SuvexUi::ErrorTipPowerReceiveFail(int result) {
    if (errorTip) errorTip->PowerReceiveFail(result);
}

// Reward tips; the screen tests watch the gains they report.
void SuvexUi::PrizeTipEquip(int id, int count) {
    // Reported before the null test, so a gain can be observed even when there are no reward tips.
    Tell("SuvexUiPrizeTip.Equip", id, count);
    if (prizeTip) prizeTip->Equip(id, count);
}
void SuvexUi::PrizeTipUseEquip(int id, int count) {
    Tell("SuvexUiPrizeTip.UseEquip", id, count);
    if (prizeTip) prizeTip->UseEquip(id, count);
}
// Looks the tip up through the owner each time, so a report object handed out before SuvexUi::Init
// works once the tip exists. The owner must be set and must outlive the report.
SuvexUiPrizeTip* SuvexUi::PrizeTipReport::Tip() const { return owner_->prizeTip.get(); }
// The amount calls from here to Hot work alike: the gain is reported and then passed on if there
// is a tip. The amount is not checked or changed, so zero and negative values reach the tip too.
void SuvexUi::PrizeTipReport::Talent(int amount) {
    Tell("SuvexUiPrizeTip.Talent", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Talent(amount);
}
void SuvexUi::PrizeTipReport::Money(int amount) {
    Tell("SuvexUiPrizeTip.Money", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Money(amount);
}
void SuvexUi::PrizeTipReport::Power(int amount) {
    Tell("SuvexUiPrizeTip.Power", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Power(amount);
}
void SuvexUi::PrizeTipReport::Health(int amount) {
    Tell("SuvexUiPrizeTip.Health", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Health(amount);
}
void SuvexUi::PrizeTipReport::Heart(int amount) {
    Tell("SuvexUiPrizeTip.Heart", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Heart(amount);
}
void SuvexUi::PrizeTipReport::Favor(int amount) {
    Tell("SuvexUiPrizeTip.Favor", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Favor(amount);
}
void SuvexUi::PrizeTipReport::GirlHeart(int amount) {
    Tell("SuvexUiPrizeTip.GirlHeart", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->GirlHeart(amount);
}
void SuvexUi::PrizeTipReport::Charm(int amount) {
    Tell("SuvexUiPrizeTip.Charm", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Charm(amount);
}
void SuvexUi::PrizeTipReport::Hot(int amount) {
    Tell("SuvexUiPrizeTip.Hot", amount);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Hot(amount);
}
// Reports the same text as PrizeTipEquip, so a watcher sees no difference between the two routes.
void SuvexUi::PrizeTipReport::Equip(int id, int count) {
    Tell("SuvexUiPrizeTip.Equip", id, count);
    if (SuvexUiPrizeTip* tip = Tip()) tip->Equip(id, count);
}

// Bag, gallery, wardrobe, shop, sign-in, memorandum and activities.
void SuvexUi::BagUpdateUi() {
    // A refresh does not make the page. The same holds for the other replies in this group, which
    // are dropped until the page has been opened.
    if (bag) bag->UpdateUi();
}
void SuvexUi::GalleryUpdateUi() {
    if (gallery) gallery->UpdateUi();
}
void SuvexUi::GalleryBuyMomeryFail(int result) {
    if (gallery) gallery->BuyMomeryFail(result);
}
void SuvexUi::GalleryBuyHyComplete() {
    if (gallery) gallery->BuyHyComplete();
}
void SuvexUi::GalleryBuyHyFail(int result) {
    if (gallery) gallery->BuyHyFail(result);
}
void SuvexUi::GalleryMyInfoUpdateUi() {
    if (galleryMyInfo) galleryMyInfo->UpdateUi();
}
void SuvexUi::WardrobeUpdateUi() {
    if (wardrobe) wardrobe->UpdateUi();
}
void SuvexUi::WardrobeUnlockWardrobeFail(int result) {
    if (wardrobe) wardrobe->UnlockWardrobeFail(result);
}
void SuvexUi::WardrobeMyInfoUpdateUi() {
    if (wardrobeMyInfo) wardrobeMyInfo->UpdateUi();
}
// Made on first use and left at the place where the template was instantiated, without being moved
// behind the popup.
SuvexUiGallery* SuvexUi::GalleryPage() {
    if (gallery) return gallery.get();
    SuvexUiGallery* page = MakePage<SuvexUiGallery>(object(), SuvexUiGallery::GALLERY_PAGE);
    if (!page) return nullptr;
    gallery = plat::RefOf(page);
    page->Init();
    return page;
}
SuvexUiWardrobe* SuvexUi::WardrobePage() {
    if (wardrobe) return wardrobe.get();
    SuvexUiWardrobe* page = MakePage<SuvexUiWardrobe>(object(), SuvexUiWardrobe::WARDROBE_PAGE);
    if (!page) return nullptr;
    wardrobe = plat::RefOf(page);
    page->Init();
    return page;
}
bool SuvexUi::ShopIsShow() { return shop ? shop->IsShow() : Query("SuvexUiShop.IsShow"); }
void SuvexUi::ShopUpdateUi() {
    if (shop) shop->UpdateUi();
}
// Reported even when the shop was not made, though the failure is then shown nowhere.
void SuvexUi::ShopBuyFail(int result) {
    Tell("SuvexUiShop.BuyFail", result);
    if (shop) shop->BuyFail(result);
}
void SuvexUi::SignUpdateUi() {
    if (sign) sign->UpdateUi();
}
void SuvexUi::MemorandumUpdateUi() {
    if (memorandum) memorandum->UpdateUi();
}
void SuvexUi::MemorandumGetPrize() {
    Report("SuvexUiMemorandum.GetPrize");
    // The claim came from the page, so it is there.
    if (memorandum) memorandum->GetPrize();
}
void SuvexUi::ActivityUpdateUi() {
    if (activity) activity->UpdateUi();
}
SuvexUiBag* SuvexUi::BagPage() {
    if (bag) return bag.get();
    SuvexUiBag* page = MakePage<SuvexUiBag>(object(), SuvexUiBag::BAG_PAGE);
    if (!page) return nullptr;
    // Below the popup and the chats.
    if (settlement) page->object()->SetSiblingIndex(static_cast<size_t>(settlement->object()->SiblingIndex()));
    bag = plat::RefOf(page);
    page->Init();
    return page;
}
// Makes the shop behind the popup. Its stat bar is taken over only if none is held yet, so a bar
// set by a caller stays, unlike in CalendarPage, where the page's bar replaces it.
SuvexUiShop* SuvexUi::ShopPage() {
    if (shop) return shop.get();
    SuvexUiShop* page = MakePage<SuvexUiShop>(object(), SuvexUiShop::SHOP_PAGE);
    if (!page) return nullptr;
    if (settlement) page->object()->SetSiblingIndex(static_cast<size_t>(settlement->object()->SiblingIndex()));
    shop = plat::RefOf(page);
    page->Init();
    // The shop's stat bar is refreshed with the others.
    if (!shopMyInfo && page->myInfo) shopMyInfo = page->myInfo;
    return page;
}

// Settings.
SuvexUiGameSet* SuvexUi::GameSetPage() {
    // A page made earlier is returned as it is, so its parts for the story, exchange and phone
    // keep their state between openings.
    if (gameSet) return gameSet.get();
    SuvexUiGameSet* page = MakePage<SuvexUiGameSet>(object(), SuvexUiGameSet::GAME_SET_PAGE);
    if (!page) return nullptr;
    gameSet = plat::RefOf(page);
    page->Init();
    return page;
}
void SuvexUi::GameSetShow() {
    Report("SuvexUiGameSet.Show");
    if (SuvexUiGameSet* page = GameSetPage()) page->Show();
}
void SuvexUi::GameSetUpdateUi() {
    if (gameSet) gameSet->UpdateUi();
}
void SuvexUi::GameSetQuitGameComplete() {
    // An open or once opened settings page finishes the quit in its own way. The return keeps the
    // steps below from running as well.
    if (gameSet) {
        gameSet->QuitGameComplete();
        return;
    }
    // The flag is set before the session is closed, so that it is already in place for anything
    // that reacts to the closing.
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(true);
    if (CommandSuvex* command = CommandSuvex::Current()) command->SessionClose();
}
void SuvexUi::GameSetQuitGameFail() {
    if (gameSet) gameSet->QuitGameFail();
}
void SuvexUi::GameSetLinkWeiXinComplete() {
    if (gameSet) gameSet->LinkWeiXinComplete();
}
void SuvexUi::GameSetLinkWeiXinFail(int result) {
    if (gameSet) gameSet->LinkWeiXinFail(result);
}
// stroy is a part of the settings page here and not the root's story player.
void SuvexUi::GameSetStroyReStartComplete() {
    if (gameSet && gameSet->stroy) gameSet->stroy->ReStartComplete();
}
void SuvexUi::GameSetStroyReStartFail(int result) {
    if (gameSet && gameSet->stroy) gameSet->stroy->ReStartFail(result);
}
void SuvexUi::GameSetExchangeExchangeComplete() {
    if (gameSet && gameSet->exchange) gameSet->exchange->ExchangeComplete();
}
void SuvexUi::GameSetExchangeExchangeFail(int result) {
    // Narrowed to a signed byte like the schedule results, so 255 reaches the exchange part as -1.
    if (gameSet && gameSet->exchange) gameSet->exchange->ExchangeFail(static_cast<int8_t>(result));
}
void SuvexUi::GameSetPhoneRegisterLinkPhoneComplete() {
    if (gameSet && gameSet->phoneRegister) gameSet->phoneRegister->LinkPhoneComplete();
}
void SuvexUi::GameSetPhoneRegisterLinkPhoneFail(int result) {
    if (gameSet && gameSet->phoneRegister) gameSet->phoneRegister->LinkPhoneFail(result);
}

// Tutorial.
void SuvexUi::GuideStartGuide() {
    // Starting and checking are reported even without a tutorial component, whereas GuideEndGuide
    // just ends one that exists.
    Report("SuvexUiGuide.StartGuide");
    if (guide) guide->StartGuide();
}
void SuvexUi::GuideEndGuide() {
    if (guide) guide->EndGuide();
}
void SuvexUi::GuideCheckGuide() {
    Report("SuvexUiGuide.CheckGuide");
    if (guide) guide->CheckGuide();
}
// The Answer hook is also asked when a tutorial exists but is not running. This differs from the
// IsShow questions, where an existing page has the last word.
bool SuvexUi::GuideIsGuideNow() { return (guide && guide->IsGuideNow()) || Query("SuvexUiGuide.IsGuideNow"); }

// What the stat bars, badges, attribute page and live notice open.
void SuvexUi::ActivityShow() {
    // This and the two calls below make their page through MadeOnce and show it; if no page could
    // be made, only the report remains.
    Report("SuvexUiActivity.Show");
    if (SuvexUiActivity* page = ActivityPage()) page->Show();
}
void SuvexUi::SignShow() {
    Report("SuvexUiSign.Show");
    if (SuvexUiSign* page = SignPage()) page->Show();
}
void SuvexUi::MemorandumShow() {
    Report("SuvexUiMemorandum.Show");
    if (SuvexUiMemorandum* page = MemorandumPage()) page->Show();
}
void SuvexUi::RoleInfoShow() {
    Report("SuvexUiRoleInfo.Show");
    // The role page is not made on demand. It has to be set on the root, or the call ends after
    // the report.
    if (!roleInfo) return;
    // Opened from a small badge, it lies over that badge's page.
    RaiseOverRunPages(roleInfo->object(), {calendar.get(), daily.get(), stroyLine.get()});
    roleInfo->Show();
}
// Does not go through CalendarPage, since making a calendar just to close it would be pointless.
void SuvexUi::CalendarClose() {
    Report("SuvexUiCalendar.Close");
    if (calendar) calendar->Close();
}
// Play and pause are reported even if the home or its background video is missing.
void SuvexUi::IndexVideoBgPlay() {
    Report("SuvexUiIndex.videoBg.Play");
    if (index && index->videoBg) index->videoBg->Play();
}
void SuvexUi::IndexVideoBgPause() {
    Report("SuvexUiIndex.videoBg.Pause");
    if (index && index->videoBg) index->videoBg->Pause();
}
// As long as there is a home its own answer counts, and the Answer hook is not asked.
bool SuvexUi::IndexIsPlayFirstVideo() {
    if (index) return index->IsPlayFirstVideo();
    return Query("SuvexUiIndex.IsPlayFirstVideo");
}
// The flag appears in the report as a word, as in "SuvexUiIndexLive.HideTip true".
void SuvexUi::IndexLiveHideTip(bool atOnce) {
    Tell("SuvexUiIndexLive.HideTip", atOnce);
    if (indexLive) indexLive->HideTip(atOnce);
}
// The type goes to the page unchecked. For type 2 the report reads "SuvexUiDaily.Show 2", which
// sets it apart from the call without a type.
void SuvexUi::DailyShow(int type) {
    Tell("SuvexUiDaily.Show", type);
    if (SuvexUiDaily* page = DailyPage()) page->Show(type);
}
