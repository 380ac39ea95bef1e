/*
 * Checks how the scene manager replaces one scene with another and how it adapts to the screen
 * shape. Most tests start a full shell root, which comes up on the login scene, then open further
 * scenes and watch through weak references what is destroyed. A small recording component, placed
 * in templates built from JSON, stands for the game scenes and counts the calls it gets. Destroyed
 * objects leave their references at once, but their memory is released only with the next frame,
 * and several tests depend on that gap.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/SceneStartAndLoading.h"
#include "tests/shell/ShellTestRoot.h"

namespace {

using shelltest::ShellRoot;

// A scene component of the kind the upper layers add: it records what the
// manager did with it, and can open another scene from its own method.
class TestScene : public SceneBehaviour {
public:
    // Static, because the instances are created by templates and destroyed by the manager, while
    // the counts must outlive them.
    static inline int opened = 0;
    static inline int lastStroyID = -1;
    static inline int runs = 0;
    static inline int closes = 0;
    // Belongs to the instance, to show that the object can still be written to after its scene was
    // destroyed.
    int touched = 0;

    void OnOpenScene(int stroyID) override {
        ++opened;
        lastStroyID = stroyID;
    }
    void OnRunScene(float) override { ++runs; }
    void OnCloseScene() override { ++closes; }

    // Opens LOGIN, which destroys this scene, then keeps using itself.
    void BackToLogin() {
        // After this call references to the scene are already empty, but its memory stays until
        // the next frame, so the increment below still has a valid object.
        Kelvaro::sceneMgr->OpenScene(SceneDef::LOGIN, 0);
        ++touched;
    }
    // The counters carry over between tests in the same process, so a test calls this before it
    // creates its scenes.
    static void Reset() { opened = runs = closes = 0, lastStroyID = -1; }
};

plat::TemplatePtr TestSceneTemplate(const char* name) {
    auto& registry = plat::ComponentRegistry::Default();
    // The default registry is shared by the whole process, and several tests come through here, so
    // the kind is registered only the first time.
    if (!registry.Find("TestScene")) registry.Register<TestScene>("TestScene");
    std::string json = std::string(R"({"root": {"name": ")") + name +
                       R"(", "components": [{"kind": "TestScene"}], "children": [{"name": "inner"}]}})";
    std::string error;
    auto t = plat::Template::Parse(json, name, &error);
    // An ASSERT can't be used here, since it returns without a value and this function has to
    // return one.
    EXPECT_TRUE(t) << error;
    return t;
}

// The code is width divided by height, times 100, with the fraction cut off: 1280 / 720 is 1.777,
// so 177. A height of 0 gives 0 instead of a division. Code 133 is what marks a 4:3 screen.
TEST(SceneMgrRatio, CodesOfCommonScreens) {
    struct Case {
        float w, h;
        int code;
        bool is43;
    };
    for (Case c :
         {Case{1024, 768, 133, true}, Case{800, 600, 133, true}, Case{1280, 720, 177, false},
          Case{1500, 1000, 150, false}, Case{1.6f, 0.9f, 177, false}, Case{1280, 0, 0, false}, Case{0, 0, 0, false}}) {
        EXPECT_EQ(SceneMgr::RatioCode(c.w, c.h), c.code) << c.w << "x" << c.h;
    }
    // Only the whole-number sizes are repeated here, since a root needs a real screen size.
    for (Case c : {Case{1024, 768, 133, true}, Case{800, 600, 133, true}, Case{1280, 720, 177, false},
                   Case{1500, 1000, 150, false}}) {
        ShellRoot shell(static_cast<int>(c.w), static_cast<int>(c.h));
        ASSERT_TRUE(shell.Create()) << shell.error();
        EXPECT_EQ(shell.scenes().Is43Scene(), c.is43) << c.w << "x" << c.h;
    }
}

TEST(SceneMgrRatio, CanvasFollowsTheWidthOnlyOn43Screens) {
    for (auto [w, h, match] : {std::tuple{1024, 768, 0.0f}, std::tuple{1280, 720, 1.0f}}) {
        ShellRoot shell(w, h);
        // Starts from 1 so that the 0 expected on the 4:3 screen must have been set during Create.
        shell.app().backend().scaler().SetMatchWidthOrHeight(1);
        ASSERT_TRUE(shell.Create()) << shell.error();
        EXPECT_EQ(shell.app().backend().scaler().matchWidthOrHeight(), match) << w << "x" << h;
    }
}

// The width is kept and the height becomes width * 9 / 16. For an object this acts on the scale, 2
// giving 1.125, and for an image on the size, 400 giving 225. Something already at 16:9 is left
// alone.
TEST(SceneMgrRatio, Check169ScaleOverloads) {
    plat::Object root("root");
    auto* rect = plat::RectTransform::Of(&root);

    rect->SetLocalScale({1.6f, 0.9f, 1});
    SceneMgr::Check169Scale(&root);
    EXPECT_EQ(rect->localScale(), (plat::Vec3{1.6f, 0.9f, 1}));
    rect->SetLocalScale({2, 1, 1});
    SceneMgr::Check169Scale(&root);
    EXPECT_EQ(rect->localScale(), (plat::Vec3{2, 1.125f, 1}));

    auto* img = root.AddChild("img")->AddComponent<plat::RawImage>();
    auto* imgRect = plat::RectTransform::Of(img->object());
    imgRect->SetSize(400, 400);
    SceneMgr::Check169Scale(img);
    EXPECT_EQ(imgRect->size(), (plat::Vec2{400, 225}));
    // The passed size only matters when it isn't 16:9 yet. Here it is, so the image keeps 400 x
    // 225 and does not become 1280 x 720.
    SceneMgr::Check169Scale({1280, 720, 0}, img);  // already 16:9
    EXPECT_EQ(imgRect->size(), (plat::Vec2{400, 225}));
    SceneMgr::Check169Scale({800, 600, 0}, img);
    EXPECT_EQ(imgRect->size(), (plat::Vec2{800, 450}));
    // This variant divides the width by 2.166 instead, so 1083 gives a height of 500.
    SceneMgr::Check169ScaleToIphoneX({1083, 600, 0}, img);
    EXPECT_NEAR(imgRect->size().y, 1083 / 2.166f, 1e-3);
}

TEST(SceneMgrOpen, ReopeningTheSameTypeBuildsAFreshScene) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    // A weak reference turns empty when the object is destroyed, which a raw pointer could not
    // show.
    plat::Ref<plat::Object> first = plat::RefOf(shell.scenes().SceneObject());
    shell.scenes().OpenScene(SceneDef::LOGIN, 0);
    EXPECT_FALSE(first);  // destroyed at once, not at the end of the frame
    ASSERT_NE(shell.scenes().SceneObject(), nullptr);
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
    EXPECT_EQ(shell.lab().canvasRoot->FindDeep("SceneLogin"), shell.scenes().SceneObject());
}

// OpenScene has to find out that it can't build the new scene before it tears anything down.
// Otherwise a failed call would leave the player without a scene or without the open tip.
TEST(SceneMgrOpen, MissingTemplateCanvasOrUnknownTypeLeavesTheSceneAndOverlays) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    plat::Object* login = shell.scenes().SceneObject();
    shell.scenes().tip->OpenTip("stay", true);
    ASSERT_TRUE(shell.scenes().tip->tipPage);

    shell.lab().sceneStroyListObj = nullptr;
    shell.scenes().OpenScene(SceneDef::STROY_LIST, 0);
    shell.scenes().OpenScene(SceneDef::NULL_, 0);
    shell.scenes().OpenScene(9, 0);
    // This copy keeps the canvas and the login scene under it alive while the lab's own pointer is
    // empty, so `login` stays valid for the checks below.
    auto canvas = shell.lab().canvasRoot;
    shell.lab().canvasRoot.reset();
    shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
    shell.lab().canvasRoot = canvas;

    EXPECT_EQ(shell.scenes().SceneObject(), login);
    EXPECT_TRUE(login->IsAlive());
    EXPECT_TRUE(shell.scenes().tip->tipPage);
}

TEST(SceneMgrOpen, StroyStartsTheGameRootWhateverTheGameId) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    TestScene::Reset();
    shell.lab().sceneStroyOrviObj = TestSceneTemplate("Orvi");
    shell.scenes().OpenScene(SceneDef::STROY, 7);
    ASSERT_TRUE(shell.scenes().orvi);
    EXPECT_EQ(TestScene::opened, 1);
    // The id passed to OpenScene is not handed on: the game root is opened with 0 even though 7
    // was asked for.
    EXPECT_EQ(TestScene::lastStroyID, 0);
    EXPECT_FALSE(shell.scenes().login);

    shell.app().Frame();
    shell.app().Frame();
    EXPECT_EQ(TestScene::runs, 2);
    // Taken before the change of scene, since the manager's own reference is cleared by it.
    plat::Ref<SceneBehaviour> orvi = shell.scenes().orvi;
    shell.scenes().OpenScene(SceneDef::LOGIN, 0);
    EXPECT_FALSE(orvi);
    EXPECT_EQ(TestScene::closes, 0);  // the Orvi root gets no destroy call
}

// Which client plays the selected game: its STROY root, its tables and its
// start-scene requests. Game 1 goes to the Suvex client only when the setup
// asks for it; every other id, and game 1 without it, to the Orvi client.
TEST(SceneMgrOpen, StroyOpensTheRootOfTheClientThatPlaysTheSelectedGame) {
    struct Case {
        bool suvexClient;
        int game;
        bool suvex;
    } cases[] = {{true, 1, true}, {true, 2, false}, {true, 0, false}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("suvex client " + std::to_string(c.suvexClient) + ", game " + std::to_string(c.game));
        ShellRoot shell;
        KelvaroSetup setup;
        setup.suvexClient = c.suvexClient;
        ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();
        // The choice of client follows this saved id, so it must be stored before STROY is opened.
        Kelvaro::dataMgr->stroy->SaveStroyID(c.game);
        TestScene::Reset();
        shell.lab().sceneStroyOrviObj = TestSceneTemplate("Orvi");
        shell.lab().sceneStroySuvexObj = TestSceneTemplate("Suvex");
        shell.scenes().OpenScene(SceneDef::STROY, c.game);
        EXPECT_EQ(bool(shell.scenes().suvex), c.suvex);
        EXPECT_EQ(bool(shell.scenes().orvi), !c.suvex);
        EXPECT_EQ(TestScene::opened, 1);
        ASSERT_TRUE(shell.scenes().SceneObject());
        EXPECT_EQ(shell.scenes().SceneObject()->name(), c.suvex ? "Suvex" : "Orvi");
        // Compares addresses: root, tables and commands must all belong to the same client, or a
        // game would run with the other one's data.
        EXPECT_EQ(Kelvaro::configMgr->Selected(),
                  c.suvex ? Kelvaro::configMgr->suvex.get() : Kelvaro::configMgr->orvi.get());
        EXPECT_EQ(&SceneStartAndLoading::Commands(),
                  c.suvex ? &SceneStartAndLoading::suvexCommands : &SceneStartAndLoading::orviCommands);
    }
}

TEST(SceneMgrOpen, SuvexRootRunsEachFrameAndIsToldBeforeItIsDestroyed) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    TestScene::Reset();
    // Places the root by hand under the canvas and registers it with the manager, so the test
    // needs neither the Suvex setup nor a selected game.
    plat::Object* obj = TestSceneTemplate("Suvex")->Instantiate(shell.lab().canvasRoot.get(), {0, 0, 0}, nullptr);
    plat::Ref<plat::Object> suvexObj = plat::RefOf(obj);
    shell.scenes().suvex = plat::RefOf(static_cast<SceneBehaviour*>(obj->GetComponent<TestScene>()));
    shell.app().Frame();
    EXPECT_EQ(TestScene::runs, 1);
    shell.scenes().OpenScene(SceneDef::LOGIN, 0);
    EXPECT_EQ(TestScene::closes, 1);
    EXPECT_FALSE(suvexObj);
    EXPECT_FALSE(shell.scenes().suvex);
}

TEST(SceneMgrOpen, AGameTemplateWithoutItsRootLeavesNoObjectBehind) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    shell.scenes().OpenScene(SceneDef::STROY, 2);  // the packed Orvi template has no root yet
    EXPECT_FALSE(shell.scenes().orvi);
    // The object exists although no game root was found on it. The manager still has to track it,
    // because otherwise the next OpenScene would not remove it and it would stay on the canvas.
    plat::Ref<plat::Object> orviScene = plat::RefOf(shell.scenes().SceneObject());
    ASSERT_TRUE(orviScene);
    EXPECT_EQ(orviScene->name(), "Orvi");
    shell.scenes().OpenScene(SceneDef::LOGIN, 0);
    EXPECT_FALSE(orviScene);
    EXPECT_EQ(shell.lab().canvasRoot->FindDeep("Orvi"), nullptr);
}

// Scene hygiene: overlays of the old scene never survive, and their callbacks never run.
TEST(SceneMgrHygiene, SceneChangeDropsTipPagesAndCallbacksWithoutRunningThem) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    SceneTip& tip = *shell.scenes().tip;
    int ran = 0;
    // Any run of these callbacks would be an error here, as a scene change is not a press of
    // either button.
    tip.okBtnClickFun = [&] { ++ran; };
    tip.cancelBtnClickFun = [&] { ++ran; };
    tip.OpenTip("one", false);
    tip.OpenTip1("two", false);
    // The tip and the mask drop their own pointers on a scene change, so the references are taken
    // now to watch the objects themselves.
    plat::Ref<SceneTipPage> page = tip.tipPage;
    plat::Ref<SceneTipPage1> page1 = tip.tipPage1;
    plat::Ref<plat::Button> ok = page1->okBtn;
    ASSERT_TRUE(page && page1 && ok);
    shell.scenes().waitMask->SetData(shell.lab().canvasRoot.get(), 0);
    shell.scenes().waitMask->Open("wait");
    plat::Ref<plat::Object> mask = shell.scenes().waitMask->mask;
    ASSERT_TRUE(mask);

    shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
    EXPECT_FALSE(page);
    EXPECT_FALSE(page1);
    EXPECT_FALSE(mask);
    EXPECT_FALSE(tip.okBtnClickFun);
    EXPECT_FALSE(tip.cancelBtnClickFun);
    EXPECT_TRUE(tip.isClear);
    // Nothing is left to press, and frames after the change run nothing of it.
    EXPECT_EQ(shell.app().Click("okBtn"), plat::Input::Result::NotShown);
    shell.app().RunFor(1.0);
    EXPECT_EQ(ran, 0);
}

TEST(SceneMgrHygiene, SceneOpenedFromAMethodOfTheSceneBeingClosed) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    TestScene::Reset();
    shell.lab().sceneStroyListObj = TestSceneTemplate("SceneStroyList");
    shell.scenes().OpenScene(SceneDef::STROY_LIST, 0);
    plat::Ref<SceneBehaviour> list = shell.scenes().stroyList;
    ASSERT_TRUE(list);
    // The raw pointer is fetched while the scene still exists, because `list` is empty right after
    // BackToLogin. It may be used only until the next frame.
    auto* scene = static_cast<TestScene*>(list.get());
    scene->BackToLogin();  // runs on after its own scene was destroyed
    EXPECT_FALSE(list);
    EXPECT_EQ(scene->touched, 1);
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
    shell.app().Frame();  // frees the old scene

    // The start scene's own StartStroy, from its own object.
    shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
    ASSERT_TRUE(shell.scenes().startAndLoading);
    // No load has completed in this frame, so STROY opens inside the call. After a completed load
    // the change would wait one frame.
    shell.scenes().startAndLoading->StartStroy();
    EXPECT_FALSE(shell.scenes().startAndLoading);
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::STROY);
    shell.app().Frame();
}

TEST(SceneMgrHygiene, TipOkThatReturnsToLoginFromItsOwnClick) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
    SceneTip& tip = *shell.scenes().tip;
    int ran = 0;
    // The network-error tip's road: the OK callback opens LOGIN, which clears
    // the very page whose button is being handled.
    tip.okBtnClickFun = [&] {
        // Counts before opening LOGIN, which removes the page and clears the callback that is
        // currently running.
        ++ran;
        Kelvaro::sceneMgr->OpenScene(SceneDef::LOGIN, 0);
    };
    tip.OpenTip("error", true);
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
    EXPECT_FALSE(tip.tipPage);
    // The button can't be freed while its click is still being handled, so the check that it is
    // gone comes after a frame.
    shell.app().Frame();
    EXPECT_EQ(shell.app().Find("okBtn"), nullptr);
}

}  // namespace
