/*
 * Keeps the client's copy of the invitation event. SaveInfo replaces it whole from a server
 * message, and AddChothe and AddLabel then apply single confirmed changes on top, which the next
 * SaveInfo overwrites. Lookups scan the lists and take the first match.
 */
#include "orvi/data/OrviDataInvitation.h"

#include <algorithm>

void OrviDataInvitation::Clear() {
    labelCount = 0;
    myValue = 0;
    unlock = 0;
    chotheList.clear();
    labelList.clear();
    rankList.clear();
}

void OrviDataInvitation::SaveInfo(const QuonGameProtocolClient::SC_PlayerInvitationInfo* message) {
    Clear();
    // Clear has already run, so a null message leaves the state empty, not stale.
    if (!message) return;
    labelCount = message->mylablenum;
    myValue = message->mytimecount;
    unlock = message->unlocked;
    chotheList = message->clothlist;
    for (const auto& label : message->labellist) labelList.push_back({label.id, label.count});
    for (const auto& rank : message->invitationranklist) rankList.push_back({rank.idx, rank.name, rank.timecount});
}

void OrviDataInvitation::AddChothe(int outfitID) {
    if (!IsHaveChothe(outfitID)) chotheList.push_back(outfitID);
}

void OrviDataInvitation::AddLabel(int labelID) {
    // Stops at 0: a vote confirmed with none left still counts for its label.
    if (labelCount > 0) --labelCount;
    for (auto& label : labelList)
        if (label.ID == labelID) {
            ++label.count;
            return;
        }
    labelList.push_back({labelID, 1});
}

int OrviDataInvitation::GetLabelCount(int labelID) const {
    for (const auto& label : labelList)
        if (label.ID == labelID) return label.count;
    return 0;
}

bool OrviDataInvitation::IsHaveChothe(int outfitID) const {
    return std::find(chotheList.begin(), chotheList.end(), outfitID) != chotheList.end();
}

// Points into rankList, so the next SaveInfo or Clear invalidates the result.
const OrviDataInvitationRank* OrviDataInvitation::GetRank(int place) const {
    for (const auto& rank : rankList)
        if (rank.rank == place) return &rank;
    return nullptr;
}
