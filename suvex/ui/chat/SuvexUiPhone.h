#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/ui/story/SuvexUiStroyCheck.h"

class SuvexUiPhoneChat;

// The phone screen: starts a chat (its lines, the role copy, the download of
// its files), moves from line to line, collects the visited line ids and, at
// the next id -1, sends the finish request of what started it. It also
// replays a finished chat from the records. The WeChat screen is built on it.
class SuvexUiPhone : public plat::Component {
public:
    enum class CommandType : int { NULL_ = 0, STROY = 1, STROY_LINE = 2 };
    using Line = ConfigDefSuvex::SuvexStory;
    static constexpr const char* PHONE_PAGE = "suvex_ui_phone";

    plat::Ref<SuvexUiPhoneChat> chat;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::Button> audioSpeedBtn;
    CommandType commandType = CommandType::NULL_;
    int currentStroyID = 0;
    std::vector<int> dialogueIDList;
    std::optional<std::vector<Line>> stroyDataList;
    std::unique_ptr<SuvexUiStroyCheck> stroyCheck;

    virtual void Init();
    void Run(float time);
    void Show();
    void Hide();
    virtual void Clear();
    void UpdateUi() {}
    bool IsShow() const { return object()->activeSelf(); }

    virtual void StartChat(int stroyID, CommandType type);
    // Shows the first line (the files are there).
    void StartChat();
    void LoadingRes();
    void LoadingResComplete();
    void LoadingResFail();
    // The line of that id; -1 ends the chat.
    void NextStroy(int dialogueID);
    // After an answer: its line when there is one, else the line's next id.
    void NextStroy(int answerID, int nextID);
    virtual void RecordChat(int stroyID, const std::vector<int>& ids);
    virtual void BackBtnClick();
    void AudioSpeedBtnClick();

protected:
    // Clears, gives the music back and hides.
    void Leave();

private:
    const Line* FindLine(int id) const;
    void GoTo(const Line& line);
    void SendFinish();
    // A download was started and is still wanted.
    bool loadPending_ = false;
};
