#include "login/SceneStroyList.h"

#include "login/SceneStroyListDescPage.h"
#include "login/SceneStroyListGirlList.h"
#include "platform/template/Template.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"

void SceneStroyList::OnOpenScene(int stroyID) {
    (void)stroyID;
    Init();
}

void SceneStroyList::BuildUi() {
    if (girlList || !object()) return;
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    const plat::AssetResolver* assets = lab ? lab->assets : nullptr;
    if (!uiObj && assets) uiObj = assets->FindTemplate(UI_TEMPLATE);
    if (!uiObj) return;
    plat::Object* obj = uiObj->Instantiate(object(), {0, 0, 0}, assets);
    if (!obj) return;
    girlList = plat::RefOf(obj->GetComponentInChildren<SceneStroyListGirlList>());
    auto page = [obj](const char* name) {
        plat::Object* node = obj->FindDeep(name);
        return plat::RefOf(node ? node->GetComponent<SceneStroyListDescPage>() : nullptr);
    };
    if (!orviDescPage) orviDescPage = page("orviDescPage");
    if (!suvexDescPage) suvexDescPage = page("suvexDescPage");
}

void SceneStroyList::Init() {
    BuildUi();
    if (girlList) girlList->Init();
    if (orviDescPage) orviDescPage->Init();
    if (suvexDescPage) suvexDescPage->Init();
    if (!audioSource && object()) audioSource = plat::RefOf(object()->AddComponent<plat::AudioSource>());
    if (audioSource) {
        DataMgr* data = Kelvaro::dataMgr.get();
        if (data && data->sound) audioSource->SetVolume(data->sound->GetMusicVol());
        audioSource->SetLoop(true);
        if (bgMusic) {
            audioSource->SetClip(bgMusic);
            audioSource->Play();
        }
    }
}

void SceneStroyList::Run(float time) {
    if (girlList) girlList->Run(time);
}

void SceneStroyList::UpdateUi() {
    if (girlList) girlList->UpdateUi();
}

void SceneStroyList::OpenDesc(int gameID) {
    if (orviDescPage) orviDescPage->Close();
    if (suvexDescPage) suvexDescPage->Close();
    if (gameID == 2 && orviDescPage) orviDescPage->Open();
    if (gameID == 1 && suvexDescPage) suvexDescPage->Open();
}
