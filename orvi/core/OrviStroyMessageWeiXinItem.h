#pragma once

#include <cstdint>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"

// One chat being played: a story of the story bundle shown a step at a time,
// each step recorded on the server, with a 1 s pause between steps, a wait
// for the player's pick on a step with choices and a server-kept wait on a
// timed step.
class OrviStroyMessageWeiXinItem {
public:
    enum class WaitType : int32_t {
        NULL_ = 0,    // no timer
        SELF = 1,     // the local pause
        COMMAND = 2,  // a wait the server keeps
    };

    // Seconds of the local pause between steps.
    static constexpr int MIN_WAIT_TIME = 1;

    int girlID = 0;
    int eventID = 0;
    int stroyID = 0;
    WaitType waitType = WaitType::NULL_;
    float startWaitTime = 0;
    int waitTime = 0;
    // The current step; none until a step is found.
    const ConfigDefOrvi::OrviStory* stroyData = nullptr;

    // Starts at that step: a new chat enters it, a resumed one waits as its
    // step asks. Without the story or the step the item never acts.
    void Init(int _girlID, int _eventID, int _stroyID, int _step, bool _isNew);
    // Entering a step: a timed step asks the server to start its wait, any
    // other pauses 1 s.
    void CheckStep();
    // The server's answers to the start and the end of a timed wait.
    void StartTime(int _waitTime);
    void EndTime(int _waitTime);
    void Run(float _time);
    // Shows the current step (records it on the server) and moves on unless
    // it has choices.
    void Chat();
    void Next(int _nextID);
    // The player's pick: the choice's own row when the story has one, else
    // the choosing row's next step.
    void Next(int _step, int _nextID);
    // Shows a step with choices again, so its choices come back.
    void CheckContinueSelect();

    int GetGirlID() const { return girlID; }
    int GetEventID() const { return eventID; }
    int GetStroyID() const { return stroyID; }
    bool HasChoices() const { return stroyData && !stroyData->textselect.empty(); }

    // The rows of a story (the story id in decimal), when it was loaded.
    static bool LoadSteps(int stroyID, std::vector<ConfigDefOrvi::OrviStory>& steps);

private:
    std::vector<ConfigDefOrvi::OrviStory> steps;

    const ConfigDefOrvi::OrviStory* Row(int id) const;
    void Wait(WaitType type, int seconds);
    // A step waits on the server when its wechatwait is above 1.
    bool IsTimed() const { return stroyData && stroyData->wechatwait > 1; }
};
