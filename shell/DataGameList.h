#pragma once

#include <vector>

#include "net/protocol/LoginPexoDLL.h"

// The games the login server offers the signed-in account, in reply order.
class DataGameList {
public:
    std::vector<LoginPexoDLL::GameInfo> gameInfoList;
    bool isShowTestObj = false;

    void Init() { isShowTestObj = false; }
    void Clear() { gameInfoList.clear(); }

    // Null (no array in the reply) keeps the list; otherwise it is replaced.
    void SaveGameInfoList(const std::vector<LoginPexoDLL::GameInfo>* list);
    void SaveGameInfoList(const std::vector<LoginPexoDLL::GameInfo>& list) { SaveGameInfoList(&list); }
    const std::vector<LoginPexoDLL::GameInfo>& GetGameInfoList() const { return gameInfoList; }
    // The first record of that id decides: type 0 is unlocked.
    bool IsUnlockGame(int gameID) const;
    bool IsShowTestObj() const { return isShowTestObj; }
};
