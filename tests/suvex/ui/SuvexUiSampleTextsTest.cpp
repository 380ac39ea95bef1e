// The sample content's language rows in the Suvex screens that read them:
// the stamina question and refill bubble over the sample stamina row, and
// the item buy page's owned-count line, and the refusals of the error tip.
#include <functional>
#include <string>
#include <vector>

#include "net/protocol/GameProtocolClient.h"
#include "platform/template/Template.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/store/SuvexUiEquipBuyPage.h"
#include "tests/suvex/ui/SuvexUiSampleText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

class SuvexUiSampleTextsTest : public suvexui::SuvexUiWorld {
protected:
    void SetUp() override {
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        for (const char* table : {"basicInfo", "shangchengInfo", "itemInfo"}) {
            const auto rows = suvexsample::TableRows(table);
            ASSERT_FALSE(rows.empty()) << table;
            PutTable(table, rows);
        }
        PutLanguage(suvexsample::TableRows("languageInfo"));
    }
    // The error tips' page.
    std::string RefusalText() const {
        SceneTip& tip = Tip();
        return tip.tipPage && tip.tipPage->tipText ? tip.tipPage->tipText->text() : std::string();
    }
};

TEST_F(SuvexUiSampleTextsTest, TheStaminaBarAsksAndTellsInWholeSentences) {
    ASSERT_TRUE(ui->indexMyInfo);
    SuvexUiIndexMyInfo& bar = *ui->indexMyInfo;
    // The sample stamina row: 20 of real money for a drink worth 20.
    bar.PowerBtnClick();
    EXPECT_EQ(Tip1Text(), "是否花費20元購買20點體力？");
    Tip().CancelBtnClick();

    // Its refill every 300 s.
    bar.PowerTipBtnClick();
    ASSERT_TRUE(bar.powerTip->activeSelf());
    EXPECT_EQ(bar.powerTipText->text(), "每5分鐘回復1點體力");
}

TEST_F(SuvexUiSampleTextsTest, TheItemBuyPageSaysHowManyAreOwned) {
    plat::TemplatePtr tpl = root->resources->equipBuyPage;
    ASSERT_TRUE(tpl);
    plat::Object* obj = tpl->Instantiate(ui->object(), {0, 0, 0}, SuvexUiLinks::Assets());
    auto* page = obj ? obj->GetComponentInChildren<SuvexUiEquipBuyPage>() : nullptr;
    ASSERT_TRUE(page && page->countText);
    page->Init();
    SuvexDataShopBuyItem record;
    record.ID = 9201;
    record.equipID = 603001;
    record.priceType = 2;
    record.price = 15;
    page->SetData(&record);
    EXPECT_EQ(page->countText->text(), "尚未擁有");

    std::vector<GamePexoDLL::ItemInfo> bag(1);
    bag[0].itemid = 603001;
    bag[0].itemcount = 4;
    root->data->equip->SaveEquipList(&bag);
    page->SetData(&record);
    EXPECT_EQ(page->countText->text(), "擁有4個");
}

TEST_F(SuvexUiSampleTextsTest, EveryRefusalHasAHeadingAndAReason) {
    // The refusals a new player meets first in the demo, word for word.
    EXPECT_EQ(ui->errorTip->DailyStroyLineEventRunFail(-1, false), "約會失敗：這個約會還沒有開放");
    ui->errorTip->ExchangeFail(-1);
    EXPECT_EQ(RefusalText(), "兌換失敗：資料有誤，請重新整理後再試");
    ui->errorTip->ReStartFail(-1);
    EXPECT_EQ(RefusalText(), "重新開始失敗：鑽石不足");
    ui->errorTip->LinkPhoneFail(-1);
    EXPECT_EQ(RefusalText(), "綁定失敗：手機號碼不正確");

    // Every tip over every code a server sends: never a bare heading, and
    // never a reason without one (a code without a reason is shown as the code).
    using Fail = std::function<void(SuvexUi&, int)>;
    const std::pair<const char*, Fail> tips[] = {
        {"arrange", [](SuvexUi& u, int r) { u.errorTip->EventArrangeFail(static_cast<int8_t>(r), 7); }},
        {"run", [](SuvexUi& u, int r) { u.errorTip->EventRunFail(static_cast<int8_t>(r)); }},
        {"exchange", [](SuvexUi& u, int r) { u.errorTip->ExchangeFail(static_cast<int8_t>(r)); }},
        {"restart", [](SuvexUi& u, int r) { u.errorTip->ReStartFail(r); }},
        {"phone link", [](SuvexUi& u, int r) { u.errorTip->LinkPhoneFail(r); }},
        {"WeChat link", [](SuvexUi& u, int r) { u.errorTip->LinkWeiXinFail(r); }},
        {"shop", [](SuvexUi& u, int r) { u.errorTip->ShopBuyFail(r, true); }},
        {"daily run", [](SuvexUi& u, int r) { u.errorTip->DailyStroyLineEventRunFail(r, true); }},
        {"video unlock", [](SuvexUi& u, int r) { u.errorTip->UnLockHyVideoFail(r); }},
        {"memory", [](SuvexUi& u, int r) { u.errorTip->BuyMomeryFial(r); }},
        {"daily finish", [](SuvexUi& u, int r) { u.errorTip->DailyStroyLineEventFinishFail(r); }},
        {"fast daily", [](SuvexUi& u, int r) { u.errorTip->BuyDailyFastFail(r); }},
        {"wardrobe", [](SuvexUi& u, int r) { u.errorTip->UnlockWardrobeFail(r); }},
        {"power gift", [](SuvexUi& u, int r) { u.errorTip->PowerReceiveFail(r); }},
    };
    const std::string colon = "：";
    for (const auto& [what, fail] : tips) {
        for (int code = -1; code >= -12; --code) {
            const std::string name(what);
            // These two open the calendar's missing-attribute tip instead.
            if ((name == "arrange" && code == -12) || (name == "run" && code == -5)) continue;
            SCOPED_TRACE(name + " " + std::to_string(code));
            Tip().Clear();
            fail(*ui, code);
            const std::string text = RefusalText();
            const size_t at = text.find(colon);
            ASSERT_NE(at, std::string::npos) << text;
            EXPECT_GT(at, 0u) << text;
            EXPECT_GT(text.size(), at + colon.size()) << text;
        }
    }
    // The cancel tip shows no code: its codes all have reasons.
    for (int code = -1; code >= -4; --code) {
        ui->errorTip->EventCancelFail(static_cast<int8_t>(code));
        EXPECT_FALSE(RefusalText().ends_with(colon)) << code << " " << RefusalText();
    }
}

}  // namespace
