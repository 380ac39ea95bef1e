/*
 * Copies the server's game list and answers from it; an id without a record counts as locked.
 */
#include "shell/DataGameList.h"

void DataGameList::SaveGameInfoList(const std::vector<LoginPexoDLL::GameInfo>* list) {
    if (!list) return;
    gameInfoList = *list;
}

bool DataGameList::IsUnlockGame(int gameID) const {
    for (const auto& info : gameInfoList)
        if (info.gameid == gameID) return info.type == 0;
    return false;
}
