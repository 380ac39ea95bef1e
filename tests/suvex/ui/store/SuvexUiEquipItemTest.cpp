// The item widget and the item tip made from their templates in the open
// Suvex scene, with the item rows of the downloaded table.
#include <string>

#include "platform/io/Files.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/SoundMgr.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

class SuvexUiEquipItemTest : public suvexui::SuvexUiWorld {
protected:
    void SetUp() override {
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        packedBefore = plat::Files::PackedDir();
        // The game's built-in icons are the packed "1images/" pictures.
        plat::Files::SetPackedDir(std::string(KELVARO_SOURCE_DIR) + "/assets");
        PutTable("itemInfo", {{{"id", 601001}, {"name", "能量飲料"}, {"des", "回復體力"}, {"icon", "suvex_shop_gift"}},
                              {{"id", 601002}, {"name", "無圖"}, {"icon", "no_such_icon"}}});
    }
    void TearDown() override {
        plat::Files::SetPackedDir(packedBefore);
        SuvexUiWorld::TearDown();
    }
    template <class C>
    C* Make(const plat::TemplatePtr& tpl) {
        EXPECT_TRUE(tpl);
        plat::Object* obj = tpl ? tpl->Instantiate(ui->object(), {0, 0, 0}, SuvexUiLinks::Assets()) : nullptr;
        C* c = obj ? obj->GetComponent<C>() : nullptr;
        EXPECT_TRUE(c);
        if (c) c->Init();
        return c;
    }
    SuvexUiEquipItem* Item() { return Make<SuvexUiEquipItem>(root->resources->equipItem); }
    static SuvexDataEquipItem Record(int id, int count, int type = 0) {
        SuvexDataEquipItem r;
        r.ID = id;
        r.count = count;
        r.type = type;
        return r;
    }
    static bool Shown(plat::Component* c) { return c && c->object()->activeSelf(); }
    std::string packedBefore;
};

TEST_F(SuvexUiEquipItemTest, ShowsTheRowsIconNameAndCount) {
    SuvexUiEquipItem* item = Item();
    ASSERT_TRUE(item);
    EXPECT_FALSE(Shown(item->icon.get()));
    EXPECT_EQ(item->countText->text(), "");
    EXPECT_GT(item->GetWidth(), 0);
    EXPECT_FLOAT_EQ(item->GetWidth(), plat::RectTransform::Of(item->object())->width());
    EXPECT_FLOAT_EQ(item->GetHeight(), plat::RectTransform::Of(item->object())->height());

    item->SetData(Record(601001, 3, 7));
    EXPECT_TRUE(Shown(item->icon.get()));
    EXPECT_TRUE(item->icon->texture());
    EXPECT_EQ(item->nameText->text(), "能量飲料");
    EXPECT_EQ(item->countText->text(), "x 3");
    // The widget keeps its own record; the type is never copied.
    EXPECT_EQ(item->GetEquipItemData().ID, 601001);
    EXPECT_EQ(item->GetEquipItemData().count, 3);
    EXPECT_EQ(item->GetEquipItemData().type, 0);

    // Without a row: the count only; icon and name stay as they were.
    item->SetData(Record(999, 12));
    EXPECT_EQ(item->countText->text(), "x 12");
    EXPECT_EQ(item->nameText->text(), "能量飲料");
    EXPECT_EQ(item->GetEquipItemData().ID, 999);
    item->Init();
    item->SetData(Record(999, 12));
    EXPECT_FALSE(Shown(item->icon.get()));
    EXPECT_EQ(item->nameText->text(), "");

    // A row whose picture the content lacks: the name, an empty icon.
    item->SetData(Record(601002, 1));
    EXPECT_EQ(item->nameText->text(), "無圖");
    EXPECT_FALSE(Shown(item->icon.get()));

    // Counts hidden: an empty count label, the record still holds it.
    item->SetIsShowCount(false);
    item->SetData(Record(601001, 5));
    EXPECT_EQ(item->countText->text(), "");
    EXPECT_EQ(item->GetEquipItemData().count, 5);
    item->Init();
    EXPECT_TRUE(item->isShowCount);
}

TEST_F(SuvexUiEquipItemTest, AClickReachesTheCallbackWithTheSoundOnlyWhenSet) {
    SuvexUiEquipItem* item = Item();
    ASSERT_TRUE(item);
    item->SetData(Record(601001, 1));
    Kelvaro::sound->btnSound->Stop();
    // No callback: nothing, not even the sound.
    EXPECT_EQ(shell.app().Click("itemBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Kelvaro::sound->btnSound->IsPlaying());

    int clicks = 0;
    SuvexUiEquipItem* clicked = nullptr;
    item->itemClickFun.Set(item->SelfRef(), [&](SuvexUiEquipItem* w) {
        ++clicks;
        clicked = w;
    });
    EXPECT_EQ(shell.app().Click("itemBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, item);
    EXPECT_TRUE(Kelvaro::sound->btnSound->IsPlaying());
}

TEST_F(SuvexUiEquipItemTest, TheTipStartsEmptyAndTakesItsText) {
    SuvexUiEquipTip* tip = Make<SuvexUiEquipTip>(root->resources->equipTip);
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->tipImg);
    EXPECT_GT(plat::RectTransform::Of(tip->tipImg->object())->width(), 0);
    EXPECT_EQ(tip->descText->text(), "");
    tip->SetDesc("回復體力");
    EXPECT_EQ(tip->descText->text(), "回復體力");
    tip->Init();
    EXPECT_EQ(tip->descText->text(), "");
}

}  // namespace
