#pragma once

#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/data/OrviDataInvitationLabel.h"
#include "orvi/data/OrviDataInvitationRank.h"

// The player's state in the running invitation event.
class OrviDataInvitation {
public:
    int labelCount = 0;
    int myValue = 0;
    int unlock = 0;
    std::vector<int> chotheList;
    std::vector<OrviDataInvitationLabel> labelList;
    std::vector<OrviDataInvitationRank> rankList;

    void Init() { Clear(); }
    void Clear();
    // Clears, then copies the message when there is one.
    void SaveInfo(const QuonGameProtocolClient::SC_PlayerInvitationInfo* message);
    // An unlock the server confirmed: the outfit is owned.
    void AddChothe(int outfitID);
    // A vote the server confirmed: one vote spent, one more on that label.
    void AddLabel(int labelID);

    bool IsUnlock() const { return unlock == 1; }
    int GetMyValue() const { return myValue; }
    int GetCanClickLabelCount() const { return labelCount; }
    // 0 for a label not listed.
    int GetLabelCount(int labelID) const;
    bool IsHaveChothe(int outfitID) const;
    const OrviDataInvitationRank* GetRank(int place) const;
};
