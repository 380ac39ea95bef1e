/*
 * Checks the skins panel of a character: which skins the config yields, where their rows sit, what
 * each row shows and what a press sends. The fixture opens the panel for GIRL at a chosen level,
 * and that level decides which rows are locked. Presses go through the row's button to a game
 * connection, where the text of the request is compared. The panel's clock is the time passed to
 * the screen root's Run, so the half-second lock between two requests is tested without waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobeItem.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/character/OrviCharacterWorld.h"

namespace {

using chartest::CharacterWorld;
using chartest::Shown;
using chartest::Step;
using Wardrobe = OrviUiCompanyCharacterWardrobe;
using Pair = Wardrobe::WardrobeStruct;

class CharacterSkins : public CharacterWorld {
protected:
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    void Open(int level = 3) {
        skins().Open(GIRL, level);
        ASSERT_TRUE(skins().IsOpen());
    }
    OrviUiCompanyCharacterWardrobeItem& Item(size_t i) { return *skins().itemList.at(i); }
    // Positions are relative to the parent, so scrolling the content does not change them.
    plat::Vec3 At(plat::Component& c) { return plat::RectTransform::Of(c.object())->localPosition(); }
    plat::RectTransform& Content() { return *skins().itemScroll->Content(); }
    // The next frame at `time` on the panel's clock.
    void RunAt(float time) { world.ui->Run(time); }
};

TEST_F(CharacterSkins, SkinListTakesPictureThenVideoOfEachStepAndSkipsEmptyNames) {
    EXPECT_EQ(Wardrobe::SkinList(world.config(), GIRL),
              (std::vector<Pair>{{1, "c12_1"}, {3, "c12_3"}, {3, "v12_3"}, {5, "c12_5"}}));
    // Both "0" and an empty string count as no name. Step 1 therefore gives only v1, step 2 gives
    // nothing and step 3 gives only p3.
    row().levelUplist = {Step(1, "0", "v1"), Step(2, "", "0"), Step(3, "p3", "")};
    EXPECT_EQ(Wardrobe::SkinList(world.config(), GIRL), (std::vector<Pair>{{1, "v1"}, {3, "p3"}}));
    // An unknown character gives an empty list.
    EXPECT_TRUE(Wardrobe::SkinList(world.config(), 99).empty());
}

TEST_F(CharacterSkins, RowsSitThreeToARowAndTheContentGrowsToHoldThem) {
    Open();
    ASSERT_EQ(skins().itemList.size(), 4u);
    const float w = Item(0).GetWidth(), h = Item(0).GetHeight();
    ASSERT_GT(w, 0);
    EXPECT_EQ(h, plat::RectTransform::Of(Item(0).itemImg->object())->height() + 65);
    // Three rows of width w with gaps of 10 are centred in the scroll area. With scrollWidth 400
    // and w 100, x0 is 200 - 100 - 50 - 10 = 40, the columns start at 40, 150 and 260, and the
    // last ends at 360, which leaves 40 on both sides.
    const float x0 = skins().scrollWidth / 2 - w - w / 2 - 10;
    // Down is negative y, so the fourth entry wraps to the first column one step of h + 10 lower.
    const plat::Vec3 want[] = {{x0, 0, 0}, {x0 + w + 10, 0, 0}, {x0 + 2 * (w + 10), 0, 0}, {x0, -(h + 10), 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(At(Item(i)).x, want[i].x) << i;
        EXPECT_FLOAT_EQ(At(Item(i)).y, want[i].y) << i;
    }
    // Two rows of h + 10 are more than the template's area.
    ASSERT_GT(2 * (h + 10), skins().scrollHeight);
    EXPECT_FLOAT_EQ(Content().height(), 2 * (h + 10));
    EXPECT_FLOAT_EQ(Content().width(), skins().scrollWidth);

    // Closing puts the area back and drops the rows.
    Content().SetLocalPosition(0, 300, 0);
    // The content was scrolled to 300 just before, so the position check below shows that Close
    // resets the scroll as well as the height.
    skins().Close();
    EXPECT_TRUE(skins().itemList.empty());
    EXPECT_FLOAT_EQ(Content().height(), skins().scrollHeight);
    EXPECT_FLOAT_EQ(Content().localPosition().y, skins().scrollPos.y);
    EXPECT_EQ(skins().characterID, 0);
}

TEST_F(CharacterSkins, RowsShowNameLockVideoMarkAndTheSkinInUse) {
    Open(3);
    // c12_1 (level 1), c12_3 (in use), v12_3 (video), c12_5 (level 5).
    EXPECT_EQ(Item(0).nameText->text(), "初始");
    EXPECT_FALSE(Shown(Item(0).lockText.get()));
    EXPECT_FALSE(Shown(Item(0).usingIcon.get()));
    EXPECT_TRUE(Shown(Item(1).usingIcon.get()));
    EXPECT_FALSE(Item(1).isVideoSkin);
    EXPECT_TRUE(Item(2).isVideoSkin);
    EXPECT_TRUE(Shown(Item(2).videoIcon.get()));
    EXPECT_FALSE(Shown(Item(2).usingIcon.get()));
    EXPECT_EQ(Item(2).icon->sprite()->name, "s3");
    EXPECT_TRUE(Shown(Item(3).lockText.get()));
    // The text names the level of the skin's own step, 5, not the character's level, 3.
    EXPECT_EQ(Item(3).lockText->text(), "卡牌需要5級解鎖");
    EXPECT_TRUE(Shown(skins().card.get()));

    // The video skin put on: the mark moves with the reply's refresh.
    entry().skin.clear();
    // The picture name is cleared along with this, so only the video name can match a row.
    entry().videoSkin = "v12_3";
    world.ui->CompanyCharacterWardrobeUpdateUi();
    EXPECT_FALSE(Shown(Item(1).usingIcon.get()));
    EXPECT_TRUE(Shown(Item(2).usingIcon.get()));
}

TEST_F(CharacterSkins, LockedSkinTellsItsLevelAndSendsNothing) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    Open(3);
    Item(3).itemBtn->onClick();
    EXPECT_EQ(TipText(), "卡牌需要5級解鎖");
    // A refused press must not start the lock, or the player would have to wait before choosing
    // another skin.
    EXPECT_TRUE(skins().IsCanSelectItem());
    EXPECT_TRUE(game.Quiet(0));
}

TEST_F(CharacterSkins, PictureSkinIsAskedForAtOnceAndTheLockHoldsOffASecondPress) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    // The clock is set before the press, so the lock runs from 10.0.
    RunAt(10.0f);
    Open(3);
    Item(0).itemBtn->onClick();
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_PlayerChangeSkin>(0, true), "persionid=12 skin=c12_1 idle= ");
    EXPECT_EQ(Item(0).itemImg->sprite(), skins().selectSprite);
    EXPECT_EQ(Item(1).itemImg->sprite(), skins().normalSprite);
    EXPECT_FALSE(skins().IsCanSelectItem());

    // Within the half second: nothing.
    RunAt(10.4f);
    Item(1).itemBtn->onClick();
    EXPECT_TRUE(game.Quiet(1));
    // The ignored press does not move the selection either.
    EXPECT_EQ(Item(0).itemImg->sprite(), skins().selectSprite);
    // After it: the next one goes.
    RunAt(10.5f);
    // 10.5 is exactly half a second after the press, so the lock ends on the boundary and not just
    // past it.
    EXPECT_TRUE(skins().IsCanSelectItem());
    Item(1).itemBtn->onClick();
    // c12_3 is the skin already in use, and it is still asked for.
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_PlayerChangeSkin>(1, true), "persionid=12 skin=c12_3 idle= ");
    // Closing ends the lock at once.
    skins().Close();
    EXPECT_TRUE(skins().IsCanSelectItem());
}

// The clock is never moved here, so the first press happens at its starting value. A lock that
// read a start time of zero as "not locked" would let the second press through.
TEST_F(CharacterSkins, LockStartsEvenOnAClockAtZero) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    Open(3);
    Item(0).itemBtn->onClick();
    Item(1).itemBtn->onClick();
    // "nothing sent" is what Next gives when no message came, so this proves that the first press
    // did go out before the second is checked.
    ASSERT_NE(game.Next<QuonGameProtocolClient::CS_PlayerChangeSkin>(0), "nothing sent");
    EXPECT_TRUE(game.Quiet(1));
}

}  // namespace
