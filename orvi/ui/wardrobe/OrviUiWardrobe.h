#pragma once

#include <string>

#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "platform/media/AudioSource.h"

class MyRawImgVideoPlayer;
class OrviUiMyInfo;

// The wardrobe page: the company wardrobe's grid, costs and downloads on a
// page of its own, with its own preview player, four voice buttons and a
// currency bar.
class OrviUiWardrobe : public OrviUiCompanyWardrobe {
public:
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    plat::Ref<plat::Button> audioBtn0, audioBtn1, audioBtn2, audioBtn3;
    plat::Ref<plat::AudioSource> audioSource;

    void Init() override;
    void Open() override;
    void Clear() override;
    void UpdateUi() override;
    void UpdateRoleInfo();

    void BackBtnClick();
    // Voice 0 to 3 of the selected outfit; nothing without a selection.
    void AudioBtnClick(int index);
    void PlayWardrobeVideo(const std::string& name) override;
    void PlayWardrobeAudio(const std::string& name);

protected:
    void PauseVideo() override;
    void ResumeVideo() override;
    bool IsOwnPage() const override;
};
