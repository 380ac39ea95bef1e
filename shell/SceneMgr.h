#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RawImage.h"
#include "shell/SceneBehaviour.h"
#include "shell/SceneDef.h"
#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"

class MyVideoPlayer;

class SceneStartAndLoading;

// Owns the open scene and the two launcher overlays. Opening a scene always
// closes the current one first; the old scene's objects are destroyed at
// once, before the new template is built.
class SceneMgr : public plat::Component {
public:
    plat::Ref<SceneTip> tip;
    plat::Ref<SceneWaitMask> waitMask;
    plat::Ref<SceneBehaviour> login;
    plat::Ref<SceneBehaviour> stroyList;
    plat::Ref<SceneStartAndLoading> startAndLoading;
    plat::Ref<SceneBehaviour> suvex;
    plat::Ref<SceneBehaviour> orvi;

    void Init();
    // On a 4:3 screen the canvas follows the screen width.
    void InitScene();
    void OpenScene(int type, int stroyID);
    void CloseScene();
    void Run(float time);

    // The type of the open scene (NULL_ when none is open).
    int OpenSceneType() const;
    // A reply the open scene cannot go on without is awaited: the resource
    // list of the start scene, or a game root's start-up replies.
    bool AwaitsReply() const;
    // The open scene's object, also when its template carries no scene component.
    plat::Object* SceneObject() const { return sceneObject_.get(); }

    bool Is43Scene() const;
    // trunc((a / b mod 100) * 100): 133 is 4:3, 177 is 16:9; 0 when b is 0.
    static int RatioCode(float a, float b);
    static void Check169Scale(plat::Object* obj);
    // The registry's full-screen background video, built under parent as its
    // first child (drawn behind) and sized for the screen; its player
    // initialised for clips. Null when the registry or template is missing.
    static MyVideoPlayer* BuildBackgroundVideo(plat::Object* parent);
    static void Check169Scale(plat::RawImage* img);
    static void Check169Scale(plat::Vec3 size, plat::RawImage* img);
    static void Check169ScaleToIphoneX(plat::Vec3 size, plat::RawImage* img);

private:
    plat::Ref<plat::Object> sceneObject_;
    int sceneType_ = SceneDef::NULL_;
};
