#pragma once

#include "platform/core/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/template/AssetResolver.h"
#include "shell/SceneBehaviour.h"

class SceneStroyListGirlList;
class SceneStroyListDescPage;

// The game list (STROY_LIST): the card carousel, a description page per
// game and the scene's own looping music.
class SceneStroyList : public SceneBehaviour {
public:
    // The list's template, built under the scene when the scene's own
    // template carries no carousel.
    static constexpr const char* UI_TEMPLATE = "scene_stroy_list_ui";

    plat::AudioClipPtr bgMusic;
    plat::Ref<SceneStroyListGirlList> girlList;
    plat::Ref<SceneStroyListDescPage> orviDescPage;
    plat::Ref<SceneStroyListDescPage> suvexDescPage;
    plat::Ref<plat::AudioSource> audioSource;
    plat::TemplatePtr uiObj;

    void OnOpenScene(int stroyID) override;
    void OnRunScene(float time) override { Run(time); }

    void Init();
    void Run(float time);
    void UpdateUi();
    void OpenDesc(int gameID);
    void Destroy() {}

private:
    void BuildUi();
};
