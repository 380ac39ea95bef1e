/*
 * Presents one story line at a time: background, typed text, name, faces, choices, text box, video
 * and sounds. The story screen calls Clear and then SetData for a new line, and SetData hands the
 * line to one method per part. Run types the text as time passes. A click, a video callback or the
 * skip button leads back to the story's NextStroy, which brings the next line. What ends a line
 * depends on its content: a plain line waits for a click, a video line for the player, and a line
 * with choices for an answer.
 */
#include "suvex/ui/story/SuvexUiStroyDialogue.h"

#include "hux/Hux_StringCode.h"
#include "hux/Hux_UtilString.h"
#include "platform/content/Bundle.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/io/Files.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/DataGameList.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogueBtn.h"
#include "suvex/ui/story/SuvexUiStroyTemplates.h"

namespace {

// Without the base row the text is typed at this pace.
constexpr float kDefaultPrintTime = 0.05f;
// Positions from a line sit in front of the screen's own widgets.
constexpr float kLineDepth = -2;

ResourcesLoad* Load() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

// Gives null for an empty name or without a loader; Picture and Clip pass that null on, so callers
// need to check just the result.
plat::BundlePtr Bundle(const std::string& name) {
    ResourcesLoad* load = Load();
    return load && !name.empty() ? load->GetResources(name) : nullptr;
}

plat::TexturePtr Picture(const std::string& name) {
    plat::BundlePtr bundle = Bundle(name);
    // The bundle and the texture inside it share one name.
    return bundle ? bundle->GetTexture(name) : nullptr;
}

plat::AudioClipPtr Clip(const std::string& name) {
    plat::BundlePtr bundle = Bundle(name);
    return bundle ? bundle->GetAudioClip(name) : nullptr;
}

void SetShown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

bool Shown(plat::Component* c) { return c && c->object()->activeSelf(); }

void SetAlpha(plat::Graphic* g, float a) {
    if (g) g->SetAlpha(a);
}

// "x,y" as a position at the line depth; none with fewer than two numbers
// or a piece that is not a number.
std::optional<plat::Vec3> Pos(const std::string& text) {
    std::optional<std::vector<float>> list;
    // "120,-40" becomes (120, -40, -2), "120" gives no position, and numbers after the second are
    // ignored.
    if (text.empty() || !Hux_UtilString::TryCutStringToFloat(text, ',', list) || !list || list->size() < 2)
        return std::nullopt;
    return plat::Vec3{(*list)[0], (*list)[1], kLineDepth};
}

// A text that cannot be read is logged and leaves the widget where it was.
void Place(plat::Component* c, const std::string& text) {
    if (!c) return;
    if (auto pos = Pos(text))
        plat::RectTransform::Of(c->object())->SetLocalPosition(*pos);
    else
        plat::Log("stroy position unreadable : " + text);
}

// Decides whether the skip buttons appear; false when the game list is not available.
bool IsShowTestObj() {
    return Kelvaro::dataMgr && Kelvaro::dataMgr->gameList && Kelvaro::dataMgr->gameList->IsShowTestObj();
}

SuvexDataRoleCopy* RoleCopy() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->roleCopy ? data->roleCopy.get() : nullptr;
}

// Byte offsets where each code point starts.
std::vector<size_t> CodePoints(const std::string& s) {
    // For "aéb", whose bytes are 61 C3 A9 62, the result is {0, 1, 3}.
    std::vector<size_t> out;
    for (size_t i = 0; i < s.size();) {
        out.push_back(i);
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length of the sequence; a byte that cannot lead one counts as a
        // single character.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // Starting at i + 1 guarantees progress, and the scan stops early where a sequence is cut
        // short.
        size_t j = i + 1;
        while (j < s.size() && j < i + n && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        i = j;
    }
    return out;
}

}  // namespace

void SuvexUiStroyDialogue::Init() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    printContentTime = base ? base->stroyContentPrintTime : kDefaultPrintTime;
    if (btnList)
        if (plat::RectTransform* content = btnList->Content()) {
            // The layout's size and position are kept because Choices may enlarge the content and
            // Clear has to restore it.
            scrollContentWidth = content->width();
            scrollContentHeight = content->height();
            scrollPos = content->localPosition();
        }
    btn->onClick.Set(plat::RefOf(this), [this] { BtnClick(); });
    videoFastBtn->onClick.Set(plat::RefOf(this), [this] { VideoFastBtnClick(); });
    if (stroyFastBtn) {
        stroyFastBtn->onClick.Set(plat::RefOf(this), [this] { StroyFastBtnClick(); });
        SetShown(stroyFastBtn.get(), IsShowTestObj());
    }
    SetShown(videoFastBtn.get(), IsShowTestObj());
    bgAudio.Init(object(), true);
    voiceAudio.Init(object(), false);
    normalAudio.Init(object(), false);
    if (contentText) {
        // These colours are the defaults for lines that name none, so they are read before a line
        // can change them.
        contentTextColor = contentText->color();
        contentOutlineColor_ = contentText->outlineColor();
    }
    if (nameText) nameTextColor_ = nameText->color();
    // Must come last, as it writes back the scroll values read above.
    Clear();
}

// Resets everything that belongs to a single line. Background music and voice are left running so
// that they can carry over to the next line; EndDialogue clears those two.
void SuvexUiStroyDialogue::Clear() {
    isCanClickBg = false;
    stroyData.reset();
    SetShown(videoFastBtn.get(), false);
    SetShown(bg.get(), false);
    SetShown(nameImg.get(), false);
    SetShown(famaleImg.get(), false);
    SetShown(maleImg.get(), false);
    nameText->SetText("");
    if (contentText) {
        contentText->SetText("");
        contentText->SetOutline(false);
    }
    if (btnList) {
        SetShown(btnList.get(), false);
        if (plat::RectTransform* content = btnList->Content()) {
            content->SetLocalPosition(scrollPos);
            content->SetSize(scrollContentWidth, scrollContentHeight);
        }
    }
    // The buttons and faces were created for this line alone, so their objects are destroyed along
    // with the lists.
    for (auto& b : dialogueBtnList)
        if (b) b->object()->Destroy();
    dialogueBtnList.clear();
    for (auto& face : faceImgList)
        if (face) face->object()->Destroy();
    faceImgList.clear();
    normalAudio.Clear();
    // Also stops the typing, so Run has nothing to do until a new text starts.
    isPrintContent = false;
    startPrintContentTime = 0;
    printContentIndex = 0;
    stroyContentString.clear();
    contentChars_.clear();
    videoShown_ = false;
}

void SuvexUiStroyDialogue::Show() { object()->SetActive(true); }

void SuvexUiStroyDialogue::Hide() { object()->SetActive(false); }

void SuvexUiStroyDialogue::EndDialogue() {
    Clear();
    bgAudio.Clear();
    voiceAudio.Clear();
}

void SuvexUiStroyDialogue::SetData(const Line& line) {
    plat::LogDetail("stroy : " + std::to_string(line.id));
    stroyData = line;
    // A click moves on only from a line with neither video nor choices. Choices and Video allow it
    // later if none of the answers is offered or the video cannot play.
    isCanClickBg = line.video.empty() && line.textselect.empty();
    if (SuvexDataRoleCopy* copy = RoleCopy()) copy->StartData();
    Background(line);
    if (line.textmask) plat::LogDetail("DialogueBg");
    SetShown(bg.get(), line.textmask);
    Text(line);
    Name(line);
    Faces(line);
    // Choices must run before Video, which looks at dialogueBtnList when the video cannot play.
    Choices(line);
    TextBox(line);
    Video(line);
    // Comes after Video, which stops voice and sound and would silence what this line starts.
    Sounds(line);
    // The methods above leave their widgets at alpha 0, so this has to follow them all.
    FadeInImmediately();
    // While text is typed or a video runs the check is left to Run, BtnClick or ShowChoices.
    if (!isPrintContent && !videoShown_) CheckGuide();
}

void SuvexUiStroyDialogue::Background(const Line& line) {
    SuvexUiStroy* s = stroy.get();
    plat::RawImage* img = s && s->bgImg ? s->bgImg.get() : nullptr;
    if (!img) return;
    if (line.bg.empty()) {
        img->SetTexture(nullptr);
        SetShown(img, false);
        return;
    }
    plat::LogDetail("StroyBg : " + line.bg);
    // The story hides the image before a new line, so a picture that is not found leaves it
    // hidden.
    if (plat::TexturePtr texture = Picture(line.bg)) {
        img->SetTexture(texture);
        img->SetNativeSize();
        SetShown(img, true);
    }
}

void SuvexUiStroyDialogue::Text(const Line& line) {
    if (!contentText) return;
    // Both the text and its position are required; without either one nothing is shown.
    if (line.text.empty() || line.textoffset.empty()) {
        contentText->SetText("");
        contentText->SetOutline(false);
        return;
    }
    plat::LogDetail("ContentText");
    plat::Color color = contentTextColor;
    if (Hux_UtilString::IsRichTextColor(line.text)) {
        stroyContentString = Hux_UtilString::DelRichTextColor(line.text);
        // The colour tag is taken out of the text and its colour applied to the whole widget, so
        // typing never shows half a tag.
        color = Hux_UtilString::GetRichTextColor(line.text);
    } else {
        stroyContentString = line.text;
    }
    color.a = 0;
    contentText->SetColor(color);
    // Lets Run cut the text between characters rather than inside a multi-byte one.
    contentChars_ = CodePoints(stroyContentString);
    printContentIndex = 0;
    // Only a line with textmask is typed out; any other text appears whole.
    if (line.textmask) {
        contentText->SetText("");
        // An empty remainder, such as a text made of tags alone, must not start the typing.
        isPrintContent = !stroyContentString.empty();
        startPrintContentTime = plat::FrameLoop::Current().Now();
    } else {
        contentText->SetText(stroyContentString);
    }
    Place(contentText.get(), line.textoffset);
    contentText->SetOutline(line.textoutline);
    if (line.textoutline) {
        std::optional<plat::Color> c;
        if (!line.textoutlinecolor.empty()) c = Hux_UtilString::StringToColor(line.textoutlinecolor);
        // A missing or unreadable outline colour falls back to the one read in Init.
        contentText->SetOutlineColor(c ? *c : contentOutlineColor_);
    }
    switch (line.textalignment) {
        case 0:
            contentText->SetAlignment(plat::TextAlign::MiddleCenter);
            break;
        case 1:
            contentText->SetAlignment(plat::TextAlign::MiddleLeft);
            break;
        case 2:
            contentText->SetAlignment(plat::TextAlign::MiddleRight);
            break;
        // Other values keep the alignment the widget already has.
        default:
            break;
    }
}

void SuvexUiStroyDialogue::Name(const Line& line) {
    if (line.name.empty() || line.namepos.empty()) {
        SetShown(nameImg.get(), false);
        nameText->SetText("");
        return;
    }
    plat::LogDetail("Name ： " + line.namepos);
    SetShown(nameImg.get(), true);
    SetAlpha(nameImg.get(), 0);
    Place(nameImg.get(), line.namepos);
    if (!nameText) return;
    // Colour tags are dropped from the name; its colour comes from namecolor, or from the layout
    // when that cannot be read.
    nameText->SetText(Hux_UtilString::DelRichTextColor(line.name));
    const auto c = Hux_UtilString::StringToColor(line.namecolor);
    nameText->SetColor(c ? *c : nameTextColor_);
    SetAlpha(nameText.get(), 0);
}

void SuvexUiStroyDialogue::Faces(const Line& line) {
    if (line.face.empty() || !faceBg) return;
    plat::TemplatePtr tpl = SuvexUiStroyTemplates::Face();
    if (!tpl) return;
    plat::LogDetail("Face");
    for (const auto& face : line.face) {
        plat::TexturePtr texture = Picture(face.name);
        // A face without a picture is skipped and the others still appear.
        if (!texture) continue;
        plat::Object* obj = tpl->Instantiate(faceBg.get(), {0, 0, 0}, SuvexUiStroyTemplates::Assets());
        plat::RawImage* img = obj ? obj->GetComponent<plat::RawImage>() : nullptr;
        if (!img) {
            if (obj) obj->Destroy();
            continue;
        }
        img->SetTexture(texture);
        img->SetNativeSize();
        // A face whose offset cannot be read stays at the origin it was created at.
        if (auto pos = Pos(face.offset)) plat::RectTransform::Of(obj)->SetLocalPosition(*pos);
        // A masked face is tinted to half brightness.
        img->SetColor(face.mask ? plat::Color(0.5f, 0.5f, 0.5f, 1) : img->color());
        img->SetAlpha(0);
        // FadeInImmediately reveals the faces in this list and Clear destroys them.
        faceImgList.push_back(plat::RefOf(img));
    }
}

void SuvexUiStroyDialogue::Choices(const Line& line) {
    if (line.textselect.empty()) {
        SetShown(btnList.get(), false);
        return;
    }
    plat::LogDetail("BtnList");
    plat::TemplatePtr tpl = SuvexUiStroyTemplates::DialogueBtn();
    plat::RectTransform* content = btnList ? btnList->Content() : nullptr;
    if (tpl && content) {
        float y = 0, total = 0;
        for (const auto& choice : line.textselect) {
            // An answer without a condition is offered. One with a condition needs the string code
            // to return a true IF or IF_EXPRESSION; without the string code it is left out.
            bool offered = choice.func.empty();
            if (!offered && Kelvaro::stringCode) {
                const auto result = Kelvaro::stringCode->Analysis(choice.func);
                offered = (result.type == Hux_StringCodeDef::IF_EXPRESSION || result.type == Hux_StringCodeDef::IF) &&
                          result.isTrue;
            }
            if (!offered) continue;
            plat::Object* obj = tpl->Instantiate(content->object(), {0, y, content->localPosition().z},
                                                 SuvexUiStroyTemplates::Assets());
            auto* b = obj ? obj->GetComponent<SuvexUiStroyDialogueBtn>() : nullptr;
            if (!b) {
                if (obj) obj->Destroy();
                continue;
            }
            // Named by the answer's id, so each button can be found by its name.
            obj->SetName(obj->name() + "_" + std::to_string(choice.id));
            b->dialogue = plat::RefOf(this);
            b->Init();
            b->SetData(&choice, line.nextid);
            dialogueBtnList.push_back(plat::RefOf(b));
            const float h = b->GetHeight();
            // Buttons are stacked downwards: with heights of 80 they sit at y 0, -80 and -160, and
            // total reaches 240.
            y -= h;
            total += h;
        }
        // The content grows only past its layout height: at 300, three buttons of 80 change
        // nothing, while four make it 320.
        if (total > scrollContentHeight) content->SetSize(scrollContentWidth, total);
    }
    if (dialogueBtnList.empty()) {
        // No answer can be taken: the line is left like one without choices.
        plat::Log("stroy choices : none offered on line " + std::to_string(line.id));
        isCanClickBg = line.video.empty();
        SetShown(btnList.get(), false);
        return;
    }
    // A video that pauses at an end frame keeps the choices hidden until VideoPause shows them.
    // Without a video, or with endframe below 1, they appear at once.
    if (line.video.empty() || line.endframe < 1) {
        ShowChoices();
    } else {
        // Read by the story's GoTo after the answer, to hide the paused player or leave it on
        // screen.
        isHideVideo = line.pausehide;
        SetShown(btnList.get(), false);
    }
}

void SuvexUiStroyDialogue::ShowChoices() {
    SetShown(btnList.get(), true);
    CheckGuide();
}

void SuvexUiStroyDialogue::TextBox(const Line& line) {
    if (line.textpos <= 0 || line.textposoffset.empty()) {
        SetShown(famaleImg.get(), false);
        SetShown(maleImg.get(), false);
        return;
    }
    plat::Image* shown = nullptr;
    // Position 2 shows maleImg and 1 shows famaleImg; a higher number shows neither, as Clear has
    // hidden both.
    if (line.textpos == 2) {
        shown = maleImg.get();
        SetShown(famaleImg.get(), false);
    } else if (line.textpos == 1) {
        shown = famaleImg.get();
        SetShown(maleImg.get(), false);
    }
    if (!shown) return;
    plat::LogDetail("Male");
    SetShown(shown, true);
    shown->SetAlpha(0);
    Place(shown, line.textposoffset);
}

// The player outlives a single line, so callbacks set for an earlier video could otherwise move a
// later line on.
void SuvexUiStroyDialogue::DropVideoCallbacks() {
    SuvexUiStroy* s = stroy.get();
    MyRawImgVideoPlayer* player = s ? s->myVideoPlayer.get() : nullptr;
    if (!player) return;
    player->prepareFun = nullptr;
    player->pauseFun = nullptr;
    player->endFun = nullptr;
}

void SuvexUiStroyDialogue::Video(const Line& line) {
    SuvexUiStroy* s = stroy.get();
    MyRawImgVideoPlayer* player = s ? s->myVideoPlayer.get() : nullptr;
    ResourcesLoad* load = Load();
    const std::string* found = load && !line.video.empty() ? load->GetVideo(line.video) : nullptr;
    // Needs a known path, an existing file and a player; if one is missing, the line goes on
    // without its video.
    const bool playable = found && !found->empty() && plat::Files::Exists(*found) && player;
    if (!playable) {
        if (!line.video.empty()) {
            // Nothing can play: the line is left by a click or one of its choices.
            plat::Log("Video missing : " + line.video);
            // With buttons the player has to answer, so the background click is allowed only when
            // there are none.
            isCanClickBg = dialogueBtnList.empty();
            if (!dialogueBtnList.empty()) ShowChoices();
        }
        DropVideoCallbacks();
        if (player) {
            player->Stop();
            player->Hide();
        }
        SetShown(videoFastBtn.get(), false);
        return;
    }
    // Copied because found points to a string held by the loader.
    const std::string path = *found;
    videoShown_ = true;
    plat::LogDetail("Video : " + line.video);
    plat::LogDetail("Video start : " + std::to_string(line.startframe));
    plat::LogDetail("Video end : " + std::to_string(line.endframe));
    player->Show();
    // Below 1 there is no pause frame: the video runs to its end and VideoEnd follows. From 1 on
    // it stops at that frame and VideoPause follows. The callback not in use is cleared so that
    // just one of them can move the line on.
    if (line.endframe < 1) {
        player->SetIsUpdateCheckEnd(true);
        player->pauseFun = nullptr;
        player->endFun.Set(plat::RefOf(this), [this](int64_t f) { VideoEnd(f); });
    } else {
        player->SetIsUpdateCheckEnd(false);
        player->pauseFun.Set(plat::RefOf(this), [this](int64_t f) { VideoPause(f); });
        player->endFun = nullptr;
    }
    SetShown(videoFastBtn.get(), IsShowTestObj());
    // The music is only paused, since VideoPause and VideoEnd resume it; voice and sound are
    // stopped for good.
    bgAudio.Pause();
    voiceAudio.Stop();
    normalAudio.Stop();
    // The file is already loaded, so it is enough to seek and play, with no prepare step to wait
    // for.
    if (player->IsSameUrl(path)) {
        player->prepareFun = nullptr;
        // A start time above 0 takes precedence over the start frame.
        if (line.startTime > 0)
            player->SetTime(line.startTime, line.endframe);
        else
            player->SetFrame(line.startframe, line.endframe);
        player->Play();
    } else {
        // A new file cannot play yet; VideoPrepare starts it. The callback is set before loading
        // begins so that it cannot be missed.
        player->prepareFun.Set(plat::RefOf(this), [this](int64_t f) { VideoPrepare(f); });
        if (line.startTime > 0)
            player->SetUrlTime(path, false, line.startTime, line.endframe);
        else
            player->SetUrlFrame(path, false, line.startframe, line.endframe);
    }
}

void SuvexUiStroyDialogue::Sounds(const Line& line) {
    if (!line.bgm.empty()) {
        plat::LogDetail("Audio 1 : " + line.bgm);
        // Music that is already set goes on without a restart, and a clip that cannot be found
        // leaves the old music in place.
        if (!bgAudio.IsSameAudio(line.bgm))
            if (plat::AudioClipPtr clip = Clip(line.bgm)) {
                bgAudio.Stop();
                bgAudio.SetClip(clip, SuvexUiStroyDialogueAudio::Delay(line.bgmdelay));
                bgAudio.Play();
            }
    }
    if (!line.voice.empty()) {
        plat::LogDetail("Audio 2 : " + line.voice);
        // A voice still running from an earlier line is replaced only when the new clip was found.
        if (plat::AudioClipPtr clip = Clip(line.voice)) {
            voiceAudio.SetClip(clip, SuvexUiStroyDialogueAudio::Delay(line.voicedelay));
            voiceAudio.Play();
        }
    }
    if (!line.audio.empty()) {
        plat::LogDetail("Audio 3 : " + line.audio);
        if (plat::AudioClipPtr clip = Clip(line.audio)) {
            normalAudio.SetClip(clip, SuvexUiStroyDialogueAudio::Delay(line.audiodelay));
            normalAudio.Play();
        }
    }
}

// Brings the widgets prepared at alpha 0 to full opacity in one step. BtnClick calls it again
// before moving on, which changes nothing on widgets already opaque.
void SuvexUiStroyDialogue::FadeInImmediately() {
    if (faceBg && faceBg->activeSelf())
        for (auto& face : faceImgList) SetAlpha(face.get(), 1);
    SetAlpha(nameImg.get(), 1);
    SetAlpha(nameText.get(), 1);
    SetAlpha(contentText.get(), 1);
    if (Shown(famaleImg.get())) SetAlpha(famaleImg.get(), 1);
    if (Shown(maleImg.get())) SetAlpha(maleImg.get(), 1);
}

void SuvexUiStroyDialogue::CheckGuide() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->GuideCheckGuide();
}

// Adds at most one character per call, however much time has passed. For "abc" at 0.05 the calls
// show "a", then "ab", and the third finishes with the whole text.
void SuvexUiStroyDialogue::Run(float time) {
    if (!isPrintContent) return;
    if (time - startPrintContentTime < printContentTime || printContentIndex >= ContentLength()) return;
    ++printContentIndex;
    if (printContentIndex >= ContentLength()) {
        ContentTextPrintFinish();
        // With a video the guide check is not made here.
        if (!IsHavenVideo()) CheckGuide();
        return;
    }
    // The offset of character n is also the byte length of the n characters before it: for "aéb"
    // and index 2, three bytes give "aé".
    contentText->SetText(stroyContentString.substr(0, contentChars_[printContentIndex]));
    startPrintContentTime = time;
}

void SuvexUiStroyDialogue::ContentTextPrintFinish() {
    isPrintContent = false;
    startPrintContentTime = 0;
    printContentIndex = 0;
    // Writes the whole text, so it serves both the last typed character and a click that cuts the
    // typing short.
    contentText->SetText(stroyContentString);
}

void SuvexUiStroyDialogue::Next() {
    if (!stroyData) return;
    // Read before the call, because NextStroy leads to Clear, which resets stroyData.
    const int next = stroyData->nextid;
    if (SuvexUiStroy* s = stroy.get()) s->NextStroy(next);
}

void SuvexUiStroyDialogue::BtnClick() {
    // The first click only completes the text; another one is needed to move on.
    if (isPrintContent) {
        ContentTextPrintFinish();
        CheckGuide();
        return;
    }
    // False while a video or a choice decides how the line goes on.
    if (!isCanClickBg) return;
    FadeInImmediately();
    Next();
}

void SuvexUiStroyDialogue::VideoFastBtnClick() {
    SuvexUiStroy* s = stroy.get();
    if (s && s->myVideoPlayer) s->myVideoPlayer->Fast();
}

void SuvexUiStroyDialogue::StroyFastBtnClick() {
    // The id -1 takes the normal way out, so the finish request is sent with the ids visited so
    // far.
    if (SuvexUiStroy* s = stroy.get()) s->NextStroy(-1);
}

// Called for a newly loaded file; a file that was already loaded is played directly by Video.
void SuvexUiStroyDialogue::VideoPrepare(int64_t) {
    plat::LogDetail("VideoPrepare !!!");
    SuvexUiStroy* s = stroy.get();
    if (s && s->myVideoPlayer) s->myVideoPlayer->Play();
}

void SuvexUiStroyDialogue::VideoPause(int64_t) {
    SetShown(videoFastBtn.get(), false);
    bgAudio.Play();
    // The video stands at its end frame: offered choices now appear and the line waits for an
    // answer, otherwise the story moves on.
    if (!dialogueBtnList.empty()) {
        ShowChoices();
        return;
    }
    Next();
}

// Reached only by lines with endframe below 1, whose video plays to its end; it resumes the music
// and goes to the line's next id.
void SuvexUiStroyDialogue::VideoEnd(int64_t) {
    SetShown(videoFastBtn.get(), false);
    bgAudio.Play();
    Next();
}
