// The story-line map over the open Suvex scene: its columns, nodes and
// links, centring, the requirement and love-unlock tips, and the love run
// with its refusals.
#include <algorithm>
#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/info/SuvexUiStroyLineGirlInfo.h"
#include "suvex/ui/info/SuvexUiStroyLineMyInfo.h"
#include "suvex/ui/store/SuvexUiShop.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineLoveUnlockTip.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineUnlockTip.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using suvexui::SuvexUiWorld;
using Line = SuvexUiStroyLine;
namespace P = GameProtocolClient;

// IDs are given by position from 1, so the ids expected in a column are the places of its rows in
// the list.
std::vector<ConfigDefSuvex::SuvexStroyLine> Rows(const std::vector<int>& indexes) {
    std::vector<ConfigDefSuvex::SuvexStroyLine> rows;
    int id = 1;
    for (int index : indexes) {
        ConfigDefSuvex::SuvexStroyLine row;
        row.index = index;
        row.ID = id++;
        rows.push_back(row);
    }
    return rows;
}

// Only neighbouring rows with the same index share a column: 1, 2, 1 gives three columns, and the
// two rows of index 1 are not brought together.
TEST(SuvexUiStroyLineColumns, FollowRunsOfEqualIndexInTableOrder) {
    struct Col {
        float x;
        std::vector<int> ids;
        bool last;
    };
    struct Case {
        const char* what;
        std::vector<int> indexes;
        std::vector<Col> columns;
        float width;
    };
    // With nodes 100 wide, the first column stands at 20 and the next ones 220 further each, a
    // node plus a gap of 120. The width is the last column's x plus the node plus 20, so 460 + 100
    // + 20 = 580. Without columns it is the same 140 as with one.
    const Case cases[] = {
        {"two, one, merged two", {1, 1, 2, 3, 3}, {{20, {1, 2}, false}, {240, {3}, false}, {460, {4, 5}, true}}, 580},
        {"a single row", {7}, {{20, {1}, true}}, 140},
        {"runs of one index apart", {1, 2, 1}, {{20, {1}, false}, {240, {2}, false}, {460, {3}, true}}, 580},
        {"leading -1 rows skipped", {-1, -1, 2, 2, 3}, {{20, {3, 4}, false}, {240, {5}, true}}, 360},
        {"only -1 rows", {-1, -1}, {}, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The columns hold pointers into this vector, so it has to be a named local that outlives
        // them.
        const auto rows = Rows(c.indexes);
        float width = 0;
        const auto columns = Line::Columns(rows, 100, &width);
        EXPECT_EQ(width, c.width);
        // Fatal on purpose of safety for the loop: the indexing below relies on equal sizes.
        ASSERT_EQ(columns.size(), c.columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].x, c.columns[i].x) << i;
            EXPECT_EQ(columns[i].isLast, c.columns[i].last) << i;
            std::vector<int> ids;
            for (const auto* row : columns[i].rows) ids.push_back(row->ID);
            EXPECT_EQ(ids, c.columns[i].ids) << i;
        }
    }
}

TEST(SuvexUiStroyLineColumns, NodesStandCentredOnTheMiddleLine) {
    // H 100 in content 500 high: a centred node's top is at y0 = -200.
    struct Case {
        size_t n;
        int stroyType;
        float top;
    };
    // The top node stands at y0 + (n - 1) * 90, where 90 is half of a node plus the gap of 80.
    // Three nodes give -200 + 180 = -20. A single node of type 2 is lifted as if it were the upper
    // of two, to -110, while for a real pair the type 2 row expects no further lift.
    const Case cases[] = {{1, 0, -200}, {1, 2, -110}, {2, 2, -110}, {3, 0, -20}, {4, 0, 70}, {5, 0, 160}};
    for (const Case& c : cases)
        EXPECT_EQ(Line::ColumnTopY(c.n, c.stroyType, 100, 500), c.top) << c.n << " type " << c.stroyType;
}

// Nodes at the same height are joined by one level segment at their own middle. Otherwise the
// level part runs on the middle line, followed by a vertical part for each end that is off that
// line, the earlier node's first.
TEST(SuvexUiStroyLineLinks, SegmentsRunLevelOrThroughTheMiddleLine) {
    using S = Line::Segment;
    struct Case {
        const char* what;
        // p is the earlier node and n the later one, given by left edge and top. The level part
        // keeps 10 clear of both: from 20 to 240 it starts at 20 + 100 + 10 = 130 and is 100 long,
        // ending at 230. A vertical part starts at its higher end and runs down: from a node at
        // -110, whose middle is -160, it takes 90 to reach -250.
        plat::Vec2 p, n;
        std::vector<S> segments;
    };
    // Nodes 100 square, middle line -250 (a centred node's top at -200).
    const Case cases[] = {
        {"level", {20, -200}, {240, -200}, {{false, {130, -250}, 100}}},
        {"level off the middle", {20, -110}, {240, -110}, {{false, {130, -160}, 100}}},
        {"down from an upper node", {20, -110}, {240, -200}, {{false, {130, -250}, 100}, {true, {130, -160}, 90}}},
        {"down to a lower node", {240, -200}, {460, -340}, {{false, {350, -250}, 100}, {true, {450, -250}, 140}}},
        {"upper to lower",
         {20, -110},
         {240, -290},
         {{false, {130, -250}, 100}, {true, {130, -160}, 90}, {true, {230, -250}, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = Line::LinkSegments(c.p, c.n, 100, 100, -250);
        ASSERT_EQ(got.size(), c.segments.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].vertical, c.segments[i].vertical) << i;
            EXPECT_EQ(got[i].at.x, c.segments[i].at.x) << i;
            EXPECT_EQ(got[i].at.y, c.segments[i].at.y) << i;
            EXPECT_EQ(got[i].length, c.segments[i].length) << i;
        }
    }
}

// The map built from the page template (nodes 130 square, content 480 high)
// over a story line of six columns: 101 and 102, 103, 104 (lifted), 105,
// 106, and the merged 107 and 108.
class SuvexUiStroyLineTest : public SuvexUiWorld {
protected:
    static constexpr float W = 130;
    static constexpr float HC = 480;
    // The y of a node centred in the content: 65 - 240 = -175. Expected positions of the other
    // nodes are offsets from it.
    static constexpr float Y0 = W / 2 - HC / 2;

    // As the base SetUp comes between them, language rows go in before it and tables, pictures and
    // player values after it. The tests rely on the numbers set here, so a changed price, picture
    // width or requirement shifts their expectations.
    void SetUp() override {
        for (int i = 1; i <= 5; ++i) extraLanguage.push_back(Row(4, 12, i, "L" + std::to_string(i)));
        // Together with the shop row these make the purchase question: price 10 and item value 60
        // give 花10钻石60买体力？
        for (auto [index, text] : std::vector<std::pair<int, std::string>>{
                 {1, "花"}, {2, "钻石"}, {3, "元"}, {4, "金币"}, {5, "没有体力可买"}, {6, "购买中"}})
            extraLanguage.push_back(Row(4, 13, index, text));
        extraLanguage.push_back(Row(1, 0, 22, "买体力"));
        extraLanguage.push_back(Row(1, 0, 33, "去商城"));
        extraLanguage.push_back(Row(1, 0, 34, "去买体力吗"));
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        // The stamina purchase is found by a chain: powerShopID 77 names the shop row, its items
        // name 5001, and that item's value is the 60 in the question.
        PutTable("basicInfo", {{{"storyID", 1}, {"powerShopID", 77}}});
        PutTable("itemInfo", {{{"id", 5001}, {"effect", 9}, {"value", 60}}});
        PutTable("shangchengInfo",
                 {{{"id", 77}, {"type", 3}, {"items", "5001"}, {"subtype", 2}, {"price", 10}, {"addprice", 5}}});
        PutTable("richanglineInfo", {
                                        {{"index", 1}, {"ID", 101}, {"icon", "ev"}, {"tip", "相遇"}, {"day", 12}},
                                        {{"index", 1}, {"ID", 102}, {"money", 500}, {"favor", 20}},
                                        {{"index", 2}, {"ID", 103}, {"previousID", "101,102"}, {"day", 3}},
                                        {{"index", 3}, {"ID", 104}, {"previousID", "103"}, {"stroyType", 2}},
                                        {{"index", 4}, {"ID", 105}, {"previousID", "104"}},
                                        {{"index", 5}, {"ID", 106}, {"previousID", "105"}},
                                        {{"index", 6}, {"ID", 107}, {"previousID", "106"}},
                                        {{"index", 6}, {"ID", 108}, {"previousID", "106,105"}, {"charm", 9}},
                                    });
        // The widths 14, 16 and 22 differ so that a picture placed by the wrong width is noticed.
        // There is none for "3", which the day of 103 needs.
        root->resources->dayNumberSpriteList = {Picture("1", 14, 20), Picture("2", 16, 20), Picture("天", 22, 20)};
        // 102 asks for 500 money and 20 favour, so with these values the money suffices and the
        // favour is 10 short.
        root->data->role->myMoney = 800;
        root->data->role->girlFavor = 10;
    }
    // Answer() outlives a single test, and one test stores a lambda there that refers to its own
    // locals. It must be cleared before the next test can call it.
    void TearDown() override {
        SuvexUi::Answer() = nullptr;
        SuvexUiWorld::TearDown();
    }

    // Shows the map on every call, which also centres it again and logs calls. Node() and Last()
    // go through here too, so after hiding the map, or between clearing and checking the call log,
    // use a reference taken earlier.
    SuvexUiStroyLine& Map() {
        ui->StroyLineShow();
        EXPECT_TRUE(ui->stroyLine);
        return *ui->stroyLine;
    }
    // Finds a node by its event id. The merged node at the end carries id 0, so tests reach it
    // through Last().
    SuvexUiStroyLineItem& Node(int id) {
        SuvexUiStroyLineItem* item = Map().GetStroyLineItem(id);
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }
    SuvexUiStroyLineItem& Last() { return *Map().itemList.back(); }
    static plat::Vec3 At(const plat::Component& c) { return plat::RectTransform::Of(c.object())->localPosition(); }
    static float ContentX(SuvexUiStroyLine& map) { return map.lineList->Content()->localX(); }
    // Stores the progress first and refreshes the page after, so that nodes, links and the button
    // effect are redrawn from the new state.
    void Progress(int current, int state, const std::vector<int32_t>& unlocked) {
        root->data->stroyLine->SaveStroyLine(current, state, &unlocked);
        ui->StroyLineUpdateUi();
    }
    // Hands the reply straight to the command manager. No socket is involved, so its effects can
    // be checked on the next line without pumping frames.
    void Reply(const char* method, const ReplyArgs& args) {
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }
    // The story-line run requests sent from `from` on, as "run 103 type 0".
    std::vector<std::string> Runs(size_t from) {
        // Entry i here belongs to frame from + i, which is how the bytes are found below. The
        // frames are fetched after the wait for the marker, so those listed here have arrived.
        std::vector<int> protocols = SentUntilMarker(from);
        auto frames = loginServer.Frames();
        std::vector<std::string> out;
        for (size_t i = 0; i < protocols.size(); ++i) {
            if (protocols[i] != P::CS_PlayerProcessScheme::PROTOCOL) continue;
            DedudPexoDLL::OutStream s(frames[from + i].bytes);
            // Two leading shorts stand before the message fields and have to be read past first.
            s.ReadShort();
            s.ReadShort();
            P::CS_PlayerProcessScheme m;
            netform::ReadFields(s, m);
            out.push_back("run " + std::to_string(m.schemeid) + " type " + std::to_string(m.type));
        }
        return out;
    }
};

// Eight rows give seven nodes: six for the single events and one for the whole last column.
TEST_F(SuvexUiStroyLineTest, NodesStandInTheirColumnsAndTheLastColumnIsOneMergedNode) {
    SuvexUiStroyLine& map = Map();
    ASSERT_EQ(map.itemList.size(), 7u);
    struct Case {
        int id;
        float x, y;
    };
    // Columns are 250 apart, a node of 130 plus 120. The pair in the first column stands 105 above
    // and below Y0, at -70 and -280, which leaves a gap of 80 between them. 104 is alone but gets
    // the upper height because of its stroyType 2.
    const Case cases[] = {{101, 20, Y0 + W / 2 + 40},
                          {102, 20, Y0 - W / 2 - 40},
                          {103, 270, Y0},
                          {104, 520, Y0 + W / 2 + 40},
                          {105, 770, Y0},
                          {106, 1020, Y0}};
    for (const Case& c : cases) {
        EXPECT_EQ(At(Node(c.id)).x, c.x) << c.id;
        EXPECT_EQ(At(Node(c.id)).y, c.y) << c.id;
        EXPECT_EQ(Node(c.id).object()->name(), "stroyLineItem" + std::to_string(c.id));
    }
    SuvexUiStroyLineItem& last = Last();
    EXPECT_TRUE(last.IsLast());
    EXPECT_EQ(last.GetEventID(), 0);
    EXPECT_EQ(At(last).x, 1270);
    EXPECT_EQ(At(last).y, Y0);
    EXPECT_EQ(last.lastIDList, (std::vector<int>{107, 108}));
    // 107 names 106, and 108 names 106 and 105. The merged list keeps 106 once.
    EXPECT_EQ(last.GetPreviousIDList(), (std::vector<int>{106, 105}));
    EXPECT_EQ(last.tipText->text(), "L2");
    // Six columns are wider than the template's 1280.
    EXPECT_EQ(map.lineList->Content()->width(), 1270 + W + 20);

    // Filled from its row: tip, day pictures "1", "2", "天" edge to edge.
    SuvexUiStroyLineItem& first = Node(101);
    EXPECT_EQ(first.tipText->text(), "相遇");
    EXPECT_TRUE(first.tipBg->object()->activeSelf());
    EXPECT_FALSE(Node(102).tipBg->object()->activeSelf());
    ASSERT_EQ(first.dayImgList.size(), 3u);
    // The right edge of the label picture, where the row of day pictures begins. Positions are
    // centres, so half of the label's width is added.
    const float left = At(*first.dayImg).x + first.dayImg->object()->GetComponent<plat::RectTransform>()->width() / 2;
    EXPECT_EQ(first.dayImgList[0]->sprite()->name, "1");
    EXPECT_EQ(first.dayImgList[2]->sprite()->name, "天");
    // Each picture's centre is the widths before it plus half of its own: 7, then 14 + 8 = 22,
    // then 14 + 16 + 11 = 41.
    EXPECT_EQ(At(*first.dayImgList[0]).x, left + 7);
    EXPECT_EQ(At(*first.dayImgList[1]).x, left + 14 + 8);
    EXPECT_EQ(At(*first.dayImgList[2]).x, left + 14 + 16 + 11);
    // "3" has no picture: only "天" is drawn.
    ASSERT_EQ(Node(103).dayImgList.size(), 1u);
    EXPECT_EQ(Node(103).dayImgList[0]->sprite()->name, "天");
    EXPECT_TRUE(Node(102).dayImgList.empty());
    // Without a day, the label is hidden along with the pictures.
    EXPECT_FALSE(Node(102).dayImg->object()->activeSelf());
}

TEST_F(SuvexUiStroyLineTest, LinksComeFromEarlierNodesAndLightWhenBothEndsUnlock) {
    // References to nodes and their images are kept through several refreshes and shows below, so
    // these must update the nodes in place and not rebuild them.
    SuvexUiStroyLine& map = Map();
    // 103 from 101 (upper) and 102 (lower): along the middle line, each
    // with one riser; merged nodes and later ids get no link.
    SuvexUiStroyLineItem& third = Node(103);
    ASSERT_EQ(third.lineList.size(), 2u);
    EXPECT_EQ(third.lineList[0].GetEventID(), 101);
    EXPECT_EQ(third.lineList[1].GetEventID(), 102);
    EXPECT_EQ(third.lineList[0].lineList.size(), 2u);
    // The first image of a link is its level part. It runs from 160 to 260, 10 clear of either
    // node, so its width is 270 - 170 = 100.
    const plat::Image* along = third.lineList[0].lineList[0].get();
    EXPECT_EQ(At(*along).x, 20 + W + 10);
    EXPECT_EQ(At(*along).y, -HC / 2);
    EXPECT_EQ(plat::RectTransform::Of(along->object())->width(), 270 - (20 + W + 20));
    // The lifted 104 to the centred 105: one riser from 104 down to the line.
    ASSERT_EQ(Node(105).lineList.size(), 1u);
    EXPECT_EQ(Node(105).lineList[0].lineList.size(), 2u);
    // The merged node links from 106 and 105, both earlier.
    EXPECT_EQ(Last().lineList.size(), 2u);

    // Remembered before anything is unlocked, as the picture an unlit link has to keep.
    const plat::TexturePtr plain = along->sprite();
    // 102 stays locked, so of the two links into 103 the one from 101 lights and the one from 102
    // does not.
    Progress(103, 0, {101, 103});
    EXPECT_FALSE(Node(101).IsLock());
    EXPECT_TRUE(Node(102).IsLock());
    EXPECT_FALSE(Node(103).IsLock());
    EXPECT_FALSE(Node(103).lockImg->object()->activeSelf());
    EXPECT_TRUE(Node(102).lockImg->object()->activeSelf());
    // Level and vertical parts have different lit pictures, the first and second sprite.
    EXPECT_EQ(third.lineList[0].lineList[0]->sprite(), third.unlockLineSprite1);
    EXPECT_EQ(third.lineList[0].lineList[1]->sprite(), third.unlockLineSprite2);
    EXPECT_EQ(third.lineList[1].lineList[0]->sprite(), plain);
    EXPECT_TRUE(Node(103).selectImg->object()->activeSelf());
    EXPECT_FALSE(Node(101).selectImg->object()->activeSelf());
    // The search follows the order of the nodes: 102 comes before the later nodes that are locked
    // as well.
    EXPECT_EQ(map.GetStroyLineFirstLockItem(), &Node(102));

    // 102 unlocks later: its link lights on that refresh.
    Progress(104, 0, {101, 102, 103});
    EXPECT_EQ(third.lineList[1].lineList[0]->sprite(), third.unlockLineSprite1);
    // Any merged id unlocks the merged node and marks it current.
    Progress(108, 1, {101, 102, 103, 104, 105, 106, 108});
    // 107 is still missing from the unlocked list, so 108 alone must be enough.
    EXPECT_FALSE(Last().IsLock());
    EXPECT_TRUE(Last().selectImg->object()->activeSelf());
}

// Centring moves the content left by the node's x and right by half the view less half a node.
// With a view 1280 wide, node 103 at 270 gives x0 - 270 + 640 - 65 = x0 + 305.
TEST_F(SuvexUiStroyLineTest, ShowCentresTheCurrentEventInTheView) {
    SuvexUiStroyLine& map = Map();
    const float x0 = map.lineListPos.x;
    // Measured from the page, so the expectations hold for whatever view width the template has.
    const float v = map.lineList->View()->width();
    struct Case {
        int current;
        float x;
    };
    // 0 is the merged node's own id; 999 matches no node.
    const Case cases[] = {{103, x0 - 270 + v / 2 - W / 2},
                          {108, x0 - 1270 + v / 2 - W / 2},
                          {0, x0 - 1270 + v / 2 - W / 2},
                          {999, x0 + v / 2}};
    for (const Case& c : cases) {
        Progress(c.current, 0, {});
        // Pushed far away first, so a show that left the content where it was could not pass.
        map.lineList->Content()->SetLocalX(12345);
        ui->StroyLineShow();
        EXPECT_EQ(ContentX(map), c.x) << c.current;
    }
}

TEST_F(SuvexUiStroyLineTest, ALockedNodeShowsItsRequirementsWithLackingValuesInRed) {
    // Requirements are compared with the player record: 500 against 800 money is met and stays
    // white, 20 against 10 favour is lacking and turns red.
    SuvexUiStroyLine& map = Map();
    Progress(101, 0, {101});
    ui->StroyLineShow();  // centred on 101, beside 102
    EXPECT_FALSE(map.unlockTip->IsShow());
    ASSERT_EQ(shell.app().Click("stroyLineItem102/itemBtn"), plat::Input::Result::Clicked);
    SuvexUiStroyLineUnlockTip& tip = *map.unlockTip;
    ASSERT_TRUE(tip.IsShow());
    EXPECT_EQ(tip.titleText->text(), "L3");
    EXPECT_EQ(tip.tipIconList[0]->sprite()->name, "金币");
    EXPECT_EQ(tip.tipTextList[0]->text(), "500");
    EXPECT_EQ(tip.tipTextList[0]->color(), plat::Color::White());
    EXPECT_EQ(tip.tipIconList[1]->sprite()->name, "好感度");
    EXPECT_EQ(tip.tipTextList[1]->text(), "20");
    EXPECT_EQ(tip.tipTextList[1]->color(), plat::Color::Red());
    // Two requirements use two lines, and the unused third must be hidden.
    EXPECT_FALSE(tip.tipTextList[2]->object()->activeSelf());
    // The number stands for the lacking favour, not for the money that is listed first but met. It
    // is 0 when the node requires nothing.
    EXPECT_EQ(tip.GetNeedType(), 8);

    // An unlocked node closes it; a locked one requiring nothing says so.
    Node(101).ItemClick();
    EXPECT_FALSE(tip.IsShow());
    Node(103).ItemClick();
    EXPECT_TRUE(tip.IsShow());
    EXPECT_EQ(tip.titleText->text(), "L4");
    EXPECT_EQ(tip.GetNeedType(), 0);
    EXPECT_FALSE(tip.tipTextList[0]->object()->activeSelf());

    // The merged node's first id without a row: the second id's row answers.
    PutTable("richanglineInfo", {{{"index", 6}, {"ID", 108}, {"charm", 9}}});
    // Below the required 9, so the charm counts as lacking and the need type must follow from it.
    root->data->role->girlCharm = 5;
    Last().ItemClick();
    EXPECT_EQ(tip.tipIconList[0]->sprite()->name, "魅力");
    EXPECT_EQ(tip.tipTextList[0]->text(), "9");
    EXPECT_EQ(tip.GetNeedType(), 6);
}

// State 2 of the current event leaves nothing to run, so the love button opens the love-unlock tip
// in place of sending a request.
TEST_F(SuvexUiStroyLineTest, WithNothingToRunTheDailyButtonOpensTheRoutineOfTheFirstLack) {
    SuvexUiStroyLine& map = Map();
    Progress(102, 2, {101, 102});
    // 103 required nothing in SetUp, so a need type other than 0 proves that the new row is used
    // although the node was already made.
    PutTable("richanglineInfo", {{{"index", 2}, {"ID", 103}, {"heart", 3}, {"money", 900}}});
    Node(103).ItemClick();
    ASSERT_EQ(map.unlockTip->GetNeedType(), 3);
    map.loveBtn->onClick();
    ASSERT_TRUE(map.loveUnlockTip->IsShow());
    EXPECT_EQ(map.loveUnlockTip->tipText->text(), "L1");
    EXPECT_EQ(Runs(Settled()), std::vector<std::string>{});

    calls.clear();
    // The need type 3 kept by the requirement tip has to reach the daily screen, even though the
    // same click closes that tip and the map.
    map.loveUnlockTip->dailyBtn->onClick();
    EXPECT_FALSE(map.IsShow());
    EXPECT_FALSE(map.unlockTip->IsShow());
    // The order matters: the home screen comes back first, with its video and button effects, and
    // then the daily screen opens over it with 3 and switches them off again.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "SuvexUiIndex.videoBg.Play", "SuvexUiLive.CheckData", "SuvexUiGuide.CheckGuide",
                         "SuvexUiIndexMenu.CheckLoveBtnEffect true", "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true",
                         "SuvexUiIndex.videoBg.Pause", "SuvexUiDaily.Show 3", "SuvexUiIndexMenu.CloseLoveBtnEffect",
                         "SuvexUiIndexGirlInfo.ClosePowerBtnEffect", "SuvexUiIndexLive.HideTip true"}));

    // Without a filled requirement tip the routine opens plain.
    ui->StroyLineShow();
    // No node has been clicked since the map was shown again, so the earlier 3 must be forgotten
    // and the daily screen gets 0.
    map.loveBtn->onClick();
    calls.clear();
    map.loveUnlockTip->dailyBtn->onClick();
    EXPECT_EQ(Count("SuvexUiDaily.Show 0"), 1);
}

TEST_F(SuvexUiStroyLineTest, TheLoveButtonRunsTheCurrentEventAndItsStoryStartsAsAStoryLineRun) {
    SuvexUiStroyLine& map = Map();
    Progress(103, 1, {101, 103});
    EXPECT_TRUE(map.loveBtnEffect->activeSelf());
    // Marks the position before the click, so that Runs() sees what the click sends and nothing
    // earlier.
    const size_t from = Settled();
    ASSERT_EQ(shell.app().Click("SuvexUiStroyLine/loveBtn"), plat::Input::Result::Clicked);
    // The effect goes off with the click itself, before any reply has come.
    EXPECT_FALSE(map.loveBtnEffect->activeSelf());
    EXPECT_EQ(Runs(from), std::vector<std::string>{"run 103 type 0"});

    ClearCalls();
    // The reply names the story to play. It must be started with the story-line command, which
    // sets this run apart from other uses of the story screen.
    Reply(CommandDef::SUVEX_DAILY_STROY_LINE_RUN, suvexreply::Make<P::SC_PlayerProcessScheme>([](auto& m) {
              m.storyid = 2001;
              m.scenetype = 1;
          }));
    // The story screen then reports its own start.
    ASSERT_FALSE(screens.calls.empty());
    // Only the first call is compared, since the story screen adds its own after it.
    EXPECT_EQ(screens.calls.front(), suvexscreen::StroyStartStroy(2001, SuvexUi::COMMAND_STROY_LINE));

    // The story line is over: only the end text, nothing sent.
    root->data->role->isEnd = -2;
    // A fresh mark, as the request of the first click would otherwise be counted here.
    const size_t after = Settled();
    map.loveBtn->onClick();
    EXPECT_EQ(TipText(), "L5");
    EXPECT_EQ(Runs(after), std::vector<std::string>{});
}

TEST_F(SuvexUiStroyLineTest, ARefusedRunIsWordedAndALackOfStaminaLeadsToTheStaminaPurchase) {
    SuvexUiStroyLine& map = Map();
    Progress(103, 0, {103});
    Reply(CommandDef::SUVEX_DAILY_STROY_LINE_RUN, suvexreply::Refusal<P::SC_PlayerProcessScheme>(-2));
    EXPECT_EQ(TipText(), "E43;E45;");
    // A refusal must bring the effect back, because the event can still be run.
    EXPECT_TRUE(map.loveBtnEffect->activeSelf());
    Tip().OkBtnClick();

    // Both codes lead to the same offer. It is worded as a question on the page with OK and
    // Cancel, not as the plain tip that -2 gives.
    for (int code : {-4, -6}) {
        SCOPED_TRACE(code);
        Reply(CommandDef::SUVEX_DAILY_STROY_LINE_RUN, suvexreply::Refusal<P::SC_PlayerProcessScheme>(code));
        EXPECT_FALSE(TipShown());
        EXPECT_EQ(Tip1Text(), "E43;E47;，去买体力吗");
        // Cancel closes the tip even though it stays open after OK.
        Tip().CancelBtnClick();
        EXPECT_FALSE(Tip().tipPage1);
    }
    Reply(CommandDef::SUVEX_DAILY_STROY_LINE_RUN, suvexreply::Refusal<P::SC_PlayerProcessScheme>(-4));
    // OK on the offer opens the next question in the same tip, now with the price from shop row
    // 77.
    Tip().OkBtnClick();
    EXPECT_EQ(Tip1Text(), "花10钻石60买体力？");
    // The map's own bar asks.
    ASSERT_TRUE(map.myInfo && map.myInfo->buyPowerTip);
    ASSERT_TRUE(map.myInfo->buyPowerTip->buyData);
    EXPECT_EQ(map.myInfo->buyPowerTip->buyData->ID, 77);
    // The other purchase tip must stay without data, or one answer could belong to two pending
    // purchases.
    EXPECT_FALSE(ui->stroyLineBuyPowerTip->buyData);

    // Not shown: the refusal is the daily screen's business.
    Tip().Clear();
    // The check goes through the kept reference, since Map() would show the page again.
    map.Hide();
    Reply(CommandDef::SUVEX_DAILY_STROY_LINE_RUN, suvexreply::Refusal<P::SC_PlayerProcessScheme>(-2));
    EXPECT_FALSE(TipShown());
}

// The stat bar and the heroine badge stand on the map, follow the replies
// that change the player record, and a stamina purchase refused for want of
// money offers the shop.
TEST_F(SuvexUiStroyLineTest, TheMapCarriesItsStatBarAndHeroineBadge) {
    SuvexUiStroyLine& map = Map();
    ASSERT_TRUE(map.myInfo);
    ASSERT_TRUE(map.girlInfo);
    // The ui members and the map's own members must be the same objects. Replies and clicks would
    // otherwise work on a bar that is not the one on the page.
    EXPECT_EQ(ui->stroyLineMyInfo.get(), map.myInfo.get());
    EXPECT_EQ(ui->stroyLineGirlInfo.get(), map.girlInfo.get());
    EXPECT_TRUE(map.myInfo->object()->IsActiveInTree());
    EXPECT_TRUE(map.girlInfo->object()->IsActiveInTree());
    EXPECT_EQ(map.myInfo->moneyText->text(), "800");
    // Despite its name, charmText shows the favour: 10 from SetUp here, and 24 after the reply
    // sets favor.
    EXPECT_EQ(map.girlInfo->charmText->text(), "10");
    // Under the tips, which cover the page.
    EXPECT_LT(map.myInfo->object()->SiblingIndex(), map.unlockTip->object()->SiblingIndex());
    EXPECT_LT(map.girlInfo->object()->SiblingIndex(), map.loveUnlockTip->object()->SiblingIndex());

    // Values that differ from those of SetUp and from one another, so a label fed from the wrong
    // field is noticed.
    GamePexoDLL::PlayerInfo info;
    info.power = 37;
    info.money = 1200;
    info.crystal = 56;
    info.favor = 24;
    Reply(CommandDef::SUVEX_MyInfo, suvexreply::Make<P::SC_PlayerInfo>([&](auto& m) { m.playerinfo = info; }));
    EXPECT_EQ(map.myInfo->powerText->text(), "37");
    EXPECT_EQ(map.myInfo->moneyText->text(), "1200");
    EXPECT_EQ(map.myInfo->diamondText->text(), "56");
    EXPECT_EQ(map.girlInfo->charmText->text(), "24");

    // Each round goes the whole way: ask, confirm, get refused, accept the shop. It has to end
    // with the tip closed and the shop hidden so that the next click reaches the power button
    // again.
    for (int code : {-3, -6}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(shell.app().Click("SuvexUiStroyLine/myInfo/powerTipBtn/powerBtn"), plat::Input::Result::Clicked);
        EXPECT_EQ(Tip1Text(), "花10钻石60买体力？");
        Tip().OkBtnClick();
        Reply(CommandDef::SUVEX_SHOP_BUY, suvexreply::Refusal<P::SC_MarketItem>(code));
        // A refusal ends the pending purchase, so the OK that follows belongs to the shop offer
        // and cannot buy again.
        EXPECT_FALSE(map.myInfo->buyPowerTip->buyData);
        EXPECT_EQ(Tip1Text(), ui->errorTip->ShopBuyFail(code, false) + "，去商城");
        calls.clear();
        Tip().OkBtnClick();
        EXPECT_FALSE(Tip().tipPage1);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SuvexUiShop.Show 1 0 0"), calls.end())
            << testing::PrintToString(calls);
        if (ui->shop) ui->shop->Hide();
    }

    // The face opens the attribute page over the map.
    ASSERT_TRUE(ui->roleInfo);
    ASSERT_EQ(shell.app().Click("SuvexUiStroyLine/girlInfo/faceImg/faceBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(ui->roleInfo->IsShow());
    EXPECT_EQ(shell.app().Click("roleInfo/panel/closeBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(ui->roleInfo->IsShow());

    // Leaving closes the refill bubble.
    map.myInfo->OpenRefreshTimeTip();
    // Switched on by hand, so that the bubble is surely open before leaving and the last check
    // cannot pass by default.
    map.myInfo->powerTip->SetActive(true);
    map.backBtn->onClick();
    EXPECT_FALSE(map.myInfo->powerTip->activeSelf());
}

TEST_F(SuvexUiStroyLineTest, TheLoveEffectFollowsTheCurrentEventAndHidesDuringTheTutorial) {
    SuvexUiStroyLine& map = Map();
    struct Case {
        int current, state;
        bool guide, shown;
    };
    // The effect needs a current event in state 0 or 1. State 2, no current event, or a running
    // tutorial each turn it off.
    const Case cases[] = {{103, 0, false, true},
                          {103, 1, false, true},
                          {103, 2, false, false},
                          {0, 0, false, false},
                          {103, 0, true, false}};
    for (const Case& c : cases) {
        // The lambda refers to the case of this pass, so it is set anew each time and set before
        // Progress(), whose refresh asks the question.
        SuvexUi::Answer() = [&c](std::string_view q) { return c.guide && q == "SuvexUiGuide.IsGuideNow"; };
        Progress(c.current, c.state, {});
        EXPECT_EQ(map.loveBtnEffect->activeSelf(), c.shown) << c.current << " state " << c.state;
    }
    // Opening and leaving keep the home's page protocol.
    SuvexUi::Answer() = nullptr;
    calls.clear();
    ui->StroyLineShow();
    EXPECT_EQ(calls, (std::vector<std::string>{"SuvexUiStroyLine.Show", "SuvexUiIndexMenu.CloseLoveBtnEffect",
                                               "SuvexUiIndexGirlInfo.ClosePowerBtnEffect"}));
    EXPECT_TRUE(ui->StroyLineIsShow());
    // While the map is open, prize tips have to hang under it and not under the page below.
    EXPECT_EQ(ui->prizeTip->root.get(), map.object());
    map.backBtn->onClick();
    EXPECT_FALSE(ui->StroyLineIsShow());
}

}  // namespace
