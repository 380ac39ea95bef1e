/*
 * Checks which copy of a template, sprite or video the asset lookup hands out: what was saved in
 * the download cache comes first, then the packed copy under Android. Each test gets a temporary
 * folder with a served tree and a packed tree. Bundles are fetched over HTTP from a local server
 * through a bundle cache and then saved into load_, which the lookup reaches through a callback,
 * so a later save shows up in later lookups. The screen tests build the template and inspect its
 * bound fields.
 */
#include "shell/GameAssets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/content/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "platform/io/Files.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ResourcesLoad.h"
#include "tests/support/app/TempDir.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

using testbench::BundleBuilder;
using testbench::MakePng;

namespace {

// A game screen of the kind the game subsystems register.
struct ShopScreen : plat::Component {
    plat::Ref<plat::Image> bgImg;
    plat::TexturePtr badge;
};

// The component entry binds badge to the texture of that name. It has no entry for bgImg, yet the
// first test finds that field set: the child named bgImg is what fills it.
const char* kShopTemplate = R"({"root": {"name": "ShopScreen",
    "components": [{"kind": "GameAssetsShopScreen", "fields": {"badge": "badge"}}],
    "children": [{"name": "bgImg", "image": {"sprite": "shopBg", "nativeSize": true}}]}})";

class GameAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default registry outlives a single test, so the kind is registered by the first test
        // that runs and found by the later ones.
        if (!plat::ComponentRegistry::Default().Find("GameAssetsShopScreen"))
            plat::ComponentRegistry::Default()
                .Register<ShopScreen>("GameAssetsShopScreen")
                .Field("bgImg", &ShopScreen::bgImg)
                .Field("badge", &ShopScreen::badge);
        plat::Files::MakeDirs(dir_ / "www/ab");
        plat::Files::MakeDirs(dir_ / "packed/Android/ab");
        // The packed folder is a process-wide setting; the old value is kept so that TearDown can
        // put it back before the temporary folder goes away.
        oldPacked_ = plat::Files::PackedDir();
        plat::Files::SetPackedDir(dir_ / "packed");
        // The screen's template and the badge in one bundle, its background in another.
        ASSERT_TRUE(BundleBuilder()
                        .Template("ShopScreen", kShopTemplate)
                        .Texture("badge", MakePng(8, 8, 0, 0, 255))
                        .WriteTo(dir_ / "www/ab/ShopScreen"));
        // The two copies of shopBg differ in size, 37x23 downloaded against 11x7 packed, so a
        // sprite's width alone tells which copy a lookup chose.
        ASSERT_TRUE(BundleBuilder().Texture("shopBg", MakePng(37, 23, 255, 0, 0)).WriteTo(dir_ / "www/ab/shopBg"));
        // The packed copy of the background is another picture.
        ASSERT_TRUE(
            BundleBuilder().Texture("shopBg", MakePng(11, 7, 0, 255, 0)).WriteTo(dir_ / "packed/Android/ab/shopBg"));
        server_ = std::make_unique<testbench::ResourceServer>(dir_ / "www");
        ASSERT_GT(server_->port(), 0);
        cache_ = std::make_unique<plat::BundleCache>(dir_ / "bundles", http_);
    }
    void TearDown() override {
        plat::Object::FreeDestroyed();
        plat::Files::SetPackedDir(oldPacked_);
    }
    // Fetches one bundle at version 1 and steps the HTTP client by hand, since no application loop
    // runs here. After 20 seconds the wait gives up and the expectation fails with the request's
    // error, but the test goes on with whatever bundle the request holds.
    plat::BundlePtr Download(const std::string& name) {
        auto req = cache_->Fetch(server_->Url("/ab/" + name + "?v=1"), 1);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!req->IsDone() && std::chrono::steady_clock::now() < until) {
            http_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(req->Succeeded()) << req->Error();
        return req->bundle();
    }
    // Builds a new screen under parent_ with each call. Null means failure, with the reason in
    // error, also when no template is found.
    plat::Object* Show(const GameAssets& assets, std::string* error) {
        plat::TemplatePtr tpl = assets.FindTemplate("ShopScreen");
        if (!tpl) {
            *error = "no template";
            return nullptr;
        }
        return tpl->Instantiate(&parent_, {0, 0, 0}, &assets, error);
    }

    // Order matters: cache_ is built on http_ and server_ serves from dir_, so both are declared
    // later and destroyed before what they use.
    testsupport::TempDir dir_;
    std::string oldPacked_;
    plat::HttpClient http_;
    std::unique_ptr<testbench::ResourceServer> server_;
    std::unique_ptr<plat::BundleCache> cache_;
    ResourcesLoad load_;
    plat::Object parent_{"parent"};
};

}  // namespace

TEST_F(GameAssetsTest, ScreenFromTheFetchedTemplateBundleWithASpriteFromAnother) {
    load_.SaveTemplate("ShopScreen", Download("ShopScreen"));
    load_.SaveResources("shopBg", Download("shopBg"));
    GameAssets assets(nullptr, [this] { return &load_; });
    std::string error;
    plat::Object* root = Show(assets, &error);
    ASSERT_TRUE(root) << error;
    auto* screen = root->GetComponent<ShopScreen>();
    ASSERT_TRUE(screen && screen->bgImg);
    ASSERT_TRUE(screen->bgImg->sprite());
    // The downloaded picture, at its own size, before the packed copy.
    EXPECT_EQ(screen->bgImg->sprite()->width, 37);
    EXPECT_EQ(plat::RectTransform::Of(screen->bgImg->object())->size(), (plat::Vec2{37, 23}));
    EXPECT_EQ(screen->bgImg->sprite()->rgba[0], 255);
    ASSERT_TRUE(screen->badge);
    EXPECT_EQ(screen->badge->width, 8);
    // Lookups add nothing to the cache.
    EXPECT_EQ(load_.resourcesDic.size(), 1u);
}

TEST_F(GameAssetsTest, PackedCopyWhenTheDownloadIsMissing) {
    load_.SaveTemplate("ShopScreen", Download("ShopScreen"));
    GameAssets assets(nullptr, [this] { return &load_; });
    std::string error;
    plat::Object* root = Show(assets, &error);
    ASSERT_TRUE(root) << error;
    auto* screen = root->GetComponent<ShopScreen>();
    ASSERT_TRUE(screen->bgImg->sprite());
    EXPECT_EQ(plat::RectTransform::Of(screen->bgImg->object())->size(), (plat::Vec2{11, 7}));

    // A later download of the sprite is used from then on.
    load_.SaveResources("shopBg", Download("shopBg"));
    // This is a second instance of the screen, so the check covers a new lookup and not a change
    // to the screen already shown.
    root = Show(assets, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->GetComponent<ShopScreen>()->bgImg->sprite()->width, 37);
}

TEST_F(GameAssetsTest, NamesNotFoundFallToTheBaseAndUnsafeNamesAreRefused) {
    GameAssets assets(nullptr, [this] { return &load_; });
    EXPECT_FALSE(assets.FindTemplate("ShopScreen"));  // not downloaded, not packed
    EXPECT_FALSE(assets.FindTexture("../../www/ab/shopBg"));
    EXPECT_TRUE(assets.FindVideo("intro").empty());
    plat::Files::MakeDirs(dir_ / "packed/Android/vd");
    { std::ofstream(dir_ / "packed/Android/vd/intro.mp4") << "x"; }
    EXPECT_EQ(assets.FindVideo("intro"), dir_ / "packed/Android/vd/intro.mp4");
    load_.SaveVideo("intro", "/data/videos/intro.mp4");
    // The saved path comes back exactly as given and wins over the packed intro.mp4, although the
    // test creates no file there.
    EXPECT_EQ(assets.FindVideo("intro"), "/data/videos/intro.mp4");
    // Without a cache (before the root exists) only packed copies are read.
    GameAssets early(nullptr, [] { return static_cast<ResourcesLoad*>(nullptr); });
    ASSERT_TRUE(early.FindTexture("shopBg"));
    EXPECT_EQ(early.FindTexture("shopBg")->width, 11);
}
