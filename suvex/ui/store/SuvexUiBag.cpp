/*
 * Lays the owned items out in pages of cells and slides from one page to the next. startIndex is
 * the list index of the page's first cell; UpdateUi rebuilds the page in place, while Page adds
 * the new cells beside the old ones and sets both moving. Run must be called regularly: it steps
 * the cells, destroys those that have slid out and clears isGridMoving, which blocks the page
 * buttons. Touched cells call back into GridSelect and the two methods that open a use page.
 */
#include "suvex/ui/store/SuvexUiBag.h"

#include <cmath>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/SceneTip.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/store/SuvexUiBagGrid.h"
#include "suvex/ui/store/SuvexUiEquipUsePage.h"
#include "suvex/ui/store/SuvexUiEquipWeiXinUsePage.h"

namespace {

// A page made from a template under the bag, scale 1, at its centre.
template <class T>
T* MakeUnder(plat::Object* parent, const plat::TemplatePtr& tpl) {
    if (!tpl || !parent) return nullptr;
    plat::Object* made = tpl->Instantiate(parent, {0, 0, 0}, SuvexUiLinks::Assets());
    T* page = made ? made->GetComponent<T>() : nullptr;
    if (!page) {
        // An instance without the wanted component is destroyed at once, so no stray object stays
        // under the bag.
        if (made) made->Destroy();
        return nullptr;
    }
    plat::RectTransform::Of(made)->SetLocalScale(1);
    return page;
}

}  // namespace

void SuvexUiBag::Init() {
    nextBtn->onClick.Set(SelfRef(), [this] { NextBtnClick(); });
    previousBtn->onClick.Set(SelfRef(), [this] { PreviousBtnClick(); });
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    if (noText) {
        noText->SetText(LanguageSuvex().Bag(1));
        noText->object()->SetActive(false);
    }
    startIndex = 0;
    SuvexResources* res = SuvexUiLinks::Resources();
    if (res && res->bagGrid) {
        // The selection frame of a cell made once gives the cell's size.
        plat::Object* made = res->bagGrid->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
        SuvexUiBagGrid* grid = made ? made->GetComponent<SuvexUiBagGrid>() : nullptr;
        cellWidth_ = grid ? grid->GetWidth() : 0;
        cellHeight_ = grid ? grid->GetHeight() : 0;
        if (made) made->Destroy();
        // Puts the four columns evenly around x 0, at -1.5, -0.5, 0.5 and 1.5 steps of width plus
        // space: a cell 100 wide gives -165, -55, 55 and 165.
        gridStartX = (cellWidth_ + GRID_SPACE) * -1.5f;
        const float y = previousBtn ? plat::RectTransform::Of(previousBtn->object())->localPosition().y : 0;
        // The two rows lie half a step above and below the height of the previous button: with
        // that at 0 and cells 100 high, at 55 and -55.
        gridStartY = y + (cellHeight_ + GRID_SPACE) * 0.5f;
    }
    Hide();
}

void SuvexUiBag::Run(float time) {
    // Walks backwards, so erasing an entry does not shift those still to be visited.
    for (size_t i = gridList.size(); i-- > 0;) {
        SuvexUiBagGrid* grid = gridList[i].get();
        if (!grid) {
            gridList.erase(gridList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        grid->Run(time);
        if (grid->IsDel()) {
            // The selection is dropped before its cell is destroyed, so currentGrid does not keep
            // pointing at it.
            if (currentGrid.get() == grid) currentGrid = {};
            grid->object()->Destroy();
            gridList.erase(gridList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Worked out afresh after all cells have stepped; this is also what releases the flag that
    // UpdateUi sets without any slide.
    bool moving = false;
    for (const auto& grid : gridList)
        if (grid && grid->IsMoving()) moving = true;
    isGridMoving = moving;
}

void SuvexUiBag::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) {
        ui->DisarmIndexEffects();
        ui->MovePrizeTip(object(), 0);
    }
    // Resets startIndex, so the bag opens on its first page each time.
    Clear();
    object()->SetActive(true);
    UpdateUi();
}

void SuvexUiBag::Hide() {
    if (SuvexUi* ui = SuvexUiLinks::Ui())
        if (ui->prizeTip) ui->prizeTip->Clear();
    CloseEquipUsePage();
    object()->SetActive(false);
}

bool SuvexUiBag::IsShow() const { return object()->activeSelf(); }

void SuvexUiBag::Clear() {
    startIndex = 0;
    isGridMoving = true;
    DestroyGrids();
    ForgetCurrentGrid();
    CloseEquipUsePage();
    CloseEquipWeiXinUsePage();
}

void SuvexUiBag::UpdateUi() {
    if (!IsShow()) return;
    isGridMoving = true;
    // Unselects while the old cells still exist; DestroyGrids comes after.
    ForgetCurrentGrid();
    DestroyGrids();
    const int count = EquipCount();
    const bool empty = count <= 0;
    nextBtn->object()->SetActive(!empty);
    previousBtn->object()->SetActive(!empty);
    noText->object()->SetActive(empty);
    // Goes back a page when the shown one has lost its last item: with startIndex 8 and the count
    // down from 9 to 8, 7 is below 8 and startIndex becomes 0.
    if (!empty && startIndex > 0 && count - 1 < startIndex) startIndex -= GRID_NUM;
    CreateGrid(gridStartX);
}

void SuvexUiBag::NextBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    const int count = EquipCount();
    // Another page needs at least one item on it: from startIndex 0, 8 items stop here (8 > 7) and
    // 9 go on. A press during a slide only makes the sound.
    if (count <= 0 || startIndex + GRID_NUM > count - 1 || isGridMoving) return;
    // 2.5 steps is four steps, one full page, to the right of gridStartX at -1.5 steps, so the new
    // page joins on without a gap.
    Page(GRID_NUM, (cellWidth_ + GRID_SPACE) * 2.5f, true);
}

void SuvexUiBag::PreviousBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (EquipCount() <= 0 || startIndex - GRID_NUM < 0 || isGridMoving) return;
    Page(-GRID_NUM, gridStartX - (cellWidth_ + GRID_SPACE) * 4, false);
}

void SuvexUiBag::Page(int delta, float startX, bool left) {
    ForgetCurrentGrid();
    isGridMoving = true;
    startIndex += delta;
    // Marks the old cells before CreateGrid appends the new ones; the other way round the incoming
    // page would be deleted at the end of its slide too.
    for (const auto& grid : gridList)
        if (grid) grid->SetIsMoveDel(true);
    CreateGrid(startX);
    // Old and new cells travel the same distance, which brings the new page to gridStartX and
    // keeps the two from overlapping. With cells 100 wide it is 440.
    const float dx = std::fabs(startX - gridStartX);
    for (const auto& grid : gridList) {
        if (!grid) continue;
        if (left)
            grid->MoveLeft(dx);
        else
            grid->MoveRight(dx);
    }
}

void SuvexUiBag::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->IndexVideoBgPlay();
    Hide();
    Clear();
    if (ui) ui->BackToIndex();
}

void SuvexUiBag::CreateGrid(float startX) {
    SuvexResources* res = SuvexUiLinks::Resources();
    if (!res || !res->bagGrid || !gridMask) return;
    float y = gridStartY;
    for (int r = 0; r < ROW; ++r) {
        float x = startX;
        float rowHeight = 0;
        for (int c = 0; c < COL; ++c) {
            plat::Object* made = res->bagGrid->Instantiate(gridMask->object(), {x, y, 0}, SuvexUiLinks::Assets());
            SuvexUiBagGrid* grid = made ? made->GetComponent<SuvexUiBagGrid>() : nullptr;
            if (!grid) {
                if (made) made->Destroy();
                continue;
            }
            plat::RectTransform::Of(made)->SetLocalScale(1);
            grid->bag = plat::RefOf(this);
            // Indexes run along the rows: with startIndex 8, row 1, column 2 is item 14. Slots
            // past the last item get a cell too, which hides itself but stays in gridList and
            // keeps its place in the layout.
            grid->Init(startIndex + COL * r + c);
            gridList.push_back(plat::RefOf(grid));
            x += grid->GetWidth() + GRID_SPACE;
            rowHeight = grid->GetHeight();
        }
        y -= rowHeight + GRID_SPACE;
    }
}

void SuvexUiBag::GridSelect(SuvexUiBagGrid* grid) {
    if (!grid) return;
    SuvexUiBagGrid* current = currentGrid.get();
    // Touching the selected cell again leaves the selection alone, but the guide is still checked.
    if (current != grid) {
        if (current) current->UnSelect();
        currentGrid = plat::RefOf(grid);
        grid->Select();
    }
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->GuideCheckGuide();
}

void SuvexUiBag::CreateEquipUsePage(const SuvexDataEquipItem& item) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEquip(item.ID) : nullptr;
    if (!row) return;
    SuvexResources* res = SuvexUiLinks::Resources();
    SuvexUiEquipUsePage* page = nullptr;
    // Any other mode leaves page null and ends in the tip with the item's description, as does a
    // template that yields no page.
    if (row->mode == 2 && res) {
        // Closes the page already open, since equipUsePage can refer to only one.
        CloseEquipUsePage();
        page = MakeUnder<SuvexUiEquipUsePage>(object(), res->equipUsePage);
    }
    if (!page) {
        if (SceneTip* tip = SuvexUiLinks::Tip()) {
            // Removes an OK action set by an earlier user of the tip.
            tip->okBtnClickFun = nullptr;
            tip->OpenTip(row->des, true);
        }
        return;
    }
    equipUsePage = plat::RefOf(page);
    page->Init();
    // The page does not remove itself: its close handler comes back here, where the object is
    // destroyed and the reference dropped together.
    page->closeClickFun.Set(SelfRef(), [this] { CloseEquipUsePage(); });
    page->SetData(item);
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->GuideCheckGuide();
}

void SuvexUiBag::CloseEquipUsePage() {
    if (SuvexUiEquipUsePage* page = equipUsePage.get()) page->object()->Destroy();
    equipUsePage = {};
}

SuvexUiEquipUsePage* SuvexUiBag::GetEquipUsePage() const { return equipUsePage.get(); }

void SuvexUiBag::CreateEquipWeiXinUsePage(const SuvexDataEquipItem& item) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEquip(item.ID) : nullptr;
    if (!row) return;
    SuvexResources* res = SuvexUiLinks::Resources();
    SuvexUiEquipWeiXinUsePage* page = nullptr;
    if (row->mode == 2 && res) {
        // Same course as CreateEquipUsePage, with a template and reference of its own, but without
        // the guide check at the end.
        CloseEquipWeiXinUsePage();
        page = MakeUnder<SuvexUiEquipWeiXinUsePage>(object(), res->equipWeiXinUsePage);
    }
    if (!page) {
        if (SceneTip* tip = SuvexUiLinks::Tip()) {
            tip->okBtnClickFun = nullptr;
            tip->OpenTip(row->des, true);
        }
        return;
    }
    equipWeiXinUsePage = plat::RefOf(page);
    page->Init();
    page->closeClickFun.Set(SelfRef(), [this] { CloseEquipWeiXinUsePage(); });
    page->SetData(item);
}

void SuvexUiBag::CloseEquipWeiXinUsePage() {
    if (SuvexUiEquipWeiXinUsePage* page = equipWeiXinUsePage.get()) page->object()->Destroy();
    equipWeiXinUsePage = {};
}

// During a slide this is a cell of the outgoing page, because new cells are appended behind the
// old ones.
SuvexUiBagGrid* SuvexUiBag::GetFirstGrid() const { return gridList.empty() ? nullptr : gridList.front().get(); }

int SuvexUiBag::EquipCount() const {
    SuvexData* data = SuvexUiLinks::Data();
    // Missing data counts as no items, so UpdateUi then shows the empty text and hides the page
    // buttons.
    return data && data->equip ? data->equip->GetEquipListCount() : 0;
}

void SuvexUiBag::DestroyGrids() {
    for (const auto& grid : gridList)
        if (grid) grid->object()->Destroy();
    gridList.clear();
}

void SuvexUiBag::ForgetCurrentGrid() {
    // Turns the frame off as well as dropping the reference, since in a page change the cell stays
    // visible while it slides out.
    if (SuvexUiBagGrid* grid = currentGrid.get()) grid->UnSelect();
    currentGrid = {};
}
