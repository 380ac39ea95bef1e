#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiCard;

// One character of the cast selection (a cast cell or a grid item): its card,
// its three values at the player's level and the in/out marker.
class OrviUiChapterSelectItem : public plat::Component {
public:
    using SelecFun = plat::Slot<OrviUiChapterSelectItem*>;

    SelecFun selectBtnClickFun;
    plat::TexturePtr notSelectSprite;
    plat::TexturePtr selectSprite;
    plat::Ref<OrviUiCard> card;
    plat::Ref<plat::Button> selectBtn;
    plat::Ref<plat::Text> actingText;
    plat::Ref<plat::Text> actingTitleText;
    plat::Ref<plat::Text> talentText;
    plat::Ref<plat::Text> talentTitleText;
    plat::Ref<plat::Text> exertText;
    plat::Ref<plat::Text> exertTitleText;
    int characterID = 0;
    bool isShowSelectBtn = true;

    void Init();
    void SetData(int id, bool showSelectBtn);
    void UpdateUi();
    void SelectBtnClick();
    void CardClick(OrviUiCard* clicked);
    void Clear();
    void Open();
    void Close();
    float GetWidth() const;
    float GetHeight() const;
    int GetCharacterID() const { return characterID; }
    void Select();
    void Unselect();
};
