/*
 * Runs a story from the request to the finish message. StartStroy with an id resets the old state,
 * loads the lines and lets SuvexUiStroyFetch decide whether files must be downloaded; StartStroy
 * without arguments then creates the video player and shows the first line. From there the
 * dialogue calls NextStroy, which records the visited ids and moves on through GoTo, or closes the
 * screen through End. The game's music is paused at the start and resumed by either Abort or End.
 */
#include "suvex/ui/story/SuvexUiStroy.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/LoadingMgr.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneTip.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLoading.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"
#include "suvex/ui/story/SuvexUiStroyFetch.h"

namespace {

SuvexDataRoleCopy* RoleCopy() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->roleCopy ? data->roleCopy.get() : nullptr;
}

}  // namespace

// Formats 12.5 as "12.5" and 3 as "3", without trailing zeros; a size that is not finite becomes
// "0".
std::string SuvexUiStroy::SizeText(float size) {
    if (!std::isfinite(size)) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(size));
    return buf;
}

void SuvexUiStroy::Init() {
    stroyCheck = std::make_unique<SuvexUiStroyCheck>();
    stroyCheck->Init();
    if (dialogue) {
        // The dialogue reaches the video player, the background and NextStroy through this
        // reference, so it is set before the dialogue is used.
        dialogue->stroy = plat::RefOf(this);
        dialogue->Init();
    }
    commandType = CommandType::NULL_;
    Hide();
}

// Passes the time on to the dialogue, which uses it to type out its text.
void SuvexUiStroy::Run(float time) { dialogue->Run(time); }

void SuvexUiStroy::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->MovePrizeTip(object(), -2);
    object()->SetActive(true);
}

void SuvexUiStroy::Hide() { object()->SetActive(false); }

void SuvexUiStroy::StartStroy(int stroyID, CommandType type) {
    plat::Log("StartStroy : " + std::to_string(stroyID));
    commandType = type;
    stroyDataList.reset();
    // The finish request sends this list, so ids of an earlier story must not stay in it.
    dialogueIDList.clear();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) {
        if (ui->StroyLineIsShow()) ui->StroyLineHideAllEffect();
        ui->SettlementSetEventData(stroyID);
    }
    if (Kelvaro::sound) Kelvaro::sound->PauseBgMusic();
    if (bgImg) {
        bgImg->SetTexture(nullptr);
        bgImg->object()->SetActive(false);
    }
    // A story started over drops the one on screen with its player.
    DestroyVideoPlayer();
    // The screen stays hidden while files are checked or downloaded; StartStroy without arguments
    // shows it again.
    Hide();
    currentStroyID = stroyID;
    // The copy is made before the first line, ahead of the StartData call in the dialogue's
    // SetData and the EndData call in NextStroy.
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->CopyData();
    if (dialogue) {
        // A line with choices may have changed this flag in the story before, and the dialogue's
        // Clear does not reset it.
        dialogue->isHideVideo = true;
        dialogue->Clear();
        dialogue->Hide();
    }
    const ConfigSuvex* config = SuvexUiLinks::Config();
    stroyDataList = config ? config->GetStroyInfo(std::to_string(stroyID)) : std::nullopt;
    if (!stroyDataList || stroyDataList->empty()) {
        plat::Log("StartStroy : no lines for " + std::to_string(stroyID));
        stroyDataList.reset();
        Abort();
        return;
    }
    stroyCheck->CheckResList(*stroyDataList);
    // The answer may arrive after another story was started; comparing the captured id with
    // currentStroyID keeps it from loading the wrong one.
    const int asked = stroyID;
    switch (SuvexUiStroyFetch::Decide(
        *stroyCheck, *this, "StartStroy",
        [this, asked] {
            if (currentStroyID == asked && stroyDataList) LoadingRes();
        },
        [this] { Abort(); })) {
        case SuvexUiStroyFetch::Need::PLAY:
            StartStroy();
            break;
        case SuvexUiStroyFetch::Need::DOWNLOAD:
            LoadingRes();
            break;
        // Nothing happens here: the callbacks given to Decide carry on or abort.
        case SuvexUiStroyFetch::Need::ASK:
            break;
        case SuvexUiStroyFetch::Need::STOP:
            Abort();
            break;
    }
}

void SuvexUiStroy::Abort() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBgMusic();
}

void SuvexUiStroy::LoadingRes() {
    if (!stroyDataList) return;
    // CheckResList empties its lists first, so running it again for the same story adds no
    // duplicates.
    stroyCheck->CheckResList(*stroyDataList);
    // When Load returns false the story starts at once; otherwise the callbacks decide how it goes
    // on.
    if (!SuvexUiStroyFetch::Load(
            *stroyCheck, *this, [this] { LoadingResComplete(); }, [this] { LoadingResFail(); }))
        StartStroy();
}

void SuvexUiStroy::LoadingResComplete() { StartStroy(); }

void SuvexUiStroy::LoadingResFail() {
    SuvexUiStroyFetch::ShowFailTip();
    Abort();
}

void SuvexUiStroy::DestroyVideoPlayer() {
    if (myVideoPlayer) myVideoPlayer->object()->Destroy();
    myVideoPlayer.reset();
}

void SuvexUiStroy::StartStroy() {
    if (!stroyDataList || stroyDataList->empty()) return;
    Show();
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    // Every start gets a new player, so no address or callback of an earlier one remains.
    DestroyVideoPlayer();
    if (lab && lab->myRawImgVideoPlayerObj && lab->canvasScaler) {
        plat::Object* obj = lab->myRawImgVideoPlayerObj->Instantiate(object(), {0, 0, 0}, lab->assets);
        auto* player = obj ? obj->GetComponent<MyRawImgVideoPlayer>() : nullptr;
        if (player) {
            obj->SetAsFirstSibling();
            // Moved to the front after the player, so the background ends as the first child and
            // the player as the second.
            bgImg->object()->SetAsFirstSibling();
            player->Init(MyVideoPlayerBase::SOURCE_URL);
            player->pauseFun = nullptr;
            player->Stop();
            player->Hide();
            myVideoPlayer = plat::RefOf(player);
        } else if (obj) {
            obj->Destroy();
        }
    }
    // The first line counts as visited, so its id goes into the list just as later ones do in
    // NextStroy.
    const Line first = stroyDataList->front();
    plat::LogDetail("Dialogue ID : " + std::to_string(first.id));
    dialogueIDList.push_back(first.id);
    if (dialogue) {
        dialogue->SetData(first);
        dialogue->Show();
    }
}

// Returns the first match when an id occurs twice. The pointer aims into stroyDataList and holds
// only until that list changes.
const SuvexUiStroy::Line* SuvexUiStroy::FindLine(int id) const {
    if (!stroyDataList) return nullptr;
    for (const Line& line : *stroyDataList)
        if (line.id == id) return &line;
    return nullptr;
}

void SuvexUiStroy::GoTo(const Line& found) {
    // The argument refers into stroyDataList; a copy stays valid even if the calls below replace
    // that list.
    const Line line = found;
    plat::LogDetail("Next id : " + std::to_string(line.id));
    bgImg->object()->SetActive(false);
    if (myVideoPlayer) {
        // A pause reported for the line being left must not move the new line on.
        myVideoPlayer->pauseFun = nullptr;
        // With the flag false the player stays visible here, and the dialogue's Video settles its
        // state for the new line.
        if (dialogue && dialogue->isHideVideo) myVideoPlayer->Hide();
    }
    if (dialogue) {
        dialogue->Clear();
        dialogue->SetData(line);
    }
}

void SuvexUiStroy::NextStroy(int dialogueID) {
    plat::LogDetail("NextStroy 1 dialogueID : " + std::to_string(dialogueID));
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->EndData();
    if (dialogueID == -1) {
        End();
        return;
    }
    // An id without a line changes neither the visited list nor the screen.
    if (const Line* line = FindLine(dialogueID)) {
        dialogueIDList.push_back(dialogueID);
        GoTo(*line);
    }
}

void SuvexUiStroy::NextStroy(int choiceID, int nextID) {
    plat::LogDetail("NextStroy 2 dialogueID : " + std::to_string(choiceID) + "  " + std::to_string(nextID));
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->EndData();
    dialogueIDList.push_back(choiceID);
    if (!stroyDataList) return;
    if (const Line* line = FindLine(choiceID)) {
        GoTo(*line);
        return;
    }
    NextStroy(nextID);
}

void SuvexUiStroy::End() {
    plat::LogDetail("last id : -1");
    DestroyVideoPlayer();
    bgImg->object()->SetActive(false);
    if (dialogue) {
        // Stops the story's own music and voice before the game's music resumes below.
        dialogue->EndDialogue();
        dialogue->Hide();
    }
    Hide();
    if (Kelvaro::sound) Kelvaro::sound->PlayBgMusic();
    // SendFinish reads commandType, so the type may be reset only afterwards.
    SendFinish();
    commandType = CommandType::NULL_;
}

// What is sent depends on the starter: STROY_LINE reports the story id, STROY reports the current
// calendar event, and NULL_ sends nothing. Both requests carry the visited ids.
void SuvexUiStroy::SendFinish() {
    CommandSuvex* command = SuvexUiLinks::Command();
    if (!command) return;
    if (commandType == CommandType::STROY_LINE) {
        command->DailyStroyLineFinish(currentStroyID, dialogueIDList, 0, 0);
    } else if (commandType == CommandType::STROY) {
        SuvexData* data = SuvexUiLinks::Data();
        SuvexDataCalendarCurrentEvent* event = data && data->calendar ? data->calendar->GetCurrentEvent() : nullptr;
        if (!event) {
            plat::Log("NextStroy : no current calendar event, no finish sent for " + std::to_string(currentStroyID));
            return;
        }
        command->EventFinish(event->eventID, event->day, event->startTime, dialogueIDList);
    }
}
