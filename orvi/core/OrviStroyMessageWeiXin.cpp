/*
 * Plays a list of chats side by side and passes replies and picks to the right one by its girl,
 * event and story ids. StartWeiXin adds new chats, while CheckFinish adds resumed ones, mostly
 * through ContinueWeiXin; Run then ticks the list until Finish erases an item. The heroine's chat
 * page cannot open over a story, so the request is parked in isOpenPageWait and Run tries it again
 * on each pass.
 */
#include "orvi/core/OrviStroyMessageWeiXin.h"

#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/Orvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/SoundMgr.h"

namespace {

// Gives 0 when the tables or their base row are absent; a chat with any other girl id then opens
// no page.
int HeroineID() {
    const ConfigOrvi* config = ConfigOrviGame::Current();
    const ConfigDefOrvi::OrviBase* base = config ? config->GetBase() : nullptr;
    return base ? base->heroineID : 0;
}

}  // namespace

void OrviStroyMessageWeiXin::Run(float _time) {
    // Items only change from replies, but the count is read on every pass.
    for (size_t i = 0; i < weiXinList.size(); ++i) weiXinList[i]->Run(_time);
    if (isOpenPageWait && !IsStroyOnScreen(_time)) {
        // The flag drops before the page opens, so several heroine chats started during one story
        // lead to a single opening.
        isOpenPageWait = false;
        OpenPage();
    }
}

namespace {

// Borrowed for the current call only. Null when there is no current game or its screens are not
// made, and the checks below then count the screen as free.
OrviUi* Screens() {
    Orvi* orvi = Orvi::Current();
    return orvi ? orvi->ui.get() : nullptr;
}

bool IsSettlementOpen(OrviUi& ui) { return ui.stroySettlement && ui.stroySettlement->IsOpen(); }

}  // namespace

bool OrviStroyMessageWeiXin::IsStroyOnScreen() {
    OrviUi* ui = Screens();
    return ui && (IsSettlementOpen(*ui) || (ui->stroy && ui->stroy->IsBusy()));
}

// settlementWaitStart_ is -1 while no wait is being timed. An open settlement, or a story not
// awaiting one, resets it, so only an unbroken wait counts. If the wait is first seen at 100 s,
// the answer is true until just before 110 s; at 110 s the wait is given up and the page may open.
bool OrviStroyMessageWeiXin::IsStroyOnScreen(float _time) {
    OrviUi* ui = Screens();
    OrviUiStroy* stroy = ui ? ui->stroy.get() : nullptr;
    if (!ui || IsSettlementOpen(*ui) || !stroy || !stroy->IsAwaitingSettlement()) {
        settlementWaitStart_ = -1;
        return IsStroyOnScreen();
    }
    // The finish reply may be refused: its settlement never comes.
    if (settlementWaitStart_ < 0) settlementWaitStart_ = _time;
    if (_time - settlementWaitStart_ < SETTLEMENT_WAIT_TIME) return true;
    settlementWaitStart_ = -1;
    stroy->SettlementShown();
    return false;
}

void OrviStroyMessageWeiXin::OpenPage() {
    if (Kelvaro::sound) Kelvaro::sound->StopBgMusic();
    if (Orvi* orvi = Orvi::Current(); orvi && orvi->ui) {
        orvi->ui->OpenUi(OrviUi::UI_PAGE::MESSAGE_WEIXIN);
        orvi->ui->CloseUi(OrviUi::UI_PAGE::STROY_LINE);
    }
}

void OrviStroyMessageWeiXin::StartWeiXin(int _girlID, int _eventID, int _stroyID) {
    std::vector<ConfigDefOrvi::OrviStory> steps;
    // A story that is absent or has no rows starts nothing and opens no page; it also makes
    // steps.front() below valid.
    if (!OrviStroyMessageWeiXinItem::LoadSteps(_stroyID, steps) || steps.empty()) return;
    if (_girlID == HeroineID()) {
        // Opened under a playing story it could be neither read nor left.
        if (isOpenPageWait || IsStroyOnScreen())
            isOpenPageWait = true;
        else
            OpenPage();
    }
    // The item loads its own copy of the rows because it keeps a pointer into them; the local copy
    // only supplies the first step's id.
    auto item = std::make_unique<OrviStroyMessageWeiXinItem>();
    item->Init(_girlID, _eventID, _stroyID, steps.front().id, true);
    weiXinList.push_back(std::move(item));
}

// Works out where each running chat goes on. The last recorded step counts as shown, so play
// resumes at its nextid, unless it has choices: then the chat returns to that same row to wait for
// the pick. If the records end in 12 and row 12 leads to 13 without choices, it resumes at 13;
// without records it begins at the first row.
void OrviStroyMessageWeiXin::CheckFinish() {
    Orvi* orvi = Orvi::Current();
    if (!orvi || !orvi->data || !orvi->data->message) return;
    // Copied: resuming sends requests but never changes the records here.
    const std::vector<OrviDataMessageInfo> contacts = orvi->data->message->GetWeiXinInfo();
    for (const OrviDataMessageInfo& info : contacts) {
        for (const OrviDataMessageWeiXin& chat : info.weiXin) {
            if (chat.state != OrviDataMessageDef::WEIXIN_STATE_RUNING) continue;
            std::vector<ConfigDefOrvi::OrviStory> steps;
            if (!OrviStroyMessageWeiXinItem::LoadSteps(chat.stroyID, steps)) continue;
            int step = 0;
            if (!chat.stepList.empty()) {
                const int last = chat.stepList.back();
                // Holds when no row has this id. Unless it is -1, the item made from it finds no
                // step and stays idle.
                step = last;
                for (const auto& row : steps) {
                    if (row.id != last) continue;
                    step = row.textselect.empty() ? row.nextid : row.id;
                    break;
                }
            } else if (!steps.empty()) {
                step = steps.front().id;
            }
            if (step == -1) {
                // The last step was shown but the finish never reached the
                // server: finish it now rather than leave it running forever.
                plat::Log("OrviStroyMessageWeiXin : finishing chat " + std::to_string(chat.stroyID) +
                          " whose last step was shown");
                auto item = std::make_unique<OrviStroyMessageWeiXinItem>();
                // Next(-1) needs just the three ids, which Init stores before it looks for a row,
                // so the step given here need not exist.
                item->Init(info.girlID, chat.eventID, chat.stroyID, 0, false);
                item->Next(-1);
                // Listed like the others, so that Finish can find and remove it.
                weiXinList.push_back(std::move(item));
                continue;
            }
            ContinueWeiXin(info.girlID, chat.eventID, chat.stroyID, step);
        }
    }
}

// Opens no page, even for the heroine, and passes false so that the item waits as its step asks
// instead of entering it as new.
void OrviStroyMessageWeiXin::ContinueWeiXin(int _girlID, int _eventID, int _stroyID, int _stepID) {
    std::vector<ConfigDefOrvi::OrviStory> steps;
    if (!OrviStroyMessageWeiXinItem::LoadSteps(_stroyID, steps)) return;
    auto item = std::make_unique<OrviStroyMessageWeiXinItem>();
    item->Init(_girlID, _eventID, _stroyID, _stepID, false);
    weiXinList.push_back(std::move(item));
}

// The first match wins. The pointer survives growth of the list, which moves only the owning
// pointers, but not the erasing of its item.
OrviStroyMessageWeiXinItem* OrviStroyMessageWeiXin::Find(int _girlID, int _eventID, int _stroyID) {
    for (auto& item : weiXinList)
        if (item->GetGirlID() == _girlID && item->GetEventID() == _eventID && item->GetStroyID() == _stroyID)
            return item.get();
    return nullptr;
}

void OrviStroyMessageWeiXin::StartTime(int _girlID, int _eventID, int _stroyID, int _waitTime) {
    if (auto* item = Find(_girlID, _eventID, _stroyID)) item->StartTime(_waitTime);
}

void OrviStroyMessageWeiXin::EndTime(int _girlID, int _eventID, int _stroyID, int _waitTime) {
    if (auto* item = Find(_girlID, _eventID, _stroyID)) item->EndTime(_waitTime);
}

void OrviStroyMessageWeiXin::Select(int _girlID, int _eventID, int _stroyID, int _step, int _nextID) {
    if (auto* item = Find(_girlID, _eventID, _stroyID)) item->Next(_step, _nextID);
}

void OrviStroyMessageWeiXin::Finish(int _girlID, int _eventID, int _stroyID) {
    for (auto it = weiXinList.begin(); it != weiXinList.end(); ++it) {
        if ((*it)->GetGirlID() == _girlID && (*it)->GetEventID() == _eventID && (*it)->GetStroyID() == _stroyID) {
            weiXinList.erase(it);
            // Leaves at once because the erase has made the iterator invalid.
            return;
        }
    }
}

void OrviStroyMessageWeiXin::CheckContinueSelect(int _girlID) {
    for (size_t i = 0; i < weiXinList.size(); ++i)
        if (weiXinList[i]->GetGirlID() == _girlID) weiXinList[i]->CheckContinueSelect();
}
