/*
 * Builds the scrolling list of events that can go into the selected slot, one tab at a time.
 * OpenTab records the tab in currentBtnType, and the tab's events go to InitList, which filters
 * them by the slot's day and start time and lays out the entries. ShowList and UpdateList rebuild
 * from the recorded tab. EventItemSelect marks one entry and fills the description with it. The
 * week view's selected button has to be set before the list is built.
 */
#include "suvex/ui/schedule/SuvexUiEventPageList.h"

#include <algorithm>
#include <string>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEventList.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/schedule/SuvexUiEventPageDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageListItem.h"

namespace {

plat::TemplatePtr ItemTemplate() {
    SuvexResources* r = SuvexUiLinks::Resources();
    // The template held by the resources comes first and the lookup by name is the fallback.
    // Without either, InitList adds no entries.
    if (r && r->eventListItem) return r->eventListItem;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(SuvexUiEventPageList::LIST_ITEM) : nullptr;
}

SuvexDataEventList* Pool() {
    SuvexData* data = SuvexUiLinks::Data();
    return data ? data->eventList.get() : nullptr;
}

// An empty list sets no limit. With {1, 3} the value 3 passes and 2 does not.
bool Allows(const std::vector<int>& list, int value) {
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void SuvexUiEventPageList::Init() {
    if (plat::RectTransform* content = listScroll ? listScroll->Content() : nullptr) {
        // The content's starting size and place are kept because InitList may widen the content
        // and has to undo that for the next build.
        scrollContentWidth = content->width();
        scrollContentHeight = content->height();
        scrollPos = content->localPosition();
    }
    btnSelectImg->object()->SetActive(false);
    jobBtn->onClick.Set(SelfRef(), [this] { JobBtnClick(); });
    lifeBtn->onClick.Set(SelfRef(), [this] { LifeBtnClick(); });
    loveBtn->onClick.Set(SelfRef(), [this] { LoveBtnClick(); });
    leaveBtn->onClick.Set(SelfRef(), [this] { LeaveBtnClick(); });
    currentBtnType = BtnType::NULL_;
}

void SuvexUiEventPageList::MarkTab(const plat::Ref<plat::Button>& tab) {
    if (!btnSelectImg) return;
    btnSelectImg->object()->SetActive(true);
    if (!tab) return;
    plat::RectTransform* mark = plat::RectTransform::Of(btnSelectImg->object());
    mark->SetLocalX(plat::RectTransform::Of(tab->object())->localX());
}

void SuvexUiEventPageList::OpenTab(BtnType type, const plat::Ref<plat::Button>& tab, bool isPlayBtnSound) {
    if (isPlayBtnSound) SuvexUiLinks::PlayBtnSound();
    currentBtnType = type;
    MarkTab(tab);
    switch (type) {
        case BtnType::JOB:
            InitJobList();
            break;
        case BtnType::LOVE:
            InitLoveList();
            break;
        case BtnType::LIFE:
            InitLifeList();
            break;
        case BtnType::NULL_:
            break;
    }
}

void SuvexUiEventPageList::JobBtnClick(bool isPlayBtnSound) { OpenTab(BtnType::JOB, jobBtn, isPlayBtnSound); }
void SuvexUiEventPageList::LoveBtnClick(bool isPlayBtnSound) { OpenTab(BtnType::LOVE, loveBtn, isPlayBtnSound); }
void SuvexUiEventPageList::LifeBtnClick(bool isPlayBtnSound) { OpenTab(BtnType::LIFE, lifeBtn, isPlayBtnSound); }

void SuvexUiEventPageList::InitJobList() {
    SuvexDataEventList* pool = Pool();
    const auto list = pool ? pool->GetJobEventList() : std::vector<SuvexDataEventListData>{};
    // No pool becomes a null pointer, which InitList answers by clearing the list and adding
    // nothing; an empty event list ends the same way. The love and life tabs do likewise.
    InitList(pool ? &list : nullptr);
}

void SuvexUiEventPageList::InitLoveList() {
    SuvexDataEventList* pool = Pool();
    const auto list = pool ? pool->GetLoveEventList() : std::vector<SuvexDataEventListData>{};
    InitList(pool ? &list : nullptr);
}

void SuvexUiEventPageList::InitLifeList() {
    SuvexDataEventList* pool = Pool();
    const auto list = pool ? pool->GetLifeEventList() : std::vector<SuvexDataEventListData>{};
    InitList(pool ? &list : nullptr);
}

void SuvexUiEventPageList::InitList(const std::vector<SuvexDataEventListData>* dataList) {
    plat::RectTransform* content = listScroll ? listScroll->Content() : nullptr;
    if (content) {
        // Reset before the checks below, so even an early return leaves the scroll at its starting
        // place and size.
        content->SetLocalPosition(scrollPos);
        content->SetSize(scrollContentWidth, scrollContentHeight);
    }
    Clear();
    plat::TemplatePtr tpl = ItemTemplate();
    SuvexUiCalendarWeek* week = calendar ? calendar->week.get() : nullptr;
    SuvexUiCalendarEventBtn* slot = week ? week->GetSelectEventBtn() : nullptr;
    if (!dataList || !tpl || !slot || !content) return;
    float x = 0;
    for (const SuvexDataEventListData& record : *dataList) {
        if (!IsCanArrangeEvent(slot, &record)) continue;
        plat::Object* made = tpl->Instantiate(content->object(), {x, ITEM_Y, ITEM_Z}, SuvexUiLinks::Assets());
        SuvexUiEventPageListItem* item = made ? made->GetComponentInChildren<SuvexUiEventPageListItem>() : nullptr;
        if (!item) {
            // A template without the item component would leave a stray object in the scroll, so
            // it is removed at once and x does not move on.
            if (made) made->Destroy();
            continue;
        }
        plat::RectTransform* rect = plat::RectTransform::Of(made);
        rect->SetLocalScale(1);
        rect->SetLocalPosition({x, ITEM_Y, ITEM_Z});
        made->SetName("eventListItem_" + std::to_string(record.ID));
        item->list = plat::RefOf(this);
        item->Init();
        item->SetData(record);
        itemList.push_back(plat::RefOf(item));
        x += item->Width() + ITEM_SPACE;
        // With entries 200 wide and a space of 10, x runs 0, 210, 420 and ends at 630; a content
        // width of 500 then grows to 630. Within one build the content only grows.
        if (x > content->width()) content->SetSize(x, scrollContentHeight);
    }
}

bool SuvexUiEventPageList::IsCanArrangeEvent(const SuvexUiCalendarEventBtn* selectEvent,
                                             const SuvexDataEventListData* eventData) {
    if (!selectEvent || !eventData) return false;
    const auto e = selectEvent->GetEventData();
    // Both limits have to allow the slot: a matching day does not help if the start time is ruled
    // out.
    return Allows(eventData->dayList, e.day) && Allows(eventData->timeList, e.startTime);
}

void SuvexUiEventPageList::Clear() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
    // The selection refers to one of the entries just destroyed, so it goes with them.
    selectItem = {};
}

// Reopens the recorded tab without the button sound and falls back to the job tab when none is
// recorded, as after HideList.
void SuvexUiEventPageList::ShowList() {
    Clear();
    switch (currentBtnType) {
        case BtnType::LOVE:
            LoveBtnClick(false);
            break;
        case BtnType::LIFE:
            LifeBtnClick(false);
            break;
        default:
            JobBtnClick(false);
            break;
    }
}

void SuvexUiEventPageList::HideList() {
    currentBtnType = BtnType::NULL_;
    Clear();
}

// Unlike ShowList, this plays the button sound and leaves the list empty when no tab is recorded.
void SuvexUiEventPageList::UpdateList() {
    Clear();
    switch (currentBtnType) {
        case BtnType::JOB:
            JobBtnClick(true);
            break;
        case BtnType::LOVE:
            LoveBtnClick(true);
            break;
        case BtnType::LIFE:
            LifeBtnClick(true);
            break;
        case BtnType::NULL_:
            break;
    }
}

// Refreshes the entries without building them again, so selectItem is kept.
void SuvexUiEventPageList::UpdateListData() {
    for (auto& item : itemList)
        if (item) item->UpdateData();
}

void SuvexUiEventPageList::ClearSelect() {
    if (SuvexUiEventPageListItem* item = selectItem.get()) item->UnSelect();
    selectItem = {};
}

void SuvexUiEventPageList::EventItemSelect(SuvexUiEventPageListItem* item) {
    // Touching the selected entry again does nothing, whereas selecting the same week button twice
    // deselects it.
    if (!item || item == selectItem.get()) return;
    if (SuvexUiEventPageListItem* old = selectItem.get()) old->UnSelect();
    selectItem = plat::RefOf(item);
    item->Select();
    SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr;
    // Passing false brings up the arrange button instead of cancel, since this event is not in the
    // slot yet.
    if (page && page->desc) page->desc->SetData(item->GetData().ID, false);
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->GuideCheckGuide();
}

SuvexUiEventPageListItem* SuvexUiEventPageList::GetFirstItem() const {
    for (const auto& item : itemList)
        if (item) return item.get();
    return nullptr;
}

void SuvexUiEventPageList::LeaveBtnClick() {
    SuvexUiEventPage* page = calendar ? calendar->eventPage.get() : nullptr;
    if (page) page->Leave();
}
