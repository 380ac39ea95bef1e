/*
 * Runs one story at a time. StartStroy loads the steps and has their media fetched, StartPlot
 * shows the first step, and the two NextStroy overloads move on until Finish returns to the story
 * line and sends the visited ids. The scratch copy of the stats follows along: Copy at the start,
 * StartPlot before each step is shown, Settlement when a step's effects are to be booked. The
 * flags starting_, playing_ and awaitingSettlement_ mark the phases, and moves are ignored unless
 * playing_ is set.
 */
#include "orvi/ui/story/OrviUiStroy.h"

#include <algorithm>
#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataPlotCopy.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/story/OrviUiStroyPlot.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectList.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "shell/Kelvaro.h"
#include "shell/SoundMgr.h"

namespace {

OrviDataPlotCopy* PlotCopy() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->plotCopy ? data->plotCopy.get() : nullptr;
}

// The change tip of the running game's screens.
void AddChange(OrviDataRoleDef::RoleType type, int value) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->tip && ui->tip->roleInfoChangeTip) ui->tip->roleInfoChangeTip->AddChange(type, value);
}

std::string Json(const std::vector<ConfigDefOrvi::OrviStory>& steps) {
    std::string out = "[";
    for (const auto& s : steps) {
        // The text starts with the bracket, so a length above 1 means a step is already written
        // and a comma is due.
        if (out.size() > 1) out += ',';
        out += "{\"id\":" + std::to_string(s.id) + ",\"nextid\":" + std::to_string(s.nextid) + ",\"video\":\"" +
               s.video + "\",\"textselect\":" + std::to_string(s.textselect.size()) + "}";
    }
    return out + "]";
}

}  // namespace

void OrviUiStroy::Init() {
    finishBtn->onClick.Set(plat::RefOf(this), [this] { FinishBtnClick(); });
    finishBtn->object()->SetActive(false);
    check = std::make_unique<OrviUiStroyCheck>();
    check->Init();
    OrviDataPlotCopy::addChange = AddChange;
    // The player and its choice list get their way back to this page before plot->Init runs.
    plot->stroy = plat::RefOf(this);
    if (plot->selectList) plot->selectList->stroy = plat::RefOf(this);
    plot->Init();
    Close();
}

void OrviUiStroy::Open() { object()->SetActive(true); }

void OrviUiStroy::Close() {
    plot->Close();
    object()->SetActive(false);
}

void OrviUiStroy::Run(float time) {
    if (plot && IsOpen()) plot->Run(time);
}

// Drops everything about the current story, including a settlement still awaited, so IsBusy is
// false afterwards.
void OrviUiStroy::Clear() {
    if (check) check->Clear();
    plot->Clear(true);
    eventID = 0;
    stroyID = 0;
    dialogueIDList.clear();
    stroyData.reset();
    sinceChoice_.clear();
    finished_ = false;
    playing_ = false;
    starting_ = false;
    awaitingSettlement_ = false;
}

void OrviUiStroy::StartStroy(int _eventID, int _stroyID) {
    plat::Log("StartStroy eventID : " + std::to_string(_eventID) + " stroyID : " + std::to_string(_stroyID));
    // Clear zeroes the ids, so it has to run before the new ones are stored.
    Clear();
    stroyID = _stroyID;
    eventID = _eventID;
    const ConfigOrvi* config = OrviUiLinks::Config();
    stroyData = config ? config->GetStroyInfo(std::to_string(_stroyID)) : std::nullopt;
    if (!stroyData || stroyData->empty()) {
        plat::Log("StartStroy : no steps for " + std::to_string(_stroyID));
        // An empty step list is treated like a missing one. starting_ is not set yet, so a story
        // without steps never counts as busy.
        stroyData.reset();
        return;
    }
    plat::LogDetail(Json(*stroyData));
    starting_ = true;
    if (OrviDataPlotCopy* copy = PlotCopy()) copy->Copy();
    if (!check) check = std::make_unique<OrviUiStroyCheck>();
    check->Check(*stroyData);
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiLoadingRes* loading = ui && ui->loadingRes ? ui->loadingRes.get() : nullptr;
    if (!loading) {
        // Nothing can be fetched without the overlay: play what is there.
        plat::Log("StartStroy : no download overlay");
        CheckResComplete();
        return;
    }
    // Both handlers are set before LoadingRes, so a load that ends within that call still reaches
    // them.
    loading->loadingCompleteFun.Set(plat::RefOf(this), [this] { CheckResComplete(); });
    loading->loadingFailFun.Set(plat::RefOf(this), [this] { CheckResFail(); });
    loading->LoadingRes(check->GetVideoList(), check->GetAudioList(), check->GetPictureList(), true);
}

void OrviUiStroy::StartStroyFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->StartStroyFail(result);
}

// Either outcome removes both handlers, so one download is answered once and later use of the
// overlay does not call back into this page.
static void ClearLoadingCallbacks() {
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui || !ui->loadingRes) return;
    ui->loadingRes->loadingCompleteFun = nullptr;
    ui->loadingRes->loadingFailFun = nullptr;
}

void OrviUiStroy::CheckResComplete() {
    ClearLoadingCallbacks();
    StartPlot();
}

// The STROY page has not been opened at this point, so undoing the start means dropping the
// scratch copy and ending the busy state.
void OrviUiStroy::CheckResFail() {
    starting_ = false;
    if (OrviDataPlotCopy* copy = PlotCopy()) copy->Clear();
    ClearLoadingCallbacks();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1("剧情资源下载失败");
}

void OrviUiStroy::StartPlot() {
    starting_ = false;
    if (!stroyData || stroyData->empty()) return;
    if (Kelvaro::sound) Kelvaro::sound->StopBgMusic();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::STROY);
        ui->CloseUi(OrviUi::UI_PAGE::STROY_LINE);
    } else {
        Open();
    }
    if (OrviDataPlotCopy* copy = PlotCopy()) copy->StartPlot();
    const Step& first = stroyData->front();
    dialogueIDList.push_back(first.id);
    // The first step counts as shown, so a later step leading back to it without a choice is
    // recognised as a loop. dialogueIDList keeps the whole path for the server, while sinceChoice_
    // starts afresh at each choice.
    sinceChoice_.assign(1, first.id);
    // Set before the player gets its step, because NextStroy ignores calls while playing_ is
    // false.
    playing_ = true;
    plot->Open();
    plot->SetData(&first);
}

// The pointer leads into stroyData and is valid only until that is reset or replaced. If two steps
// share an id, the first wins.
const OrviUiStroy::Step* OrviUiStroy::FindStep(int id) const {
    if (!stroyData) return nullptr;
    for (const Step& step : *stroyData)
        if (step.id == id) return &step;
    return nullptr;
}

void OrviUiStroy::ShowStep(const Step& step) {
    plat::LogDetail("next dialogue : " + std::to_string(step.id));
    if (OrviDataPlotCopy* copy = PlotCopy()) copy->StartPlot();
    // Copied first: clearing the player drops the step it showed.
    const Step shown = step;
    // The flag comes from the step about to be shown, not from the one being cleared.
    plot->Clear(shown.pausehide);
    plot->SetData(&shown);
}

void OrviUiStroy::NextStroy(int dialogueID, bool isSettlementPlotCopy) {
    if (!playing_) return;
    // Settled before the end is checked, because Finish(true) drops the scratch copy and the last
    // step's effects would go with it.
    if (isSettlementPlotCopy)
        if (OrviDataPlotCopy* copy = PlotCopy()) copy->Settlement();
    if (dialogueID == -1) {
        Finish(true);
        return;
    }
    if (!stroyData || stroyData->empty()) return;
    const Step* step = FindStep(dialogueID);
    // A next id naming no step, or a way round back to a step already shown
    // since the last choice, would keep the player on this story for ever.
    if (!step) {
        plat::Log("next dialogue missing : " + std::to_string(dialogueID) + ", the story ends");
        Finish(true);
        return;
    }
    // With steps 1, 2, 3 shown and 3 leading to 2, the 2 is already in sinceChoice_ and the story
    // ends.
    if (std::find(sinceChoice_.begin(), sinceChoice_.end(), dialogueID) != sinceChoice_.end()) {
        plat::Log("next dialogue loops : " + std::to_string(dialogueID) + ", the story ends");
        Finish(true);
        return;
    }
    dialogueIDList.push_back(dialogueID);
    sinceChoice_.push_back(dialogueID);
    ShowStep(*step);
}

void OrviUiStroy::NextStroy(int dialogueID, int nextID, const OrviUiStroyPlotSelectListBtn* from) {
    if (!playing_) return;
    // Only a button of the step on screen, and only once: a second press in
    // the same frame finds its list already emptied.
    if (from && !(plot && plot->selectList && plot->selectList->IsOpen() && plot->selectList->Holds(from))) return;
    if (plot && plot->selectList) plot->selectList->Close(true);
    if (OrviDataPlotCopy* copy = PlotCopy()) copy->Settlement();
    // The choice id is recorded even if it names no step of its own. Choice 12 without a step and
    // next id 5 adds 12 here and then 5 in the other overload.
    dialogueIDList.push_back(dialogueID);
    if (!stroyData || stroyData->empty()) return;
    // A choice allows going back: steps shown before it may be shown again.
    sinceChoice_.clear();
    if (const Step* step = FindStep(dialogueID)) {
        sinceChoice_.push_back(dialogueID);
        ShowStep(*step);
        return;
    }
    // False because the settlement was already made above; a next id of -1 ends the story there.
    NextStroy(nextID, false);
}

int OrviUiStroy::GetSceneType() const {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetEvent(eventID) : nullptr;
    return row ? row->scene : 1;
}

void OrviUiStroy::Finish(bool fromEnd) {
    if (finished_) return;
    finished_ = true;
    playing_ = false;
    // Set before the pages change and the request goes out, so a SettlementShown arriving during
    // those calls is not overwritten.
    awaitingSettlement_ = true;
    // The finish button passes false, which leaves the scratch copy and the music as they are.
    if (fromEnd)
        if (OrviDataPlotCopy* copy = PlotCopy()) copy->Clear();
    plot->Close();
    if (fromEnd && Kelvaro::sound) Kelvaro::sound->PlayBgMusic();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::STROY_LINE);
        ui->CloseUi(OrviUi::UI_PAGE::STROY);
    } else {
        Close();
    }
    if (CommandOrvi* command = OrviUiLinks::Command()) command->StroyLineFinish(stroyID, dialogueIDList, 0, 0);
}

void OrviUiStroy::FinishBtnClick() {
    // Ignores presses while the media is still being fetched and after the story has ended.
    if (!playing_) return;
    Finish(false);
}
