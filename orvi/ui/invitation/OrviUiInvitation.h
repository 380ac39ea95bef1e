#pragma once

#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class OrviUiCard;
class OrviUiInvitationChotheItem;
class OrviUiInvitationLabelItem;
class OrviUiInvitationRankItem;
class OrviUiRulePage;

// The invitation pop-up of the home screen: the event's featured character
// with its outfits, labels to vote for, a duration in fixed steps, a line
// name and the ranking. The first opening downloads the event's media;
// every opening asks for the player's state behind the wait mask.
class OrviUiInvitation : public plat::Component {
public:
    static constexpr const char* WAIT_TIP = "数据加载中";

    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> helpBtn;
    plat::Ref<plat::Button> invitationBtn;
    plat::Ref<plat::Button> timeReduceBtn;
    plat::Ref<plat::Button> timeAddBtn;
    plat::Ref<OrviUiCard> card;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> myValueText;
    plat::Ref<plat::Text> timeText;
    plat::Ref<plat::Text> priceText;
    plat::Ref<plat::InputField> lineInput;
    std::vector<plat::Ref<OrviUiInvitationChotheItem>> chotheList;
    std::vector<plat::Ref<OrviUiInvitationLabelItem>> labelList;
    std::vector<plat::Ref<OrviUiInvitationRankItem>> rankList;
    plat::Ref<OrviUiRulePage> rulePage;
    int characterID = 0;
    bool isLoadingRes = false;
    bool isInitCard = false;
    int configEveryTime = 0;
    int configMaxTime = 0;
    int configPrice = 0;
    int selectTime = 0;
    int selectChotherID = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    void UpdateUi();

    void InitCard(int characterID);
    void InitClotheList(int characterID, const std::vector<ConfigDefOrvi::OrviInvitationClothe>& rows);
    void InitLabelList(int characterID, const std::vector<ConfigDefOrvi::OrviInvitationLabel>& rows);
    void InitRankList();
    void UpdateCard();
    void LoadComplete();
    void LoadFail();
    void SelectChothe(OrviUiInvitationChotheItem* item);

    void GetInfoComplete();
    void GetInfoFail(int result);
    void InvitationComplete();
    void InvitationFail(int result);
    void AddLabelFail(int result);

    void CloseBtnClick();
    void HelpBtnClick();
    void InvitationBtnClick();
    void TimeReduceBtn();
    void TimeAddBtn();

    // The invitation pop-up above a cell, or null.
    static OrviUiInvitation* Of(const plat::Object* object);
    // The picture of an outfit: the asset of that name in the resources
    // bundle of that name.
    static plat::TexturePtr OutfitTexture(const std::string& name);

private:
    void ShowTime();
    // The wait mask over the game and the info request.
    void AskInfo();
    // Leaves the start-up's mask to the start-up.
    static void ClearWaitMask();
};
