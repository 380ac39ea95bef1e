/*
 * Runs one outfit cell of the invitation pop-up. The pop-up calls Init, SetData and Open while it
 * sets itself up, and UpdateUi later reads from OrviData whether the outfit is owned. That flag,
 * isUnlock, decides what a tap does: an owned cell passes itself to the pop-up as the pick, a
 * locked one can ask to be bought.
 */
#include "orvi/ui/invitation/OrviUiInvitationChotheItem.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/invitation/OrviUiInvitation.h"

void OrviUiInvitationChotheItem::Init() {
    auto self = plat::RefOf(this);
    itemBtn->onClick.Set(self, [this] { ItemBtnClick(); });
    unlockBtn->onClick.Set(self, [this] { UnlockBtnClick(); });
    Close();
    // UpdateUi loads a picture only into an empty icon, so this makes the next outfit's picture
    // load.
    icon->SetTexture(nullptr);
    ID = 0;
    unlockPrice = 0;
    isUnlock = false;
    iconName.clear();
}

void OrviUiInvitationChotheItem::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiInvitationChotheItem::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiInvitationChotheItem::Clear() { ClearSelect(); }

// Only stores the values; the picture and the lock state wait for UpdateUi.
void OrviUiInvitationChotheItem::SetData(int character, int outfitID, const std::string& name, int price) {
    characterID = character;
    ID = outfitID;
    iconName = name;
    unlockPrice = price;
}

void OrviUiInvitationChotheItem::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    isUnlock = data && data->invitation && data->invitation->IsHaveChothe(ID);
    if (icon && !icon->texture() && !iconName.empty()) icon->SetTexture(OrviUiInvitation::OutfitTexture(iconName));
    unlockBtn->object()->SetActive(!isUnlock);
}

void OrviUiInvitationChotheItem::CheckSelect(int outfitID) {
    // The test for 0 keeps an empty cell unmarked even when 0 is passed. ClearSelect passes -1 to
    // unmark.
    const bool selected = outfitID == ID && ID != 0;
    selectIcon->object()->SetActive(selected);
    selectBg->SetSprite(selected ? selectBgSprite : unselectBgSprite);
}

void OrviUiInvitationChotheItem::ItemBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!isUnlock) return;
    if (OrviUiInvitation* invitation = OrviUiInvitation::Of(object())) invitation->SelectChothe(this);
}

void OrviUiInvitationChotheItem::UnlockBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!isUnlock) UnlockTip();
}

void OrviUiInvitationChotheItem::UnlockTip() {
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui || !ui->tip) return;
    OrviUiTip& tip = *ui->tip;
    std::string ask = "是否花費";
    ask.append(std::to_string(unlockPrice)).append("鉆石解鎖服裝？");
    tip.Open2(ask, true, true);
    tip.okBtnClickFun.Set(plat::RefOf(this), [this] { UnlockTipOkBtnClick(); });
    // The tip is shared, so a cancel handler set by an earlier user is removed.
    tip.cancelBtnClickFun = nullptr;
}

// isUnlock is not changed here; the cell stays locked until UpdateUi finds the outfit in the data.
void OrviUiInvitationChotheItem::UnlockTipOkBtnClick() {
    if (CommandOrvi* command = OrviUiLinks::Command()) command->InvitationUnlockChother(characterID, ID);
}
