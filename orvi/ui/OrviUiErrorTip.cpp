/*
 * Holds one reason table per refused action and hands it, with the action's prefix and the result
 * code, to Show, which builds the text and opens a single tip. Codes have meaning only within
 * their own table: -3 is a missing chapter in ChapterFinishFail but a diamond shortage in
 * LuckDrawFail's neighbour ShopBuyFail. No state is kept between calls. A new reason needs just a
 * new row, while a new destination needs a Jump value and a case in Show's switch.
 */
#include "orvi/ui/OrviUiErrorTip.h"

#include <initializer_list>
#include <string>

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"

namespace {

// Which tip a reason opens.
enum class Jump { NONE, TO_CHAPTER, TO_DAILY, SHOP_EQUIP, SHOP_DIAMOND, SHOP_MONEY };

// One row of a table. A row that leaves out the jump opens the plain tip.
struct Reason {
    int code;
    const char* text;
    Jump jump = Jump::NONE;
};

// Looks the result up in the table, where the first row with that code wins, so row order matters
// only for duplicate codes. The matching row supplies both the text after the prefix and the kind
// of tip.
void Show(const char* prefix, int result, std::initializer_list<Reason> reasons) {
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiTip* tip = ui && ui->tip ? ui->tip.get() : nullptr;
    std::string text = prefix;
    Jump jump = Jump::NONE;
    bool found = false;
    for (const Reason& r : reasons) {
        if (r.code != result) continue;
        text += r.text;
        jump = r.jump;
        found = true;
        break;
    }
    // A code without a row is shown as its number, so an unexpected result can still be told
    // apart: EquipUseFail(-4) gives "道具使用失敗：-4".
    if (!found) text += std::to_string(result);
    // Without a screen root or its tip there is nowhere to show the text, and the call ends
    // quietly.
    if (!tip) return;
    switch (jump) {
        case Jump::NONE:
            tip->Open1(text, true, true);
            break;
        case Jump::TO_CHAPTER:
            tip->OpenStroyLineToChapter(text, true, true);
            break;
        case Jump::TO_DAILY:
            tip->OpenStroyLineToDaily(text, true, true);
            break;
        case Jump::SHOP_EQUIP:
            tip->OpenShopEquip(text, true, true);
            break;
        case Jump::SHOP_DIAMOND:
            tip->OpenShopDiamond(text, true, true);
            break;
        case Jump::SHOP_MONEY:
            tip->OpenShopMoney(text, true, true);
            break;
    }
}

// Shared so that a shortage reads the same for every action; the rows using them also jump to the
// matching shop.
constexpr const char* DIAMOND_SHORT = "鉆石不足";
constexpr const char* MONEY_SHORT = "金幣不足";

}  // namespace

void OrviUiErrorTip::StartStroyFail(int result) {
    constexpr const char* prefix = "事件進行失敗：";
    // This code is a shortage of a different thing in each game, so the text and the jump depend
    // on the game that is selected. The return keeps it away from the general table below, which
    // has no -3 row and would open a second tip with the bare number.
    if (result == -3) {
        if (OrviUiLinks::IsOrviGame())
            Show(prefix, result, {{-3, "星數不足，快去關卡收集噢！", Jump::TO_CHAPTER}});
        else if (OrviUiLinks::IsSuvexGame())
            Show(prefix, result, {{-3, "属性不足，快去日常收集噢！", Jump::TO_DAILY}});
        return;
    }
    Show(prefix, result, {{-5, "事件不存在"}, {-2, "事件已进行"}});
}

void OrviUiErrorTip::ChapterFinishFail(int result) {
    Show("關卡進行失敗：", result,
         {{-5, "體力不足", Jump::SHOP_EQUIP},
          {-4, "關卡数据异常"},
          {-3, "關卡不存在"},
          {-2, "出战人物不存在"},
          {-1, "關卡id为0"}});
}

// There is no row for -6, so that code shows as "衣橱解鎖失敗：-6".
void OrviUiErrorTip::CompanyWardrobeBuyFail(int result) {
    Show("衣橱解鎖失敗：", result,
         {{-7, "价格错误"},
          {-5, MONEY_SHORT, Jump::SHOP_MONEY},
          {-4, "道具不足"},
          {-3, DIAMOND_SHORT, Jump::SHOP_DIAMOND},
          {-2, "不存在"},
          {-1, "id不对"}});
}

void OrviUiErrorTip::StartDailyFail(int result) {
    Show("進行日常失敗：", result, {{-2, "體力不夠"}, {-1, "沒有此類型日常"}});
}

void OrviUiErrorTip::EndDailyFail(int result) {
    Show("結束日常失敗：", result, {{-2, "時間不滿足"}, {-1, "類型不匹配"}});
}

void OrviUiErrorTip::ShopBuyFail(int result) {
    // Both -6 and -3 report a diamond shortage and lead to the same shop; -5 and -4 have no row
    // and show their number.
    Show("購買失敗：", result,
         {{-8, "超過購買次數"},
          {-7, MONEY_SHORT, Jump::SHOP_MONEY},
          {-6, DIAMOND_SHORT, Jump::SHOP_DIAMOND},
          {-3, DIAMOND_SHORT, Jump::SHOP_DIAMOND},
          {-2, "id不对"},
          {-1, "道具不存在"}});
}

// The empty table means the number is shown for every result.
void OrviUiErrorTip::EquipUseFail(int result) { Show("道具使用失敗：", result, {}); }

void OrviUiErrorTip::CharacterLevelUpFail(int result) {
    Show("升級失敗：", result,
         {{-4, "已满级"}, {-3, "无效人物"}, {-2, MONEY_SHORT, Jump::SHOP_MONEY}, {-1, "經驗不足"}});
}

void OrviUiErrorTip::LuckDrawFail(int result) {
    Show("抽獎失敗：", result, {{-2, DIAMOND_SHORT, Jump::SHOP_DIAMOND}, {-1, "id不正确"}});
}

void OrviUiErrorTip::GalleryHYUnlockFail(int result) {
    Show("回憶解鎖失敗：", result, {{-1, DIAMOND_SHORT, Jump::SHOP_DIAMOND}});
}

void OrviUiErrorTip::GalleryBuyMomeryFail(int result) {
    Show("解鎖失敗：", result,
         {{-8, MONEY_SHORT, Jump::SHOP_MONEY},
          {-7, "价格设置出错"},
          {-6, DIAMOND_SHORT, Jump::SHOP_DIAMOND},
          {-3, DIAMOND_SHORT, Jump::SHOP_DIAMOND},
          {-5, "不能购买"},
          {-4, "道具不足"},
          {-2, "不存在videoid"},
          {-1, "不能同时购买两种"}});
}

void OrviUiErrorTip::RenameFail(int result) {
    Show("修改昵稱失敗：", result,
         {{-5, "昵稱重复"}, {-4, "沒有改名卡"}, {-3, "長度超限"}, {-2, "昵稱有違禁字"}, {-1, "空的昵稱"}});
}

void OrviUiErrorTip::RankFavorFail(int result) { Show("點贊失敗：", result, {{-1, "點贊次數不夠"}}); }

void OrviUiErrorTip::InvitationFail(int result) {
    Show("邀請失敗：", result,
         {{-5, "沒有選擇衣服"},
          {-4, "line不能為空"},
          {-3, DIAMOND_SHORT, Jump::SHOP_DIAMOND},
          {-2, "選擇時長錯誤"},
          {-1, "選擇時長錯誤"}});
}

void OrviUiErrorTip::InvitationUnlockChotherFail(int result) {
    Show("解鎖衣服失敗：", result, {{-2, DIAMOND_SHORT, Jump::SHOP_DIAMOND}, {-1, "ID錯誤"}});
}

void OrviUiErrorTip::InvitationLabelFail(int result) {
    Show("添加標簽失敗：", result, {{-2, "ID錯誤"}, {-1, "與本期主咖連線可獲得投票次數噢"}});
}

void OrviUiErrorTip::MoonCardGetEquipFail(int result) {
    Show("領取奖励失敗：", result, {{-2, "月卡已過期或未購買"}, {-1, "已領取"}});
}
