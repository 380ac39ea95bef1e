/*
 * Drives the weekly task screen, which shows one task of the selected tab at a time. A tab choice
 * or a page step looks the task up by type and position, stores it in memorandumData and ends in
 * UpdateUi, which reads the record again and draws the texts, state mark and prizes. Clear blanks
 * the widgets but leaves the selection alone, so the callers decide when the selection changes.
 * Claiming is split in two: GetBtnClick starts the role data copy and sends the request, and
 * GetPrize ends that copy.
 */
#include "suvex/ui/activity/SuvexUiMemorandum.h"

#include <string>

#include "hux/Hux_UtilString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"
#include "shell/SceneWaitMask.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataMemorandum.h"
#include "suvex/data/SuvexDataMemorandumDef.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiMemorandumPrizeItem.h"

namespace {

using Def = SuvexDataMemorandumDef;

// A null component is skipped, so widgets that are not bound can be passed straight in.
void SetShown(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

void SetText(const plat::Ref<plat::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Gives an empty result when the data is not there yet, the same as for a position without a task,
// so callers need one check for both.
std::optional<SuvexDataMemorandumItem> Task(int type, int index) {
    SuvexData* data = SuvexUiLinks::Data();
    if (!data || !data->memorandum) return std::nullopt;
    return data->memorandum->GetMemorandum(type, index);
}

}  // namespace

// The slots get their owner before Clear runs their Init, and need it later to close each other's
// tips. The selection is reset last, so selectType 0 matches neither tab until Show picks one.
void SuvexUiMemorandum::Init() {
    SetText(prizeTitleText, LanguageSuvex().Memorandum(1));
    for (auto& slot : prizeItem)
        if (slot) slot->owner = plat::RefOf(this);
    Clear();
    auto self = SelfRef();
    nextBtn->onClick.Set(self, [this] { NextBtnClick(); });
    previousBtn->onClick.Set(self, [this] { PreviousBtnClick(); });
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    jobBtn->onClick.Set(self, [this] { JobBtnClick(); });
    loveBtn->onClick.Set(self, [this] { LoveBtnClick(); });
    getBtn->onClick.Set(self, [this] { GetBtnClick(); });
    memorandumData.reset();
    showIndex = 0;
    selectType = 0;
    Hide();
}

// Resets widgets only. memorandumData, showIndex and selectType stay as they are, because Page
// sets them before it calls this. The two tab background images are not touched either; SelectTab
// owns those.
void SuvexUiMemorandum::Clear() {
    // Stays hidden until UpdateUi finds a valid prize list, so a task without prizes has no empty
    // heading.
    SetShown(prizeTitleText.get(), false);
    SetText(nameText, "");
    SetText(descText, "");
    SetText(taskText, "");
    SetText(taskDescText, "");
    for (plat::Component* c :
         {static_cast<plat::Component*>(jobBtnImg.get()), static_cast<plat::Component*>(loveBtnImg.get()),
          static_cast<plat::Component*>(runingTipImg.get()), static_cast<plat::Component*>(finishTipImg.get()),
          static_cast<plat::Component*>(overTimeTipImg.get()), static_cast<plat::Component*>(getedImg.get()),
          static_cast<plat::Component*>(getBtn.get())})
        SetShown(c, false);
    // Init on a slot also destroys its open tip, so no tip survives a change of task or tab.
    for (auto& slot : prizeItem)
        if (slot) slot->Init();
}

// The object must be active before the job tab is chosen, because UpdateUi returns at once while
// the screen is hidden. The index effects disarmed here are armed again in CloseBtnClick.
void SuvexUiMemorandum::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    SuvexUiLinks::MoveWaitMask(object());
    if (ui) ui->MovePrizeTip(object(), 0);
    object()->SetActive(true);
    JobBtnClick();
}

void SuvexUiMemorandum::Hide() { object()->SetActive(false); }

// Starts the tab from its first task. Any type other than TYPE_JOB lights the love tab, so a third
// tab would need its own branch here and in UpdateUi.
void SuvexUiMemorandum::SelectTab(int type) {
    SuvexUiLinks::PlayBtnSound();
    Clear();
    memorandumData.reset();
    showIndex = 0;
    selectType = type;
    const bool job = type == TYPE_JOB;
    SetShown((job ? jobBtnImg : loveBtnImg).get(), true);
    // The selected tab shows its lit image without its background, and the other tab shows its
    // background.
    SetShown((job ? jobBtnBgImg : loveBtnBgImg).get(), false);
    SetShown((job ? loveBtnBgImg : jobBtnBgImg).get(), true);
    memorandumData = Task(type, 0);
    // A tab without tasks stays lit with an empty body, as Clear left it.
    if (memorandumData) UpdateUi();
}

void SuvexUiMemorandum::JobBtnClick() { SelectTab(TYPE_JOB); }
void SuvexUiMemorandum::LoveBtnClick() { SelectTab(TYPE_LOVE); }

// Looks up the neighbour before changing anything, so a step that finds no task leaves the shown
// task and index as they were. From index 0, a step of -1 asks for index -1 and relies on the
// lookup to give nothing.
void SuvexUiMemorandum::Page(int step) {
    SuvexUiLinks::PlayBtnSound();
    auto task = Task(selectType, showIndex + step);
    if (!task) return;
    memorandumData = std::move(task);
    // The index must move before UpdateUi, which looks the task up again by selectType and
    // showIndex.
    showIndex += step;
    Clear();
    UpdateUi();
}

void SuvexUiMemorandum::PreviousBtnClick() { Page(-1); }
void SuvexUiMemorandum::NextBtnClick() { Page(1); }

// Redraws the current task from fresh data, so it can also be called after the task's state or
// progress has changed. It needs a visible screen and a task already selected.
void SuvexUiMemorandum::UpdateUi() {
    if (!IsShow() || !memorandumData) return;
    memorandumData = Task(selectType, showIndex);
    if (!memorandumData) return;
    // Set again here because Clear, which Page calls just before, hides both lit tab images.
    if (selectType == TYPE_LOVE) {
        SetShown(jobBtnImg.get(), false);
        SetShown(loveBtnImg.get(), true);
    } else if (selectType == TYPE_JOB) {
        SetShown(jobBtnImg.get(), true);
        SetShown(loveBtnImg.get(), false);
    }
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetWeekTask(memorandumData->ID) : nullptr;
    if (!row) return;
    float markX = 0;
    if (nameText) {
        plat::RectTransform* rect = plat::RectTransform::Of(nameText->object());
        // The title is made as wide as its characters need, counting one font size for each: size
        // 20 and 6 characters give 120. Utf8Length counts characters, not bytes, so multi-byte
        // text is not made too wide.
        rect->SetWidth(static_cast<float>(nameText->fontSize()) * static_cast<float>(plat::Utf8Length(row->title)));
        nameText->SetText(row->title);
        // The state mark starts 10 units after the title. With localX 5 and width 120, markX is
        // 135.
        markX = rect->localX() + rect->width() + 10;
    }
    SetText(descText, row->desc);
    // Progress follows the target text, for example " (2/5)" for 2 done of 5 needed.
    SetText(taskText, row->targetdesc + " (" + std::to_string(memorandumData->finishTime) + "/" +
                          std::to_string(memorandumData->needTime) + ")");
    SetText(taskDescText, row->eventdesc);
    // Puts a mark just after the title. Height and depth come from the overtime mark, so the three
    // marks share one line wherever the layout puts that one; without it both are 0.
    auto place = [&](const plat::Ref<plat::Image>& mark) {
        if (!mark) return;
        plat::Vec3 at{markX, 0, 0};
        if (overTimeTipImg) {
            const plat::Vec3 p = plat::RectTransform::Of(overTimeTipImg->object())->localPosition();
            at.y = p.y;
            at.z = p.z;
        }
        plat::RectTransform::Of(mark->object())->SetLocalPosition(at);
    };
    // Sets all three marks together, so the mark of the task shown before cannot stay on.
    auto marks = [&](bool runing, bool finish, bool overTime) {
        SetShown(runingTipImg.get(), runing);
        SetShown(finishTipImg.get(), finish);
        SetShown(overTimeTipImg.get(), overTime);
    };
    switch (memorandumData->state) {
        case Def::STATE_RUNING:
            marks(true, false, false);
            place(runingTipImg);
            SetShown(getBtn.get(), false);
            SetShown(getedImg.get(), false);
            break;
        case Def::STATE_FINISH:
            marks(false, true, false);
            place(finishTipImg);
            SetShown(getBtn.get(), true);
            SetShown(getedImg.get(), false);
            break;
        // A claimed task keeps the finish mark. It differs from STATE_FINISH by showing the
        // claimed image in place of the claim button.
        case Def::STATE_PRIZE:
            marks(false, true, false);
            place(finishTipImg);
            SetShown(getBtn.get(), false);
            SetShown(getedImg.get(), true);
            break;
        case Def::STATE_OVER_TIME:
            marks(false, false, true);
            place(overTimeTipImg);
            SetShown(getBtn.get(), false);
            SetShown(getedImg.get(), false);
            break;
        default:
            break;
    }
    const auto items = Hux_UtilString::CutStringToInt(row->items, ',');
    const auto nums = Hux_UtilString::CutStringToInt(row->nums, ',');
    // The two comma lists are paired by position: items "11,12" with nums "1,5" mean one of 11 and
    // five of 12. Lists that do not parse, differ in length or are empty show no prizes at all
    // rather than wrong pairs.
    if (!items || !nums || items->size() != nums->size() || items->empty()) return;
    SetShown(prizeTitleText.get(), true);
    // Prizes beyond the number of slots are not shown; slots beyond the number of prizes stay
    // hidden from Clear.
    for (size_t i = 0; i < items->size() && i < prizeItem.size(); ++i)
        if (prizeItem[i]) prizeItem[i]->SetData((*items)[i], (*nums)[i]);
}

// Only a finished, unclaimed task can be claimed. The role data is copied before the request goes
// out, so that GetPrize can end the copy against values taken before the prize.
void SuvexUiMemorandum::GetBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (!memorandumData || memorandumData->state != Def::STATE_FINISH) return;
    SuvexData* data = SuvexUiLinks::Data();
    if (data && data->roleCopy) {
        data->roleCopy->CopyData();
        data->roleCopy->StartData();
    }
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->MemorandumGetPrize(memorandumData->index);
}

// Second half of a claim: ends and clears the copy begun in GetBtnClick.
void SuvexUiMemorandum::GetPrize() {
    SuvexData* data = SuvexUiLinks::Data();
    if (!data || !data->roleCopy) return;
    data->roleCopy->EndData();
    data->roleCopy->Clear();
}

void SuvexUiMemorandum::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Clear();
    Hide();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RearmIndexEffects();
}

// Keeps at most one tip open across the slots. The slot passed in is left alone; null would close
// them all.
void SuvexUiMemorandum::ClearPrizeItemEquipTip(SuvexUiMemorandumPrizeItem* slot) {
    for (auto& other : prizeItem)
        if (other && other.get() != slot) other->ClearEquipTip();
}
