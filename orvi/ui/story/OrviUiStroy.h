#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "orvi/ui/story/OrviUiStroyCheck.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class OrviUiStroyPlot;
class OrviUiStroyPlotSelectListBtn;

// The STROY page: starts a story-line event's story (steps, scratch copy of
// the stats, download of its media), plays it step by step in the plot
// player and, at its end, goes back to the story line and sends the visited
// step and choice ids to the server.
class OrviUiStroy : public plat::Component {
public:
    using Step = ConfigDefOrvi::OrviStory;

    plat::Ref<plat::Button> finishBtn;
    plat::Ref<OrviUiStroyPlot> plot;
    std::unique_ptr<OrviUiStroyCheck> check;
    int eventID = 0;
    int stroyID = 0;
    std::vector<int> dialogueIDList;
    std::optional<std::vector<Step>> stroyData;

    void Init();
    void Open();
    void Close();
    void Run(float time);
    void UpdateUi() {}
    void EndStroy() {}
    void Clear();
    void StartStroy(int eventID, int stroyID);
    void StartStroyFail(int result);
    void CheckResComplete();
    void CheckResFail();
    void StartPlot();
    // Moves to the step of that id; -1 ends the story.
    void NextStroy(int dialogueID, bool isSettlementPlotCopy);
    // A choice was taken: its id, the choosing step's next id and the button
    // pressed (none when called from code).
    void NextStroy(int dialogueID, int nextID, const OrviUiStroyPlotSelectListBtn* from = nullptr);
    // The scene type of the event's row, 1 without one.
    int GetSceneType() const;
    void FinishBtnClick();

    bool IsOpen() const { return object()->activeSelf(); }
    // Whether the finish request of the current story went out.
    bool IsFinished() const { return finished_; }
    // From a start with steps until the settlement of its finish shows (or
    // the start fails): the story holds the screen.
    bool IsBusy() const { return starting_ || playing_ || awaitingSettlement_; }
    bool IsAwaitingSettlement() const { return awaitingSettlement_; }
    // The settlement of the finish request is on screen.
    void SettlementShown() { awaitingSettlement_ = false; }

private:
    const Step* FindStep(int id) const;
    void ShowStep(const Step& step);
    // Back to the story line and the finish request, once per story; at the
    // story's end the scratch copy is dropped and the music comes back.
    void Finish(bool fromEnd);

    // Step ids shown since the last choice: coming back to one of them
    // without a choice in between is a loop no tap can leave.
    std::vector<int> sinceChoice_;
    bool finished_ = false;
    bool playing_ = false;
    // Fetching the story's media before the first step.
    bool starting_ = false;
    bool awaitingSettlement_ = false;
};
