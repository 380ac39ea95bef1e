/*
 * Runs the wardrobe page, playing outfit previews and voice clips on its own players while the
 * base class supplies the grid, the selection and the downloads. Overrides of the play, pause and
 * resume hooks point the base's previews at this page's video player. Init prepares the players,
 * builds the rows and ends with the page closed; Open then clears, refreshes and starts a preview.
 * Videos and voices are found by name through the shell's resource loader.
 */
#include "orvi/ui/wardrobe/OrviUiWardrobe.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"
#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

// The stored music volume; full before the player ever set one.
float MusicVolume() {
    const DataSound* data = Kelvaro::dataMgr ? Kelvaro::dataMgr->sound.get() : nullptr;
    return data && data->IsHaveMusicVol() ? data->GetMusicVol() : 1.0f;
}

ResourcesLoad* Load() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

}  // namespace

void OrviUiWardrobe::Init() {
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    int i = 0;
    // The list holds the members' addresses, and each handler captures i by value, tying audioBtn0
    // to voice 0 and audioBtn3 to voice 3. A missing button still advances i, so the others keep
    // their numbers.
    for (auto* btn : {&audioBtn0, &audioBtn1, &audioBtn2, &audioBtn3}) {
        if (*btn) (*btn)->onClick.Set(SelfRef(), [this, i] { AudioBtnClick(i); });
        ++i;
    }
    myInfo->Init();
    using Kind = OrviUiMyInfo::MyInfoItemType;
    myInfo->SetData(Kind::MONEY, Kind::DIAMOND, Kind::NULL_);
    videoPlayer->Init(MyVideoPlayerBase::SOURCE_URL);
    videoPlayer->SetIsUpdateCheckEnd(false);
    videoPlayer->Stop();
    videoPlayer->Hide();
    RememberScroll();
    if (!audioSource) audioSource = plat::RefOf(object()->AddComponent<plat::AudioSource>());
    audioSource->SetVolume(MusicVolume());
    audioSource->SetLoop(false);
    BuildItems();
    Close();
}

void OrviUiWardrobe::Open() {
    // Clear stops any earlier video and voice before the page turns visible, and the new preview
    // starts only once the object is active.
    Clear();
    UpdateUi();
    object()->SetActive(true);
    if (Item* item = GetVideoItem()) {
        PlayWardrobeVideo(item->GetWardrobeVideoName());
    } else if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->Hide();
    }
}

void OrviUiWardrobe::Clear() {
    OrviUiCompanyWardrobe::Clear();
    videoPlayer->Stop();
    videoPlayer->Hide();
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
    }
}

void OrviUiWardrobe::UpdateUi() {
    OrviUiCompanyWardrobe::UpdateUi();
    myInfo->UpdateUi();
}

// Refreshes the currency bar alone, leaving the outfit rows as they are.
void OrviUiWardrobe::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiWardrobe::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::WARDROBE);
    }
}

void OrviUiWardrobe::AudioBtnClick(int index) {
    if (Item* item = GetCurrentItem()) PlayWardrobeAudio(item->GetAudio(index));
}

void OrviUiWardrobe::PlayWardrobeVideo(const std::string& name) {
    if (!videoPlayer) return;
    ResourcesLoad* load = Load();
    const std::string* found = load && !name.empty() ? load->GetVideo(name) : nullptr;
    // A cached path whose file went away counts as missing.
    if (!found || found->empty() || !plat::Files::Exists(*found)) {
        videoPlayer->Stop();
        videoPlayer->Hide();
        return;
    }
    // An own copy of the path, so the player calls below do not depend on the loader's string
    // staying in place.
    const std::string path = *found;
    videoPlayer->Show();
    videoPlayer->SetAutoPlay(true);
    // A preview that is already loaded skips the stop and reload and goes straight to Play.
    if (!videoPlayer->IsSameUrl(path)) {
        videoPlayer->Stop();
        videoPlayer->SetUrlFrame(path, true, -1, -1);
    }
    videoPlayer->Play();
}

void OrviUiWardrobe::PlayWardrobeAudio(const std::string& name) {
    ResourcesLoad* load = Load();
    // A voice's bundle and the clip inside it share one name. An empty or unknown name returns
    // before the Stop below, so a voice already playing goes on.
    plat::BundlePtr bundle = load && !name.empty() ? load->GetResources(name) : nullptr;
    if (!bundle || !audioSource) return;
    if (audioSource->IsPlaying()) audioSource->Stop();
    audioSource->SetClip(bundle->GetAudioClip(name));
    // Read again for each voice, so a volume changed since Init counts from the next one.
    audioSource->SetVolume(MusicVolume());
    audioSource->Play();
}

void OrviUiWardrobe::PauseVideo() { videoPlayer->Pause(); }

void OrviUiWardrobe::ResumeVideo() { videoPlayer->Play(); }

bool OrviUiWardrobe::IsOwnPage() const {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui && ui->IsPageWardrobe();
}
