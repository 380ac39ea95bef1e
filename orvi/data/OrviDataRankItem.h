#pragma once

#include <string>

// One place of a favour ranking.
class OrviDataRankItem {
public:
    int rank = 0;
    int characterID = 0;
    int totalPoint = 0;
    int myPoint = 0;
    int topPoint = 0;
    std::string topName;  // another player's name: show as plain text
};
