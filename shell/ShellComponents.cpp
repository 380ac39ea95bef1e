#include "shell/ShellComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "shell/MyButton.h"
#include "shell/ResourcesLab.h"
#include "shell/SceneStartAndLoading.h"
#include "shell/SceneStartAndLoadingResources.h"
#include "shell/SceneTipPage.h"
#include "shell/SceneTipPage1.h"
#include "shell/ShellMediaKinds.h"

void RegisterShellComponents(plat::ComponentRegistry& registry) {
    RegisterShellMediaKinds(registry);
    if (!registry.Find("ResourcesLab"))
        registry.Register<ResourcesLab>("ResourcesLab")
            .Field("canvasScaler", &ResourcesLab::canvasScaler)
            .Optional()
            .Field("canvasRoot", &ResourcesLab::canvasRoot)
            .Optional()
            .Field("sceneLoginObj", &ResourcesLab::sceneLoginObj)
            .Field("sceneStroyListObj", &ResourcesLab::sceneStroyListObj)
            .Field("sceneStartAndLoadingObj", &ResourcesLab::sceneStartAndLoadingObj)
            .Field("myVideoPlayerObj", &ResourcesLab::myVideoPlayerObj)
            .Field("myRawImgVideoPlayerObj", &ResourcesLab::myRawImgVideoPlayerObj)
            .Field("mouseTipObj", &ResourcesLab::mouseTipObj)
            .Field("tipObj", &ResourcesLab::tipObj)
            .Field("tipObj1", &ResourcesLab::tipObj1)
            .Field("waitMaskObj", &ResourcesLab::waitMaskObj)
            .Field("btnSound", &ResourcesLab::btnSound)
            .Field("sceneStroySuvexObj", &ResourcesLab::sceneStroySuvexObj)
            .Field("sceneStroyOrviObj", &ResourcesLab::sceneStroyOrviObj);
    if (!registry.Find("SceneTipPage"))
        registry.Register<SceneTipPage>("SceneTipPage")
            .Field("okBtn", &SceneTipPage::okBtn)
            .Field("tipText", &SceneTipPage::tipText);
    if (!registry.Find("SceneTipPage1"))
        registry.Register<SceneTipPage1>("SceneTipPage1")
            .Field("okBtn", &SceneTipPage1::okBtn)
            .Field("cancelBtn", &SceneTipPage1::cancelBtn)
            .Field("tipText", &SceneTipPage1::tipText);
    if (!registry.Find("SceneStartAndLoadingResources"))
        registry.Register<SceneStartAndLoadingResources>("SceneStartAndLoadingResources")
            .Field("orviBgVideoFile", &SceneStartAndLoadingResources::orviBgVideoFile)
            .Field("suvexBgVideoFile", &SceneStartAndLoadingResources::suvexBgVideoFile);
    if (!registry.Find("SceneStartAndLoading"))
        registry.Register<SceneStartAndLoading>("SceneStartAndLoading")
            .Field("resources", &SceneStartAndLoading::resources)
            .Field("bgImg", &SceneStartAndLoading::bgImg)
            .Field("startBtn", &SceneStartAndLoading::startBtn)
            .Field("startAgainBtn", &SceneStartAndLoading::startAgainBtn)
            .Field("loadingTipText", &SceneStartAndLoading::loadingTipText)
            .Field("loadingBar", &SceneStartAndLoading::loadingBar)
            .Field("barImg", &SceneStartAndLoading::barImg);
    if (!registry.Find("MyButton")) registry.Register<MyButton>("MyButton").Field("btnImg", &MyButton::btnImg);
}
