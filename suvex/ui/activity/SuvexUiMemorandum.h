/*
 * Declares the weekly task screen and the state its methods share. selectType and showIndex choose
 * a task, and memorandumData holds the record found for them. Init must run before Show, as it
 * binds the buttons and gives the prize slots their owner.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataMemorandumItem.h"

class SuvexUiMemorandumPrizeItem;

// The weekly tasks, one at a time, on a job tab and a love tab: title,
// description, progress, the event that counts, a state mark, the prizes
// and the claim button of a finished task.
class SuvexUiMemorandum : public plat::Component {
public:
    static constexpr const char* MEMORANDUM_PAGE = "suvex_ui_memorandum";
    // The tab types double as the type key of the task lookup, so they must match the types used
    // by the memorandum data.
    static constexpr int TYPE_JOB = 2;
    static constexpr int TYPE_LOVE = 4;

    plat::Ref<plat::Text> prizeTitleText;
    plat::Ref<plat::Image> jobBtnImg;
    plat::Ref<plat::Image> loveBtnImg;
    plat::Ref<plat::Image> jobBtnBgImg;
    plat::Ref<plat::Image> loveBtnBgImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Button> nextBtn;
    plat::Ref<plat::Button> previousBtn;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> jobBtn;
    plat::Ref<plat::Button> loveBtn;
    plat::Ref<plat::Button> getBtn;
    plat::Ref<plat::Text> taskText;
    plat::Ref<plat::Text> taskDescText;
    plat::Ref<plat::Image> runingTipImg;
    plat::Ref<plat::Image> finishTipImg;
    plat::Ref<plat::Image> overTimeTipImg;
    plat::Ref<plat::Image> getedImg;
    // Filled from the front; the number of slots limits how many prizes can be seen.
    std::vector<plat::Ref<SuvexUiMemorandumPrizeItem>> prizeItem;
    // A copy of the task on show, empty when the tab has none. UpdateUi replaces it with a fresh
    // one.
    std::optional<SuvexDataMemorandumItem> memorandumData;
    // Position within the selected tab, from 0; it moves only after a task was found at the new
    // position.
    int showIndex = 0;
    // TYPE_JOB or TYPE_LOVE, or 0 before a tab is chosen.
    int selectType = 0;

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void Run(float) {}
    void Clear();
    void UpdateUi();
    void JobBtnClick();
    void LoveBtnClick();
    void PreviousBtnClick();
    void NextBtnClick();
    void CloseBtnClick();
    void GetBtnClick();
    void GetPrize();
    void ClearPrizeItemEquipTip(SuvexUiMemorandumPrizeItem* slot);

private:
    void SelectTab(int type);
    void Page(int step);
};
