/*
 * Checks how long the effects on the Orvi screens live: timed ones end by themselves, looping ones
 * stay until something clears them. Each test puts effects on bare canvas objects through the
 * effect list of the screen root, moves time on with Frame, and watches weak references to see
 * when the objects are destroyed. The effect list runs only when the screen root is given the
 * time, so a test that skips Frame sees no timed effect end.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvi/ui/OrviUiEffect.h"
#include "orvi/ui/OrviUiEffectItem.h"
#include "platform/core/FrameLoop.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace {

using orviuitest::OrviUiWorld;
using Page = OrviUi::UI_PAGE;

class OrviUiEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        ASSERT_TRUE(world.ui->effect);
        effect = world.ui->effect.get();
        // Effects are added while the game runs, not on its first frame.
        Frame();
    }

    // One frame of 1/60 s with its time passed to the screen root.
    float Frame() {
        // The app's frame comes first, so the time passed to Run is that of the new frame.
        world.app.Frame();
        float now = plat::FrameLoop::Current().Now();
        world.ui->Run(now);
        return now;
    }

    // The returned reference turns false once the object is destroyed, which is how the tests see
    // an effect go.
    plat::Ref<plat::Object> Glow(const std::string& name) { return plat::RefOf(world.app.canvas().AddChild(name)); }

    OrviUiWorld world;
    OrviUiEffect* effect = nullptr;
};

TEST_F(OrviUiEffectTest, RootMakesTheEffectListOnItsOwnObject) {
    EXPECT_EQ(effect->object(), world.ui->object());
    EXPECT_EQ(world.ui->object()->GetComponent<OrviUiEffect>(), effect);
}

// Ending takes two steps: the frame that passes the time only marks the item, and the next one
// destroys the object and drops it from the list.
TEST_F(OrviUiEffectTest, TimedEffectIsMarkedDoneAfterItsTimeAndDestroyedTheFrameAfter) {
    plat::Ref<plat::Object> timed = Glow("timed");
    plat::Ref<plat::Object> looping = Glow("looping");
    const float start = plat::FrameLoop::Current().Now();
    effect->AddChapterAni(timed.get(), 2.0f, false);
    effect->AddChapterAni(looping.get(), 2.0f, true);
    ASSERT_EQ(effect->effectList.size(), 2u);
    OrviUiEffectItem* item = timed->GetComponent<OrviUiEffectItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetEffectType(), static_cast<int>(OrviUiEffect::EffectType::CHAPTER_ANI));
    EXPECT_FLOAT_EQ(item->startTime, start);

    float marked = -1;
    while (!item->IsDel()) {
        float now = Frame();
        // Ends the loop with a failure if the mark never comes; without it the test would run
        // forever.
        ASSERT_LT(now - start, 2.1f) << "never marked done";
        ASSERT_TRUE(timed) << "destroyed before it was marked done";
        if (item->IsDel()) marked = now;
    }
    EXPECT_GE(marked - start, 2.0f);
    // Allows one frame of delay plus half a frame for rounding: 1.5 / 60 is 0.025 s.
    EXPECT_LT(marked - start, 2.0f + 1.5f / 60);
    EXPECT_EQ(item->startTime, 0.0f);
    EXPECT_TRUE(timed) << "marked done, destroyed only on the next frame";
    Frame();
    EXPECT_FALSE(timed);
    ASSERT_EQ(effect->effectList.size(), 1u);

    // The looping one stays until cleared.
    for (int i = 0; i < 600; ++i) Frame();
    // 600 frames are about 10 s, five times the 2 s given to the looping effect, so its time is
    // not what ends it.
    EXPECT_TRUE(looping);
    EXPECT_EQ(effect->effectList.size(), 1u);
}

TEST_F(OrviUiEffectTest, ClearAndClearChapterAniDestroyTheirEffects) {
    plat::Ref<plat::Object> a = Glow("a");
    plat::Ref<plat::Object> b = Glow("b");
    plat::Ref<plat::Object> other = Glow("other");
    effect->AddChapterAni(a.get(), 5.0f, false);
    effect->AddChapterAni(b.get(), 0.0f, true);
    // An effect of another kind is left alone by ClearChapterAni.
    OrviUiEffectItem* foreign = other->AddComponent<OrviUiEffectItem>();
    foreign->Init();
    effect->effectList.push_back(plat::RefOf(foreign));
    // A null object is ignored, so the list holds three entries and not four.
    effect->AddChapterAni(nullptr, 1.0f, false);
    ASSERT_EQ(effect->effectList.size(), 3u);

    effect->ClearChapterAni();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(other);
    ASSERT_EQ(effect->effectList.size(), 1u);

    effect->Clear();
    EXPECT_FALSE(other);
    EXPECT_TRUE(effect->effectList.empty());
}

// The effect loops, so its time cannot be what removes it; the entry goes on the next frame
// because its object is gone.
TEST_F(OrviUiEffectTest, AnObjectDestroyedElsewhereLeavesTheList) {
    plat::Ref<plat::Object> a = Glow("a");
    effect->AddChapterAni(a.get(), 5.0f, true);
    a->Destroy();
    Frame();
    EXPECT_TRUE(effect->effectList.empty());
}

// Each case adds new effects, since the change before it destroyed the old ones. Page 21 matches
// no page, yet opening it still clears the list.
TEST_F(OrviUiEffectTest, EveryPageChangeClearsTheEffects) {
    struct Case {
        const char* what;
        void (*change)(OrviUi&);
    };
    const Case cases[] = {
        {"OpenUi", [](OrviUi& ui) { ui.OpenUi(Page::STROY_LINE); }},
        {"OpenUi outside the pages", [](OrviUi& ui) { ui.OpenUi(static_cast<Page>(21)); }},
        {"CloseUi", [](OrviUi& ui) { ui.CloseUi(Page::INDEX); }},
        {"CloseAll", [](OrviUi& ui) { ui.CloseAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Ref<plat::Object> timed = Glow("timed");
        plat::Ref<plat::Object> looping = Glow("looping");
        effect->AddChapterAni(timed.get(), 2.0f, false);
        effect->AddChapterAni(looping.get(), 1.0f, true);
        c.change(*world.ui);
        EXPECT_FALSE(timed);
        EXPECT_FALSE(looping);
        EXPECT_TRUE(effect->effectList.empty());
    }
}

}  // namespace
