/*
 * Checks tweens by stepping a frame loop to chosen times, then reading the target's properties and
 * a count of end callbacks. The fixture installs its own loop, which the tweens run on, and hangs
 * the targets under one root object. A tween takes its start time from the first step after it is
 * made, so the tests step once to start the clock and again to advance it.
 */
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace plat;

namespace {
struct TweenFixture : ::testing::Test {
    FrameLoop loop;
    Object root{"root"};
    TweenFixture() { FrameLoop::Install(&loop); }
    ~TweenFixture() override {
        // Runs before the members are destroyed, so the loop is uninstalled while it still exists.
        Object::FreeDestroyed();
        FrameLoop::Install(nullptr);
    }
    RectTransform* Rect(const char* name) { return RectTransform::Of(root.AddChild(name)); }
};
}  // namespace

TEST_F(TweenFixture, MovesOverTheTimeAndCallsBackOnce) {
    loop.StepAt(0.5);
    RectTransform* r = Rect("panel");
    r->SetLocalPosition(100, 5, 1);
    int ends = 0;
    // Made between frames: its clock starts with the next frame.
    Tween::MoveLocalX(r, 0, 0.5f).SetEase(Ease::Linear).OnEnd([&] { ++ends; });
    loop.StepAt(1.0);
    EXPECT_EQ(r->localX(), 100);
    loop.StepAt(1.25);
    // 0.25 of 0.5 seconds have passed since the step at 1.0, so linear easing is half way from 100
    // to 0.
    EXPECT_NEAR(r->localX(), 50, 1e-3);
    EXPECT_EQ(r->localPosition().y, 5);  // x only
    EXPECT_EQ(ends, 0);
    loop.StepAt(1.6);
    EXPECT_EQ(r->localX(), 0);
    EXPECT_EQ(ends, 1);
    loop.StepAt(2.0);
    EXPECT_EQ(ends, 1);

    Tween::MoveLocal(r, {10, 20, 30}, 1);  // default easing ends exactly on target too
    // Repeating the time 2.0 advances nothing but starts the new tween's clock, which puts half
    // time at 2.5.
    loop.StepAt(2.0);
    loop.StepAt(2.5);
    EXPECT_GT(r->localPosition().y, 10);  // OutQuad: past half way at half time
    loop.StepAt(3.0);
    EXPECT_EQ(r->localPosition(), Vec3(10, 20, 30));
}

TEST_F(TweenFixture, FadeAndWidthAndSeveralOnOneProperty) {
    RectTransform* r = Rect("bar");
    r->SetSize(200, 30);
    auto* img = r->object()->AddComponent<Image>();
    Tween::Fade(img, 0, 0.8f);
    Tween::ResizeWidth(r, 100, 0.5f);
    loop.StepAt(0.2);
    loop.StepAt(1.0);
    EXPECT_EQ(img->alpha(), 0);
    EXPECT_EQ(r->size(), Vec2(100, 30));

    // A slide-in and a slide-out running at once: both run to their ends,
    // the later-made one writes last.
    int ends = 0;
    r->SetLocalX(0);
    Tween::MoveLocalX(r, 100, 0.5f).OnEnd([&] { ++ends; });
    Tween::MoveLocalX(r, -100, 0.25f).OnEnd([&] { ++ends; });
    loop.StepAt(1.25);
    // The short tween ends here and overwrites the longer one's value; at 1.75 the longer one
    // writes alone and reaches 100.
    loop.StepAt(1.5);
    EXPECT_EQ(r->localX(), -100);
    EXPECT_EQ(ends, 1);
    loop.StepAt(1.75);
    EXPECT_EQ(r->localX(), 100);
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenFixture, DestroyedTargetOrCallbackOwnerIsDroppedSilently) {
    RectTransform* r = Rect("item");
    Object* listener = root.AddChild("listener");
    int ends = 0;
    Tween t = Tween::MoveLocalX(r, 50, 1);
    t.OnEnd([&] { ++ends; });
    Tween other = Tween::Fade(r->object()->AddComponent<Image>(), 0, 1);
    loop.StepAt(0.5);
    r->object()->Destroy();
    // The tween goes inactive at Destroy itself, before another step runs.
    EXPECT_FALSE(t.IsActive());
    loop.StepAt(1.5);  // frees the object; the tween must not touch it
    loop.StepAt(2.0);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(loop.TickerCount(), 0u);

    // The tween's target lives but the callback's owner died.
    RectTransform* r2 = Rect("item2");
    Tween::MoveLocalX(r2, 5, 0.1f).OnEnd(RefOf(listener), [&] { ++ends; });
    listener->Destroy();
    loop.StepAt(3.0);
    loop.StepAt(3.5);
    EXPECT_EQ(r2->localX(), 5);
    EXPECT_EQ(ends, 0);
}

TEST_F(TweenFixture, KillStopsOrCompletes) {
    RectTransform* r = Rect("tip");
    int ends = 0;
    Tween a = Tween::MoveLocalX(r, 100, 1).OnEnd([&] { ++ends; });
    loop.StepAt(0.1);
    loop.StepAt(0.5);
    // Read back, not computed, because the default easing is not linear.
    float mid = r->localX();
    a.Kill();
    loop.StepAt(2.0);
    EXPECT_EQ(r->localX(), mid);
    EXPECT_EQ(ends, 0);
    Tween b = Tween::MoveLocalX(r, -40, 1).OnEnd([&] { ++ends; });
    // No step has run yet: completing jumps to the target and calls back inside Kill. Killing
    // again below does nothing.
    b.Kill(true);
    EXPECT_EQ(r->localX(), -40);
    EXPECT_EQ(ends, 1);
    b.Kill(true);
    loop.StepAt(3.0);
    EXPECT_EQ(ends, 1);
}
