/*
 * Checks the story-line page by building it from rows and reading back positions, connectors,
 * marks, texts, scroll offset and timing. Each test makes its own stage and builds the page with
 * Small(), nearly always after setting its rows, so the expected numbers can be worked out by
 * hand. Placement and Lines turn the items into plain values, which lets a whole layout be
 * compared at once. Later changes go into world.data() first and reach the page through world.ui
 * or a server command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "platform/core/FrameLoop.h"
#include "tests/orvi/ui/story/OrviUiStroyLineStage.h"

namespace {

using stroylinetest::MakeRow;
using stroylinetest::PosOf;
using stroylinetest::Row;
using stroylinetest::StroyLineStage;
using Page = OrviUi::UI_PAGE;

struct Placed {
    int eventID;
    float x, y;
    // Floats are compared exactly; this works because the expected positions are whole units.
    bool operator==(const Placed&) const = default;
};

// Keeps the order of itemList: column by column from the left, top to bottom, with the finale
// last.
std::vector<Placed> Placement(OrviUiStroyLine& line) {
    std::vector<Placed> out;
    for (auto& item : line.itemList) out.push_back({item->GetEventID(), PosOf(item.get()).x, PosOf(item.get()).y});
    return out;
}

// A line as "h x,y w" or "v x,y h".
std::vector<std::string> Lines(OrviUiStroyLineItem& item) {
    // "h 120,-300 65 from 1" is a horizontal line at x 120, y -300, 65 wide, coming from event 1.
    // For a vertical line the length is its height.
    std::vector<std::string> out;
    for (auto& line : item.lineList) {
        auto* rect = plat::RectTransform::Of(line->object());
        // The direction is read from the root name of the line template, so this helper fits the
        // templates of Small() and not others.
        const bool vertical = line->object()->name() == "v";
        auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        out.push_back(std::string(vertical ? "v " : "h ") + n(rect->localX()) + "," + n(rect->localPosition().y) + " " +
                      n(vertical ? rect->height() : rect->width()) + " from " + std::to_string(line->eventID));
    }
    return out;
}

std::string PrintPlaced(const std::vector<Placed>& list) {
    std::string out;
    for (const auto& p : list)
        out += std::to_string(p.eventID) + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    return out;
}

// Columns by index, the last merged into the finale (event id 0); an item is
// 100 square, the content 600 high: columns 230 apart, items 130 apart.
TEST(OrviUiStroyLine, PlacesColumnsAndMergesTheLastIntoTheFinale) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<Placed> placed;
        float contentWidth;
    };
    // Column k starts at x = 20 + 230 * k. One item is centred at -(600 - 100) / 2 = -250, three
    // start at -120. Of two, the lower has its top on the middle, -300, and the upper stands 130
    // higher, -170. A lone event of stroyType 2 takes that upper place. The content ends 20 after
    // the finale, 480 + 100 + 20 = 600, but does not shrink below its original 500. A gap in the
    // indexes, as from 2 to 5, leaves no empty column.
    const std::vector<Case> cases = {
        {"one, two, then a finale of three",
         {MakeRow(1, 1), MakeRow(1, 2), MakeRow(2, 3), MakeRow(3, 4), MakeRow(3, 5), MakeRow(3, 6)},
         {{1, 20, -170}, {2, 20, -300}, {3, 250, -250}, {0, 480, -250}},
         600},
        {"three in a column, a lone landscape event",
         {MakeRow(1, 1), MakeRow(1, 2), MakeRow(1, 3), MakeRow(2, 4, "", 2), MakeRow(5, 5)},
         {{1, 20, -120}, {2, 20, -250}, {3, 20, -380}, {4, 250, -170}, {0, 480, -250}},
         600},
        {"a single row is only the finale", {MakeRow(7, 9)}, {{0, 20, -250}}, 500},
        {"a repeated index after another starts a new column",
         {MakeRow(1, 1), MakeRow(2, 2), MakeRow(1, 3), MakeRow(4, 4)},
         {{1, 20, -250}, {2, 250, -250}, {3, 480, -250}, {0, 710, -250}},
         20 + 3 * 230 + 100 + 20},
        {"the stroyType of a column of two does not matter",
         {MakeRow(1, 1, "", 2), MakeRow(1, 2, "", 2), MakeRow(2, 3)},
         {{1, 20, -170}, {2, 20, -300}, {0, 250, -250}},
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stage for each case, since the items are created once, from the rows that are set
        // when the page is built.
        StroyLineStage stage;
        ASSERT_TRUE(stage.ok) << stage.world.lastError;
        stage.SetRows(c.rows);
        ASSERT_TRUE(stage.Small()) << stage.world.lastError;
        EXPECT_EQ(Placement(*stage.line), c.placed) << PrintPlaced(Placement(*stage.line));
        EXPECT_FLOAT_EQ(stage.line->itemScroll->Content()->width(), c.contentWidth);
        EXPECT_FLOAT_EQ(stage.line->itemScroll->Content()->height(), 600);
        EXPECT_FALSE(stage.line->object()->activeSelf()) << "built closed";
    }
}

TEST(OrviUiStroyLine, WithoutRowsOrTemplatesBuildsNothing) {
    StroyLineStage stage;
    ASSERT_TRUE(stage.ok) << stage.world.lastError;
    ASSERT_TRUE(stage.Small()) << stage.world.lastError;
    EXPECT_TRUE(stage.line->itemList.empty());
    // The page has to open even without an item to centre on.
    stage.world.ui->OpenUi(Page::STROY_LINE);
    EXPECT_TRUE(stage.line->object()->activeSelf());

    stage.SetRows({MakeRow(1, 1)});
    stage.line->lineItem = nullptr;
    // Init has already run with no rows, so the creation is called directly. With a row but no
    // item template it must leave the list empty.
    stage.line->CreateItem();
    EXPECT_TRUE(stage.line->itemList.empty());
}

// Connectors from each previous event: one straight line at the same height,
// otherwise out, across and in; previous ids without an item are skipped and
// the finale keeps every row's previous ids, repeats included.
TEST(OrviUiStroyLine, ConnectsEachEventToTheEventsItFollows) {
    StroyLineStage stage;
    ASSERT_TRUE(stage.ok) << stage.world.lastError;
    // Besides real events the rows name 77 and 99, which have no item, and the two rows of the
    // finale both follow 3.
    stage.SetRows(
        {MakeRow(1, 1), MakeRow(2, 2, "1"), MakeRow(2, 3, "1,77"), MakeRow(3, 4, "2,3"), MakeRow(3, 5, "3,99,1")});
    ASSERT_TRUE(stage.Small()) << stage.world.lastError;
    EXPECT_EQ(Placement(*stage.line),
              (std::vector<Placed>{{1, 20, -250}, {2, 250, -170}, {3, 250, -300}, {0, 480, -250}}));
    EXPECT_TRUE(Lines(stage.Item(1)).empty());
    // Event 1 ends at x 120 with its middle at y -300; event 2 begins at x 250 with its middle at
    // y -220. The gap of 130 is split into two runs of 65 that meet at x 185, where a vertical
    // line of 80 starts at the higher end and goes down.
    EXPECT_EQ(Lines(stage.Item(2)),
              (std::vector<std::string>{"h 120,-300 65 from 1", "h 185,-220 65 from 1", "v 185,-220 80 from 1"}));
    // Here the target is lower, its middle at -350, so the vertical line starts at -300 and is 50
    // high. The id 77 adds nothing.
    EXPECT_EQ(Lines(stage.Item(3)),
              (std::vector<std::string>{"h 120,-300 65 from 1", "h 185,-350 65 from 1", "v 185,-300 50 from 1"}));
    // "2,3" and "3,99,1" are joined in row order. The 3 stays twice and 99 stays in the list,
    // although it gets no line.
    EXPECT_EQ(stage.Item(0).previousIDList, (std::vector<int>{2, 3, 3, 99, 1}));
    EXPECT_EQ(stage.Item(0).eventIDList, (std::vector<int>{4, 5}));
    // Event 1 and the finale both have their middle at -300, so one straight line of 480 - 120 =
    // 360 is enough. The repeated 3 draws its three pieces twice, which makes 3 + 3 + 3 + 1 = 10.
    EXPECT_EQ(Lines(stage.Item(0)),
              (std::vector<std::string>{"h 350,-220 65 from 2", "h 415,-300 65 from 2", "v 415,-220 80 from 2",
                                        "h 350,-350 65 from 3", "h 415,-300 65 from 3", "v 415,-300 50 from 3",
                                        "h 350,-350 65 from 3", "h 415,-300 65 from 3", "v 415,-300 50 from 3",
                                        "h 120,-300 360 from 1"}));
    // The lines are drawn behind every item.
    plat::Object* content = stage.line->itemScroll->Content()->object();
    // Siblings are drawn in order, so a lower index lies further back. Item 1 was created first,
    // which makes it the lowest of the items to stay under.
    for (auto& item : stage.line->itemList)
        for (auto& line : item->lineList)
            EXPECT_LT(line->object()->SiblingIndex(), stage.Item(1).object()->SiblingIndex());
    // Four items, three lines each for events 2 and 3, and ten for the finale: 20 children.
    EXPECT_EQ(content->ChildCount(), 4u + 3 + 3 + 10);
}

// Items refresh in creation order: a line lights once both its ends are
// unlocked; the current event alone is marked; nothing locks again.
TEST(OrviUiStroyLine, UnlocksItemsAndLightsLinesWhoseEndsAreBothUnlocked) {
    StroyLineStage stage;
    ASSERT_TRUE(stage.ok) << stage.world.lastError;
    stage.SetRows({MakeRow(1, 1), MakeRow(2, 2, "1"), MakeRow(2, 3, "1"), MakeRow(3, 4, "2,3"), MakeRow(3, 5, "3")});
    ASSERT_TRUE(stage.Small()) << stage.world.lastError;
    // Gives one sign for each line in creation order, plus for lit, so a mixed state can be read
    // as text.
    auto lit = [&](int eventID) {
        std::string out;
        for (auto& line : stage.Item(eventID).lineList) out += line->IsLight() ? '+' : '-';
        return out;
    };
    auto masked = [&](int eventID) { return stage.Item(eventID).maskImg->object()->activeSelf(); };
    auto marked = [&](int eventID) { return stage.Item(eventID).selectImg->object()->activeSelf(); };
    for (int id : {1, 2, 3, 0}) {
        EXPECT_TRUE(masked(id)) << id << ": the template's mask stays until unlocked";
        EXPECT_FALSE(marked(id)) << id;
    }

    OrviDataStroyLine& record = *stage.world.data().stroyLine;
    // The current event 2 comes before 1 here; the order of the list must not matter for what is
    // unlocked.
    const std::vector<int> unlocked{2, 1};
    record.SaveStroyLine(2, 0, &unlocked);
    stage.world.ui->StroyLineUpdateUi();
    EXPECT_FALSE(masked(1));
    EXPECT_FALSE(masked(2));
    EXPECT_TRUE(masked(3));
    EXPECT_TRUE(masked(0));
    EXPECT_EQ(lit(2), "+++");
    EXPECT_EQ(lit(3), "---");
    // The finale has nine pieces: three from 2, and three from 3 for each of its rows 4 and 5. All
    // stay dark while the finale itself is locked, even those from the unlocked 2.
    EXPECT_EQ(lit(0), "---------");
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(1));
    EXPECT_TRUE(stage.world.calls.empty()) << "the real screen answers";

    // The server's push moves on to 5: the finale unlocks with any of its
    // events; only its lines from 2 light.
    QuonGameProtocolClient::SC_PlayerSchemeAdd add;
    add.mainid = 5;
    // The handler is called directly and no refresh follows here, so the command itself has to
    // update the page.
    CommandOrvi::Of(*Kelvaro::commandMgr)->RtStroyLineAdd(add);
    EXPECT_FALSE(masked(0));
    EXPECT_EQ(lit(0), "+++------");
    // Event 5 has no item of its own; the finale holds it, so the mark goes there and leaves 2.
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(2));

    // Makes 3 the current event without passing a list of unlocked ones. Items unlocked earlier
    // must keep their state through the refresh.
    record.SaveStroyLine(3, 0, nullptr);
    stage.world.ui->StroyLineUpdateUi();
    EXPECT_FALSE(masked(1)) << "nothing locks again";
    EXPECT_TRUE(stage.Item(0).IsUnlock());
    EXPECT_TRUE(marked(3));
}

// Texts and requirement slots: at most two positive requirements, favour
// first; the finale takes each field's first positive value over its rows.
TEST(OrviUiStroyLine, ShowsTitleDayAndTheFirstTwoRequirements) {
    StroyLineStage stage;
    ASSERT_TRUE(stage.ok) << stage.world.lastError;
    std::vector<std::string> smallIcons, icons;
    auto pic = stage.world.app.assets().AddTexture("pic");
    // The hooks must be in place before Small(), because the pictures are asked for while the
    // items are built. They record each name in order, so the test sees which pictures were
    // requested and how often.
    OrviUiStroyLinePictures::Current().iconSmall = [&](std::string_view name) {
        smallIcons.emplace_back(name);
        return pic;
    };
    OrviUiStroyLinePictures::Current().iconTexture = [&](std::string_view name) {
        icons.emplace_back(name);
        return pic;
    };
    // Three requirements for two slots: favor 10 and health 5 are shown, talent 7 is dropped.
    Row a = MakeRow(1, 1);
    a.day = 3;
    a.favor = 10;
    a.health = 5;
    a.talent = 7;
    // A single requirement and no day: the first slot shows 2, the second slot's icon and text are
    // both hidden, and the day text is empty.
    Row b = MakeRow(2, 2, "1");
    b.gCharm = 2;
    // These two rows share index 3 and form the finale. Day 9 and favor 6 come from the second
    // row, as the first has none. Heart is 4 from the first row, not 8, and the icon is also the
    // first row's.
    Row c = MakeRow(3, 3, "2");
    c.heart = 4;
    c.icon = "finale_icon";
    Row d = MakeRow(3, 4, "2");
    d.day = 9;
    d.favor = 6;
    d.heart = 8;
    stage.SetRows({a, b, c, d});
    ASSERT_TRUE(stage.Small()) << stage.world.lastError;

    OrviUiStroyLineItem& first = stage.Item(1);
    EXPECT_EQ(first.tipText->text(), "event 1");
    EXPECT_EQ(first.dayText->text(), "第3天");
    EXPECT_EQ(first.unlockTextList[0]->text(), "10");
    EXPECT_EQ(first.unlockTextList[1]->text(), "5");
    EXPECT_TRUE(first.unlockIconList[1]->object()->activeSelf());
    EXPECT_EQ(first.iconImg->texture(), pic);

    OrviUiStroyLineItem& second = stage.Item(2);
    EXPECT_EQ(second.dayText->text(), "");
    EXPECT_EQ(second.unlockTextList[0]->text(), "2");
    EXPECT_TRUE(second.unlockIconList[0]->object()->activeSelf());
    EXPECT_FALSE(second.unlockIconList[1]->object()->activeSelf());
    EXPECT_FALSE(second.unlockTextList[1]->object()->activeSelf());

    OrviUiStroyLineItem& finale = stage.Item(0);
    EXPECT_TRUE(finale.IsLast());
    EXPECT_EQ(finale.tipText->text(), "大结局");
    EXPECT_EQ(finale.dayText->text(), "第9天");
    EXPECT_EQ(finale.unlockTextList[0]->text(), "6");
    EXPECT_EQ(finale.unlockTextList[1]->text(), "4");
    // Two requests for event 1, one for event 2 and two for the finale: an unused slot asks for no
    // picture.
    EXPECT_EQ(smallIcons, (std::vector<std::string>{"好感度", "精力", "魅力", "好感度", "心情男"}));
    // Three items, three pictures: "ev4" of the finale's second row is not requested.
    EXPECT_EQ(icons, (std::vector<std::string>{"ev1", "ev2", "finale_icon"}));
}

// Open centres the current event in the view from the content's resting
// place; with no current event the finale (id 0) is the one centred.
TEST(OrviUiStroyLine, OpenCentresTheCurrentEvent) {
    StroyLineStage stage;
    ASSERT_TRUE(stage.ok) << stage.world.lastError;
    stage.SetRows({MakeRow(1, 1), MakeRow(2, 2, "1"), MakeRow(2, 3, "1"), MakeRow(3, 4, "2,3"), MakeRow(3, 5, "3")});
    ASSERT_TRUE(stage.Small()) << stage.world.lastError;
    OrviUiStroyLine& line = *stage.line;
    EXPECT_FLOAT_EQ(line.itemScroll->View()->width(), 1280) << "the view is as wide as the canvas";
    // The x at which Small() places the content; each expected offset below is counted from here.
    const float rest = -640;
    struct Case {
        int current;
        float itemX;
    };
    // Events 4 and 5 are both held by the finale at x 480. The id 42 belongs to no item, so it
    // counts as x 0 with width 0.
    for (const Case& c : {Case{2, 250}, Case{1, 20}, Case{5, 480}, Case{4, 480}, Case{0, 480}, Case{42, 0}}) {
        SCOPED_TRACE(c.current);
        stage.world.data().stroyLine->currentEventID = c.current;
        // Scrolled away in between.
        line.itemScroll->Content()->SetLocalPosition(-900, 123);
        stage.world.ui->OpenUi(Page::STROY_LINE);
        const float iw = c.current == 42 ? 0 : 100;
        // For event 2 this is -640 - 250 + 640 - 50 = -300: the item's left edge goes to the
        // middle of the 1280 wide view, then half an item further left. For the finale it is -530,
        // for the unknown 42 it is 0.
        EXPECT_FLOAT_EQ(line.itemScroll->Content()->localX(), rest - c.itemX + 640 - iw / 2);
        EXPECT_FLOAT_EQ(line.itemScroll->Content()->localPosition().y, 300);
        EXPECT_TRUE(line.object()->activeSelf());
        EXPECT_EQ(stage.world.ui->uiPage, Page::STROY_LINE);
        if (c.current == 0) {
            for (auto& item : line.itemList)
                EXPECT_FALSE(item->selectImg->object()->activeSelf()) << "no event is marked for id 0";
        }
    }
}

TEST(OrviUiStroyLine, TheTutorialCheckFollowsOpenByFourTenths) {
    StroyLineStage stage;
    ASSERT_TRUE(stage.ok) << stage.world.lastError;
    ASSERT_TRUE(stage.Small()) << stage.world.lastError;
    OrviUiStroyLine& line = *stage.line;
    stage.world.ui->OpenUi(Page::STROY_LINE);
    EXPECT_TRUE(line.IsGuideReady()) << "no tutorial is running";

    // RunFor advances the frames and the clock; the time checks of the screens run in ui->Run,
    // which this test calls itself.
    stage.world.app.RunFor(1.0);
    auto checks = [&] {
        return std::count(stage.world.calls.begin(), stage.world.calls.end(), "OrviUiGuide.CheckGuide");
    };
    const float start = plat::FrameLoop::Current().Now();
    // Sets the start of the check by hand to the present time, so the delay can be measured from a
    // known point.
    line.startCheckGuideTime = start;
    EXPECT_FALSE(line.IsGuideReady());
    float firedAfter = -1;
    // Sixty frames of 0.01 s cover 0.6 s, well past the expected 0.4, so a check that fired again
    // soon afterwards would be counted as well.
    for (int i = 0; i < 60; ++i) {
        stage.world.app.Frame(0.01);
        const float now = plat::FrameLoop::Current().Now();
        stage.world.ui->Run(now);
        // Keeps the time of the first frame on which the call is in the log; later frames do not
        // overwrite it.
        if (firedAfter < 0 && checks() == 1) firedAfter = now - start;
    }
    // The check can fire up to one frame late, so the tolerance is one frame of 0.01 s plus a
    // little for rounding.
    EXPECT_NEAR(firedAfter, 0.4f, 0.011f);
    EXPECT_EQ(checks(), 1);
    EXPECT_TRUE(line.IsGuideReady());

    // A closed page keeps its check pending.
    stage.world.ui->CloseUi(Page::STROY_LINE);
    line.startCheckGuideTime = plat::FrameLoop::Current().Now();
    stage.world.app.RunFor(1.0);
    stage.world.ui->Run(plat::FrameLoop::Current().Now());
    // A second is long past the delay, yet the count stays at 1 and the page is still not ready,
    // because it is closed.
    EXPECT_EQ(checks(), 1);
    EXPECT_FALSE(line.IsGuideReady());
}

// The love button shows unless the main story is finished; back returns home.
TEST(OrviUiStroyLine, LoveButtonHidesWhenTheMainStoryIsDoneAndBackGoesHome) {
    StroyLineStage stage;
    ASSERT_TRUE(stage.ok) << stage.world.lastError;
    ASSERT_TRUE(stage.Small()) << stage.world.lastError;
    // Set before the page opens, so this covers the state read by Open; the change to 1 below
    // covers the refresh of a page that is already open.
    stage.world.data().role->mainStroyState = 2;
    stage.world.ui->OpenUi(Page::STROY_LINE);
    EXPECT_FALSE(stage.line->loveBtn->object()->activeSelf());
    stage.world.data().role->mainStroyState = 1;
    stage.world.ui->StroyLineUpdateUi();
    EXPECT_TRUE(stage.line->loveBtn->object()->activeSelf());

    // Clears the log so that the count below covers the way back alone: the index page must be
    // opened exactly once.
    stage.world.calls.clear();
    ASSERT_EQ(stage.world.app.Click("backBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(stage.world.ui->uiPage, Page::INDEX);
    EXPECT_FALSE(stage.line->object()->activeSelf());
    EXPECT_EQ(std::count(stage.world.calls.begin(), stage.world.calls.end(), "OrviUiIndex.Open"), 1);

    stage.world.ui->OpenUi(Page::STROY_LINE);
    // Opened again first, because back has already closed the page and CloseAll would otherwise
    // have nothing to prove.
    stage.world.ui->CloseAll();
    EXPECT_FALSE(stage.line->object()->activeSelf());
}

}  // namespace
