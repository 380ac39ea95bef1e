#pragma once

#include <memory>
#include <vector>

#include "orvi/core/OrviStroyMessageWeiXinItem.h"
#include "orvi/ui/story/OrviUiStroyCheck.h"

// The chats being played, ticked every frame; the server starts them, the
// start-up list resumes the running ones.
class OrviStroyMessageWeiXin {
public:
    // The story resource check; made by Init, not used by the chats.
    std::unique_ptr<OrviUiStroyCheck> check;
    std::vector<std::unique_ptr<OrviStroyMessageWeiXinItem>> weiXinList;

    void Init() {
        check = std::make_unique<OrviUiStroyCheck>();
        check->Init();
    }
    void Clear() { weiXinList.clear(); }
    void Run(float _time);
    // A new chat at its story's first step; the heroine's opens the chat page.
    void StartWeiXin(int _girlID, int _eventID, int _stroyID);
    // Resumes every running chat of the records after start-up.
    void CheckFinish();
    void ContinueWeiXin(int _girlID, int _eventID, int _stroyID, int _stepID);
    void StartTime(int _girlID, int _eventID, int _stroyID, int _waitTime);
    void EndTime(int _girlID, int _eventID, int _stroyID, int _waitTime);
    void Select(int _girlID, int _eventID, int _stroyID, int _step, int _nextID);
    void Finish(int _girlID, int _eventID, int _stroyID);
    // Shows the pending choices of that girl's chats again.
    void CheckContinueSelect(int _girlID);

    OrviStroyMessageWeiXinItem* Find(int _girlID, int _eventID, int _stroyID);
};
