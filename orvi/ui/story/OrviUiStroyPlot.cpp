/*
 * Shows one story step at a time: SetData copies the step and passes it to one method each for
 * background, text, name, faces, choices, sound and video. Run then prints masked text character
 * by character. The story moves on through NextStroy, called by a tap or by the video's pause or
 * end callback. Init must come first, since it saves the text position and colour that later steps
 * fall back on. SetData does not remove the faces of the step before; Clear does, and Open and
 * Close both call it.
 */
#include "orvi/ui/story/OrviUiStroyPlot.h"

#include "hux/Hux_UtilString.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectList.h"
#include "platform/content/Bundle.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/io/Files.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

ResourcesLoad* Load() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

// The downloaded bundle of that name, or none.
plat::BundlePtr Bundle(const std::string& name) {
    ResourcesLoad* load = Load();
    return load && !name.empty() ? load->GetResources(name) : nullptr;
}

void Show(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

// "x,y" as a position; false with fewer than two numbers.
bool ParsePos(const std::string& text, plat::Vec3& out) {
    std::optional<std::vector<float>> list;
    // On failure out is untouched, and callers rely on it: a face stays at zero. Numbers after the
    // second are ignored, so "12,-40,7" gives (12, -40, 0).
    if (text.empty() || !Hux_UtilString::TryCutStringToFloat(text, ',', list) || !list || list->size() < 2)
        return false;
    out = {(*list)[0], (*list)[1], 0};
    return true;
}

// Byte offsets of the code points of a UTF-8 text; a stray byte counts alone.
std::vector<size_t> CodePoints(const std::string& s) {
    std::vector<size_t> out;
    for (size_t i = 0; i < s.size();) {
        out.push_back(i);
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xE5 shifted by 4 is 0xE, so three
        // bytes. The scan below stops at the first byte that is no continuation, so a cut-off
        // sequence does not swallow the next character. "a好" gives offsets 0 and 1.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        size_t j = i + 1;
        while (j < s.size() && j < i + n && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        i = j;
    }
    return out;
}

// Without config the interval is 0, and Run prints one character per call.
float PrintInterval() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    return base ? base->stroyContentPrintTime : 0;
}

}  // namespace

void OrviUiStroyPlot::Init() {
    selectList->Close(true);
    if (auto* rect = plat::RectTransform::Of(videoPlayer->object())) {
        videoPlayerWidth = rect->width();
        videoPlayerHeight = rect->height();
    }
    videoPlayer->Init(MyVideoPlayerBase::SOURCE_URL);
    videoPlayer->pauseFun = nullptr;
    bgBtn->onClick.Set(plat::RefOf(this), [this] { BgClick(); });
    // Taken before any step moves or colours the text; ContentText returns to these values.
    contentTextPos = plat::RectTransform::Of(contentText->object())->localPosition();
    contentTextColor = contentText->color();
    bgAudio.Init(object(), true);
    voiceAudio.Init(object(), false);
    normalAudio.Init(object(), false);
    // Comes last because Clear uses the player and the three audio objects prepared above.
    Close();
}

void OrviUiStroyPlot::Open() {
    Clear(true);
    object()->SetActive(true);
}

void OrviUiStroyPlot::Close() {
    Clear(true);
    object()->SetActive(false);
}

void OrviUiStroyPlot::HideVideo() {
    if (!videoPlayer) return;
    videoPlayer->Stop();
    videoPlayer->Hide();
}

void OrviUiStroyPlot::Clear(bool hideVideo) {
    selectList->Close(true);
    // With hideVideo false an active player is only paused and stays shown, so the next step can
    // go on from it.
    if (hideVideo)
        HideVideo();
    else if (videoPlayer->object()->activeSelf())
        videoPlayer->Pause();
    else
        videoPlayer->Stop();
    Show(bgImg.get(), false);
    Show(contentBg.get(), false);
    contentText->SetOutline(false);
    Show(contentText.get(), false);
    Show(nameBg.get(), false);
    Show(nameText.get(), false);
    Show(maleImg.get(), false);
    Show(femaleImg.get(), false);
    faceBg->SetActive(false);
    // From here until the next SetData a tap does nothing, as BgClick needs a step.
    hasStroyConfig = false;
    stroyConfig = Step();
    isCanClickBg = false;
    isPrintContent = false;
    printContentIndex = 0;
    printContentTime = 0;
    contentString.clear();
    contentChars_.clear();
    // The faces were created for this step alone; emptying the list without destroying them would
    // leave them under faceBg.
    for (auto& face : faceImgList)
        if (plat::RawImage* img = face.get()) img->object()->Destroy();
    faceImgList.clear();
    bgAudio.Clear();
    voiceAudio.Clear();
    normalAudio.Clear();
}

void OrviUiStroyPlot::SetData(const Step* step) {
    if (!step) return;
    hasStroyConfig = true;
    // A copy, because taps and video callbacks read nextid and textselect long after this call.
    stroyConfig = *step;
    isHideVideo = step->pausehide;
    // A tap may leave only a still step without choices. The others wait for a choice or for the
    // video.
    isCanClickBg = step->video.empty() && step->textselect.empty();
    PlotBg(*step);
    ContentBg(*step);
    ContentText(*step);
    Name(*step);
    Face(*step);
    SelectBtnList(*step);
    Audio(*step);
    // Video goes last because it overrides earlier parts: it stops the voice and sound that Audio
    // just started, and with a missing file it changes isCanClickBg and opens the choices built by
    // SelectBtnList.
    Video(*step);
}

void OrviUiStroyPlot::PlotBg(const Step& step) {
    if (!bgImg) return;
    if (step.bg.empty()) {
        Show(bgImg.get(), false);
        return;
    }
    plat::LogDetail("stroy plot bg : " + step.bg);
    plat::BundlePtr bundle = Bundle(step.bg);
    plat::TexturePtr texture = bundle ? bundle->GetTexture(step.bg) : nullptr;
    if (!texture) {
        plat::Log("stroy plot bg missing : " + step.bg);
        Show(bgImg.get(), false);
        return;
    }
    bgImg->SetSprite(texture);
    bgImg->SetNativeSize();
    Show(bgImg.get(), true);
}

void OrviUiStroyPlot::ContentBg(const Step& step) {
    if (!contentBg) return;
    if (!step.textmask) {
        Show(contentBg.get(), false);
        return;
    }
    plat::LogDetail("content bg");
    const plat::TexturePtr& sprite = step.textpos == 1   ? contentBgFemaleSprite
                                     : step.textpos == 2 ? contentBgMaleSprite
                                                         : contentBgNormalSprite;
    // An unset sprite keeps the current picture, which may come from an earlier step.
    if (sprite) contentBg->SetSprite(sprite);
    Show(contentBg.get(), true);
}

void OrviUiStroyPlot::ContentText(const Step& step) {
    if (!contentText) return;
    // Both fields are needed: an empty offset hides the text, while one that cannot be read falls
    // back to the position saved at Init.
    if (step.text.empty() || step.textoffset.empty()) {
        contentText->SetOutline(false);
        Show(contentText.get(), false);
        return;
    }
    plat::LogDetail("content text");
    // Colour tags are taken out and applied to the whole text, since Run cuts the string between
    // characters and would show half a tag.
    if (Hux_UtilString::IsRichTextColor(step.text)) {
        contentString = Hux_UtilString::DelRichTextColor(step.text);
        contentText->SetColor(Hux_UtilString::GetRichTextColor(step.text));
    } else {
        contentString = step.text;
        // Starts from the colour saved at Init, so a coloured step does not tint the next one.
        plat::Color c = contentTextColor;
        c.a = 1;
        contentText->SetColor(c);
    }
    // The offsets must come from the stripped string, because Run uses them to cut that one.
    contentChars_ = CodePoints(contentString);
    printContentIndex = 0;
    // Only text with a mask is printed gradually; other text appears at once.
    if (step.textmask) {
        contentText->SetText("");
        isPrintContent = !contentString.empty();
        // Run subtracts this from its own time argument, so both must come from the same clock.
        printContentTime = plat::FrameLoop::Current().Now();
    } else {
        contentText->SetText(contentString);
        isPrintContent = false;
    }
    plat::Vec3 pos;
    plat::RectTransform::Of(contentText->object())
        ->SetLocalPosition(ParsePos(step.textoffset, pos) ? pos : contentTextPos);
    if (step.textoutline) {
        contentText->SetOutline(true);
        if (!step.textoutlinecolor.empty())
            if (auto c = Hux_UtilString::StringToColor(step.textoutlinecolor)) contentText->SetOutlineColor(*c);
    } else {
        contentText->SetOutline(false);
    }
    switch (step.textalignment) {
        case 0:
            contentText->SetAlignment(plat::TextAlign::MiddleCenter);
            break;
        case 1:
            contentText->SetAlignment(plat::TextAlign::MiddleLeft);
            break;
        case 2:
            contentText->SetAlignment(plat::TextAlign::MiddleRight);
            break;
        // Other values keep the alignment of the step before.
        default:
            break;
    }
    Show(contentText.get(), true);
}

void OrviUiStroyPlot::Name(const Step& step) {
    plat::Vec3 pos;
    if (step.name.empty() || step.namepos.empty() || !nameText) {
        Show(nameBg.get(), false);
        Show(nameText.get(), false);
        return;
    }
    plat::LogDetail("name ： " + step.name + "  " + step.namepos);
    nameText->SetText(Hux_UtilString::DelRichTextColor(step.name));
    if (auto c = Hux_UtilString::StringToColor(step.namecolor)) nameText->SetColor(*c);
    // Unlike the content text, a name has no fallback position and is hidden.
    if (!ParsePos(step.namepos, pos)) {
        Show(nameBg.get(), false);
        Show(nameText.get(), false);
        return;
    }
    plat::Object* box = nameBg ? nameBg->object() : nameText->object();
    plat::RectTransform::Of(box)->SetLocalPosition(pos);
    Show(nameBg.get(), true);
    Show(nameText.get(), true);
}

void OrviUiStroyPlot::Face(const Step& step) {
    if (!faceBg) return;
    if (step.face.empty()) {
        faceBg->SetActive(false);
        return;
    }
    plat::LogDetail("Face");
    faceBg->SetActive(true);
    plat::TemplatePtr tpl = faceObj;
    // The page's own template comes first, then the shared one. With neither, or with a copy that
    // has no RawImage, a plain child is created below.
    if (!tpl)
        if (Orvi* orvi = Orvi::Current(); orvi && orvi->resources) tpl = orvi->resources->rawImg;
    for (const auto& face : step.face) {
        plat::BundlePtr bundle = Bundle(face.name);
        plat::TexturePtr texture = bundle ? bundle->GetTexture(face.name) : nullptr;
        // A missing picture costs only its own face; the rest are still shown.
        if (!texture) {
            plat::Log("stroy plot face missing : " + face.name);
            continue;
        }
        plat::Object* obj = nullptr;
        if (tpl) obj = tpl->Instantiate(faceBg.get(), {0, 0, 0}, OrviUiLinks::Assets());
        plat::RawImage* img = obj ? obj->GetComponent<plat::RawImage>() : nullptr;
        if (!img) {
            if (obj) obj->Destroy();
            img = faceBg->AddChild(face.name)->AddComponent<plat::RawImage>();
        }
        img->SetTexture(texture);
        img->SetNativeSize();
        plat::Vec3 pos{0, 0, 0};
        ParsePos(face.offset, pos);
        plat::RectTransform::Of(img->object())->SetLocalPosition(pos);
        // A masked face is tinted to half brightness.
        img->SetColor(face.mask ? plat::Color(0.5f, 0.5f, 0.5f, 1) : plat::Color::White());
        faceImgList.push_back(plat::RefOf(img));
    }
}

void OrviUiStroyPlot::SelectBtnList(const Step& step) {
    if (!selectList) return;
    if (step.textselect.empty()) {
        selectList->Close(true);
        return;
    }
    plat::LogDetail("SelectBtnList");
    selectList->CreateList(&step);
    // Choices open at once unless the video has an end frame. With endframe 250 they are built now
    // but stay closed until VideoPause calls ShowSelectList, which opens them without building
    // them again.
    if (step.video.empty() || step.endframe <= 0)
        selectList->Open();
    else
        selectList->Close(false);
}

void OrviUiStroyPlot::ShowSelectList() { selectList->Open(); }

void OrviUiStroyPlot::Audio(const Step& step) {
    if (!step.bgm.empty()) {
        plat::LogDetail("Audio bgm : " + step.bgm);
        // A track that is already set plays on instead of starting over.
        if (!bgAudio.IsSameAudio(step.bgm)) {
            plat::BundlePtr bundle = Bundle(step.bgm);
            if (plat::AudioClipPtr clip = bundle ? bundle->GetAudioClip(step.bgm) : nullptr) {
                // The old track is stopped only once the new clip is found, so a missing bundle
                // leaves the music playing.
                bgAudio.Stop();
                bgAudio.SetClip(clip, OrviUiStroyPlotAudio::DelaySamples(step.bgmdelay));
                bgAudio.Play();
            }
        }
    }
    if (!step.voice.empty()) {
        plat::LogDetail("Audio voice : " + step.voice);
        plat::BundlePtr bundle = Bundle(step.voice);
        if (plat::AudioClipPtr clip = bundle ? bundle->GetAudioClip(step.voice) : nullptr) {
            voiceAudio.SetClip(clip, OrviUiStroyPlotAudio::DelaySamples(step.voicedelay));
            voiceAudio.Play();
        }
    }
    if (!step.audio.empty()) {
        plat::LogDetail("Audio audio : " + step.audio);
        plat::BundlePtr bundle = Bundle(step.audio);
        if (plat::AudioClipPtr clip = bundle ? bundle->GetAudioClip(step.audio) : nullptr) {
            normalAudio.SetClip(clip, OrviUiStroyPlotAudio::DelaySamples(step.audiodelay));
            normalAudio.Play();
        }
    }
}

// Callbacks belong to the step that set them. One left behind could fire during a later step and
// move the story on again.
void OrviUiStroyPlot::DropVideoCallbacks() {
    if (!videoPlayer) return;
    videoPlayer->prepareFun = nullptr;
    videoPlayer->pauseFun = nullptr;
    videoPlayer->endFun = nullptr;
}

void OrviUiStroyPlot::Video(const Step& step) {
    if (!videoPlayer) return;
    if (step.video.empty()) {
        DropVideoCallbacks();
        // Without pausehide the player is left as it is behind a still step.
        if (isHideVideo) HideVideo();
        return;
    }
    plat::LogDetail("Video : " + step.video);
    plat::LogDetail("Video start : " + std::to_string(step.startframe));
    plat::LogDetail("Video end : " + std::to_string(step.endframe));
    ResourcesLoad* load = Load();
    const std::string* found = load ? load->GetVideo(step.video) : nullptr;
    if (!found || found->empty() || !plat::Files::Exists(*found)) {
        // No file: the cut is skipped and the step is left like a still one,
        // by a tap or by one of its choices (shown at once).
        plat::Log("Video missing : " + step.video);
        DropVideoCallbacks();
        HideVideo();
        // SetData turned taps off because the step names a video; with none to wait for, a step
        // without choices needs them back.
        isCanClickBg = step.textselect.empty();
        ShowSelectList();
        return;
    }
    const std::string path = *found;
    // The music is only paused, and VideoPause or VideoEnd starts it again. Voice and sound are
    // not resumed.
    bgAudio.Pause();
    voiceAudio.Stop();
    normalAudio.Stop();
    if (!videoPlayer->object()->activeSelf()) videoPlayer->Show();
    // Only one of the two exits is set, so a video leaves its step once. Endframe 0 or less runs
    // to the end of the file and VideoEnd; a cut from frame 100 to 250 ends in VideoPause.
    if (step.endframe <= 0) {
        videoPlayer->SetIsUpdateCheckEnd(true);
        videoPlayer->pauseFun = nullptr;
        videoPlayer->endFun.Set(plat::RefOf(this), [this](int64_t f) { VideoEnd(f); });
    } else {
        videoPlayer->SetIsUpdateCheckEnd(false);
        videoPlayer->pauseFun.Set(plat::RefOf(this), [this](int64_t f) { VideoPause(f); });
        videoPlayer->endFun = nullptr;
    }
    // The file already loaded only needs a seek and plays at once. A new one has to be prepared
    // first, so its Play waits for VideoPrepare. In both cases a positive startTime takes
    // precedence over startframe.
    if (videoPlayer->IsSameUrl(path)) {
        videoPlayer->prepareFun = nullptr;
        if (step.startTime > 0)
            videoPlayer->SetTime(step.startTime, step.endframe);
        else
            videoPlayer->SetFrame(step.startframe, step.endframe);
        videoPlayer->Play();
    } else {
        videoPlayer->prepareFun.Set(plat::RefOf(this), [this](int64_t f) { VideoPrepare(f); });
        if (step.startTime > 0)
            videoPlayer->SetUrlTime(path, false, step.startTime, step.endframe);
        else
            videoPlayer->SetUrlFrame(path, false, step.startframe, step.endframe);
    }
}

void OrviUiStroyPlot::VideoPrepare(int64_t) {
    plat::LogDetail("VideoPrepare !!!");
    videoPlayer->Play();
}

void OrviUiStroyPlot::GoNext() {
    // Dropped before NextStroy, since the next step may set callbacks of its own and dropping them
    // afterwards would erase those.
    DropVideoCallbacks();
    const int next = stroyConfig.nextid;
    if (OrviUiStroy* s = stroy.get()) s->NextStroy(next, true);
}

void OrviUiStroyPlot::VideoPause(int64_t) {
    bgAudio.Play();
    // With choices the step stays open after the pause, and the player's choice decides what
    // follows.
    if (hasStroyConfig && !stroyConfig.textselect.empty()) {
        ShowSelectList();
        return;
    }
    GoNext();
}

void OrviUiStroyPlot::VideoEnd(int64_t) {
    bgAudio.Play();
    GoNext();
}

// Prints at most one character per call. The offset of the next character marks the end of the
// printed part: for "你好吗", with offsets 0, 3 and 6, the first call due shows 3 bytes and the
// second 6. The third has no offset left, so ContentTextPrintFinish shows the full text.
void OrviUiStroyPlot::Run(float time) {
    if (!isPrintContent || printContentIndex >= ContentLength()) return;
    if (time - printContentTime < PrintInterval()) return;
    ++printContentIndex;
    if (printContentIndex >= ContentLength()) {
        ContentTextPrintFinish();
        return;
    }
    contentText->SetText(contentString.substr(0, contentChars_[printContentIndex]));
    // Counted from this call, not from when the character was due, so slow frames lengthen the
    // printing.
    printContentTime = time;
}

void OrviUiStroyPlot::ContentTextPrintFinish() {
    isPrintContent = false;
    printContentIndex = 0;
    printContentTime = 0;
    contentText->SetText(contentString);
}

void OrviUiStroyPlot::BgClick() {
    // The first tap during printing only completes the text, even in steps that a tap cannot
    // leave; going on takes another tap.
    if (isPrintContent) {
        ContentTextPrintFinish();
        return;
    }
    if (!isCanClickBg || !hasStroyConfig) return;
    const int next = stroyConfig.nextid;
    if (OrviUiStroy* s = stroy.get()) s->NextStroy(next, true);
}

void OrviUiStroyPlot::Male(const Step& step) {
    std::optional<std::vector<float>> list;
    if (step.textpos <= 0 || step.textposoffset.empty()) {
        Show(maleImg.get(), false);
        Show(femaleImg.get(), false);
        return;
    }
    if (!Hux_UtilString::TryCutStringToFloat(step.textposoffset, ',', list) || !list || list->size() < 2) return;
    plat::Image* shown = step.textpos == 2 ? maleImg.get() : step.textpos == 1 ? femaleImg.get() : nullptr;
    if (!shown) return;
    Show(step.textpos == 2 ? femaleImg.get() : maleImg.get(), false);
    plat::RectTransform::Of(shown->object())->SetLocalPosition((*list)[0], (*list)[1], 0);
    Show(shown, true);
}
