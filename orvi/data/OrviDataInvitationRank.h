#pragma once

#include <string>

// One place of the invitation ranking.
class OrviDataInvitationRank {
public:
    int rank = 0;
    std::string name;  // another player's name: show as plain text
    int value = 0;
};
