/*
 * Boots the whole launcher root in a test shell and checks how its managers are created, stepped
 * and connected. Shell creation fills the static Kelvaro fields one manager at a time and opens
 * the login scene; each Frame call then runs the managers in a fixed order. The tests drive time,
 * focus and keys through the application's backend and read the effects from the static fields. A
 * fake channel bridge, put in through the setup's factory, records what already existed when its
 * Init ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetCheck.h"
#include "net/NetMgr.h"
#include "platform/template/Template.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/KeyboardMgr.h"
#include "shell/LoadingMgr.h"
#include "shell/MouseMgr.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/MyVideoPlayer.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SoundMgr.h"
#include "tests/shell/ShellTestRoot.h"

namespace {

using shelltest::ShellRoot;

// A channel bridge that records what it saw when it was initialised and
// whether the exit flow ran.
class FakeSDKMgr : public SDKMgrSlot {
public:
    // Stands for the channel's readiness. It starts false, so the back key must not reach the exit
    // flow until a test turns it on.
    bool tolvInit = false;
    int exits = 0;
    bool sawOwnField = false;
    bool sawEarlierManagers = false;
    bool sawLaterManagers = false;

    void Init() override {
        // The static field must already point at this object while Init runs; code called from
        // Init may go through Kelvaro::sdkMgr.
        sawOwnField = Kelvaro::sdkMgr.get() == this;
        sawEarlierManagers = Kelvaro::dataMgr && Kelvaro::commandMgr && Kelvaro::configMgr && Kelvaro::loadingMgr &&
                             Kelvaro::netMgr && Kelvaro::resourcesMgr && Kelvaro::resourcesMgr->lab;
        sawLaterManagers = Kelvaro::mouse || Kelvaro::Keyboard || Kelvaro::sound || Kelvaro::sceneMgr;
    }
    bool IsTolvInit() const override { return tolvInit; }
    void TolvExitOut() override { ++exits; }
};

// Position of the first component that is a T or derives from it, in attach order, or -1 when
// there is none.
template <class T>
int IndexOf(const plat::Object& root) {
    const auto& all = root.components();
    for (size_t i = 0; i < all.size(); ++i)
        if (dynamic_cast<T*>(all[i].get())) return static_cast<int>(i);
    return -1;
}

// Whether the template builds with a component of kind C.
template <class C>
bool Carries(ResourcesLab& lab, const plat::TemplatePtr& t) {
    // A null template or a failed build both give false. The instance is destroyed again so that
    // the canvas does not fill up with test objects.
    plat::Object* obj = t ? t->Instantiate(lab.canvasRoot.get(), {0, 0, 0}, lab.assets) : nullptr;
    bool has = obj && obj->GetComponentInChildren<C>() != nullptr;
    if (obj) obj->Destroy();
    return has;
}

TEST(KelvaroBoot, CreatesManagersInOrderAndOpensLoginBeforeTheFirstFrame) {
    ShellRoot shell;
    FakeSDKMgr* sdk = nullptr;
    KelvaroSetup setup;
    // The factory attaches the fake to the root's object and also keeps the pointer in sdk, which
    // stays null if the factory is not called.
    setup.makeSDKMgr = [&](plat::Object& root) { return sdk = root.AddComponent<FakeSDKMgr>(); };
    ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();

    // LOGIN is built by root start, before any frame has run.
    EXPECT_EQ(shell.app().backend().loop().FrameCount(), 0);
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
    ASSERT_NE(shell.scenes().SceneObject(), nullptr);
    EXPECT_EQ(shell.scenes().SceneObject()->name(), "SceneLogin");
    EXPECT_EQ(shell.scenes().SceneObject()->parent(), shell.lab().canvasRoot.get());

    // Attach order on the root's object follows the creation order.
    const plat::Object& root = *shell.root()->object();
    std::vector<int> order = {IndexOf<DataMgr>(root),    IndexOf<CommandMgr>(root), IndexOf<ConfigMgr>(root),
                              IndexOf<LoadingMgr>(root), IndexOf<NetMgr>(root),     IndexOf<ResourcesMgr>(root),
                              IndexOf<FakeSDKMgr>(root), IndexOf<MouseMgr>(root),   IndexOf<KeyboardMgr>(root),
                              IndexOf<SoundMgr>(root),   IndexOf<SceneMgr>(root)};
    // Checked before the order, because a missing manager's -1 could pass as sorted: {-1, 1, 2} is
    // in ascending order too.
    for (int index : order) EXPECT_GE(index, 0);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

    // Each field was set before its Init ran, after the earlier ones and before the later ones.
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(sdk->sawOwnField);
    EXPECT_TRUE(sdk->sawEarlierManagers);
    EXPECT_FALSE(sdk->sawLaterManagers);
    // SoundMgr.Init read the click clip through resourcesMgr's registry, and
    // the scene manager attached its overlays.
    ASSERT_TRUE(Kelvaro::sound && Kelvaro::sound->btnSound);
    ASSERT_NE(shell.lab().btnSound, nullptr);
    EXPECT_EQ(Kelvaro::sound->btnSound->clip(), shell.lab().btnSound);
    EXPECT_TRUE(shell.scenes().tip && shell.scenes().waitMask);
    // The network layer writes the launcher's own connection record.
    EXPECT_EQ(Kelvaro::netMgr->dataNet, Kelvaro::dataMgr->net.get());
    EXPECT_NE(Kelvaro::stringCode, nullptr);
    EXPECT_NE(Kelvaro::language, nullptr);
}

TEST(KelvaroBoot, EveryPackedRegistryTemplateBuildsWithItsComponent) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    ResourcesLab& lab = shell.lab();
    // The field name travels with the template so that a failure says which registry entry is
    // broken.
    struct Entry {
        const char* field;
        plat::TemplatePtr tpl;
    };
    for (const Entry& e :
         {Entry{"sceneLoginObj", lab.sceneLoginObj}, Entry{"sceneStroyListObj", lab.sceneStroyListObj},
          Entry{"sceneStartAndLoadingObj", lab.sceneStartAndLoadingObj},
          Entry{"myVideoPlayerObj", lab.myVideoPlayerObj}, Entry{"myRawImgVideoPlayerObj", lab.myRawImgVideoPlayerObj},
          Entry{"mouseTipObj", lab.mouseTipObj}, Entry{"tipObj", lab.tipObj}, Entry{"tipObj1", lab.tipObj1},
          Entry{"waitMaskObj", lab.waitMaskObj}, Entry{"sceneStroySuvexObj", lab.sceneStroySuvexObj},
          Entry{"sceneStroyOrviObj", lab.sceneStroyOrviObj}}) {
        ASSERT_TRUE(e.tpl) << e.field;
        std::string error;
        plat::Object* obj = e.tpl->Instantiate(lab.canvasRoot.get(), {0, 0, 0}, lab.assets, &error);
        ASSERT_NE(obj, nullptr) << e.field << ": " << error;
        // Each instance goes before the next template is built; only whether it builds matters
        // here, and the component kinds are checked below.
        obj->Destroy();
    }
    EXPECT_TRUE(Carries<SceneStartAndLoading>(lab, lab.sceneStartAndLoadingObj));
    EXPECT_TRUE(Carries<SceneTipPage>(lab, lab.tipObj));
    EXPECT_TRUE(Carries<SceneTipPage1>(lab, lab.tipObj1));
    EXPECT_TRUE(Carries<MyVideoPlayer>(lab, lab.myVideoPlayerObj));
    EXPECT_TRUE(Carries<MyRawImgVideoPlayer>(lab, lab.myRawImgVideoPlayerObj));
    EXPECT_GT(lab.btnSound->Length(), 0.0);
}

TEST(KelvaroBoot, MissingRootTemplateIsAnError) {
    ShellRoot shell;
    KelvaroSetup setup;
    setup.prefs = &shell.prefs();
    std::string error;
    // The assets and preferences are valid, so the unknown template name is the one thing that can
    // fail. The result is null and the error has to contain that name.
    EXPECT_EQ(CreateKelvaroRoot(shell.app().backend(), &shell.assets(), setup, &error, "no_such_root"), nullptr);
    EXPECT_NE(error.find("no_such_root"), std::string::npos);
}

TEST(KelvaroFrame, RunsManagersInOrderAndSkipsAMissingOne) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    std::vector<std::string> ran;
    // The hook is called with each manager's field name as it runs, which makes the order of one
    // frame readable as a list.
    shell.root()->onManagerRun = [&](std::string_view name) { ran.emplace_back(name); };

    shell.app().Frame();
    const std::vector<std::string> all = {"dataMgr",      "commandMgr", "configMgr", "loadingMgr", "netMgr",
                                          "resourcesMgr", "mouse",      "Keyboard",  "sceneMgr"};
    EXPECT_EQ(ran, all);

    ran.clear();
    // A destroyed manager makes its static reference read as null, and the frame then leaves it
    // out instead of stopping.
    Kelvaro::loadingMgr->Destroy();
    Kelvaro::mouse->Destroy();
    shell.app().Frame();
    // Two frames show that the gap is handled on each pass: the expected list is the seven
    // remaining names written twice.
    shell.app().Frame();
    const std::vector<std::string> without = {"dataMgr",      "commandMgr", "configMgr", "netMgr",
                                              "resourcesMgr", "Keyboard",   "sceneMgr"};
    std::vector<std::string> twice = without;
    twice.insert(twice.end(), without.begin(), without.end());
    EXPECT_EQ(ran, twice);
}

// The tip's age is the current time minus startTime, which is 1. At t = 1.5 it is 0.5 and the tip
// stays; at t = 2.0 it is exactly 1.0 and the tip goes. These values have exact binary forms, so
// the boundary is hit without rounding.
TEST(KelvaroFrame, MouseTipGoesInTheFirstFrameAtLeastOneSecondLater) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    shell.app().Frame(1.0);  // t = 1
    MouseMgr& mouse = *Kelvaro::mouse;
    // A second reference to the same object: once the tip is gone it must read null too, which
    // proves the object was destroyed and not just dropped by the manager.
    plat::Ref<plat::Object> tip = plat::RefOf(shell.lab().canvasRoot->AddChild("mouseTip"));
    mouse.mouseTip = tip;
    mouse.startTime = 1.0f;

    shell.app().Frame(0.5);  // t = 1.5
    EXPECT_TRUE(mouse.mouseTip);
    shell.app().Frame(0.5);  // t = 2.0
    EXPECT_FALSE(mouse.mouseTip);
    EXPECT_FALSE(tip);
    // The start time returns to zero together with the tip, so no old time is left for the next
    // one.
    EXPECT_EQ(mouse.startTime, 0.0f);
}

// A focus change of the window reaches the network check, which pings when
// its check is on.
TEST(KelvaroFocus, FocusChangesReachTheNetworkCheck) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    NetCheck& check = *Kelvaro::netMgr->check;
    std::vector<std::string> pinged;
    // Replaces the real ping. The host is recorded, and the returned function, which tells whether
    // the ping has finished, answers true at once.
    check.startPing = [&](const std::string& host) {
        pinged.push_back(host);
        return std::function<bool()>([] { return true; });
    };
    shell.app().Frame();

    shell.app().backend().SetFocused(false);  // the check is off: nothing
    shell.app().Frame();
    EXPECT_TRUE(pinged.empty());

    // Turning the check on does not replay the focus loss reported while it was off; the ping
    // counted below comes from the next change, back to focused.
    check.isCheck = true;
    shell.app().backend().SetFocused(true);
    shell.app().Frame();
    shell.app().backend().SetFocused(true);  // no change, no report
    shell.app().Frame();
    // Exactly one entry: the change from unfocused to focused pings, while setting focused again
    // reports nothing.
    EXPECT_EQ(pinged, std::vector<std::string>{check.checkHost});
}

TEST(KelvaroKeyboard, BackKeyRunsTheExitFlowOnlyOnceTheChannelIsInitialised) {
    ShellRoot shell;
    FakeSDKMgr* sdk = nullptr;
    KelvaroSetup setup;
    setup.makeSDKMgr = [&](plat::Object& root) { return sdk = root.AddComponent<FakeSDKMgr>(); };
    ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();

    shell.app().backend().PressKey(plat::Key::Escape);
    shell.app().Frame();
    EXPECT_EQ(sdk->exits, 0);

    // The earlier key press must be used up by its own frame. If it were kept, this frame would
    // run the exit flow with no key pressed.
    sdk->tolvInit = true;
    shell.app().Frame();  // no key this frame
    EXPECT_EQ(sdk->exits, 0);
    shell.app().backend().PressKey(plat::Key::Escape);
    shell.app().Frame();
    EXPECT_EQ(sdk->exits, 1);
}

TEST(KelvaroKeyboard, BackKeyWithoutAChannelBridgeDoesNothing) {
    ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    // With no factory in the setup the bridge field stays null, so the back key has to cope with a
    // missing bridge and leave the login scene open.
    EXPECT_FALSE(Kelvaro::sdkMgr);
    shell.app().backend().PressKey(plat::Key::Escape);
    shell.app().Frame();
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
}

}  // namespace
