/*
 * Builds a home screen with the gift shelf and moon card from packed templates, and puts a charge
 * recorder where the game expects its channel bridge. A test fills the config tables through the
 * row accessors, then calls BuildHome, which runs OrviUiIndex::Init and keeps raw pointers to the
 * finished pop-ups. From there it presses widgets or calls their handlers, and reads back the tip
 * text and the recorded charges. SetUp publishes the recorder and resource manager through Kelvaro
 * statics, which TearDown clears again.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/gift/OrviUiGift.h"
#include "orvi/ui/gift/OrviUiGiftBag.h"
#include "orvi/ui/gift/OrviUiGiftCardBag.h"
#include "orvi/ui/gift/OrviUiGiftDailyBag.h"
#include "orvi/ui/gift/OrviUiGiftItem.h"
#include "orvi/ui/gift/OrviUiGiftVideoBag.h"
#include "orvi/ui/gift/OrviUiMoonCard.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SDKMgrSlot.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace gifttest {

using D = ConfigDefOrvi;

// The channel bridge of the tests: every real-money purchase it is asked for.
class ChargeRecorder : public SDKMgrSlot {
public:
    void Charge(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                int32_t buyID) override {
        // std::to_string prints six decimals, so the first four characters keep two of them for a
        // price below ten: 4.99f prints as 4.990000 and is kept as "4.99", while 30 would be kept
        // as "30.0".
        charges.push_back(payID + " " + std::to_string(price) + " " + std::to_string(priceUSD).substr(0, 4) + " " +
                          equipName + " " + std::to_string(buyID));
    }
    std::vector<std::string> charges;
};

// The texts derive from the id, which makes a charge predictable: id 601 gives payid "pay.601" and
// title "goods601".
inline D::OrviShop Goods(int id, int subtype, int price, float priceUSD = 0, int buycount = 0) {
    D::OrviShop row;
    row.gid = 2;
    row.id = id;
    row.type = 4;
    row.subtype = subtype;
    row.price = price;
    row.priceUSD = priceUSD;
    row.payid = "pay." + std::to_string(id);
    row.title = "goods" + std::to_string(id);
    row.icon = "big" + std::to_string(id);
    row.buycount = buycount;
    return row;
}

inline D::OrviGift Gift(int shopid, int type, const std::string& icon, const std::string& video = "", int gid = 2) {
    D::OrviGift row;
    row.gid = gid;
    row.shopid = shopid;
    row.type = type;
    row.icon = icon;
    row.video = video;
    row.name = "pack" + std::to_string(shopid);
    return row;
}

// The screen root of a running game with the home screen's gift shelf and
// moon card built from the packed templates over tables the test fills
// first; pictures are found by name at the sizes given in `pictures`.
class GiftFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        // A picture the test did not list yields null. The lambda captures this fixture, so it
        // must not outlive the test.
        OrviUiShopPictures::Current().builtIn = [this](std::string_view name) -> plat::TexturePtr {
            auto it = pictures.find(std::string(name));
            if (it == pictures.end()) return nullptr;
            return world.app.assets().AddTexture(it->first, it->second.first, it->second.second);
        };
        Kelvaro::sdkMgr = plat::RefOf(recorderObj.AddComponent<ChargeRecorder>());
        // The pop-ups are built with the game's assets, here the app's.
        lab = managers.AddComponent<ResourcesLab>();
        lab->assets = &world.app.assets();
        lab->canvasRoot = plat::RefOf(&world.app.canvas());
        resources = managers.AddComponent<ResourcesMgr>();
        resources->Init();
        Kelvaro::resourcesMgr = plat::RefOf(resources);
    }
    // The statics outlive the fixture, while what they refer to hangs on its members, so they are
    // cleared before those members are destroyed.
    void TearDown() override {
        Kelvaro::resourcesMgr.reset();
        Kelvaro::sdkMgr.reset();
        OrviUiShopPictures::Current() = {};
    }

    // The first call creates the list and later calls return the same one, so rows can be appended
    // or the whole table assigned.
    std::vector<D::OrviShop>& ShopRows() {
        auto& data = world.config().shopInfo.Data;
        if (!data) data.emplace();
        return *data;
    }
    std::vector<D::OrviGift>& GiftRows() {
        auto& data = world.config().gift.Data;
        if (!data) data.emplace();
        return *data;
    }
    std::vector<D::OrviEquip>& Items() {
        auto& data = world.config().equip.Data;
        if (!data) data.emplace();
        return *data;
    }

    // A home screen without its own widgets holding the pop-ups built from
    // their packed templates, as the game's home screen does.
    bool BuildHome() {
        for (const char* name : {"orvi_ui_gift_item", "orvi_ui_gift", "orvi_ui_equip_tip", "orvi_ui_moon_card"})
            if (!world.UseTemplate(name)) return false;
        plat::Object* home = world.ui->object()->AddChild("index");
        // As first sibling the home screen lies beneath the screen root's other children.
        home->SetAsFirstSibling();
        plat::RectTransform* rect = plat::RectTransform::Of(home);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSize(0, 0);
        index = home->AddComponent<OrviUiIndex>();
        // Both templates are in place before Init runs, since the pop-ups are read from the index
        // right after it.
        index->giftObj = world.app.assets().FindTemplate("orvi_ui_gift");
        index->moonCardObj = world.app.assets().FindTemplate("orvi_ui_moon_card");
        world.ui->index = plat::RefOf(index);
        index->Init();
        gift = index->gift.get();
        moonCard = index->moonCard.get();
        world.calls.clear();
        return gift && moonCard;
    }

    // An empty result stands for no tip page as well as for an empty text.
    std::string TipText() const {
        OrviUiTipPage* page = world.tip->tipPage.get();
        return page && page->tipText ? page->tipText->text() : std::string();
    }
    // An inactive parent hides the node too. A path that is not found also gives false, so a
    // misspelt path passes an EXPECT_FALSE.
    bool Shown(std::string_view path) {
        plat::Object* node = world.app.Find(path);
        return node && node->IsActiveInTree();
    }
    std::string Text(std::string_view path) { return world.app.TextOf(path); }
    plat::Input::Result Click(std::string_view path) { return world.app.Click(path); }
    // The cast holds only while sdkMgr refers to the recorder set in SetUp.
    ChargeRecorder& Recorder() { return *static_cast<ChargeRecorder*>(Kelvaro::sdkMgr.get()); }

    // Declared first and so destroyed last, after managers, whose lab points at this world's
    // assets.
    orviuitest::OrviUiWorld world;
    std::map<std::string, std::pair<int, int>> pictures;
    plat::Object recorderObj{"sdk"};
    plat::Object managers{"managers"};
    ResourcesLab* lab = nullptr;
    ResourcesMgr* resources = nullptr;
    // These three are null until BuildHome, and a second BuildHome points them at the new home
    // screen.
    OrviUiIndex* index = nullptr;
    OrviUiGift* gift = nullptr;
    OrviUiMoonCard* moonCard = nullptr;
};

}  // namespace gifttest
