/*
 * Shows one ranking row, looked up by its place in OrviData, and hides it when that place has no
 * entry.
 */
#include "orvi/ui/invitation/OrviUiInvitationRankItem.h"

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"

void OrviUiInvitationRankItem::Init(int place) {
    rank = place;
    Close();
}

void OrviUiInvitationRankItem::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiInvitationRankItem::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiInvitationRankItem::Clear() {
    nameText->SetText("");
    valueText->SetText("");
}

void OrviUiInvitationRankItem::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    const auto* entry = data && data->invitation ? data->invitation->GetRank(rank) : nullptr;
    if (!entry) {
        Close();
        return;
    }
    // Has to come before the texts are set, because Open blanks both through Clear.
    Open();
    nameText->SetText(entry->name);
    valueText->SetText(std::to_string(entry->value));
}
