#pragma once

#include <memory>
#include <vector>

#include "orvi/core/OrviStroyMessageWeiXinItem.h"
#include "orvi/ui/story/OrviUiStroyCheck.h"

// The chats being played, ticked every frame; the server starts them, the
// start-up list resumes the running ones. The heroine's chat page waits for
// a story that holds the screen (with its settlement) to end.
class OrviStroyMessageWeiXin {
public:
    // Seconds a finished story may wait for its settlement before a waiting
    // chat page opens anyway.
    static constexpr float SETTLEMENT_WAIT_TIME = 10.0f;

    // The story resource check; made by Init, not used by the chats.
    std::unique_ptr<OrviUiStroyCheck> check;
    std::vector<std::unique_ptr<OrviStroyMessageWeiXinItem>> weiXinList;

    void Init() {
        check = std::make_unique<OrviUiStroyCheck>();
        check->Init();
    }
    void Clear() {
        weiXinList.clear();
        isOpenPageWait = false;
        settlementWaitStart_ = -1;
    }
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

    // A heroine chat started while a story held the screen.
    bool isOpenPageWait = false;

private:
    // Stops the music and shows the chat page in place of the story line.
    static void OpenPage();
    // Whether a story or its settlement still holds the screen.
    static bool IsStroyOnScreen();
    // The same, giving up on a settlement that does not come in time.
    bool IsStroyOnScreen(float _time);

    float settlementWaitStart_ = -1;
};
