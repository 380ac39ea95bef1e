/*
 * Walks one chat through its story rows: entering a row starts a wait, the end of the wait records
 * the row, and its nextid leads to the following one until -1 sends the finish. Plain rows use a
 * local timer, while timed rows ask the server, whose answers arrive in StartTime and EndTime.
 * stroyData points into the item's own steps, so that vector must not change while a row is
 * current.
 */
#include "orvi/core/OrviStroyMessageWeiXinItem.h"

#include <string>

#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/ui/OrviReplyScreens.h"
#include "platform/core/FrameLoop.h"
#include "shell/Kelvaro.h"

namespace {

CommandOrvi* Command() { return Kelvaro::commandMgr ? CommandOrvi::Of(*Kelvaro::commandMgr) : nullptr; }

float Now() { return plat::FrameLoop::Current().Now(); }

}  // namespace

bool OrviStroyMessageWeiXinItem::LoadSteps(int stroyID, std::vector<ConfigDefOrvi::OrviStory>& steps) {
    const ConfigOrvi* config = ConfigOrviGame::Current();
    if (!config) return false;
    auto found = config->GetStroyInfo(std::to_string(stroyID));
    // A failed load leaves the caller's rows untouched, so the result has to be checked before
    // they are used.
    if (!found) return false;
    steps = std::move(*found);
    return true;
}

const ConfigDefOrvi::OrviStory* OrviStroyMessageWeiXinItem::Row(int id) const {
    for (const auto& row : steps)
        if (row.id == id) return &row;
    return nullptr;
}

void OrviStroyMessageWeiXinItem::Wait(WaitType type, int seconds) {
    waitType = type;
    // Taken from the frame loop's clock, so the time given to Run must come from that clock too.
    startWaitTime = Now();
    waitTime = seconds;
}

void OrviStroyMessageWeiXinItem::Init(int _girlID, int _eventID, int _stroyID, int _step, bool _isNew) {
    girlID = _girlID;
    eventID = _eventID;
    stroyID = _stroyID;
    waitType = WaitType::NULL_;
    waitTime = 0;
    // Cleared before loading, since LoadSteps replaces the rows an earlier pointer led into.
    stroyData = nullptr;
    if (!LoadSteps(stroyID, steps)) return;
    stroyData = Row(_step);
    if (!stroyData) return;
    if (_isNew) {
        CheckStep();
        return;
    }
    if (HasChoices()) return;  // waits for the player's pick
    if (IsTimed()) {
        // A resumed timed step asks to end its wait, not to start it again; EndTime then shows the
        // step or waits on.
        if (CommandOrvi* command = Command()) command->WeiXinTimeEnd(girlID, eventID, stroyID, stroyData->id);
        return;
    }
    Wait(WaitType::SELF, MIN_WAIT_TIME);
}

void OrviStroyMessageWeiXinItem::CheckStep() {
    waitType = WaitType::NULL_;
    if (!stroyData) return;
    if (IsTimed()) {
        if (CommandOrvi* command = Command()) command->WeiXinTimeStart(girlID, eventID, stroyID, stroyData->id);
        return;
    }
    Wait(WaitType::SELF, MIN_WAIT_TIME);
}

void OrviStroyMessageWeiXinItem::StartTime(int _waitTime) {
    if (!stroyData) return;
    Wait(WaitType::COMMAND, _waitTime);
}

void OrviStroyMessageWeiXinItem::EndTime(int _waitTime) {
    if (!stroyData) return;
    // An answer of 0 or 1 shows the step now. With 30, Run asks the server again after 30 seconds
    // and that answer comes back here.
    if (_waitTime < 2) {
        waitType = WaitType::NULL_;
        waitTime = 0;
        Chat();
        return;
    }
    Wait(WaitType::COMMAND, _waitTime);
}

void OrviStroyMessageWeiXinItem::Run(float _time) {
    if (!stroyData || waitType == WaitType::NULL_) return;
    if (_time - startWaitTime < static_cast<float>(waitTime)) return;
    const WaitType ended = waitType;
    // Reset before acting, because Chat may set the wait for the next step and a later reset would
    // wipe it.
    waitType = WaitType::NULL_;
    startWaitTime = 0;
    waitTime = 0;
    if (ended == WaitType::SELF) {
        Chat();
    } else if (CommandOrvi* command = Command()) {
        command->WeiXinTimeEnd(girlID, eventID, stroyID, stroyData->id);
    }
}

void OrviStroyMessageWeiXinItem::Chat() {
    if (!stroyData) return;
    // Sent before Next moves stroyData on, or the wrong step would be recorded.
    if (CommandOrvi* command = Command()) command->AddWeiXinRecord(girlID, eventID, stroyID, stroyData->id);
    if (!HasChoices()) Next(stroyData->nextid);
}

void OrviStroyMessageWeiXinItem::Next(int _nextID) {
    if (_nextID == -1) {
        if (CommandOrvi* command = Command()) command->WeiXinFinish(girlID, eventID, stroyID);
        return;
    }
    const ConfigDefOrvi::OrviStory* next = Row(_nextID);
    if (!next) return;  // stays where it is
    stroyData = next;
    CheckStep();
}

// With _step 21 and _nextID -1, row 21 is entered if the story has it; otherwise the chat
// finishes.
void OrviStroyMessageWeiXinItem::Next(int _step, int _nextID) {
    if (const ConfigDefOrvi::OrviStory* picked = Row(_step)) {
        stroyData = picked;
        CheckStep();
        return;
    }
    Next(_nextID);
}

void OrviStroyMessageWeiXinItem::CheckContinueSelect() {
    if (!HasChoices()) return;
    if (OrviReplyScreens* ui = Orvi::Current() ? Orvi::Current()->ReplyScreens() : nullptr)
        ui->MessageChatPageAddChat(girlID, eventID, stroyID, stroyData->id);
}
