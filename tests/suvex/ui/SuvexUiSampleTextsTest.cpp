// The sample content's language rows in the Suvex screens that read them:
// the stamina question and refill bubble over the sample stamina row, and
// the item buy page's owned-count line.
#include <string>
#include <vector>

#include "net/protocol/GameProtocolClient.h"
#include "platform/template/Template.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEquip.h"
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

}  // namespace
