#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The story-line progress: the unlocked nodes and the node the player is on
// with its state as the server sent it.
class SuvexDataStroyLine {
public:
    std::vector<int> unlockEventIDList;
    int currentEventID = 0;
    int currentEventState = 0;

    void Init() {
        currentEventID = 0;
        currentEventState = 0;
    }
    void Clear() { unlockEventIDList.clear(); }
    // Always empties the unlocked list; an absent array leaves it empty.
    void SaveStroyLine(int eventID, int state, const std::vector<int32_t>* unlockList) {
        currentEventID = eventID;
        currentEventState = state;
        unlockEventIDList.clear();
        if (unlockList) unlockEventIDList.assign(unlockList->begin(), unlockList->end());
    }
    void AddStroyLine(int eventID, int state) {
        currentEventID = eventID;
        currentEventState = state;
        if (!IsUnlock(eventID)) unlockEventIDList.push_back(eventID);
    }
    int GetCurrentEventID() const { return currentEventID; }
    int GetCurrentEventState() const { return currentEventState; }
    bool IsUnlock(int eventID) const {
        return std::find(unlockEventIDList.begin(), unlockEventIDList.end(), eventID) != unlockEventIDList.end();
    }
};
