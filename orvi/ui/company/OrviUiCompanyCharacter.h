#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiCard;
class OrviUiCompanyCharacterComposeBtn;
class OrviUiMyInfo;

// The roster of the company: every character card of the game but the
// heroine's, four to a row, with a compose button under each locked one.
// The grid is built on every Open and lives until the next Clear.
class OrviUiCompanyCharacter : public plat::Component {
public:
    static constexpr int ROW_COUNT = 4;

    plat::TemplatePtr cardObj;
    plat::TemplatePtr composeBtnObj;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<plat::ScrollRect> cardScroll;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    plat::Vec3 CARD_SCALE{0.55f, 0.55f, 0.55f};
    std::vector<plat::Ref<OrviUiCard>> cardList;
    std::vector<plat::Ref<OrviUiCompanyCharacterComposeBtn>> composeBtnList;

    void Init();
    void Open();
    void Close();
    void Clear();
    void UpdateUi();
    // Only the first card of that character, with the bar and the buttons.
    void UpdateUi(int characterID);
    void UpdateRoleInfo();
    void CardClick(OrviUiCard* card);
    void PlayCardVideoIcon();
    OrviUiCard* GetFirstCard() const;

    void BackBtnClick();

private:
    void CreateList();
};
