/*
 * Checks the error tips that the Orvi screens show when a request fails: which text belongs to
 * each method and code, and which page the OK button opens. A table drives the main test, which
 * calls the method through a member pointer, reads the text on the tip, presses OK and compares
 * the current page. A second test covers the one code whose tip depends on the selected game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvi/ui/OrviUiWorld.h"

namespace {

using orviuitest::OrviUiWorld;
using Page = OrviUi::UI_PAGE;
using E = OrviUiErrorTip;

// One expected tip: the method to call, the code to pass and what should follow. The name is there
// only for failure messages, because a member pointer cannot be printed in a useful way.
struct Case {
    void (E::*method)(int);
    const char* name;
    int code;
    const char* text;
    // The page a jump tip's OK opens; NULL_ for the one-button tip.
    Page jump = Page::NULL_;
};

// The same code can mean different things in different methods: -5 is too little stamina in
// ChapterFinishFail but too little gold in CompanyWardrobeBuyFail. A code without a text of its
// own is shown as a number after the method's prefix, as -6 in CompanyWardrobeBuyFail or 3 in
// LuckDrawFail. Texts are compared whole, so a change of wording in a tip has to be made here as
// well.
const std::vector<Case> CASES = {
    {&E::StartStroyFail, "StartStroyFail", -5, "事件進行失敗：事件不存在"},
    {&E::StartStroyFail, "StartStroyFail", -2, "事件進行失敗：事件已进行"},
    {&E::StartStroyFail, "StartStroyFail", -3, "事件進行失敗：星數不足，快去關卡收集噢！", Page::CHAPTER},
    {&E::StartStroyFail, "StartStroyFail", -1, "事件進行失敗：-1"},
    {&E::ChapterFinishFail, "ChapterFinishFail", -5, "關卡進行失敗：體力不足", Page::SHOP_EQUIP},
    {&E::ChapterFinishFail, "ChapterFinishFail", -4, "關卡進行失敗：關卡数据异常"},
    {&E::ChapterFinishFail, "ChapterFinishFail", -3, "關卡進行失敗：關卡不存在"},
    {&E::ChapterFinishFail, "ChapterFinishFail", -2, "關卡進行失敗：出战人物不存在"},
    {&E::ChapterFinishFail, "ChapterFinishFail", -1, "關卡進行失敗：關卡id为0"},
    {&E::CompanyWardrobeBuyFail, "CompanyWardrobeBuyFail", -7, "衣橱解鎖失敗：价格错误"},
    {&E::CompanyWardrobeBuyFail, "CompanyWardrobeBuyFail", -5, "衣橱解鎖失敗：金幣不足", Page::SHOP_MONEY},
    {&E::CompanyWardrobeBuyFail, "CompanyWardrobeBuyFail", -4, "衣橱解鎖失敗：道具不足"},
    {&E::CompanyWardrobeBuyFail, "CompanyWardrobeBuyFail", -3, "衣橱解鎖失敗：鉆石不足", Page::SHOP_RMB},
    {&E::CompanyWardrobeBuyFail, "CompanyWardrobeBuyFail", -2, "衣橱解鎖失敗：不存在"},
    {&E::CompanyWardrobeBuyFail, "CompanyWardrobeBuyFail", -1, "衣橱解鎖失敗：id不对"},
    {&E::CompanyWardrobeBuyFail, "CompanyWardrobeBuyFail", -6, "衣橱解鎖失敗：-6"},
    {&E::StartDailyFail, "StartDailyFail", -2, "進行日常失敗：體力不夠"},
    {&E::StartDailyFail, "StartDailyFail", -1, "進行日常失敗：沒有此類型日常"},
    {&E::EndDailyFail, "EndDailyFail", -2, "結束日常失敗：時間不滿足"},
    {&E::EndDailyFail, "EndDailyFail", -1, "結束日常失敗：類型不匹配"},
    {&E::ShopBuyFail, "ShopBuyFail", -8, "購買失敗：超過購買次數"},
    {&E::ShopBuyFail, "ShopBuyFail", -7, "購買失敗：金幣不足", Page::SHOP_MONEY},
    {&E::ShopBuyFail, "ShopBuyFail", -6, "購買失敗：鉆石不足", Page::SHOP_RMB},
    {&E::ShopBuyFail, "ShopBuyFail", -3, "購買失敗：鉆石不足", Page::SHOP_RMB},
    {&E::ShopBuyFail, "ShopBuyFail", -2, "購買失敗：id不对"},
    {&E::ShopBuyFail, "ShopBuyFail", -1, "購買失敗：道具不存在"},
    {&E::ShopBuyFail, "ShopBuyFail", -9, "購買失敗：-9"},
    {&E::EquipUseFail, "EquipUseFail", -1, "道具使用失敗：-1"},
    {&E::CharacterLevelUpFail, "CharacterLevelUpFail", -4, "升級失敗：已满级"},
    {&E::CharacterLevelUpFail, "CharacterLevelUpFail", -3, "升級失敗：无效人物"},
    {&E::CharacterLevelUpFail, "CharacterLevelUpFail", -2, "升級失敗：金幣不足", Page::SHOP_MONEY},
    {&E::CharacterLevelUpFail, "CharacterLevelUpFail", -1, "升級失敗：經驗不足"},
    {&E::LuckDrawFail, "LuckDrawFail", -2, "抽獎失敗：鉆石不足", Page::SHOP_RMB},
    {&E::LuckDrawFail, "LuckDrawFail", -1, "抽獎失敗：id不正确"},
    {&E::LuckDrawFail, "LuckDrawFail", 3, "抽獎失敗：3"},
    {&E::GalleryHYUnlockFail, "GalleryHYUnlockFail", -1, "回憶解鎖失敗：鉆石不足", Page::SHOP_RMB},
    {&E::GalleryHYUnlockFail, "GalleryHYUnlockFail", -2, "回憶解鎖失敗：-2"},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -8, "解鎖失敗：金幣不足", Page::SHOP_MONEY},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -7, "解鎖失敗：价格设置出错"},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -6, "解鎖失敗：鉆石不足", Page::SHOP_RMB},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -5, "解鎖失敗：不能购买"},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -4, "解鎖失敗：道具不足"},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -3, "解鎖失敗：鉆石不足", Page::SHOP_RMB},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -2, "解鎖失敗：不存在videoid"},
    {&E::GalleryBuyMomeryFail, "GalleryBuyMomeryFail", -1, "解鎖失敗：不能同时购买两种"},
    {&E::RenameFail, "RenameFail", -5, "修改昵稱失敗：昵稱重复"},
    {&E::RenameFail, "RenameFail", -4, "修改昵稱失敗：沒有改名卡"},
    {&E::RenameFail, "RenameFail", -3, "修改昵稱失敗：長度超限"},
    {&E::RenameFail, "RenameFail", -2, "修改昵稱失敗：昵稱有違禁字"},
    {&E::RenameFail, "RenameFail", -1, "修改昵稱失敗：空的昵稱"},
    {&E::RankFavorFail, "RankFavorFail", -1, "點贊失敗：點贊次數不夠"},
    {&E::RankFavorFail, "RankFavorFail", -2, "點贊失敗：-2"},
    {&E::InvitationFail, "InvitationFail", -5, "邀請失敗：沒有選擇衣服"},
    {&E::InvitationFail, "InvitationFail", -4, "邀請失敗：line不能為空"},
    {&E::InvitationFail, "InvitationFail", -3, "邀請失敗：鉆石不足", Page::SHOP_RMB},
    {&E::InvitationFail, "InvitationFail", -2, "邀請失敗：選擇時長錯誤"},
    {&E::InvitationFail, "InvitationFail", -1, "邀請失敗：選擇時長錯誤"},
    {&E::InvitationUnlockChotherFail, "InvitationUnlockChotherFail", -2, "解鎖衣服失敗：鉆石不足", Page::SHOP_RMB},
    {&E::InvitationUnlockChotherFail, "InvitationUnlockChotherFail", -1, "解鎖衣服失敗：ID錯誤"},
    {&E::InvitationLabelFail, "InvitationLabelFail", -2, "添加標簽失敗：ID錯誤"},
    {&E::InvitationLabelFail, "InvitationLabelFail", -1, "添加標簽失敗：與本期主咖連線可獲得投票次數噢"},
    {&E::MoonCardGetEquipFail, "MoonCardGetEquipFail", -2, "領取奖励失敗：月卡已過期或未購買"},
    {&E::MoonCardGetEquipFail, "MoonCardGetEquipFail", -1, "領取奖励失敗：已領取"},
    {&E::MoonCardGetEquipFail, "MoonCardGetEquipFail", 0, "領取奖励失敗：0"},
};

// One world serves every row, so each pass must leave no tip behind and start from a known page.
TEST(OrviUiErrorTip, EachCodeShowsItsTextAndJumpsWhereTheShortageIsMet) {
    OrviUiWorld world;
    ASSERT_TRUE(world.BuildUi()) << world.lastError;
    OrviUiErrorTip& errors = *world.ui->errorTip;
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
        // A jump in the row before may have left another page open. Starting from STROY_LINE again
        // lets the last check tell a tip that stays on the page from one that jumps.
        world.ui->OpenUi(Page::STROY_LINE);
        (errors.*c.method)(c.code);
        // Stops the test here if no tip appeared, since the text and button checks below need one.
        ASSERT_TRUE(world.tip->tipPage);
        EXPECT_EQ(world.app.TextOf("tipText"), c.text);
        // Checked before the click, because pressing OK deletes the tip page.
        EXPECT_EQ(world.tip->okBtnClickFun.IsSet(), c.jump != Page::NULL_) << "only a jump tip has an OK action";
        ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
        EXPECT_FALSE(world.tip->tipPage) << "OK deletes the page";
        // Without a jump the page must still be STROY_LINE; with one it must be the page from the
        // table, such as SHOP_RMB when diamonds run short.
        EXPECT_EQ(world.ui->uiPage, c.jump == Page::NULL_ ? Page::STROY_LINE : c.jump);
    }
    // Cancel deletes every page too.
    errors.ShopBuyFail(-3);
    // ShopBuyFail(-3) is used because it gives a jump tip, the kind with a second button to
    // cancel.
    ASSERT_EQ(world.app.Click("cancelBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(world.tip->tipPage);
}

// Code -3 of StartStroyFail has three outcomes. The table above expects the star text and a jump
// to CHAPTER in the default world, game 1 speaks of attributes and jumps to DAILY, and game 3
// shows no tip at all.
TEST(OrviUiErrorTip, AStoryShortOfStarsOrAttributesFollowsTheSelectedGame) {
    struct Game {
        int id;
        const char* text;
        Page jump;
    };
    for (const Game& g :
         {Game{1, "事件進行失敗：属性不足，快去日常收集噢！", Page::DAILY}, Game{3, nullptr, Page::NULL_}}) {
        SCOPED_TRACE(g.id);
        // The game is chosen when the world is built, so each case gets a world of its own.
        OrviUiWorld world(g.id);
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        world.ui->errorTip->StartStroyFail(-3);
        // A null text stands for "no tip expected". There is then no button to press, so the case
        // ends here.
        if (!g.text) {
            EXPECT_FALSE(world.tip->tipPage) << "no tip for another game";
            continue;
        }
        EXPECT_EQ(world.app.TextOf("tipText"), g.text);
        ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
        EXPECT_EQ(world.ui->uiPage, g.jump);
    }
}

}  // namespace
