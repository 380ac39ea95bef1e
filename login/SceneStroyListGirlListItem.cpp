/*
 * Connects a card's two buttons to the scene manager and moves the card sideways. MoveRight and
 * MoveLeft only record a target and direction; Run does the stepping and resets moveType on
 * arrival, which is how IsMoving turns false.
 */
#include "login/SceneStroyListGirlListItem.h"

#include "login/LoginFront.h"
#include "login/SceneStroyList.h"
#include "platform/ui/RectTransform.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"

void SceneStroyListGirlListItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    descBtn->onClick.Set(SelfRef(), [this] { DescBtnClick(); });
    // A card with gameID 0 has no game behind it, so neither button is shown.
    if (gameID == 0) {
        SetShown(itemBtn, false);
        SetShown(descBtn, false);
    }
    isMoveEndHide = true;
    moveX = 0;
    moveType = MoveType::NULL_;
}

void SceneStroyListGirlListItem::Run(float time) {
    (void)time;
    if (moveType == MoveType::NULL_ || !object()) return;
    plat::RectTransform* rect = plat::RectTransform::Of(object());
    float x = rect->localX();
    // Moving left from 120 to 0 gives 70, then 20; the next step would reach -30, so the code
    // below sets exactly 0.
    if (moveType == MoveType::LEFT && x > moveX) {
        x -= MOVE_SPEED;
        if (x > moveX) {
            rect->SetLocalX(x);
            return;
        }
    } else if (moveType == MoveType::RIGHT && x < moveX) {
        x += MOVE_SPEED;
        if (x < moveX) {
            rect->SetLocalX(x);
            return;
        }
    }
    rect->SetLocalX(moveX);
    moveType = MoveType::NULL_;
    // True for the card sliding out, false for the one sliding in, which must stay visible.
    if (isMoveEndHide) object()->SetActive(false);
}

void SceneStroyListGirlListItem::ItemBtnClick() {
    LoginFront::PlayBtnSound();
    DataMgr* data = LoginFront::Data();
    if (!data) return;
    if (data->gameList->IsUnlockGame(gameID)) {
        if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::START_AND_LOADING, gameID);
        return;
    }
    // Any other locked game gives no response beyond the click sound.
    if (gameID == 1) LoginFront::OpenTip(SUVEX_LOCKED_TEXT);
}

void SceneStroyListGirlListItem::DescBtnClick() {
    LoginFront::PlayBtnSound();
    if (!Kelvaro::sceneMgr) return;
    if (auto* list = dynamic_cast<SceneStroyList*>(Kelvaro::sceneMgr->stroyList.get())) list->OpenDesc(gameID);
}

// Only x is kept; the card's own y and z stay as they are.
void SceneStroyListGirlListItem::MoveRight(plat::Vec3 position, bool hideAtEnd) {
    moveType = MoveType::RIGHT;
    moveX = position.x;
    isMoveEndHide = hideAtEnd;
}

void SceneStroyListGirlListItem::MoveLeft(plat::Vec3 position, bool hideAtEnd) {
    moveType = MoveType::LEFT;
    moveX = position.x;
    isMoveEndHide = hideAtEnd;
}

// Without a background image the width counts as 0, leaving the list's slide offset at half the
// mask.
float SceneStroyListGirlListItem::GetWidth() const {
    return bgImg && bgImg->object() ? plat::RectTransform::Of(bgImg->object())->width() : 0;
}
