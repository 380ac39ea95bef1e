/*
 * Sets the current event together with the unlock list: SaveStroyLine overwrites that list, while
 * AddStroyLine extends it by at most one id.
 */
#include "orvi/data/OrviDataStroyLine.h"

void OrviDataStroyLine::SaveStroyLine(int currentID, int currentState, const std::vector<int>* unlocked) {
    currentEventID = currentID;
    currentEventState = currentState;
    unlockEventIDList.clear();
    if (unlocked) unlockEventIDList = *unlocked;
}

void OrviDataStroyLine::AddStroyLine(int currentID, int currentState) {
    currentEventID = currentID;
    currentEventState = currentState;
    if (!IsUnlock(currentID)) unlockEventIDList.push_back(currentID);
}
