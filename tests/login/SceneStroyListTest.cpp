/*
 * Tests the game card carousel at two levels. The Carousel tests build a list from JSON and drive
 * it by hand: Init once, then an arrow call, then Run once per frame until isMoving clears. The
 * StroyListScene tests save the game infos first, open the real scene, then click buttons by path
 * and look at the open scene, the tip text or the pages found by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "login/LoginComponents.h"
#include "login/SceneStroyList.h"
#include "login/SceneStroyListDescPage.h"
#include "login/SceneStroyListGirlList.h"
#include "login/SceneStroyListGirlListItem.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "tests/login/LoginTestRoot.h"
#include "tests/support/app/HeadlessApp.h"

namespace {

using Item = SceneStroyListGirlListItem;

// The index counts from 1 and also names the object, so Card(2, 2) gives "c2" with gameID 2. The
// 100 wide bgImg sets the card width that the slide distance is worked out from.
std::string Card(int index, int gameID) {
    return R"({"name": "c)" + std::to_string(index) +
           R"(", "components": [{"kind": "SceneStroyListGirlListItem", "fields": {"index": )" + std::to_string(index) +
           R"(, "gameID": )" + std::to_string(gameID) + R"(}}],
      "children": [{"name": "bgImg", "rect": {"size": [100, 100]}, "image": {}},
                   {"name": "itemBtn", "button": {}}, {"name": "descBtn", "button": {}}]})";
}

// A carousel whose window is 200 wide at x = 0 with cards 100 wide: a card
// travels 150 to leave or enter.
std::string Carousel(int cards) {
    std::string items;
    // Card 3 gets gameID 0, so a list of three also holds a card without a game. The comma goes
    // before each card but the first, which keeps the array valid JSON.
    for (int i = 1; i <= cards; ++i) items += (i > 1 ? "," : "") + Card(i, i == 3 ? 0 : i);
    // Half the window (100) plus half a card (50) gives the 150 of travel that the slide tests
    // count on.
    return R"({"root": {"name": "girlList", "components": [{"kind": "SceneStroyListGirlList"}], "children": [
        {"name": "maskImg", "rect": {"size": [200, 100]}},
        {"name": "itemList", "children": [)" +
           items + R"(]},
        {"name": "leftBtn", "button": {}}, {"name": "rightBtn", "button": {}}]}})";
}

class Carousel : public ::testing::Test {
protected:
    // The component kinds are registered before Show because the JSON refers to them by name.
    void Build(int cards) {
        RegisterLoginComponents(plat::ComponentRegistry::Default());
        plat::Object* obj = app.Show(::Carousel(cards));
        ASSERT_NE(obj, nullptr) << app.lastError();
        list = obj->GetComponent<SceneStroyListGirlList>();
        list->Init();
    }
    // Cards count from 1 and itemList from 0: Card(3) is itemList[2]. The index must lie between 1
    // and the number of cards built.
    Item& Card(int index) { return *list->itemList[index - 1]; }
    float X(int index) { return plat::RectTransform::Of(Card(index).object())->localX(); }
    bool Shown(int index) { return Card(index).object()->activeSelf(); }
    // Runs frames until the slide has ended; the number of frames it took.
    int Finish() {
        int frames = 0;
        // The cap turns a slide that never ends into a failed expectation instead of a hang. A
        // full slide of 150 needs three frames.
        while (list->isMoving && frames < 100) {
            list->Run(0);
            ++frames;
        }
        return frames;
    }

    kelvaro::test::HeadlessApp app;
    SceneStroyListGirlList* list = nullptr;
};

TEST_F(Carousel, ArrowsWrapAtBothEnds) {
    Build(3);
    EXPECT_EQ(list->currentIndex, 1);
    EXPECT_EQ(list->maxIndex, 3);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    struct Step {
        bool right;
        int index;
    };
    // The right arrow lowers the index and the left arrow raises it: right from 1 wraps to 3, left
    // from 3 wraps to 1. Each step starts from the card the one before it left showing, so their
    // order matters.
    for (Step step : {Step{true, 3}, Step{false, 1}, Step{false, 2}, Step{false, 3}, Step{false, 1}, Step{true, 3},
                      Step{true, 2}}) {
        SCOPED_TRACE(step.index);
        step.right ? list->RightBtnClick() : list->LeftBtnClick();
        // The slide has to end before the next press, since presses during a slide are ignored.
        Finish();
        EXPECT_EQ(list->currentIndex, step.index);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Shown(i), i == step.index) << i;
        EXPECT_FLOAT_EQ(X(step.index), 0);
    }
}

TEST_F(Carousel, ASlideStepsFiftyAFrameAndSnapsWhilePressesAreIgnored) {
    Build(3);
    list->RightBtnClick();
    // Card 3 comes in from the left, card 1 leaves to the right.
    EXPECT_FLOAT_EQ(X(3), -150);
    EXPECT_TRUE(Shown(3));
    list->Run(0);
    EXPECT_FLOAT_EQ(X(3), -100);
    EXPECT_FLOAT_EQ(X(1), 50);

    // Neither press may change the index or restart the slide, so card 3 stays at -100 until the
    // next Run.
    list->LeftBtnClick();
    list->RightBtnClick();
    EXPECT_EQ(list->currentIndex, 3);
    EXPECT_FLOAT_EQ(X(3), -100);

    list->Run(0);
    EXPECT_FLOAT_EQ(X(3), -50);
    EXPECT_TRUE(list->isMoving);
    // The third step reaches the end (-150, -100, -50, 0). Card 1 is hidden only now, so it stays
    // in view while it slides out.
    list->Run(0);
    EXPECT_FLOAT_EQ(X(3), 0);
    EXPECT_FLOAT_EQ(X(1), 150);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(list->isMoving);

    list->LeftBtnClick();
    EXPECT_TRUE(list->isMoving);
    EXPECT_EQ(list->currentIndex, 1);

    // 120 to go: 70, 20, then the snap.
    Item& card = Card(2);
    // The card is run directly, without the list. 120 is no multiple of 50, so the last 20 are
    // less than a step and must end at exactly 0, not at -30.
    plat::RectTransform::Of(card.object())->SetLocalX(120);
    card.MoveLeft({0, 0, 0}, false);
    float seen[3];
    for (float& x : seen) {
        card.Run(0);
        x = plat::RectTransform::Of(card.object())->localX();
    }
    EXPECT_FLOAT_EQ(seen[0], 70);
    EXPECT_FLOAT_EQ(seen[1], 20);
    EXPECT_FLOAT_EQ(seen[2], 0);
    EXPECT_FALSE(card.IsMoving());
}

// With one card both arrows lead back to the same card, so a slide would move it out of view and
// then hide it.
TEST_F(Carousel, ASingleCardStaysWhereItIs) {
    Build(1);
    list->RightBtnClick();
    list->LeftBtnClick();
    EXPECT_FALSE(list->isMoving);
    EXPECT_EQ(list->currentIndex, 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_FLOAT_EQ(X(1), 0);
}

TEST_F(Carousel, ACardWithoutAGameShowsNoButtons) {
    Build(3);
    EXPECT_FALSE(Card(3).itemBtn->object()->activeSelf());
    EXPECT_FALSE(Card(3).descBtn->object()->activeSelf());
    EXPECT_TRUE(Card(2).itemBtn->object()->activeSelf());
}

// The packed game list on the real root.
class StroyListScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(root.Create(&error)) << error;
    }
    void Open(std::vector<LoginPexoDLL::GameInfo> games) {
        // The list is saved before the scene opens. A second Open replaces the games and opens the
        // scene again, which lets one test go from locked to unlocked.
        root.data().gameList->SaveGameInfoList(games);
        root.scenes().OpenScene(SceneDef::STROY_LIST, 0);
        ASSERT_TRUE(root.scenes().stroyList);
    }
    // The cast to a reference throws if the open list is of another type, and it needs a scene, so
    // call this only after Open.
    SceneStroyList& scene() { return *dynamic_cast<SceneStroyList*>(root.scenes().stroyList.get()); }

    logintest::LoginRoot root;
};

TEST_F(StroyListScene, ACardOpensItsGameOnlyWhenUnlocked) {
    // The first value is the game's id, which later shows up in selectStroyID. The second is 1 for
    // a locked game and 0 for an open one.
    Open({{2, 1, ""}, {1, 1, ""}});
    // A locked Orvi card does nothing.
    ASSERT_EQ(root.app().Click("orviCard/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(root.scenes().OpenSceneType(), SceneDef::STROY_LIST);
    EXPECT_EQ(root.TipText(), "");

    // The Suvex card, slid in by the frames of the scene manager, explains.
    ASSERT_EQ(root.app().Click("rightBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(root.FramesUntil([&] { return !scene().girlList->isMoving; }));
    ASSERT_EQ(root.app().Click("suvexCard/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(root.TipText(), SceneStroyListGirlListItem::SUVEX_LOCKED_TEXT);

    Open({{2, 0, ""}, {1, 1, ""}});
    ASSERT_EQ(root.app().Click("orviCard/itemBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(root.scenes().OpenSceneType(), SceneDef::START_AND_LOADING);
    EXPECT_EQ(root.scenes().startAndLoading->selectStroyID, 2);
}

TEST_F(StroyListScene, TheDescriptionButtonOpensThatGamesPage) {
    Open({{2, 0, ""}, {1, 0, ""}});
    // The page is looked up by name in the object tree: it is absent before the click and gone
    // again after the back button.
    EXPECT_EQ(root.app().Find("orviDescPage"), nullptr);
    ASSERT_EQ(root.app().Click("orviCard/descBtn"), plat::Input::Result::Clicked);
    EXPECT_NE(root.app().Find("orviDescPage"), nullptr);
    EXPECT_EQ(root.app().Find("suvexDescPage"), nullptr);
    ASSERT_EQ(root.app().Click("orviDescPage/backBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(root.app().Find("orviDescPage"), nullptr);
}

}  // namespace
