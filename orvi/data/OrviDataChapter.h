#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataChapterItem.h"

class ConfigOrvi;

// The chapter-map nodes reached, with their best stars.
class OrviDataChapter {
public:
    using Info = QuonGamePexoDLL::PlayerInstanceInfo;

    // The tables; ConfigOrviGame::Current() when null.
    const ConfigOrvi* config = nullptr;
    std::vector<OrviDataChapterItem> itemList;

    void Init() {}
    void Clear() { itemList.clear(); }
    // Replaces the list (emptied also for an absent array).
    void SaveChapterList(const std::vector<Info>* data);
    // Updates star and unlock of known nodes, appends the others.
    void AddChapter(const std::vector<Info>* data);
    // The node's star only ever rises.
    void FinishChapter(const QuonGamePexoDLL::PlayerInstanceResult* result);

    OrviDataChapterItem* GetChapterItem(int nodeID);
    // True as soon as one listed node belongs to the chapter, whatever its unlock.
    bool IsUnlockChapter(int chapterNumber) const;
    // The stars of the listed nodes of the chapter.
    int GetStar(int chapterNumber) const;

private:
    const ConfigOrvi* Config() const;
};
