/*
 * Checks the roster of the company page, the scrolling grid of character cards with a compose
 * button under each. The fixture builds a CompanyWorld and opens the company page; each test then
 * sets config rows and owned characters and opens the roster, which builds the grid from them.
 * Changes to the owned data show only after a refresh through the screen root, so tests set the
 * data first and then call CompanyCharacterUpdateUi. The rest covers the compose request, the way
 * to the character page and the rule that videos decode only while in view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/company/OrviUiCompanyCharacterComposeBtn.h"
#include "platform/ui/RectTransform.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/company/OrviUiCompanyWorld.h"

namespace {

using namespace companytest;
using Page = OrviUi::UI_PAGE;
using QuonGameProtocolClient::CS_SynthesisItem;

plat::Vec3 Pos(const plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }

class CompanyRoster : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(c.Build()) << c.world.lastError;
        c.world.ui->OpenUi(Page::COMPANY);
    }
    // The heroine first, then n others (ids 11..), none on top.
    void Characters(int n) {
        // The heroine has a config row but gets no card, so n + 1 rows here give n cards.
        std::vector<D::OrviCharacter> rows{Character(1, 1)};
        for (int i = 0; i < n; ++i) rows.push_back(Character(11 + i, 1 + i % 4));
        c.SetCharacters(rows);
    }
    std::vector<int> CardIDs() {
        std::vector<int> ids;
        // A missing card becomes -1, so it shows up in the compared list instead of crashing the
        // test.
        for (auto& card : c.roster().cardList) ids.push_back(card ? card->GetID() : -1);
        return ids;
    }
    plat::RectTransform& Content() { return *c.roster().cardScroll->Content(); }
    // Counts the content's children, leaving out those that are destroyed but still linked in the
    // chain.
    size_t LiveChildren() {
        size_t n = 0;
        for (const plat::Object* o = Content().object()->firstChild(); o; o = o->nextSibling())
            if (o->IsAlive()) ++n;
        return n;
    }
    std::string TipText() {
        OrviUiTipPage* page = c.world.tip->tipPage.get();
        return page && page->tipText ? page->tipText->text() : "<no tip>";
    }

    CompanyWorld c;
};

// Cards four to a row from the centred start, each compose button under its
// card; the content grows only when the rows need more than it has.
TEST_F(CompanyRoster, CardsSitOnTheGrid) {
    // One card is a partial row, four fill a row exactly, and five and nine each start a new one.
    // The roster is not closed between rounds, so each Open also has to replace the grid before
    // it.
    for (int n : {1, 4, 5, 9}) {
        Characters(n);
        c.roster().Open();
        OrviUiCompanyCharacter& r = c.roster();
        ASSERT_EQ(r.cardList.size(), static_cast<size_t>(n));
        ASSERT_EQ(r.composeBtnList.size(), static_cast<size_t>(n));
        // GetWidth and GetHeight give the unscaled size, while the cards are drawn at a scale of
        // 0.55, so the grid is measured with the scaled values.
        const float W = r.cardList[0]->GetWidth() * 0.55f, H = r.cardList[0]->GetHeight() * 0.55f;
        const float w = r.composeBtnList[0]->GetWidth(), h = r.composeBtnList[0]->GetHeight();
        ASSERT_GT(W, 0);
        ASSERT_GT(w, 0);
        // Four cards and three gaps of 50 are centred, so the start lies 2 * W + 75 left of the
        // middle. With scrollWidth 800 and W 100 that is 400 - 275 = 125; the last card starts at
        // 575 and ends at 675, leaving 125 on each side. The row step u is the card, the button
        // and a gap of 20 under each.
        const float x0 = r.scrollWidth / 2 - 25 - 2 * W - 50, u = H + h + 40;
        for (int i = 0; i < n; ++i) {
            const float x = x0 + static_cast<float>(i % 4) * (W + 50), y = -20 - static_cast<float>(i / 4) * u;
            plat::Vec3 card = Pos(r.cardList[i].get()), btn = Pos(r.composeBtnList[i].get());
            EXPECT_FLOAT_EQ(card.x, x) << n << " cards, card " << i;
            EXPECT_FLOAT_EQ(card.y, y) << n << " cards, card " << i;
            // The button is centred on the scaled card, so half of each width enters the sum.
            EXPECT_FLOAT_EQ(btn.x, x + W / 2 - w / 2) << n << " cards, button " << i;
            EXPECT_FLOAT_EQ(btn.y, y - H - 20) << n << " cards, button " << i;
            EXPECT_FLOAT_EQ(plat::RectTransform::Of(r.cardList[i]->object())->localScale().x, 0.55f);
        }
        // Integer division rounds up here: 4 cards give 7 / 4 = 1 row, 5 give 8 / 4 = 2 and 9 give
        // 12 / 4 = 3.
        const float rows = static_cast<float>((n + 3) / 4);
        // The extra 20 is the offset of the first row from the top. A short list keeps the
        // template's height.
        EXPECT_FLOAT_EQ(Content().height(), std::max(r.scrollHeight, rows * u + 20)) << n << " cards";
        EXPECT_FLOAT_EQ(Content().width(), r.scrollWidth);
    }
}

TEST_F(CompanyRoster, TheFirstTopRowComesFirst) {
    struct Case {
        std::vector<D::OrviCharacter> rows;
        std::vector<int> cards;
    };
    // The third argument of Character is the top mark. In the second case 12 and 13 both carry it,
    // but only 12 moves to the front; 13 keeps its place behind 11.
    const Case cases[] = {
        {{Character(1, 1), Character(11, 1), Character(12, 2), Character(13, 3)}, {11, 12, 13}},
        {{Character(11, 1), Character(12, 2, 1), Character(1, 1), Character(13, 3, 1)}, {12, 11, 13}},
        // The heroine's mark is ignored.
        {{Character(11, 1), Character(1, 1, 1), Character(12, 2), Character(13, 3, 1)}, {13, 11, 12}},
    };
    for (const Case& k : cases) {
        c.SetCharacters(k.rows);
        c.roster().Open();
        EXPECT_EQ(CardIDs(), k.cards);
    }
}

TEST_F(CompanyRoster, OpeningAgainRebuildsWithoutDuplicates) {
    Characters(5);
    c.roster().Open();
    c.roster().Open();
    EXPECT_EQ(CardIDs(), (std::vector<int>{11, 12, 13, 14, 15}));
    // Destroyed cards are freed before counting, so what remains under the content is the current
    // grid alone.
    plat::Object::FreeDestroyed();
    // Five cards and five compose buttons.
    EXPECT_EQ(LiveChildren(), 10u);
    c.roster().Close();
    plat::Object::FreeDestroyed();
    EXPECT_EQ(LiveChildren(), 0u);
    EXPECT_TRUE(c.roster().cardList.empty());
    EXPECT_FLOAT_EQ(Content().height(), c.roster().scrollHeight);
}

TEST_F(CompanyRoster, ComposeShowsUnderLockedCharactersAndAsksTheServer) {
    // The last argument is the compose id. Only id 3 gets a recipe below, so 4 and 9 point at
    // none.
    c.SetCharacters({Character(1, 1), Character(11, 2, 0, 3), Character(12, 2, 0, 4), Character(13, 3, 0, 9)});
    D::OrviCompose recipe;
    recipe.gid = 2;
    recipe.ID = 3;
    recipe.composeCost = 500;
    c.world.config().compose.Data = std::vector<D::OrviCompose>{recipe};
    // The last argument of Owned is the unlock flag: 11 is owned but locked, 12 is unlocked, and
    // 13 is not owned at all.
    c.SetOwned({Owned(11, 1, 0, 0), Owned(12, 1, 0, 1)});
    c.roster().Open();
    auto& buttons = c.roster().composeBtnList;
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->object()->activeSelf()) << "locked";
    EXPECT_FALSE(buttons[1]->object()->activeSelf()) << "unlocked";
    EXPECT_TRUE(buttons[2]->object()->activeSelf()) << "not owned";
    EXPECT_EQ(buttons[0]->composeID, 3);
    EXPECT_EQ(buttons[0]->equipID, 511);
    EXPECT_EQ(buttons[0]->equipNum, 10);

    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    // The count is taken before the press, so Next reads the first message that comes after it.
    size_t before = game.Received();
    buttons[0]->BtnClick();
    // The 500 in the question is the recipe's composeCost.
    EXPECT_EQ(TipText(), "妳確定花費500金幣合成嗎？");
    ASSERT_EQ(c.world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_SynthesisItem>(before), "itemId=3 ");

    // A recipe that is missing does nothing.
    c.world.tip->Close();
    // This button has compose id 9, which has no recipe. The earlier tip was closed first, so its
    // text cannot be mistaken for a new one.
    buttons[2]->BtnClick();
    EXPECT_EQ(TipText(), "<no tip>");
    // One message, the request for item 3, has come since the count was taken, so silence is
    // checked from the next index.
    EXPECT_TRUE(game.Quiet(before + 1));

    // Once unlocked, the next refresh hides the button.
    c.SetOwned({Owned(11, 1, 0, 1), Owned(12, 1, 0, 1)});
    c.world.ui->CompanyCharacterUpdateUi();
    EXPECT_FALSE(buttons[0]->object()->activeSelf());
}

TEST_F(CompanyRoster, RefreshOfOneCharacterRedrawsOnlyItsCard) {
    Characters(3);
    c.SetOwned({Owned(11, 1, 0), Owned(12, 1, 0), Owned(13, 1, 0, 0)});
    c.roster().Open();
    // All three characters change, but the refresh names only 12. Card 11 must therefore still
    // read level 1 although its data now says 4.
    c.SetOwned({Owned(11, 4, 0), Owned(12, 5, 0), Owned(13, 1, 0, 1)});
    c.world.ui->CompanyCharacterUpdateUi(12);
    auto& cards = c.roster().cardList;
    EXPECT_EQ(c.Text(cards[0]->levelText), "LV :1");
    EXPECT_EQ(c.Text(cards[1]->levelText), "LV :5");
    EXPECT_FALSE(c.roster().composeBtnList[2]->object()->activeSelf()) << "every compose button is refreshed";
    c.world.ui->CompanyCharacterUpdateUi(99);  // no card: only the bar and the buttons
    EXPECT_EQ(c.Text(cards[0]->levelText), "LV :1");
}

TEST_F(CompanyRoster, ACardOpensTheCharacterPageAndKeepsTheGrid) {
    Characters(2);
    c.roster().Open();
    // Calls recorded while the pages opened are dropped, so the list holds only what the click
    // causes.
    c.world.calls.clear();
    ASSERT_EQ(c.world.app.Click("company/character/cardScroll/Content/card_11/cardBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(c.world.calls, (std::vector<std::string>{"OrviUiCompanyCharacterInfo.Open 11"}));
    EXPECT_FALSE(c.roster().object()->activeSelf());
    // The roster is only hidden, not closed, so its cards are still there to come back to.
    EXPECT_EQ(c.roster().cardList.size(), 2u);
    EXPECT_EQ(c.roster().GetFirstCard(), c.roster().cardList[0].get());
}

// Twelve looping video cards: only the ones inside the list's view decode;
// the others and a hidden roster cost no decode.
TEST_F(CompanyRoster, OnlyCardsInViewDecodeTheirVideo) {
    Characters(12);
    std::vector<Info> owned;
    for (int i = 0; i < 12; ++i) owned.push_back(Owned(11 + i, 1, 0, 1, "v"));
    c.SetOwned(owned);
    // The twelve characters share this one file, and it is stored before the roster opens so that
    // the cards find it on the device.
    c.load().SaveVideo("v", SampleVideo("sample_intro"));
    c.roster().Open();
    // Ten frames of a fifteenth of a second give the players about 0.67 seconds to prepare and
    // deliver a picture.
    for (int i = 0; i < 10; ++i) c.world.app.Frame(1.0 / 15);

    // A card counts as decoded once its texture holds pixels; a player that runs without decoding
    // leaves it empty.
    auto decoded = [&](size_t i) {
        MyRawImgVideoPlayer* video = c.roster().cardList[i]->videoIcon.get();
        const plat::TexturePtr& t = video->videoImg->texture();
        return t && !t->rgba.empty();
    };
    auto playing = [&](size_t i) { return c.roster().cardList[i]->videoIcon->videoPlayer->IsPlaying(); };
    const plat::Rect view = plat::RectTransform::Of(c.roster().cardScroll->object())->WorldRect();
    size_t seen = 0;
    for (size_t i = 0; i < 12; ++i) {
        // Cards out of view are playing too. Only their decoding is skipped, so the playing state
        // cannot tell the two apart.
        ASSERT_TRUE(playing(i)) << i;
        const plat::Rect r =
            plat::RectTransform::Of(c.roster().cardList[i]->videoIcon->videoImg->object())->WorldRect();
        // Only the vertical overlap matters, as the list scrolls that way. A picture that just
        // touches the edge counts as in view.
        const bool inView = r.yMax >= view.yMin && r.yMin <= view.yMax;
        EXPECT_EQ(decoded(i), inView) << "card " << i;
        seen += inView;
    }
    // These bounds keep the loop from passing for the wrong reason: at least a full row must be
    // seen, and at least one card must lie outside.
    EXPECT_GE(seen, 4u);
    EXPECT_LT(seen, 12u);

    // Scrolled to the end, the last row decodes too.
    Content().SetLocalPosition(Content().localPosition().x, Content().height() - c.roster().scrollHeight, 0);
    c.world.app.Frame(1.0 / 15);
    // The content was moved up by its height less the visible height, the furthest scroll, and one
    // frame is enough for card 11, the last of the third row, to get its picture.
    EXPECT_TRUE(decoded(11));
}

}  // namespace
