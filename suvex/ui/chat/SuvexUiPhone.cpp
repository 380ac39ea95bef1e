/*
 * Plays a story as a phone chat. StartChat with an id loads the story's lines, lets
 * SuvexUiStroyFetch decide whether files must be downloaded first, and then shows the first line.
 * The chat drives the rest through NextStroy, which looks up the next line, records its id in
 * dialogueIDList and hands it to the chat until the id -1 ends the story and sends the result.
 * Background music is paused at the start, and each way out of a chat has to start it again.
 */
#include "suvex/ui/chat/SuvexUiPhone.h"

#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "shell/DataGameList.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/LoadingMgr.h"
#include "shell/SceneTip.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/data/SuvexDataStroyLine.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLoading.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyFetch.h"

namespace {

SuvexDataRoleCopy* RoleCopy() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->roleCopy ? data->roleCopy.get() : nullptr;
}

void PlayBgMusic() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBgMusic();
}

}  // namespace

// The chat gets its phone before its own Init runs.
void SuvexUiPhone::Init() {
    stroyCheck = std::make_unique<SuvexUiStroyCheck>();
    stroyCheck->Init();
    if (chat) {
        chat->phone = plat::RefOf(this);
        chat->Init();
    }
    backBtn->onClick.Set(plat::RefOf(this), [this] { BackBtnClick(); });
    if (audioSpeedBtn) {
        audioSpeedBtn->onClick.Set(plat::RefOf(this), [this] { AudioSpeedBtnClick(); });
        DataMgr* data = Kelvaro::dataMgr.get();
        // The audio speed button is a test aid, visible only when the game list allows test
        // objects.
        audioSpeedBtn->object()->SetActive(data && data->gameList && data->gameList->IsShowTestObj());
    }
    commandType = CommandType::NULL_;
    Hide();
}

void SuvexUiPhone::Run(float time) { chat->Run(time); }

// Clears the chat state before showing, so whatever must survive has to be set after this call.
void SuvexUiPhone::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui(); ui && ui->prizeTip) {
        ui->prizeTip->SetData(object(), 0);
        ui->prizeTip->Clear();
    }
    Clear();
    object()->SetActive(true);
}

void SuvexUiPhone::Hide() { object()->SetActive(false); }

// Leaves stroyDataList and commandType alone: StartChat reads the lines right after Show has
// cleared. Lowering loadPending_ makes a download still running finish without opening the chat.
void SuvexUiPhone::Clear() {
    currentStroyID = 0;
    dialogueIDList.clear();
    loadPending_ = false;
    chat->Clear();
}

// Sets up the story but does not show the screen; that waits until the files are there.
void SuvexUiPhone::StartChat(int stroyID, CommandType type) {
    commandType = type;
    chat->Clear();
    dialogueIDList.clear();
    loadPending_ = false;
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->SettlementSetEventData(stroyID);
    if (Kelvaro::sound) Kelvaro::sound->PauseBgMusic();
    // Copies the role data before the first line; NextStroy ends the copy.
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->CopyData();
    currentStroyID = stroyID;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    stroyDataList = config ? config->GetStroyInfo(std::to_string(stroyID)) : std::nullopt;
    if (!stroyDataList || stroyDataList->empty()) {
        plat::Log("StartChat : no lines for " + std::to_string(stroyID));
        // The empty list is dropped so that later calls see no story at all.
        stroyDataList.reset();
        PlayBgMusic();
        return;
    }
    stroyCheck->CheckResList(*stroyDataList);
    // The answer to the download question may come after another story was started or the chat was
    // left. Comparing the ids lets it load only the story it was asked for.
    const int asked = stroyID;
    // A start that stops before the first line gives the music back.
    switch (SuvexUiStroyFetch::Decide(
        *stroyCheck, *this, "StartChat",
        [this, asked] {
            if (currentStroyID == asked && stroyDataList) LoadingRes();
        },
        [] { PlayBgMusic(); })) {
        case SuvexUiStroyFetch::Need::PLAY:
            StartChat();
            break;
        case SuvexUiStroyFetch::Need::DOWNLOAD:
            LoadingRes();
            break;
        // The music stays paused until the player answers; the two callbacks above take over from
        // there.
        case SuvexUiStroyFetch::Need::ASK:
            break;
        case SuvexUiStroyFetch::Need::STOP:
            PlayBgMusic();
            break;
    }
}

// Checks the files again, since time may have passed while the player was asked.
void SuvexUiPhone::LoadingRes() {
    if (!stroyDataList) return;
    stroyCheck->CheckResList(*stroyDataList);
    // Set first: a download with nothing to fetch completes at once.
    loadPending_ = true;
    if (!SuvexUiStroyFetch::Load(
            *stroyCheck, *this, [this] { LoadingResComplete(); }, [this] { LoadingResFail(); })) {
        // When Load returns false the chat starts right here, with the flag lowered so that a
        // completion callback cannot start it a second time.
        loadPending_ = false;
        StartChat();
    }
}

void SuvexUiPhone::LoadingResComplete() {
    // A chat left while its files came in stays closed.
    if (!loadPending_) return;
    loadPending_ = false;
    StartChat();
}

void SuvexUiPhone::LoadingResFail() {
    loadPending_ = false;
    SuvexUiStroyFetch::ShowFailTip();
    PlayBgMusic();
}

// Show must come before the first id is recorded, because its Clear empties dialogueIDList.
void SuvexUiPhone::StartChat() {
    if (!stroyDataList || stroyDataList->empty()) return;
    Show();
    const Line first = stroyDataList->front();
    plat::LogDetail("Dialogue ID : " + std::to_string(first.id));
    dialogueIDList.push_back(first.id);
    chat->SetData(first);
}

// Returns the first match, pointing into stroyDataList, so the pointer is good only until that
// list is replaced.
const SuvexUiPhone::Line* SuvexUiPhone::FindLine(int id) const {
    if (!stroyDataList) return nullptr;
    for (const Line& line : *stroyDataList)
        if (line.id == id) return &line;
    return nullptr;
}

void SuvexUiPhone::GoTo(const Line& found) {
    // Copied because found points into stroyDataList, which must not be relied on once the chat
    // has control.
    const Line line = found;
    plat::LogDetail("Next id : " + std::to_string(line.id));
    dialogueIDList.push_back(line.id);
    chat->SetData(line);
}

// Moves on to the given line; -1 marks the end of the story.
void SuvexUiPhone::NextStroy(int dialogueID) {
    plat::LogDetail("NextStroy 1 dialogueID : " + std::to_string(dialogueID));
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->EndData();
    if (dialogueID == -1) {
        plat::LogDetail("last id : -1");
        PlayBgMusic();
        // Must come before the reset below, as it reads commandType and dialogueIDList.
        SendFinish();
        commandType = CommandType::NULL_;
        Clear();
        Hide();
        return;
    }
    if (const Line* line = FindLine(dialogueID)) GoTo(*line);
}

// Prefers the line of the chosen answer. If the story has none, it goes on with nextID, which may
// be -1 and so end the story.
void SuvexUiPhone::NextStroy(int answerID, int nextID) {
    plat::LogDetail("NextStroy 2 dialogueID : " + std::to_string(answerID) + "  " + std::to_string(nextID));
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->EndData();
    if (!stroyDataList || stroyDataList->empty()) return;
    if (const Line* line = FindLine(answerID)) {
        GoTo(*line);
        return;
    }
    NextStroy(nextID);
}

// Reports the lines passed through, in order. Story line events and calendar events use different
// commands; any other command type sends nothing.
void SuvexUiPhone::SendFinish() {
    CommandSuvex* command = SuvexUiLinks::Command();
    SuvexData* data = SuvexUiLinks::Data();
    if (!command) return;
    if (commandType == CommandType::STROY_LINE) {
        const int eventID = data && data->stroyLine ? data->stroyLine->GetCurrentEventID() : 0;
        command->DailyStroyLineFinish(eventID, dialogueIDList, 0, 0);
    } else if (commandType == CommandType::STROY) {
        SuvexDataCalendarCurrentEvent* event = data && data->calendar ? data->calendar->GetCurrentEvent() : nullptr;
        if (!event) {
            plat::Log("NextStroy : no current calendar event, no finish sent");
            return;
        }
        command->EventFinish(event->eventID, event->day, event->startTime, dialogueIDList);
    }
}

// Shows the lines of an earlier chat again. It uses a local list and records no ids, so
// stroyDataList and the finish report are not affected.
void SuvexUiPhone::RecordChat(int stroyID, const std::vector<int>& ids) {
    chat->Clear();
    dialogueIDList.clear();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->SettlementSetEventData(stroyID);
    if (Kelvaro::sound) Kelvaro::sound->PauseBgMusic();
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->CopyData();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    std::optional<std::vector<Line>> lines = config ? config->GetStroyInfo(std::to_string(stroyID)) : std::nullopt;
    if (!lines || lines->empty() || ids.empty() || !chat) return;
    // The ids set the order, not the story list. An id without a line is skipped, and a repeated
    // id is shown again.
    for (int id : ids)
        for (const Line& line : *lines)
            if (line.id == id) chat->SetRecordData(line);
}

void SuvexUiPhone::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Leave();
}

// Leaves without reporting a finish, unlike the end of the story in NextStroy.
void SuvexUiPhone::Leave() {
    Clear();
    PlayBgMusic();
    Hide();
}

void SuvexUiPhone::AudioSpeedBtnClick() { chat->AudioSpeed(); }
