/*
 * Runs one label cell: SetData names the label, UpdateUi shows its votes from OrviData, and a tap
 * sends a vote if the player has any left.
 */
#include "orvi/ui/invitation/OrviUiInvitationLabelItem.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"

void OrviUiInvitationLabelItem::Init() {
    labelBtn->onClick.Set(plat::RefOf(this), [this] { LabelBtnClick(); });
    Close();
    characterID = 0;
    ID = 0;
    labelText->SetText("");
}

void OrviUiInvitationLabelItem::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiInvitationLabelItem::Close() {
    Clear();
    object()->SetActive(false);
}

// Empties the count only, so the text from SetData survives the Open that follows it.
void OrviUiInvitationLabelItem::Clear() { countText->SetText(""); }

void OrviUiInvitationLabelItem::SetData(int character, int labelID, const std::string& label) {
    characterID = character;
    ID = labelID;
    labelText->SetText(label);
}

void OrviUiInvitationLabelItem::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    const int count = data && data->invitation ? data->invitation->GetLabelCount(ID) : 0;
    std::string shown;
    // Three votes show as "+3"; zero leaves the text empty.
    if (count > 0) shown.append("+").append(std::to_string(count));
    countText->SetText(shown);
}

void OrviUiInvitationLabelItem::LabelBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviData* data = OrviUiLinks::Data();
    // Missing data counts as no votes left. The count is not raised here after a vote; it changes
    // with the next UpdateUi.
    if (!data || !data->invitation || data->invitation->GetCanClickLabelCount() <= 0) {
        if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1("與本期主咖連線可獲得投票次數噢");
        return;
    }
    if (CommandOrvi* command = OrviUiLinks::Command()) command->InvitationLabel(characterID, ID);
}
