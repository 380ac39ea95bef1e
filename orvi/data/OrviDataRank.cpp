/*
 * Holds two favour rankings filled by the same helper. The Save list calls replace a ranking
 * whole, while SaveRankFavor refreshes one character in the current one.
 */
#include "orvi/data/OrviDataRank.h"

namespace {

OrviDataRankItem Build(const OrviDataRank::Info& info) {
    // The values must follow the field order of OrviDataRankItem, as they are matched by position.
    return {info.idx, info.characterid, info.totalfaovrpoint, info.myfaovrpoint, info.topfaovrpoint, info.topname};
}

void Save(std::vector<OrviDataRankItem>& list, const std::vector<OrviDataRank::Info>* data) {
    // Cleared before the null check, so null data empties the ranking.
    list.clear();
    if (!data) return;
    for (const auto& info : *data) list.push_back(Build(info));
}

OrviDataRankItem* AtPlace(std::vector<OrviDataRankItem>& list, int place) {
    // Matches the stored rank, not the index: SaveRankFavor may change an entry's rank without
    // moving it.
    for (OrviDataRankItem& item : list)
        if (item.rank == place) return &item;
    return nullptr;
}

}  // namespace

void OrviDataRank::SaveCurrentRankList(const std::vector<Info>* data) { Save(currentList, data); }
void OrviDataRank::SaveLastRankList(const std::vector<Info>* data) { Save(lastList, data); }

void OrviDataRank::SaveRankFavor(const Info* data) {
    if (!data) return;
    for (OrviDataRankItem& item : currentList)
        if (item.characterID == data->characterid) {
            item = Build(*data);
            return;
        }
}

OrviDataRankItem* OrviDataRank::GetCurrentItem(int place) { return AtPlace(currentList, place); }
OrviDataRankItem* OrviDataRank::GetLastItem(int place) { return AtPlace(lastList, place); }
