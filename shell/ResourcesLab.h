#pragma once

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/template/AssetResolver.h"
#include "platform/ui/CanvasScaler.h"

// The scene registry: the assets the launcher builds its scenes and
// overlays from. It sits on the root's object; the root template fills it.
class ResourcesLab : public plat::Component {
public:
    plat::Ref<plat::CanvasScaler> canvasScaler;
    plat::Ref<plat::Object> canvasRoot;
    plat::TemplatePtr sceneLoginObj;
    plat::TemplatePtr sceneStroyListObj;
    plat::TemplatePtr sceneStartAndLoadingObj;
    plat::TemplatePtr myVideoPlayerObj;
    plat::TemplatePtr myRawImgVideoPlayerObj;
    plat::TemplatePtr mouseTipObj;
    plat::TemplatePtr tipObj;
    plat::TemplatePtr tipObj1;
    plat::TemplatePtr waitMaskObj;
    plat::AudioClipPtr btnSound;
    plat::TemplatePtr sceneStroySuvexObj;
    plat::TemplatePtr sceneStroyOrviObj;

    // The assets the templates of the registry are built with.
    const plat::AssetResolver* assets = nullptr;
};
