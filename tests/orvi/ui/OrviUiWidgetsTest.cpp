/*
 * Drives the small Orvi widgets on a headless app and compares what they show with the data they
 * were given. Tests build an OrviUiWorld, install picture hooks in OrviUiIcons::Current() where
 * they need them, and then move time on with RunFrames or click nodes by path. Screen openings and
 * closings are read back from world.calls, which tests clear just before the action they measure.
 * The hooks are global, so a hook lasts until the world's destructor resets them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvi/ui/OrviUiGirlInfo.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiMyInfoItem.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace {

using orviuitest::OrviUiWorld;
using Kind = OrviUiMyInfo::MyInfoItemType;
using RoleType = OrviDataRoleDef::RoleType;
using Page = OrviUi::UI_PAGE;

// A file that cannot be opened gives an empty string rather than an error, so the callers check
// what Show returns.
std::string ReadUiTemplate(const std::string& name) {
    std::ifstream in(orviuitest::UiTemplatePath(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs frames of 1/60 s, passing each frame's time to the screen root.
void RunFrames(OrviUiWorld& world, double seconds, const std::function<void(float now)>& each = {}) {
    // The margin of 1e-9 absorbs rounding in the summed frame times. For 0.2 s twelve frames of
    // 1/60 are due, and a sum a hair below the end would otherwise run a thirteenth.
    double end = plat::FrameLoop::Current().NowPrecise() + seconds;
    while (plat::FrameLoop::Current().NowPrecise() < end - 1e-9) {
        world.app.Frame();
        float now = plat::FrameLoop::Current().Now();
        world.ui->Run(now);
        // The callback comes after the root's Run, so it sees the lists as this very frame left
        // them.
        if (each) each(now);
    }
}

// A value without its picture shows no icon rather than a white square.
TEST(OrviUiRoleInfoChangeTip, AValueWithoutItsPictureShowsNoIcon) {
    OrviUiWorld world;
    ASSERT_TRUE(world.BuildUi()) << world.lastError;
    OrviUiRoleInfoChangeTip& changes = *world.tip->roleInfoChangeTip;
    auto favor = world.app.assets().AddTexture("favor");
    // Only FAVOR has a picture here; HEART gets null, which is the case under test.
    OrviUiIcons::Current().roleIcon = [&](int type) -> plat::TexturePtr {
        return type == static_cast<int>(RoleType::FAVOR) ? favor : nullptr;
    };
    changes.AddChange(RoleType::HEART, 2);
    changes.AddChange(RoleType::FAVOR, 1);
    std::vector<bool> iconShown;
    // Items come at about 0.5 s and 1.0 s and the first leaves at 1.5 s. Stopping at 1.2 s means
    // itemList only grows, so its size tells when a new item came and back() is that item.
    RunFrames(world, 1.2, [&](float) {
        if (changes.itemList.size() > iconShown.size())
            iconShown.push_back(changes.itemList.back()->icon->object()->activeSelf());
    });
    EXPECT_EQ(iconShown, (std::vector<bool>{false, true}));
}

TEST(OrviUiRoleInfoChangeTip, ShowsQueuedChangesHalfASecondApartEachForASecond) {
    OrviUiWorld world;
    ASSERT_TRUE(world.BuildUi()) << world.lastError;
    OrviUiRoleInfoChangeTip& changes = *world.tip->roleInfoChangeTip;
    auto favor = world.app.assets().AddTexture("favor");
    auto heart = world.app.assets().AddTexture("heart");
    OrviUiIcons::Current().roleIcon = [&](int type) -> plat::TexturePtr {
        if (type == static_cast<int>(RoleType::FAVOR)) return favor;
        if (type == static_cast<int>(RoleType::HEART)) return heart;
        return nullptr;
    };
    // Moves the clock on first: startShowTime 0 stands for idle, so a queue started at time 0
    // could not be told from an idle one.
    RunFrames(world, 0.2);
    float start = plat::FrameLoop::Current().Now();
    changes.AddChange(RoleType::FAVOR, 3);
    changes.AddChange(RoleType::HEART, 0);
    changes.AddChange(RoleType::FAVOR, -2);
    // The wait is counted from the moment of queuing, which puts the first item half a second
    // after start and not at once.
    EXPECT_FLOAT_EQ(changes.startShowTime, start);

    struct Shown {
        float after;
        std::string text;
        plat::TexturePtr icon;
    };
    std::vector<Shown> shown;
    // The reference reads as empty once its item is destroyed, and the callback uses that to time
    // the end of the first item.
    plat::Ref<OrviUiRoleInfoChangeTipItem> first;
    float firstGone = -1;
    float firstY = 0, firstYLater = 0;
    RunFrames(world, 3.0, [&](float now) {
        // Checked before anything is recorded in this frame. The test for a non-empty shown keeps
        // the frames before the first item, when the reference is empty too, from counting as its
        // end.
        if (!shown.empty() && !first && firstGone < 0) firstGone = now - start;
        // Three changes are queued, so waiting plus recorded ones make 3 until one moves to the
        // screen. When the first appears the sum is 2 + 0, it is recorded, and 2 + 1 is 3 again
        // until the next.
        if (changes.dataList.size() + shown.size() < 3) {
            OrviUiRoleInfoChangeTipItem& item = *changes.itemList.back();
            shown.push_back({now - start, item.valueText->text(), item.icon->sprite()});
            if (shown.size() == 1) {
                first = plat::RefOf(&item);
                firstY = item.object()->GetComponent<plat::RectTransform>()->localPosition().y;
            }
        }
        // The second item is not due before 1.0 s, so until 0.6 s the front of the list is still
        // the first item. The last sample is taken roughly a tenth of a second after it appeared.
        if (shown.size() == 1 && now - start < 0.6f)
            firstYLater = changes.itemList.front()->object()->GetComponent<plat::RectTransform>()->localPosition().y;
    });
    ASSERT_EQ(shown.size(), 3u);
    // An event is noticed on the first frame at or after its time, so it may be up to one frame
    // late; 1e-4 covers float rounding.
    const float frame = 1.0f / 60 + 1e-4f;
    EXPECT_NEAR(shown[0].after, 0.5f, frame);
    EXPECT_NEAR(shown[1].after, 1.0f, frame);
    EXPECT_NEAR(shown[2].after, 1.5f, frame);
    EXPECT_EQ(shown[0].text, "+3");
    EXPECT_EQ(shown[1].text, "0");
    EXPECT_EQ(shown[2].text, "-2");
    EXPECT_EQ(shown[0].icon, favor);
    EXPECT_EQ(shown[1].icon, heart);
    // Shown at 0.5 s plus one second of life gives 1.5 s. Both the showing and the removal can be
    // a frame late, hence two frames of tolerance.
    EXPECT_NEAR(firstGone, 1.5f, 2 * frame) << "the first item lives one second";
    EXPECT_GT(firstYLater, firstY) << "an item rises";
    EXPECT_TRUE(changes.itemList.empty());
    EXPECT_EQ(changes.startShowTime, 0) << "idle again";
}

TEST(OrviUiRoleInfoChangeTip, CloseAllEmptiesTheQueueAndTheScreen) {
    OrviUiWorld world;
    ASSERT_TRUE(world.BuildUi()) << world.lastError;
    OrviUiRoleInfoChangeTip& changes = *world.tip->roleInfoChangeTip;
    RunFrames(world, 0.1);
    changes.AddChange(RoleType::TALENT, 1);
    changes.AddChange(RoleType::GHOT, 2);
    // After 0.6 s the first change is on screen and the second still waits, so CloseAll has both
    // an item and a queued entry to remove.
    RunFrames(world, 0.6);
    ASSERT_EQ(changes.itemList.size(), 1u);
    world.ui->CloseAll();
    EXPECT_TRUE(changes.itemList.empty());
    EXPECT_TRUE(changes.dataList.empty());
    // The lists are empty at once, but the item objects are looked for on the canvas only after
    // one more frame.
    world.app.Frame();
    EXPECT_EQ(world.app.canvas().GetComponentsInChildren<OrviUiRoleInfoChangeTipItem>().size(), 0u);
}

// A bar of three counters over data in which each kind has a value of its own, 11 to 66, so a
// counter that reads the wrong source shows a wrong number.
class OrviUiMyInfoBar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        ConfigOrvi::D::OrviBase base;
        base.storyID = 2;
        // EQUIP and PIECE take their amounts from the bag by way of these ids: item 900 is held 44
        // times and item 901 55 times.
        base.flowerItemID = 900;
        base.pieceID = 901;
        world.config().basicInfo.Data = std::vector<ConfigOrvi::D::OrviBase>{base};
        OrviDataRole& role = *world.data().role;
        role.diamond = 11;
        role.money = 22;
        role.power = 33;
        role.favor = 66;
        world.data().bag->itemList = {{900, 44}, {901, 55}};
        // Each picture bears the name it was asked for, so a test can read back which icon a
        // counter requested. The size of 8 by 6 lets the tests recognise a native-size icon by its
        // width.
        OrviUiIcons::Current().icon = [this](std::string_view name) {
            return world.app.assets().AddTexture(std::string(name), 8, 6);
        };
        plat::Object* obj = world.app.Show(ReadUiTemplate("orvi_ui_my_info"), "orvi_ui_my_info");
        ASSERT_TRUE(obj) << world.app.lastError();
        bar = obj->GetComponent<OrviUiMyInfo>();
        ASSERT_EQ(bar->itemList.size(), 3u);
        // Role, bag and icon hook are filled in before this, so the bar has its sources in place
        // when it initialises.
        bar->Init();
    }
    // Needs a finished SetUp, since bar is null before it; the index is not checked.
    OrviUiMyInfoItem& counter(size_t i) { return *bar->itemList[i]; }
    OrviUiWorld world;
    OrviUiMyInfo* bar = nullptr;
};

TEST_F(OrviUiMyInfoBar, EachKindShowsItsValueIconAndPlus) {
    struct Case {
        Kind kind;
        const char* value;
        const char* icon;
        bool plus;
        // What the '+' leads to: the page opened after closing all, or NULL_.
        Page page;
        const char* lastCall;
    };
    const std::vector<Case> cases = {
        {Kind::DIAMOND, "11", "钻石", true, Page::SHOP_RMB, "OrviUiShop.Open"},
        {Kind::MONEY, "22", "金币", true, Page::SHOP_MONEY, "OrviUiShop.OpenMoney"},
        {Kind::POWER, "33", "体力", true, Page::NULL_, nullptr},
        {Kind::EQUIP, "44", "花花", false, Page::NULL_, nullptr},
        {Kind::PIECE, "55", "万能", true, Page::LUCKDRAW, "OrviUiLuckDraw.Open"},
        {Kind::FAVOR, "66", "好感度", true, Page::NULL_, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // One real kind and two NULL_ leave just the first counter visible, and the click path
        // below names that one.
        bar->SetData(c.kind, Kind::NULL_, Kind::NULL_);
        OrviUiMyInfoItem& item = counter(0);
        EXPECT_TRUE(item.object()->IsActiveInTree());
        EXPECT_FALSE(counter(1).object()->activeSelf()) << "NULL_ hides a counter";
        EXPECT_EQ(item.valText->text(), c.value);
        ASSERT_TRUE(item.icon->sprite());
        EXPECT_EQ(item.icon->sprite()->name, c.icon);
        EXPECT_EQ(item.icon->object()->GetComponent<plat::RectTransform>()->sizeDelta().x, 8) << "native size";
        EXPECT_EQ(item.addBtn->object()->activeSelf(), c.plus);
        if (!c.plus) continue;
        // Opens the home screen first so that closing all has a page to close, then clears the
        // calls so that this opening itself is not counted.
        world.ui->OpenUi(Page::INDEX);
        world.calls.clear();
        ASSERT_EQ(world.app.Click("itemList_0/addBtn"), plat::Input::Result::Clicked);
        if (c.page != Page::NULL_) {
            ASSERT_FALSE(world.calls.empty());
            EXPECT_EQ(world.calls.front(), "OrviUiIndex.Close") << "all is closed first";
            EXPECT_EQ(world.calls.back(), c.lastCall);
            EXPECT_EQ(world.ui->uiPage, c.page);
        } else {
            EXPECT_TRUE(world.calls.empty());
            EXPECT_EQ(world.ui->uiPage, Page::INDEX);
        }
        // Only the stamina '+' asks (here the table has no stamina goods).
        EXPECT_EQ(static_cast<bool>(world.tip->tipPage), c.kind == Kind::POWER);
        if (world.tip->tipPage) {
            EXPECT_EQ(world.app.TextOf("tipText"), "配置表错误");
        }
        // Removes the tip page, so the next round's check sees only what its own click produced.
        world.tip->Clear();
    }
}

// A counter whose picture the content lacks shows the kind's name in its
// place, and its value still; a kind with a picture takes the place back.
TEST_F(OrviUiMyInfoBar, ACounterWithoutItsPictureShowsItsName) {
    // Replaces the fixture's hook: the picture for POWER is now missing while other names still
    // get one.
    OrviUiIcons::Current().icon = [this](std::string_view name) -> plat::TexturePtr {
        if (name == "体力") return nullptr;
        return world.app.assets().AddTexture(std::string(name), 8, 6);
    };
    // Packs a counter into "icon|name value", with "-" for a part that is hidden or has no
    // picture. POWER without its picture reads "-|体力 33", DIAMOND with one reads "钻石|- 11".
    auto shown = [this](size_t i) {
        OrviUiMyInfoItem& item = counter(i);
        const bool icon = item.icon->object()->activeSelf();
        const bool name = item.nameText->object()->activeSelf();
        return std::string(icon && item.icon->sprite() ? item.icon->sprite()->name : "-") + "|" +
               (name ? item.nameText->text() : "-") + " " + item.valText->text();
    };
    bar->SetData(Kind::POWER, Kind::DIAMOND, Kind::MONEY);
    EXPECT_EQ(shown(0), "-|体力 33");
    EXPECT_EQ(shown(1), "钻石|- 11");
    EXPECT_EQ(shown(2), "金币|- 22");
    // Shifting the kinds takes counter 0 from name to icon and counter 1 from icon to name, so
    // both directions of the switch are covered.
    bar->SetData(Kind::MONEY, Kind::POWER, Kind::DIAMOND);
    EXPECT_EQ(shown(0), "金币|- 22");
    EXPECT_EQ(shown(1), "-|体力 33");
}

TEST_F(OrviUiMyInfoBar, UpdateUiFollowsTheRoleAndABarOfTwoIgnoresKinds) {
    bar->SetData(Kind::DIAMOND, Kind::MONEY, Kind::POWER);
    world.data().role->diamond = 12;
    // SetData chose the kinds; UpdateUi reads the values again for the same kinds, so diamond goes
    // from 11 to 12 and power stays at 33.
    bar->UpdateUi();
    EXPECT_EQ(counter(0).valText->text(), "12");
    EXPECT_EQ(counter(2).valText->text(), "33");
    // A kind outside the enumeration changes nothing but the refresh.
    counter(1).SetData(static_cast<Kind>(9));
    EXPECT_EQ(counter(1).itemType, Kind::MONEY);

    // With two counters left, SetData does not apply the kinds, and the first counter keeps
    // DIAMOND although FAVOR is passed.
    bar->itemList.pop_back();
    bar->SetData(Kind::FAVOR, Kind::FAVOR, Kind::FAVOR);
    EXPECT_EQ(counter(0).itemType, Kind::DIAMOND);
}

TEST(OrviUiGirlInfo, ShowsTheSelectedHeroineAndOpensHerPanelOnlyInSuvex) {
    // The game is fixed when the world is built, so each round makes a world of its own.
    for (int game : {2, 1}) {
        SCOPED_TRACE(game);
        OrviUiWorld world(game);
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        plat::Object* obj = world.app.Show(ReadUiTemplate("orvi_ui_girl_info"), "orvi_ui_girl_info");
        ASSERT_TRUE(obj) << world.app.lastError();
        auto& badge = *obj->GetComponent<OrviUiGirlInfo>();
        // Both pictures are set before Init, which picks one by game: 2 takes orviIconTexture and
        // 1 takes suvexIconTexture.
        badge.orviIconTexture = world.app.assets().AddTexture("orvi_girl");
        badge.suvexIconTexture = world.app.assets().AddTexture("suvex_girl");
        badge.Init();
        // After Init the text is still "0/0"; the role's favor appears with UpdateUi, as the 345
        // below shows.
        EXPECT_EQ(badge.favorText->text(), "0/0");
        EXPECT_EQ(badge.icon->texture(), game == 2 ? badge.orviIconTexture : badge.suvexIconTexture);
        world.data().role->favor = 345;
        badge.UpdateUi();
        EXPECT_EQ(world.app.TextOf("favorText"), "345");
        world.calls.clear();
        ASSERT_EQ(world.app.Click("iconBtn"), plat::Input::Result::Clicked);
        EXPECT_EQ(world.calls,
                  game == 1 ? std::vector<std::string>{"OrviUiRoleInfo.Open"} : std::vector<std::string>{});
    }
}

TEST(OrviUiPopPrize, StartsHiddenAndIsClosedByCloseAll) {
    OrviUiWorld world;
    ASSERT_TRUE(world.BuildUi()) << world.lastError;
    plat::Object* obj = world.app.Show(ReadUiTemplate("orvi_ui_pop_prize"), "orvi_ui_pop_prize");
    ASSERT_TRUE(obj) << world.app.lastError();
    // BuildUi already gave the root a plain prize popup. The reference is moved to the packed one,
    // so that CloseAll reaches the object under test.
    world.ui->popPrize = plat::RefOf(obj->GetComponent<OrviUiPopPrize>());
    world.ui->popPrize->Init();
    EXPECT_FALSE(obj->activeSelf());
    world.ui->popPrize->Open();
    EXPECT_TRUE(obj->activeSelf());
    world.ui->CloseAll();
    EXPECT_FALSE(obj->activeSelf());
}

TEST(OrviUiIcons, AMissingPictureIsLoggedOnceAndLeftEmpty) {
    // The world's constructor resets the record of missing pictures, so a report made by an
    // earlier test cannot silence the ones counted here. Three lookups give two lines because the
    // second request for the same name adds none.
    OrviUiWorld world;
    plat::LogCapture log;
    EXPECT_FALSE(OrviUiIcons::GetIcon("钻石"));
    EXPECT_FALSE(OrviUiIcons::GetIcon("钻石"));
    EXPECT_FALSE(OrviUiIcons::GetLabel(7));
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
