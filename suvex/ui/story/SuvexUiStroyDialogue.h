#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/ui/story/SuvexUiStroyDialogueAudio.h"

class SuvexUiStroy;
class SuvexUiStroyDialogueBtn;

// The dialogue view of the story screen: one line at a time with its
// background, faces, name box, text box, typed text, choices, video and
// three sound channels (music looping, voice, sound). It decides when the
// line is done and hands the next id to the story.
class SuvexUiStroyDialogue : public plat::Component {
public:
    using Line = ConfigDefSuvex::SuvexStory;

    plat::Ref<plat::Image> bg;
    plat::Ref<plat::Object> faceBg;
    plat::Ref<plat::Image> nameImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> contentText;
    plat::Ref<plat::Image> famaleImg;
    plat::Ref<plat::Image> maleImg;
    plat::Ref<plat::ScrollRect> btnList;
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::Button> videoFastBtn;
    plat::Ref<plat::Button> stroyFastBtn;
    float scrollContentWidth = 0;
    float scrollContentHeight = 0;
    plat::Vec3 scrollPos{0, 0, 0};
    std::vector<plat::Ref<SuvexUiStroyDialogueBtn>> dialogueBtnList;
    std::vector<plat::Ref<plat::RawImage>> faceImgList;
    std::optional<Line> stroyData;
    bool isCanClickBg = false;
    bool isHideVideo = false;
    SuvexUiStroyDialogueAudio bgAudio;
    SuvexUiStroyDialogueAudio voiceAudio;
    SuvexUiStroyDialogueAudio normalAudio;
    plat::Color contentTextColor = plat::Color::White();
    std::string stroyContentString;
    bool isPrintContent = false;
    float startPrintContentTime = 0;
    float printContentTime = 0;
    int printContentIndex = 0;
    // The story screen that owns the view; set by it.
    plat::Ref<SuvexUiStroy> stroy;

    void Init();
    void Clear();
    void Show();
    void Hide();
    void UpdateUi() {}
    void SetData(const Line& line);
    void Run(float time);
    void BtnClick();
    void VideoFastBtnClick();
    void StroyFastBtnClick();
    void VideoPrepare(int64_t frame);
    void VideoPause(int64_t frame);
    void VideoEnd(int64_t frame);
    void ContentTextPrintFinish();
    void FadeInImmediately();
    // Clear, then the music and voice stop too.
    void EndDialogue();
    bool IsHavenVideo() const { return stroyData && !stroyData->video.empty(); }
    const std::vector<plat::Ref<SuvexUiStroyDialogueBtn>>& GetDialogueBtnList() const { return dialogueBtnList; }
    bool IsHideVideo() const { return isHideVideo; }
    void StartDialogue(bool hide) { isHideVideo = hide; }

    // Characters of the text being typed (code points).
    int ContentLength() const { return static_cast<int>(contentChars_.size()); }
    // Whether the line's video plays (a file was found for it).
    bool IsVideoPlaying() const { return videoShown_; }

private:
    void Background(const Line& line);
    void Text(const Line& line);
    void Name(const Line& line);
    void Faces(const Line& line);
    void Choices(const Line& line);
    void TextBox(const Line& line);
    void Video(const Line& line);
    void Sounds(const Line& line);
    void ShowChoices();
    void CheckGuide();
    void DropVideoCallbacks();
    // Goes on with the line's next id.
    void Next();

    std::vector<size_t> contentChars_;
    plat::Color contentOutlineColor_ = plat::Color::Black();
    plat::Color nameTextColor_ = plat::Color::White();
    bool videoShown_ = false;
};
