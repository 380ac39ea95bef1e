#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataRankItem.h"

// The current and the previous favour ranking of the characters.
class OrviDataRank {
public:
    using Info = QuonGamePexoDLL::CharacterFavorInfo;

    std::vector<OrviDataRankItem> currentList;
    std::vector<OrviDataRankItem> lastList;

    void Init() { Clear(); }
    void Clear() {
        currentList.clear();
        lastList.clear();
    }
    void SaveCurrentRankList(const std::vector<Info>* data);
    void SaveLastRankList(const std::vector<Info>* data);
    // The current entry of the record's character takes its six fields.
    void SaveRankFavor(const Info* data);

    std::vector<OrviDataRankItem>& GetCurrentList() { return currentList; }
    std::vector<OrviDataRankItem>& GetLastList() { return lastList; }
    OrviDataRankItem* GetCurrentItem(int place);
    OrviDataRankItem* GetLastItem(int place);
};
