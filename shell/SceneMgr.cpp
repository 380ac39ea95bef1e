/*
 * Opens one scene at a time under the canvas root, steps it each frame and takes it down again; it
 * also fits pictures and the background video to the screen's shape. OpenScene picks a template,
 * closes the old scene, builds the new one and stores its component in the field for its type, and
 * Run steps the fields that are set. The built object is tracked separately, so closing does not
 * depend on finding a component. The tip and the wait mask sit on the manager's own object and are
 * cleared, not destroyed, when scenes change.
 */
#include "shell/SceneMgr.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/template/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/MyVideoPlayer.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneStartAndLoading.h"

namespace {

// Null until the resource manager exists and has found its registry, so callers check the result.
ResourcesLab* Lab() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr; }

template <class T>
plat::Ref<T> SceneComponent(plat::Object* obj) {
    return plat::RefOf(obj->GetComponentInChildren<T>());
}

void DestroyScene(plat::Object* obj) {
    if (obj) obj->Destroy();
}

}  // namespace

void SceneMgr::Init() {
    plat::Object* root = object();
    if (!root) return;
    SceneTip* t = root->AddComponent<SceneTip>();
    t->Init();
    tip = plat::RefOf(t);
    SceneWaitMask* w = root->AddComponent<SceneWaitMask>();
    w->Init();
    waitMask = plat::RefOf(w);
}

void SceneMgr::InitScene() {
    ResourcesLab* lab = Lab();
    if (Is43Scene() && lab && lab->canvasScaler) lab->canvasScaler->SetMatchWidthOrHeight(0);
}

void SceneMgr::OpenScene(int type, int stroyID) {
    ResourcesLab* lab = Lab();
    if (!lab) return;
    plat::TemplatePtr scene;
    switch (type) {
        case SceneDef::LOGIN:
            scene = lab->sceneLoginObj;
            break;
        case SceneDef::START_AND_LOADING:
            scene = lab->sceneStartAndLoadingObj;
            break;
        case SceneDef::STROY_LIST:
            scene = lab->sceneStroyListObj;
            break;
        case SceneDef::STROY:
            scene = Kelvaro::PlaysSuvex() ? lab->sceneStroySuvexObj : lab->sceneStroyOrviObj;
            break;
        default:
            return;
    }
    // Checked before CloseScene, so an unknown type or a missing template leaves the current scene
    // open.
    if (!scene || !lab->canvasRoot) return;

    // The old scene goes before the new one is built, so the two never share the canvas. If
    // building then fails, no scene is open.
    CloseScene();

    plat::Object* obj = scene->Instantiate(lab->canvasRoot.get(), {0, 0, 0}, lab->assets);
    if (!obj) return;
    // Object and type are recorded before the scene's own start-up runs, so OpenSceneType and
    // CloseScene already work when called from within it.
    sceneObject_ = plat::RefOf(obj);
    sceneType_ = type;
    switch (type) {
        case SceneDef::LOGIN:
            login = SceneComponent<SceneBehaviour>(obj);
            if (login) login->OnOpenScene(stroyID);
            break;
        case SceneDef::START_AND_LOADING:
            startAndLoading = SceneComponent<SceneStartAndLoading>(obj);
            if (startAndLoading) startAndLoading->Init(stroyID);
            break;
        case SceneDef::STROY_LIST:
            stroyList = SceneComponent<SceneBehaviour>(obj);
            if (stroyList) stroyList->OnOpenScene(stroyID);
            break;
        case SceneDef::STROY: {
            // The Suvex root when the Suvex client plays game 1, else the
            // Orvi root; the root reads the selected game from DataStroy.
            plat::Ref<SceneBehaviour>& root = Kelvaro::PlaysSuvex() ? suvex : orvi;
            // The field is set before OnOpenScene, so code reached from the root's start-up can
            // find the root through the manager.
            root = SceneComponent<SceneBehaviour>(obj);
            if (root) root->OnOpenScene(0);
            break;
        }
    }
}

void SceneMgr::CloseScene() {
    if (tip) tip->Clear();
    if (waitMask) waitMask->Clear();
    if (login) DestroyScene(login->object());
    login.reset();
    if (stroyList) DestroyScene(stroyList->object());
    stroyList.reset();
    if (startAndLoading) DestroyScene(startAndLoading->object());
    startAndLoading.reset();
    if (suvex) {
        suvex->OnCloseScene();
        // Destroy may have closed the root itself.
        if (suvex) DestroyScene(suvex->object());
    }
    suvex.reset();
    if (orvi) DestroyScene(orvi->object());
    orvi.reset();
    // A template without its scene component still leaves no object behind.
    if (sceneObject_) sceneObject_->Destroy();
    sceneObject_.reset();
    sceneType_ = SceneDef::NULL_;
}

void SceneMgr::Run(float time) {
    if (stroyList) stroyList->OnRunScene(time);
    if (startAndLoading) startAndLoading->Run(time);
    if (waitMask) waitMask->Run(time);
    if (suvex) suvex->OnRunScene(time);
    if (orvi) orvi->OnRunScene(time);
}

// True while the loading scene waits for its resource list or an open game root waits for its
// start-up replies.
bool SceneMgr::AwaitsReply() const {
    if (startAndLoading && startAndLoading->WaitingResourceList()) return true;
    for (const plat::Ref<SceneBehaviour>& game : {suvex, orvi})
        if (game && game->AwaitsStartUpReplies()) return true;
    return false;
}

// The stored type counts only while the scene's object exists; an object destroyed elsewhere reads
// as no scene.
int SceneMgr::OpenSceneType() const { return sceneObject_ ? sceneType_ : SceneDef::NULL_; }

// Turns a ratio into a whole number with two decimals kept, cut off and not rounded: 1024 by 768
// gives 133, and 1920 by 1080 gives 177. Callers compare these codes instead of exact floats.
int SceneMgr::RatioCode(float a, float b) {
    // A zero or non-finite length has no ratio (and its cast would be undefined).
    if (b == 0.0f || !std::isfinite(a) || !std::isfinite(b)) return 0;
    // The remainder keeps the ratio below 100 in size, so the product below fits an int even for
    // extreme lengths.
    double ratio = std::fmod(static_cast<double>(a) / static_cast<double>(b), 100.0);
    return static_cast<int>(ratio * 100.0);
}

// The canvas's screen size is preferred, with the device's as the fallback. Only landscape 4:3
// matches: 768 by 1024 gives 75.
bool SceneMgr::Is43Scene() const {
    int w = plat::Screen::Width(), h = plat::Screen::Height();
    ResourcesLab* lab = Lab();
    if (lab && lab->canvasRoot)
        if (plat::Canvas* canvas = plat::Canvas::Of(lab->canvasRoot.get())) {
            w = canvas->screenWidth();
            h = canvas->screenHeight();
        }
    return RatioCode(static_cast<float>(w), static_cast<float>(h)) == 133;
}

// The object's scale serves as its size here. The width is kept and the height follows from it:
// 1920 by 1200 has code 160 and becomes 1920 by 1080. A scale that already has code 177 is left
// untouched.
void SceneMgr::Check169Scale(plat::Object* obj) {
    if (!obj) return;
    auto* rect = plat::RectTransform::Of(obj);
    plat::Vec3 s = rect->localScale();
    if (RatioCode(s.x, s.y) == 177) return;
    rect->SetLocalScale({s.x, s.x * 9 / 16, s.z});
}

// Works like the object version but on the rectangle's real size: 1000 by 600 becomes 1000 by
// 562.5.
void SceneMgr::Check169Scale(plat::RawImage* img) {
    if (!img) return;
    auto* rect = plat::RectTransform::Of(img->object());
    float w = rect->width(), h = rect->height();
    if (RatioCode(w, h) == 177) return;
    rect->SetSize(w, w * 9 / 16);
}

// The size tested and applied is the caller's, not the image's own. When it already has code 177,
// the image keeps whatever size it has.
void SceneMgr::Check169Scale(plat::Vec3 size, plat::RawImage* img) {
    if (!img || RatioCode(size.x, size.y) == 177) return;
    plat::RectTransform::Of(img->object())->SetSize(size.x, size.x * 9 / 16);
}

void SceneMgr::Check169ScaleToIphoneX(plat::Vec3 size, plat::RawImage* img) {
    if (!img || RatioCode(size.x, size.y) == 177) return;
    // A size with code 177 is skipped as above, but others get a flatter shape: a width of 1083
    // gives a height of 500.
    plat::RectTransform::Of(img->object())->SetSize(size.x, size.x / 2.166f);
}

// Returns null if the registry, template, canvas root or parent is missing. The result can also be
// null after the object was built, when the template holds no such player component.
MyVideoPlayer* SceneMgr::BuildBackgroundVideo(plat::Object* parent) {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (!lab || !lab->myVideoPlayerObj || !lab->canvasRoot || !parent) return nullptr;
    plat::Object* obj = lab->myVideoPlayerObj->Instantiate(parent, {0, 0, 0}, lab->assets);
    if (!obj) return nullptr;
    auto* rect = plat::RectTransform::Of(obj);
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->Is43Scene()) {
        // The template's own scale (building it resets the local scale to 1).
        plat::Vec3 s = lab->myVideoPlayerObj->root().scale;
        rect->SetLocalScale({s.x, s.y, 1});
    } else {
        plat::Vec2 canvas = plat::RectTransform::Of(lab->canvasRoot.get())->size();
        rect->SetLocalScale({canvas.x, canvas.y, 1});
        // The canvas size was set as the scale, and this corrects its height to 16:9 from the
        // width.
        Check169Scale(obj);
    }
    rect->SetLocalPosition({0, 0, 0});
    // Placed first among the parent's children, so the others are drawn over the video.
    obj->SetAsFirstSibling();
    MyVideoPlayer* player = obj->GetComponentInChildren<MyVideoPlayer>();
    // Set up for clips before it is returned, so the caller can go straight to SetVideoClip; the
    // URL setters would ignore their calls.
    if (player) player->Init(MyVideoPlayerBase::SOURCE_CLIP);
    return player;
}
