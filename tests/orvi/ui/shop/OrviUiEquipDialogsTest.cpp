/*
 * Drives the item dialogs the way a player does: clicks, typed text and passing frames go in;
 * widget texts, open states and server requests come out. Make instantiates a packed template and
 * initialises its component, and a test then opens the dialog and gives it data. Server outcomes
 * are delivered through the UI root, so a test stores the dialog's reference there before it plays
 * one. The gain numbers have no button and depend purely on time, so that test steps the clock and
 * notes when rows appear and vanish.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "orvi/ui/shop/OrviUiEquipNumInfo.h"
#include "orvi/ui/shop/OrviUiEquipTip.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/shop/OrviUiShopWorld.h"

namespace {

using namespace shoptest;

class OrviUiEquipDialogsTest : public ShopFixture {
protected:
    // The base fixture is set up first, then the two items and the bag are added to its data. The
    // bag's pairs are item id and owned count, so 4 is the upper bound in the use dialog test.
    void SetUp() override {
        ShopFixture::SetUp();
        Items().push_back(ItemRow(1001, "體力藥水", "恢復10體力"));
        Items().push_back(ItemRow(1201, "視訊券"));
        world.data().bag->itemList = {{1001, 4}, {1201, 2}};
    }
    // A packed template under the screen root, initialised.
    template <class C>
    C* Make(const std::string& name) {
        // On failure the result is null and the reason is in world.lastError, which the callers
        // print. The template has to be registered before FindTemplate, because its result is used
        // at once.
        if (!world.UseTemplate(name)) return nullptr;
        std::string error;
        plat::Object* obj = world.app.assets().FindTemplate(name)->Instantiate(world.ui->object(), {0, 0, 0},
                                                                               &world.app.assets(), &error);
        if (!obj) {
            world.lastError = error;
            return nullptr;
        }
        // The component must sit on the template's root object; children are not searched here.
        C* c = obj->GetComponent<C>();
        c->Init();
        return c;
    }
};

TEST_F(OrviUiEquipDialogsTest, TheUseDialogStaysWithinWhatIsOwned) {
    auto* use = Make<OrviUiEquipUse>("orvi_ui_equip_use");
    ASSERT_TRUE(use) << world.lastError;
    EXPECT_FALSE(use->object()->activeSelf());
    use->Open();
    use->SetData(1001);
    EXPECT_EQ(use->countText->text(), "剩余：4件");
    EXPECT_EQ(use->nameText->text(), "體力藥水");
    // The count starts at 1 and can't be reduced below it.
    ASSERT_EQ(Click("equipUse/panel/reduceBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(use->useCount, 1);
    struct Case {
        const char* typed;
        int count;
    };
    // Setting the text runs the dialog's own handler, which clamps the count to 1..4 and writes
    // the corrected number back into the field. The last case leaves 4, so the add click below
    // tests the upper bound and the request carries 4.
    for (const Case& c : {Case{"9", 4}, Case{"0", 1}, Case{"3", 3}, Case{"-2", 1}, Case{"99999999999", 4}}) {
        use->useInput->SetText(c.typed);
        EXPECT_EQ(use->useCount, c.count) << c.typed;
        EXPECT_EQ(use->useInput->text(), std::to_string(c.count)) << c.typed;
    }
    ASSERT_EQ(Click("equipUse/panel/addBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(use->useCount, 4);

    GameConnection game;
    ASSERT_TRUE(game.Open());
    // The count of frames so far is taken before the click, so Next reads the request which that
    // click causes.
    size_t before = game.Received();
    ASSERT_EQ(Click("equipUse/panel/useBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_PlayerUseItem>(before), "itemid=1001 itemcount=4 unlockid=0 all=0 ");
    EXPECT_FALSE(use->object()->activeSelf()) << "closes as it sends";

    use->Open();
    // With experience data the same button sends a different request, which also names the person,
    // 12 here. The count is back at 1 although the dialog was last used with 4.
    use->SetExpData(1001, 12);
    before = game.Received();
    ASSERT_EQ(Click("equipUse/panel/useBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_PlayerUseExpItem>(before), "itemid=1001 itemcount=1 persionid=12 ");

    // No longer owned: empty and inert; use only closes.
    world.data().bag->itemList = {};
    use->Open();
    // An id that is missing from the bag leaves equipID at 0, and the use button then sends no
    // request.
    use->SetData(1001);
    EXPECT_EQ(use->equipID, 0);
    EXPECT_EQ(use->nameText->text(), "");
    before = game.Received();
    ASSERT_EQ(Click("equipUse/panel/useBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(game.Quiet(before));
    EXPECT_FALSE(use->object()->activeSelf());

    // The failure arrives through the root, which needs this reference to find the dialog. It
    // closes the dialog and puts the code into the tip.
    world.ui->equipUse = plat::RefOf(use);
    use->Open();
    world.ui->EquipUseUseFail(-4);
    EXPECT_FALSE(use->object()->activeSelf());
    EXPECT_EQ(Text("tipText"), "道具使用失敗：-4");
}

// The checks run in a fixed order: first field empty, second field empty, the two different. A
// refused click leaves the dialog open, so the player can correct the entry.
TEST_F(OrviUiEquipDialogsTest, TheWeChatDialogWantsTheSameIdTwice) {
    auto* wx = Make<OrviUiEquipWeiXinUse>("orvi_ui_equip_weixin_use");
    ASSERT_TRUE(wx) << world.lastError;
    EXPECT_EQ(wx->weixinTitleText->text(), "输入您的微信号：");
    EXPECT_EQ(wx->weiXinAgainInput->Placeholder()->text(), "再次输入您的微信号");
    wx->Open();
    wx->SetData(1201);
    GameConnection game;
    ASSERT_TRUE(game.Open());
    const size_t before = game.Received();

    struct Case {
        const char* first;
        const char* again;
        const char* tip;
    };
    for (const Case& c :
         {Case{"", "", OrviUiEquipWeiXinUse::EMPTY_TIP}, Case{"wx_id", "", OrviUiEquipWeiXinUse::EMPTY_AGAIN_TIP},
          Case{"wx_id", "wx_ld", OrviUiEquipWeiXinUse::DIFFERENT_TIP}}) {
        SCOPED_TRACE(c.tip);
        // The previous tip is closed first, so the text read after the click can't be left over
        // from the case before.
        world.tip->Close();
        wx->weiXinInput->SetText(c.first);
        wx->weiXinAgainInput->SetText(c.again);
        ASSERT_EQ(Click("equipWeiXinUse/panel/okBtn"), plat::Input::Result::Clicked);
        EXPECT_EQ(Text("tipText"), c.tip);
        EXPECT_TRUE(wx->object()->activeSelf());
    }
    world.tip->Close();
    // The first field still holds wx_id from the last case, so correcting the second one is enough
    // to make them match.
    wx->weiXinAgainInput->SetText("wx_id");
    ASSERT_EQ(Click("equipWeiXinUse/panel/okBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("equipWeiXinUse/panel/okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_WXVideoChat>(before, true), "wechatid=wx_id itemid=1201 count=1 ");
    // Counting from before + 1 skips the one expected request; a frame beyond it would come from
    // the second click.
    EXPECT_TRUE(game.Quiet(before + 1)) << "one request until the reply";
    EXPECT_TRUE(wx->object()->activeSelf());

    // The reference is needed from here on, because the reply comes through the root. Completion
    // closes the dialog, shows the tip and empties the field.
    world.ui->equipWeiXinUse = plat::RefOf(wx);
    world.ui->EquipWeiXinUseUseComplete(1201, 1);
    EXPECT_FALSE(wx->object()->activeSelf());
    EXPECT_EQ(Text("tipText"), OrviUiEquipWeiXinUse::COMPLETE_TIP);
    EXPECT_EQ(wx->weiXinInput->text(), "");
}

TEST_F(OrviUiEquipDialogsTest, GainNumbersRiseOneEveryHalfSecond) {
    // The rows are built from a template of their own, which has to be there before the first gain
    // is shown.
    ASSERT_TRUE(world.UseTemplate("orvi_ui_equip_num_info_item"));
    auto* info = Make<OrviUiEquipNumInfo>("orvi_ui_equip_num_info");
    ASSERT_TRUE(info) << world.lastError;
    world.ui->equipNumInfo = plat::RefOf(info);

    world.app.Frame();
    const float t0 = plat::FrameLoop::Current().Now();
    // Item 9999 has no table row, so its line appears without an icon, and a negative count
    // switches the flag to a minus. None of the three is dropped.
    world.ui->EquipNumInfoSetData({{1001, 5}, {9999, 2}, {1201, -1}});
    // When each row came and went, by row.
    std::vector<plat::Object*> rows;
    std::vector<float> came, went;
    std::vector<std::string> texts;
    // 260 frames of 0.01 make 2.6 seconds, enough for the last row, which comes at 1.5 and goes at
    // 2.5.
    for (int frame = 0; frame < 260; ++frame) {
        world.app.Frame(0.01);
        const float now = plat::FrameLoop::Current().Now();
        info->Run(now);
        for (size_t i = 0; i < rows.size(); ++i) {
            bool there = false;
            for (auto& row : info->itemList) there = there || row->object() == rows[i];
            // The size test records a row's departure once, although the row stays missing in
            // later frames. It relies on rows leaving in the order they came, so that entry i
            // belongs to row i.
            if (!there && went.size() <= i) went.push_back(now - t0);
        }
        for (auto& row : info->itemList) {
            // Rows are recognised by their object, so a row seen in an earlier frame isn't noted
            // again.
            if (std::find(rows.begin(), rows.end(), row->object()) != rows.end()) continue;
            rows.push_back(row->object());
            came.push_back(now - t0);
            texts.push_back(row->flagText->text() + row->numText->text() + (row->icon->texture() ? " icon" : ""));
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"+x5", "+x2", "-x-1"}));
    ASSERT_EQ(came.size(), 3u);
    ASSERT_EQ(went.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The rows come at 0.5, 1.0 and 1.5 and stay for one second. The tolerance is two frames
        // of this loop.
        EXPECT_NEAR(came[i], 0.5 * (i + 1), 0.02) << i;
        EXPECT_NEAR(went[i] - came[i], 1.0, 0.02) << i;
    }
    EXPECT_TRUE(info->itemList.empty());
    EXPECT_EQ(info->startShowTime, 0) << "idle again";

    // Closing all pages drops the rising rows and what is still queued.
    world.ui->EquipNumInfoSetData({{1001, 1}, {1001, 2}});
    // After 0.6 seconds the first row is up and the second, due at 1.0, still waits. CloseAll thus
    // has one of both kinds to clear.
    for (int frame = 0; frame < 60; ++frame) {
        world.app.Frame(0.01);
        info->Run(plat::FrameLoop::Current().Now());
    }
    ASSERT_EQ(info->itemList.size(), 1u);
    world.ui->CloseAll();
    EXPECT_TRUE(info->itemList.empty());
    EXPECT_TRUE(info->equipDataList.empty());
}

TEST_F(OrviUiEquipDialogsTest, TheItemTipGrowsByLines) {
    auto* tip = Make<OrviUiEquipTip>("orvi_ui_equip_tip");
    ASSERT_TRUE(tip) << world.lastError;
    tip->Open();
    auto* box = plat::RectTransform::Of(tip->tipText->object());
    // Width and font size are fixed here, so the expected height doesn't depend on the template.
    // 25 letters at 12 a line need three lines, and three times 28 is 84.
    box->SetSize(240, 28);
    tip->tipText->SetFontSize(20);  // 12 a line
    tip->SetData(5, "");
    EXPECT_EQ(tip->GetEquipID(), 0) << "an empty text is ignored";
    tip->SetData(5, std::string(25, 'a'));
    EXPECT_FLOAT_EQ(box->height(), 84);
    EXPECT_FLOAT_EQ(tip->GetHeight(), 84);
    EXPECT_EQ(tip->GetEquipID(), 5);
}

}  // namespace
