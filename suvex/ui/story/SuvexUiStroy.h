#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/RawImage.h"
#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/ui/story/SuvexUiStroyCheck.h"

class MyRawImgVideoPlayer;
class SuvexUiStroyDialogue;

// The story screen: starts a story (its lines, the role copy, the download
// of its files), moves from line to line, collects the visited line and
// choice ids and, at the line whose next id is -1, sends the finish request
// of what started it.
class SuvexUiStroy : public plat::Component {
public:
    enum class CommandType : int { NULL_ = 0, STROY = 1, STROY_LINE = 2 };
    using Line = ConfigDefSuvex::SuvexStory;

    plat::Ref<SuvexUiStroyDialogue> dialogue;
    plat::Ref<plat::RawImage> bgImg;
    plat::Ref<MyRawImgVideoPlayer> myVideoPlayer;
    CommandType commandType = CommandType::NULL_;
    int currentStroyID = 0;
    std::optional<std::vector<Line>> stroyDataList;
    std::vector<int> dialogueIDList;
    std::unique_ptr<SuvexUiStroyCheck> stroyCheck;

    void Init();
    void Run(float time);
    void Show();
    void Hide();
    void UpdateUi() {}
    void EndStroy() {}
    int GetCurrentStroyID() const { return currentStroyID; }
    bool IsShow() const { return object()->activeSelf(); }

    void StartStroy(int stroyID, CommandType type);
    // Shows the first line (the files are there).
    void StartStroy();
    void LoadingRes();
    void LoadingResComplete();
    void LoadingResFail();
    // The line of that id; -1 ends the story.
    void NextStroy(int dialogueID);
    // After a choice: its line when there is one, else the line's next id.
    void NextStroy(int choiceID, int nextID);

    // A size in the download question: general format, 7 significant digits.
    static std::string SizeText(float size);

private:
    const Line* FindLine(int id) const;
    void GoTo(const Line& line);
    void DestroyVideoPlayer();
    void End();
    // A start that stops before the first line gives the music back.
    void Abort();
    void SendFinish();
};
