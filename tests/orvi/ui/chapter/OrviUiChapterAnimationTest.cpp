// The level result on the fake clock: the card steps, the bar and its
// arrows, the heroine's multiplier, the finish panel, and a screen torn down
// in the middle of it.
#include <gtest/gtest.h>

#include "hux/Hux_UtilString.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/chapter/OrviUiChapterAnimation.h"
#include "orvi/ui/chapter/OrviUiChapterAnimationArrow.h"
#include "orvi/ui/chapter/OrviUiChapterFinish.h"
#include "orvi/ui/chapter/OrviUiChapterFinishCharacterIcon.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/chapter/OrviUiChapterWorld.h"

namespace {

using chaptertest::ChapterWorld;

bool Shown(const plat::Component* c) { return c && c->object()->IsActiveInTree(); }
bool Shown(const plat::Object* o) { return o && o->IsActiveInTree(); }
plat::RectTransform* RectOf(const plat::Component* c) { return plat::RectTransform::Of(c->object()); }

QuonGamePexoDLL::PlayerInstanceResult Result(int star) {
    QuonGamePexoDLL::PlayerInstanceResult r;
    r.id = 101;
    r.star = star;
    r.mainvalue = 1500;
    r.finishvalue = 420;
    for (auto [id, value] : {std::pair{21, 120}, {25, 90}, {22, 150}}) {
        QuonGamePexoDLL::PlayerCharacterResult c;
        c.persionid = id;
        c.value = value;
        r.playerCharacterResult.push_back(c);
    }
    return r;
}

class OrviUiChapterAnimationRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.chapter) << w.error;
        w.Own({{21, 1}, {25, 1}, {22, 1}, {23, 1}});
        w.Reached({{101, 1, 3}});
        w.world.ui->OpenUi(OrviUi::UI_PAGE::CHAPTER);
        select().Open();
        select().SetData(101);
        for (int id : {21, 25, 22}) select().SelectCharacter(id, false);
        w.world.calls.clear();
    }
    // What the level reply does after storing the star.
    void Reply(int star) {
        auto result = Result(star);
        std::vector<QuonGamePexoDLL::ItemInfo> rewards(3);
        for (int i = 0; i < 3; ++i) rewards[i] = {6 + i, 2 + i};
        w.world.ui->ChapterUpdateUi();
        w.world.ui->ChapterSelectHide();
        w.world.ui->ChapterAnimationOpen();
        w.world.ui->ChapterAnimationSetData(&result, rewards);
        w.world.ui->ChapterAnimationStartAni();
    }
    OrviUiChapterSelect& select() { return *w.chapter->selectPage; }
    OrviUiChapterAnimation& ani() { return *w.chapter->animation; }
    float Now() { return plat::FrameLoop::Current().Now(); }
    void Tap() { ASSERT_EQ(w.world.app.backend().Click(*ani().pageBtn->object()), plat::Input::Result::Clicked); }
    ChapterWorld w;
};

TEST_F(OrviUiChapterAnimationRun, CardsThenHeroineThenFinish) {
    Reply(2);
    EXPECT_FALSE(Shown(&select()));
    EXPECT_EQ(select().selectCharacterIDList.size(), 3u);
    ASSERT_TRUE(Shown(&ani()));
    // Arrows at bar x + (505 - 5) x threshold / 300, the bar's full width being 505.
    ASSERT_FLOAT_EQ(ani().scoreBarWidth, 505);
    float barX = RectOf(ani().scoreBar.get())->localX();
    const float at[] = {barX + 500.0f / 3, barX + 1000.0f / 3, barX + 500};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Shown(ani().arrowList[i].get()));
        EXPECT_NEAR(RectOf(ani().arrowList[i].get())->localX(), at[i], 0.01);
    }
    EXPECT_EQ(ani().arrowList[1]->scoreText->text(), "200");
    ASSERT_EQ(ani().heroineScoreImgList.size(), 5u);
    const char* pieces[] = {"x", "1", "dian", "5", "bei"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ani().heroineScoreImgList[i]->sprite()->name, std::string("orvi_ui_chapter_mul_") + pieces[i]);
    EXPECT_EQ(ani().scoreTextList[0]->text(), "+120");

    // Per card: when it appears, when its score shows; and when clicks count.
    float start = Now(), cardAt[3] = {}, scoreAt[3] = {}, clickAt = 0;
    for (int frame = 0; frame < 60 * 8 && !ani().isCanClick; ++frame) {
        Tap();
        EXPECT_EQ(ani().aniSkip, std::min(3, ani().aniSkip)) << "a click during the cards changed the step";
        EXPECT_FALSE(Shown(ani().heroineImg.get()));
        w.Step(1.0 / 60);
        for (int k = 0; k < 3; ++k) {
            if (!cardAt[k] && Shown(ani().cardList[k].get())) cardAt[k] = Now();
            if (!scoreAt[k] && Shown(ani().scoreTextList[k].get())) scoreAt[k] = Now();
        }
        if (ani().isCanClick) clickAt = Now();
    }
    ASSERT_GT(clickAt, 0) << "never clickable";
    const float frame = 1.0f / 60, tol = 3 * frame;
    EXPECT_NEAR(cardAt[0] - start, 0.5, tol);
    // Card 0 (label type 1 wanted, has it): pop-in, one label after 0.5 s, score 0.5 s later.
    EXPECT_NEAR(scoreAt[0] - cardAt[0], 1.0 + 3 * frame, tol);
    // Card 1 matches none of the level's label types: its score after 0.5 s.
    EXPECT_NEAR(scoreAt[1] - cardAt[1], 0.5 + 3 * frame, tol);
    EXPECT_NEAR(cardAt[1] - scoreAt[0], 1.5, tol);
    EXPECT_NEAR(clickAt - scoreAt[2], 1.0, tol);
    EXPECT_TRUE(Shown(ani().cardList[0]->labelIconList[0].get()));
    EXPECT_FALSE(Shown(ani().cardList[1]->labelIconList[0].get()));
    // The third fraction is capped at a full bar.
    EXPECT_FLOAT_EQ(RectOf(ani().scoreBar.get())->width(), 505);
    auto gold = *Hux_UtilString::StringToColor("fff9b6");
    EXPECT_FLOAT_EQ(ani().scoreTextList[1]->color().b, gold.b);
    EXPECT_FLOAT_EQ(ani().scoreTextList[1]->color().g, gold.g);

    Tap();
    EXPECT_TRUE(Shown(ani().heroineImg.get()));
    EXPECT_FALSE(Shown(ani().cardList[0].get()));
    EXPECT_FALSE(ani().isCanClick);
    w.Step(0.4);
    EXPECT_EQ(ani().aniSkip, 4);
    EXPECT_FLOAT_EQ(RectOf(ani().heroineImg.get())->localX(), 0);
    EXPECT_TRUE(Shown(ani().heroineScoreObj.get()));

    Tap();
    OrviUiChapterFinish& fin = *w.chapter->finish;
    EXPECT_FALSE(Shown(&ani()));
    ASSERT_TRUE(Shown(&fin));
    EXPECT_EQ(fin.heartImgList[1]->sprite(), w.heartOn);
    EXPECT_EQ(fin.heartImgList[2]->sprite(), w.heartOff);
    EXPECT_EQ(fin.characterIconList[2]->iconText->text(), "exp+30");
    ASSERT_EQ(fin.scoreImgList.size(), 5u);
    EXPECT_EQ(fin.scoreImgList[0]->sprite()->name, "orvi_ui_chapter_score_u672cu6b21u5f97u5206");
    EXPECT_EQ(fin.scoreImgList[4]->sprite()->name, "orvi_ui_chapter_score_u21");
    EXPECT_EQ(fin.equipItemTextList[2]->text(), "x4");
    EXPECT_EQ(w.sound->normalSound->clip(), w.res->chapterWinSound);
    EXPECT_NE(std::find(w.world.calls.begin(), w.world.calls.end(), "OrviUiGuide.CheckGuide"), w.world.calls.end());

    // Again: the panel closes and the cast selection comes back with its cast.
    ASSERT_EQ(w.world.app.backend().Click(*fin.againBtn->object()), plat::Input::Result::Clicked);
    EXPECT_FALSE(Shown(&fin));
    EXPECT_TRUE(Shown(&select()));
    EXPECT_EQ(select().selectCharacterIDList, (std::vector<int>{21, 25, 22}));
    EXPECT_EQ(select().nodeID, 101);
}

TEST_F(OrviUiChapterAnimationRun, LostLevelShowsEmptyHeartsAndLoses) {
    auto result = Result(0);
    OrviUiChapterFinish& fin = *w.chapter->finish;
    fin.Open();
    std::vector<QuonGamePexoDLL::ItemInfo> rewards(3);
    fin.SetData(101, 0, 300, result.playerCharacterResult, rewards);
    for (auto& heart : fin.heartImgList) EXPECT_EQ(heart->sprite(), w.heartOff);
    EXPECT_EQ(w.sound->normalSound->clip(), w.res->chapterLoseSound);
    // Close: back to the map with the cast selection cleared.
    ASSERT_EQ(w.world.app.backend().Click(*fin.closeBtn->object()), plat::Input::Result::Clicked);
    EXPECT_FALSE(Shown(&fin));
    EXPECT_TRUE(select().selectCharacterIDList.empty());
}

TEST_F(OrviUiChapterAnimationRun, NoResultWaitsWithoutClicks) {
    w.world.ui->ChapterAnimationOpen();
    w.world.ui->ChapterAnimationSetData(nullptr, {});
    w.world.ui->ChapterAnimationStartAni();
    w.Step(8);
    EXPECT_FALSE(Shown(ani().heroineImg.get()));
    // Cards and clicks do what a missing result allows: nothing opens the panel.
    for (int i = 0; i < 3; ++i) {
        if (ani().isCanClick) Tap();
        w.Step(0.5);
    }
    EXPECT_FALSE(Shown(w.chapter->finish.get()));
}

// The screen torn down mid-animation (a scene change destroys it): the
// tweens, glows and card steps it started must not call into it.
class OrviUiChapterAnimationTornDown : public OrviUiChapterAnimationRun {
protected:
    void TearDownScreen() {
        EXPECT_TRUE(Shown(&ani()));
        w.chapter->object()->Destroy();
        w.chapter = nullptr;
        w.Step(0.5);
        plat::Object::FreeDestroyed();
        w.Step(1.0);
        EXPECT_FALSE(w.world.ui->chapter);
        w.world.ui->ChapterUpdateUi();
        w.world.ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        w.world.ui->CloseAll();
        w.Step(0.2);
    }
};

TEST_F(OrviUiChapterAnimationTornDown, DuringACardWithItsGlow) {
    Reply(3);
    // Card 0 popped in: its glow and badge are timed effects under the screen.
    w.Step(0.62);
    ASSERT_TRUE(Shown(ani().cardList[0].get()));
    EXPECT_FALSE(w.world.ui->effect->effectList.empty());
    TearDownScreen();
}

TEST_F(OrviUiChapterAnimationTornDown, DuringTheHeroineSlide) {
    Reply(3);
    while (!ani().isCanClick) w.Step(0.1);
    Tap();
    w.Step(0.1);
    ASSERT_EQ(ani().aniSkip, 3);
    TearDownScreen();
}

}  // namespace
