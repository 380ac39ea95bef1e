#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "suvex/data/SuvexDataEventListData.h"

class SuvexUiCalendar;
class SuvexUiCalendarEventBtn;
class SuvexUiEventPageListItem;

// The owned events that fit the selected slot, on three tabs (job, love,
// life), side by side in a sideways list.
class SuvexUiEventPageList : public plat::Component {
public:
    enum class BtnType { NULL_ = 0, JOB = 1, LOVE = 2, LIFE = 3 };
    // Entries stand this far apart and this far below the content's origin.
    static constexpr float ITEM_SPACE = 3;
    static constexpr float ITEM_Y = -5;
    static constexpr float ITEM_Z = -1;
    // The entry template by name when the resources give none.
    static constexpr std::string_view LIST_ITEM = "suvex_ui_event_page_list_item";

    std::vector<plat::Ref<plat::Object>> bgObjList;
    plat::Ref<plat::ScrollRect> listScroll;
    plat::Ref<plat::Image> btnSelectImg;
    plat::Ref<plat::Button> jobBtn;
    plat::Ref<plat::Button> lifeBtn;
    plat::Ref<plat::Button> loveBtn;
    plat::Ref<plat::Button> leaveBtn;
    float scrollContentWidth = 0;
    float scrollContentHeight = 0;
    plat::Vec3 scrollPos;
    std::vector<plat::Ref<SuvexUiEventPageListItem>> itemList;
    plat::Ref<SuvexUiEventPageListItem> selectItem;
    BtnType currentBtnType = BtnType::NULL_;
    // Set by the event page's Init.
    plat::Ref<SuvexUiCalendar> calendar;

    void Init();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    void ShowList();
    void HideList();
    void Clear();
    void UpdateUi() {}
    void JobBtnClick() { JobBtnClick(true); }
    void LoveBtnClick() { LoveBtnClick(true); }
    void LifeBtnClick() { LifeBtnClick(true); }
    void JobBtnClick(bool isPlayBtnSound);
    void LoveBtnClick(bool isPlayBtnSound);
    void LifeBtnClick(bool isPlayBtnSound);
    void InitJobList();
    void InitLoveList();
    void InitLifeList();
    void InitList(const std::vector<SuvexDataEventListData>* dataList);
    // Whether the owned event may go into the slot: its day and start hour
    // are allowed (an empty list allows every value).
    static bool IsCanArrangeEvent(const SuvexUiCalendarEventBtn* selectEvent, const SuvexDataEventListData* eventData);
    void UpdateList();
    void UpdateListData();
    void ClearSelect();
    void EventItemSelect(SuvexUiEventPageListItem* item);
    SuvexUiEventPageListItem* GetSelectItem() const { return selectItem.get(); }
    SuvexUiEventPageListItem* GetFirstItem() const;
    void LeaveBtnClick();

private:
    void OpenTab(BtnType type, const plat::Ref<plat::Button>& tab, bool isPlayBtnSound);
    void MarkTab(const plat::Ref<plat::Button>& tab);
};
