#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "orvi/ui/story/OrviUiStroyPlotAudio.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class MyRawImgVideoPlayer;
class OrviUiStroy;
class OrviUiStroyPlotSelectList;

// The story player widget: shows one step at a time (background or video
// cut, dialogue box with typed text, name box, faces, choices, music, voice
// and sound) and takes the player's taps.
class OrviUiStroyPlot : public plat::Component {
public:
    using Step = ConfigDefOrvi::OrviStory;

    plat::TexturePtr contentBgNormalSprite;
    plat::TexturePtr contentBgMaleSprite;
    plat::TexturePtr contentBgFemaleSprite;
    plat::Ref<OrviUiStroyPlotSelectList> selectList;
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    plat::Ref<plat::Button> bgBtn;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Image> contentBg;
    plat::Ref<plat::Text> contentText;
    plat::Ref<plat::Image> nameBg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Image> maleImg;
    plat::Ref<plat::Image> femaleImg;
    plat::Ref<plat::Object> faceBg;
    // The face picture template; the game resources' raw image when unset.
    plat::TemplatePtr faceObj;
    float videoPlayerWidth = 0;
    float videoPlayerHeight = 0;

    // The step shown (none between steps); a copy, so the story's steps may change.
    bool hasStroyConfig = false;
    Step stroyConfig;
    bool isCanClickBg = false;
    plat::Vec3 contentTextPos{0, 0, 0};
    plat::Color contentTextColor = plat::Color::White();
    std::string contentString;
    bool isPrintContent = false;
    int printContentIndex = 0;
    float printContentTime = 0;
    std::vector<plat::Ref<plat::RawImage>> faceImgList;
    bool isHideVideo = false;
    OrviUiStroyPlotAudio bgAudio;
    OrviUiStroyPlotAudio voiceAudio;
    OrviUiStroyPlotAudio normalAudio;
    // The story that owns this player; set by it.
    plat::Ref<OrviUiStroy> stroy;

    void Init();
    void Open();
    void Close();
    void Clear(bool isHideVideo);
    void SetData(const Step* step);
    void Run(float time);
    void UpdateUi() {}
    void BgClick();
    void ContentTextPrintFinish();
    void VideoPrepare(int64_t frame);
    void VideoPause(int64_t frame);
    void VideoEnd(int64_t frame);
    // Dormant: places the speaker picture of the step's side.
    void Male(const Step& step);

    // Code points of the typed string, as shown so far.
    int ContentLength() const { return static_cast<int>(contentChars_.size()); }

private:
    void PlotBg(const Step& step);
    void ContentBg(const Step& step);
    void ContentText(const Step& step);
    void Name(const Step& step);
    void Face(const Step& step);
    void SelectBtnList(const Step& step);
    void Audio(const Step& step);
    void Video(const Step& step);
    void DropVideoCallbacks();
    void HideVideo();
    void ShowSelectList();
    void GoNext();

    // Byte offsets where each code point of contentString starts.
    std::vector<size_t> contentChars_;
    float now_ = 0;
};
