/*
 * Turns arrow clicks into a paired slide, one card leaving the mask while another enters. Init
 * wires the buttons and finds the index range, so it has to run before any click. Slide only hands
 * targets to the cards; Run advances them and clears isMoving, which blocks further clicks until
 * the cards have arrived.
 */
#include "login/SceneStroyListGirlList.h"

#include "login/LoginFront.h"
#include "login/SceneStroyListGirlListItem.h"
#include "platform/ui/RectTransform.h"

void SceneStroyListGirlList::Init() {
    rightBtn->onClick.Set(SelfRef(), [this] { RightBtnClick(); });
    leftBtn->onClick.Set(SelfRef(), [this] { LeftBtnClick(); });
    currentIndex = 0;
    maxIndex = 0;
    isMoving = false;
    for (auto& item : itemList) {
        if (!item) continue;
        item->Init();
        // Cards are matched by their index field, not their place in itemList. With no card of
        // index 1, currentIndex stays 0 and both arrows do nothing but play the sound.
        if (item->index == 1) {
            currentIndex = 1;
            plat::RectTransform::Of(item->object())->SetLocalPosition(GIRL_ITEM_POS);
            item->object()->SetActive(true);
        } else {
            item->object()->SetActive(false);
        }
        if (item->index > maxIndex) maxIndex = item->index;
    }
}

void SceneStroyListGirlList::Run(float time) {
    if (!isMoving) return;
    bool anyMoving = false;
    for (auto& item : itemList)
        if (item) item->Run(time);
    // Checked after the cards have stepped, so the arrows unlock in the frame the last card lands.
    for (auto& item : itemList)
        if (item && item->IsMoving()) anyMoving = true;
    if (!anyMoving) isMoving = false;
}

void SceneStroyListGirlList::RightBtnClick() {
    LoginFront::PlayBtnSound();
    if (isMoving || itemList.empty() || !maskImg || currentIndex <= 0) return;
    // A single card has nowhere to go: sliding would only take it away.
    if (maxIndex <= 1) return;
    // Travelling right counts down: with maxIndex 3, card 3 leads to 2, and card 1 wraps to 3.
    Slide(currentIndex == 1 ? maxIndex : currentIndex - 1, true);
}

void SceneStroyListGirlList::LeftBtnClick() {
    LoginFront::PlayBtnSound();
    if (isMoving || itemList.empty() || !maskImg || currentIndex <= 0) return;
    if (maxIndex <= 1) return;
    Slide(currentIndex + 1 > maxIndex ? 1 : currentIndex + 1, false);
}

void SceneStroyListGirlList::Slide(int32_t newIndex, bool right) {
    isMoving = true;
    plat::RectTransform* mask = plat::RectTransform::Of(maskImg.get());
    const plat::Vec3 m = mask->localPosition();
    const int32_t oldIndex = currentIndex;
    currentIndex = newIndex;
    for (auto& item : itemList) {
        if (!item) continue;
        // Half of each width: a mask of 600 and a card of 400 give an offset of 500.
        const float w = mask->width() / 2 + item->GetWidth() / 2;
        const float side = right ? w : -w;
        if (item->index == oldIndex) {
            plat::Vec3 to{m.x + side, m.y, m.z};
            if (right)
                item->MoveRight(to, true);
            else
                item->MoveLeft(to, true);
        } else if (item->index == newIndex) {
            item->object()->SetActive(true);
            // The new card starts opposite to the direction of travel; starting at or past m.x, it
            // would snap there without sliding.
            plat::RectTransform::Of(item->object())->SetLocalPosition({m.x - side, m.y, m.z});
            if (right)
                item->MoveRight(m, false);
            else
                item->MoveLeft(m, false);
        }
    }
}
