/*
 * Shows one item of the bag, passes touches on to the bag and carries out its own share of a page
 * slide. Init ties the cell to a list index and builds the item widget in it. MoveLeft or
 * MoveRight sets a target, and repeated calls of Run bring the cell there; an outgoing cell then
 * raises isDel, which the bag reads after Run to destroy it.
 */
#include "suvex/ui/store/SuvexUiBagGrid.h"

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiBag.h"

void SuvexUiBagGrid::Init(int index) {
    selectImg->object()->SetActive(false);
    bagIndex = index;
    isDel = false;
    isMove = false;
    isMoveDel = false;
    moveTargetX = 0;
    moveType = MoveType::NULL_;
    InitEquip();
}

void SuvexUiBagGrid::InitEquip() {
    SuvexData* data = SuvexUiLinks::Data();
    SuvexDataEquipItem* item = data && data->equip ? data->equip->GetEquipByIndex(bagIndex) : nullptr;
    if (!item) {
        // Still one of the page's cells, only empty.
        object()->SetActive(false);
        return;
    }
    SuvexResources* res = SuvexUiLinks::Resources();
    if (!res || !res->equipItem) return;
    plat::Object* made = res->equipItem->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
    SuvexUiEquipItem* widget = made ? made->GetComponent<SuvexUiEquipItem>() : nullptr;
    if (!widget) return;
    plat::RectTransform::Of(made)->SetLocalScale(1);
    equipItem = plat::RefOf(widget);
    widget->Init();
    widget->itemClickFun.Set(SelfRef(), [this](SuvexUiEquipItem* w) { EquipItemClick(w); });
    widget->SetData(*item);
}

void SuvexUiBagGrid::EquipItemClick(SuvexUiEquipItem* item) {
    SuvexUiLinks::PlayBtnSound();
    // The cell is selected first, whatever the item's useType; values other than 0 and 1 open no
    // page.
    if (bag) bag->GridSelect(this);
    if (!item || !bag) return;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEquip(item->GetEquipItemData().ID) : nullptr;
    if (!row) return;
    // A copy, so the record no longer depends on the widget while the page is opened.
    const SuvexDataEquipItem record = item->GetEquipItemData();
    if (row->useType == 1)
        bag->CreateEquipWeiXinUsePage(record);
    else if (row->useType == 0)
        bag->CreateEquipUsePage(record);
}

void SuvexUiBagGrid::Run(float time) {
    (void)time;
    if (!isMove) return;
    plat::RectTransform* rect = plat::RectTransform::Of(object());
    const float x = rect->localX();
    bool ended = false;
    if (moveType == MoveType::RIGHT) {
        // The step is a fixed 30 a call, whatever the time, so a cell can overshoot. Going left
        // from 275 to -165, it stands at -175 after 15 calls and the 16th sets it to exactly -165.
        if (x >= moveTargetX)
            ended = true;
        else
            rect->SetLocalX(x + MOVE_SPEED);
    } else if (moveType == MoveType::LEFT) {
        if (x <= moveTargetX)
            ended = true;
        else
            rect->SetLocalX(x - MOVE_SPEED);
    } else {
        ended = true;
    }
    if (!ended) return;
    isMove = false;
    // An outgoing cell is not aligned, as it is about to be destroyed.
    if (isMoveDel)
        isDel = true;
    else
        rect->SetLocalX(moveTargetX);
}

void SuvexUiBagGrid::Select() { selectImg->object()->SetActive(true); }

void SuvexUiBagGrid::UnSelect() { selectImg->object()->SetActive(false); }

void SuvexUiBagGrid::MoveLeft(float dx) {
    // The target counts from the present position, so the cell must already be placed when the
    // move is set.
    moveTargetX = plat::RectTransform::Of(object())->localX() - dx;
    moveType = MoveType::LEFT;
    isMove = true;
}

void SuvexUiBagGrid::MoveRight(float dx) {
    moveTargetX = plat::RectTransform::Of(object())->localX() + dx;
    moveType = MoveType::RIGHT;
    isMove = true;
}

// Gives 0 without a selection frame, and the bag's spacing then shrinks to GRID_SPACE alone.
float SuvexUiBagGrid::GetWidth() const { return selectImg ? plat::RectTransform::Of(selectImg->object())->width() : 0; }

float SuvexUiBagGrid::GetHeight() const {
    return selectImg ? plat::RectTransform::Of(selectImg->object())->height() : 0;
}
