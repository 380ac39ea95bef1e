#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// One place of the invitation ranking; the row's position is its place.
class OrviUiInvitationRankItem : public plat::Component {
public:
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> valueText;
    int rank = 0;

    // Takes the place and hides the row.
    void Init(int place);
    void Open();
    void Close();
    void Clear();
    void UpdateUi();
};
