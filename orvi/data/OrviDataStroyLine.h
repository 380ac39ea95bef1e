#pragma once

#include <algorithm>
#include <vector>

// The story-line event the player is on and the events unlocked.
class OrviDataStroyLine {
public:
    std::vector<int> unlockEventIDList;
    int currentEventID = 0;
    int currentEventState = 0;  // 2: finished

    void Init() {
        currentEventID = 0;
        currentEventState = 0;
    }
    // The current event and state stay.
    void Clear() { unlockEventIDList.clear(); }
    // Replaces the unlock list (emptied for an absent array).
    void SaveStroyLine(int currentID, int currentState, const std::vector<int>* unlocked);
    // Moves on and unlocks currentID unless it already is.
    void AddStroyLine(int currentID, int currentState);

    int GetCurrentEventID() const { return currentEventID; }
    int GetCurrentEventState() const { return currentEventState; }
    bool IsUnlock(int eventID) const {
        return std::find(unlockEventIDList.begin(), unlockEventIDList.end(), eventID) != unlockEventIDList.end();
    }
};
