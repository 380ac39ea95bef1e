/*
 * Declares the ranking row: references to its widgets, the state of the place it shows, and the
 * handlers for choosing and sending likes. The place and the last-period mark are stored first,
 * and the two refresh methods then read them.
 */
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviDataRankItem;

// One place of the favour ranking; a current-period row also lets the
// player give likes to its character.
class OrviUiRankItem : public plat::Component {
public:
    plat::TexturePtr firstRankSprite, secondRankSprite, thirdRankSprite;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Image> rankIcon;
    plat::Ref<plat::Text> rankText;
    plat::Ref<plat::Text> totalPoineText;
    plat::Ref<plat::RawImage> characterIcon;
    plat::Ref<plat::Text> characterNameText;
    plat::Ref<plat::Text> topNameText;
    plat::Ref<plat::Text> topPointText;
    plat::Ref<plat::Text> myPointText;
    plat::Ref<plat::Button> favorBtn;
    plat::Ref<plat::Button> addBtn;
    plat::Ref<plat::Button> reduceBtn;
    plat::Ref<plat::Text> equipText;
    std::vector<plat::Ref<plat::Object>> favorObjList;
    // The place counted from 1, also the key for finding the entry; 0 until SetRank is called.
    int rank = 0;
    // Taken from the entry shown; 0 after Clear and while the place has no entry.
    int characterID = 0;
    // Likes chosen but not yet sent. It never falls below zero, and AddBtnClick checks it against
    // FavorTotal.
    int useEquipCount = 0;
    // Read once in Init; stays 0 if the object has no RectTransform.
    float itemHeight = 0;
    bool isLastItem = false;

    void Init();
    void SetRank(int place);
    void SetIsLastItem(bool value) { isLastItem = value; }
    int GetRank() const { return rank; }
    int GetCharacterID() const { return characterID; }
    float GetHeight() const { return itemHeight; }
    void Clear();
    void UpdateUi(const OrviDataRankItem* entry);
    void UpdateCurrentUi();
    void UpdateLastUi();
    void Run(float time) { (void)time; }

    void AddBtnClick();
    void ReduceBtnClick();
    void FavorBtnClick();

    // Free likes left plus the like items in the bag.
    static int FavorTotal();
};
