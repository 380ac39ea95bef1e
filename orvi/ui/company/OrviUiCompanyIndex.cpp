/*
 * Fills the heroine panel from the player data and the config, and plays the outfit video and
 * voices chosen in the heroine wardrobe. Init wires the buttons and the two players, Open resets
 * and refills the panel and starts the video, and Close stops both. UpdateUi can be called again
 * whenever the data changes. The buttons either switch pages and panels or send a command. Nearly
 * everything is reached through OrviUiLinks at the time of use, so a link that is not there yet
 * mostly means that nothing happens.
 */
#include "orvi/ui/company/OrviUiCompanyIndex.h"

#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"

#include <algorithm>
#include <cstdio>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/company/OrviUiCompany.h"
#include "orvi/ui/company/OrviUiCompanyCharacter.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

using D = ConfigDefOrvi;

// Full volume applies when there is no sound data or no stored music volume.
float MusicVolume() {
    const DataSound* data = Kelvaro::dataMgr ? Kelvaro::dataMgr->sound.get() : nullptr;
    return data && data->IsHaveMusicVol() ? data->GetMusicVol() : 1.0f;
}

// Null until the resources manager and its loader exist; the video and voice methods then have
// nothing to play.
ResourcesLoad* Load() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

// Shortest general form, up to seven significant digits.
std::string FloatText(float value) {
    // The longest form of "%.7g" is about 13 characters, as in "-1.234567e-05", so the buffer
    // cannot overflow. Trailing zeros are dropped: 12.0 becomes "12".
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void SetText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Experience into the level over its requirement, the bar at most full;
// a requirement of 0 or less counts as met.
float Fill(int into, int need) {
    if (need <= 0) return 1.0f;
    // The casts matter: 50 of 200 gives 0.25, where an integer division would give 0. 250 of 200
    // is cut to 1.
    return std::min(static_cast<float>(into) / static_cast<float>(need), 1.0f);
}

}  // namespace

std::string OrviUiCompanyIndex::AddRangeText(int minTotal, int maxTotal) {
    // Totals of 125 and 300 give "12.5% ~ 30%".
    return FloatText(static_cast<float>(minTotal) / 10.0f) + "% ~ " + FloatText(static_cast<float>(maxTotal) / 10.0f) +
           "%";
}

void OrviUiCompanyIndex::Init() {
    SetText(levelTitleText, LEVEL_TITLE);
    SetText(addTitleText, ADD_TITLE);
    using Kind = OrviUiMyInfo::MyInfoItemType;
    myInfo->Init();
    myInfo->SetData(Kind::MONEY, Kind::DIAMOND, Kind::PIECE);
    // PlayWardrobeVideo hands the player its path through SetUrlTime, which is why it is set up
    // for a URL source.
    videoPlayer->Init(MyVideoPlayerBase::SOURCE_URL);
    videoPlayer->SetIsUpdateCheckEnd(false);
    videoPlayer->Stop();
    videoPlayer->SetAutoPlay(true);
    auto self = plat::RefOf(this);
    backBtn->onClick.Set(self, [this] { BackBtnClick(); });
    flowerBtn->onClick.Set(self, [this] { FlowerBtnClick(); });
    levelUpBtn->onClick.Set(self, [this] { LevelUpBtnClick(); });
    girlBtn->onClick.Set(self, [this] { GirlBtnClick(); });
    wardrobeBtn->onClick.Set(self, [this] { WardrobeBtnClick(); });
    // Holds pointers to the four references, so the loop works on the members themselves. Each
    // handler captures its own i by value, because the loop variable is gone when the click comes.
    const plat::Ref<plat::Button>* voices[] = {&audioBtn0, &audioBtn1, &audioBtn2, &audioBtn3};
    for (int i = 0; i < 4; ++i)
        if (*voices[i]) (*voices[i])->onClick.Set(self, [this, i] { AudioBtnClick(i); });
    // A second Init keeps the existing source instead of adding another component.
    if (!audioSource) audioSource = plat::RefOf(object()->AddComponent<plat::AudioSource>());
    audioSource->SetVolume(MusicVolume());
    audioSource->SetLoop(false);
    Clear();
}

// The placeholder texts stay visible if UpdateUi then finds no heroine or no config. The two
// titles are not touched, since only Init sets them.
void OrviUiCompanyIndex::Clear() {
    SetText(levelText, "0");
    SetText(expText, "0/0");
    SetText(addText, "0%");
    SetText(levelUpMoneyText, "x0");
    StopVideo();
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
    }
}

void OrviUiCompanyIndex::StopVideo() {
    if (!videoPlayer) return;
    videoPlayer->Stop();
    videoPlayer->Hide();
}

void OrviUiCompanyIndex::Open() {
    Clear();
    // Refilled before the object is activated, so a panel that was closed does not appear with the
    // placeholders.
    UpdateUi();
    object()->SetActive(true);
    // The heroine wardrobe chooses, and selects the home background's
    // outfit, whose voices the voice buttons then play.
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiCompanyWardrobe* wardrobe = ui ? ui->CompanyWardrobe() : nullptr;
    if (const OrviUiCompanyWardrobeItem* item = wardrobe ? wardrobe->GetVideoItem() : nullptr)
        PlayWardrobeVideo(item->GetWardrobeVideoName());
    else
        StopVideo();
}

void OrviUiCompanyIndex::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiCompanyIndex::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiCompanyIndex::UpdateUi() {
    UpdateRoleInfo();
    OrviData* data = OrviUiLinks::Data();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const OrviDataCharacterItem* heroine = data && data->character ? data->character->GetHeroineCharacter() : nullptr;
    if (!heroine || !config) return;
    const int level = heroine->level;
    const int exp = heroine->exp;
    if (const D::OrviCharacter* row = config->GetCharacter(heroine->ID)) {
        SetText(levelText, std::to_string(level));
        // Only a step of exactly this level counts; if none matches, the range text stays as it
        // is.
        for (const auto& step : row->levelUplist)
            if (step.level == level) {
                SetText(addText, AddRangeText(step.minTotal, step.maxTotal));
                break;
            }
    }
    const D::OrviMainLevel* m = config->GetMainLevel(level);
    if (m) SetText(levelUpMoneyText, std::string("x") + std::to_string(m->mainGold));
    // Without the rows it needs, the experience keeps what it shows.
    if (level == 1) {
        if (!m) return;
        // Level 1 has no earlier row to subtract, so the raw experience is set against the row's
        // total: 40 with a totalExp of 100 shows "40/100" and a bar of 0.4.
        SetText(expText, std::to_string(exp) + "/" + std::to_string(m->totalExp));
        expBar->SetFillAmount(Fill(exp, m->totalExp));
    } else if (level >= 2 && level >= config->GetMainLevelMax()) {
        // Level 1 is tested before this case, so it shows figures even when it is also the highest
        // level.
        SetText(expText, "MAX");
        expBar->SetFillAmount(1.0f);
    } else if (level >= 2) {
        const D::OrviMainLevel* p = config->GetMainLevel(level - 1);
        if (!m || !p) return;
        // The experience is a running total, so the part used up by earlier levels comes off. At
        // level 3 with exp 350, a level 2 totalExp of 300 and a level 3 mainExp of 200, the text
        // is "50/200" and the bar 0.25.
        const int into = exp - p->totalExp;
        SetText(expText, std::to_string(into) + "/" + std::to_string(m->mainExp));
        expBar->SetFillAmount(Fill(into, m->mainExp));
    }
}

void OrviUiCompanyIndex::PlayWardrobeVideo(const std::string& videoName) {
    if (!videoPlayer) return;
    ResourcesLoad* load = Load();
    const std::string* path = load && !videoName.empty() ? load->GetVideo(videoName) : nullptr;
    // An empty name, a missing loader and an unknown video all end the same way: the old video is
    // stopped and hidden instead of playing on for the wrong outfit.
    if (!path || path->empty()) {
        StopVideo();
        return;
    }
    videoPlayer->Show();
    // The URL is set only when it differs, so asking for the same outfit again does not load it
    // anew.
    if (!videoPlayer->IsSameUrl(*path)) {
        videoPlayer->Stop();
        videoPlayer->SetUrlTime(*path, true, -1, -1);
    }
    videoPlayer->Play();
}

void OrviUiCompanyIndex::PlayWardrobeAudio(const std::string& audioName) {
    ResourcesLoad* load = Load();
    plat::BundlePtr bundle = load && !audioName.empty() ? load->GetResources(audioName) : nullptr;
    // Without a bundle the method leaves before Stop, so a voice already playing goes on.
    if (!bundle || !audioSource) return;
    audioSource->Stop();
    audioSource->SetClip(bundle->GetAudioClip(audioName));
    // Read again for each voice, because the music volume may have changed since Init.
    audioSource->SetVolume(MusicVolume());
    audioSource->Play();
}

const D::OrviWardrobe* OrviUiCompanyIndex::SelectedItem() const {
    // The heroine wardrobe keeps the selection.
    OrviUi* ui = OrviUiLinks::Ui();
    const OrviUiCompanyWardrobeItem* item = ui && ui->companyWardrobe ? ui->companyWardrobe->GetCurrentItem() : nullptr;
    const ConfigOrvi* config = OrviUiLinks::Config();
    auto list = item && config ? config->GetWardrobeList() : std::nullopt;
    if (!list) return nullptr;
    // The wardrobe item knows only its ID, so the row with the voice names is searched in the
    // config. The result is the config's row, and the caller does not own it.
    for (const D::OrviWardrobe* row : *list)
        if (row->id == item->GetVideoID()) return row;
    return nullptr;
}

void OrviUiCompanyIndex::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui) return;
    ui->OpenUi(OrviUi::UI_PAGE::INDEX);
    ui->CloseUi(OrviUi::UI_PAGE::COMPANY);
}

void OrviUiCompanyIndex::FlowerBtnClick() {
    OrviUiLinks::PlayBtnSound();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const D::OrviBase* base = config ? config->GetBase() : nullptr;
    OrviData* data = OrviUiLinks::Data();
    if (!base) return;
    OrviUiCompany* company = OrviUiCompany::Of(object());
    // One flower in the bag is enough to open the use panel for the heroine; with none, the click
    // offers the shop instead.
    if (data && data->bag && data->bag->GetItemCount(base->flowerItemID) >= 1) {
        if (OrviUiEquipUse* use = company ? company->equipUse.get() : nullptr) {
            use->Open();
            use->SetExpData(base->flowerItemID, base->heroineID);
        }
        return;
    }
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiTip* tip = ui ? ui->tip.get() : nullptr;
    if (!tip) return;
    const D::OrviEquip* item = config->GetEquip(base->flowerItemID);
    // The item's name comes from the config, and the fixed text stands in when it has no row for
    // the flower.
    std::string text = item ? "妳還沒有" + item->name + ",要去商城購買嗎？" : std::string(NO_FLOWER_TEXT);
    tip->Open2(text, true, true);
    // The ui is looked up again inside the handler, because the player may confirm long after this
    // method has returned.
    tip->okBtnClickFun.Set(plat::RefOf(this), [] {
        if (OrviUi* root = OrviUiLinks::Ui()) {
            root->OpenUi(OrviUi::UI_PAGE::SHOP_EQUIP);
            root->CloseUi(OrviUi::UI_PAGE::COMPANY);
        }
    });
}

void OrviUiCompanyIndex::LevelUpBtnClick() {
    OrviUiLinks::PlayBtnSound();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const D::OrviBase* base = config ? config->GetBase() : nullptr;
    CommandOrvi* command = OrviUiLinks::Command();
    // The server checks the gold and the experience.
    if (base && command) command->characterLevelUp(base->heroineID);
}

void OrviUiCompanyIndex::GirlBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiCompany* company = OrviUiCompany::Of(object());
    OrviUiCompanyCharacter* roster = company ? company->character.get() : nullptr;
    if (!roster) return;
    // The button works as a toggle: a roster that is showing is closed, and nothing else changes.
    if (roster->object()->activeSelf()) {
        roster->Close();
        return;
    }
    roster->Open();
    // company needs no test here, since roster could only be found through it.
    company->CloseWardrobe();
    Close();
}

void OrviUiCompanyIndex::WardrobeBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiCompany* company = OrviUiCompany::Of(object());
    if (!company) return;
    // Unlike the roster, the wardrobe opens while this panel stays, so the voice buttons can
    // follow the selection made there.
    if (company->IsWardrobeShown())
        company->CloseWardrobe();
    else
        company->OpenWardrobe();
}

void OrviUiCompanyIndex::AudioBtnClick(int index) {
    const D::OrviWardrobe* item = SelectedItem();
    if (!item) return;
    // Button 0 plays audio1 and button 3 plays audio4. The selection is read at each click, so a
    // change in the wardrobe takes effect at once.
    const std::string* voices[] = {&item->audio1, &item->audio2, &item->audio3, &item->audio4};
    if (index >= 0 && index < 4) PlayWardrobeAudio(*voices[index]);
}
