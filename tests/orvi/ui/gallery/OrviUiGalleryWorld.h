/*
 * Builds a gallery page under a real UI root so tests can drive it without the game's own
 * start-up. A test fills the table through `Videos()`, calls `Build()` once, then reads the page
 * through `list()`, `Card()` and `play()`. `Build()` installs process-wide hooks for pictures and,
 * where none exists, a resource manager; the destructor takes them out again. Failures come back
 * as false with the text in `error`, so callers should assert on the result before touching
 * `gallery`.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataVideoDef.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/gallery/OrviUiGallery.h"
#include "orvi/ui/gallery/OrviUiGalleryBtnBar.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoList.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoListItem.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoPlay.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/ui/RectTransform.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace gallerytest {

using D = ConfigDefOrvi;
using Def = OrviDataVideoDef;
using Page = OrviUi::UI_PAGE;

// Derives the texts from the id, so a row can be recognised on screen: `Video(7, 1)` gives name
// "video_7", title "title 7" and desc "desc 7". A non-empty `name` replaces only the name.
inline D::OrviVideo Video(int id, int type, std::string name = "", int gid = 2) {
    D::OrviVideo v;
    v.gid = gid;
    v.id = id;
    v.videotype = type;
    v.name = name.empty() ? "video_" + std::to_string(id) : std::move(name);
    v.title = "title " + std::to_string(id);
    v.desc = "desc " + std::to_string(id);
    v.icon = "icon_video";
    return v;
}

// The screen root with the packed gallery page over tables the test fills
// first; the small icons and card pictures come from stand-ins that record
// the names asked for.
class GalleryWorld {
public:
    // The default game matches the default `gid` of `Video()`, so rows made without a gid belong
    // to this world's game.
    explicit GalleryWorld(int gameID = 2) : world(gameID) {}

    // Builds the root, then the gallery page under it (as the game's Init
    // does), and initialises the gallery. False with the reason in `error`.
    bool Build() {
        if (!world.BuildUi()) return Fail(world.lastError);
        auto& assets = world.app.assets();
        // The cards are made with the game's assets: the test's, unless the
        // test set up its own resource managers.
        if (!Kelvaro::resourcesMgr) {
            auto* resources = managers_.AddComponent<ResourcesMgr>();
            auto* lab = managers_.AddComponent<ResourcesLab>();
            lab->assets = &assets;
            resources->lab = plat::RefOf(lab);
            Kelvaro::resourcesMgr = plat::RefOf(resources);
            // Remembered so the destructor resets the global only when this world installed it; a
            // manager set up by the test stays in place.
            ownsResources_ = true;
        }
        normal = assets.AddTexture("orvi_gallery_card");
        locked = assets.AddTexture("orvi_gallery_card_lock");
        selected = assets.AddTexture("orvi_gallery_card_select");
        // All four must register before the page is instantiated below, where the found template
        // is dereferenced directly.
        for (const char* name : {"orvi_ui_gallery_video_item", "orvi_ui_gallery_video_back",
                                 "orvi_ui_gallery_phone_back", "orvi_ui_gallery"})
            if (!world.UseTemplate(name)) return Fail(world.lastError);
        auto& pictures = OrviUiShopPictures::Current();
        // Both hooks capture `this` and live in a global object, so they must not outlive this
        // world; the destructor clears them.
        pictures.iconSmall = [this](std::string_view name) {
            smallIcons.emplace_back(name);
            return world.app.assets().AddTexture("small " + std::string(name), 20, 20);
        };
        pictures.builtIn = [this](std::string_view name) {
            return world.app.assets().AddTexture("picture " + std::string(name));
        };
        std::string err;
        plat::Object* obj =
            assets.FindTemplate("orvi_ui_gallery")->Instantiate(world.ui->object(), {0, 0, 0}, &assets, &err);
        if (!obj) return Fail(err);
        obj->SetAsFirstSibling();
        gallery = obj->GetComponent<OrviUiGallery>();
        if (!gallery) return Fail("no gallery on the page");
        world.ui->gallery = plat::RefOf(gallery);
        gallery->Init();
        // Drops whatever was recorded while building, so a test sees only the calls it causes
        // itself.
        world.calls.clear();
        return true;
    }
    ~GalleryWorld() {
        OrviUiShopPictures::Current() = {};
        if (ownsResources_) Kelvaro::resourcesMgr.reset();
    }

    // Creates the table on first use, so an untouched table stays unset rather than empty.
    std::vector<D::OrviVideo>& Videos() {
        auto& data = world.config().videoInfo.Data;
        if (!data) data.emplace();
        return *data;
    }
    OrviData& data() { return world.data(); }
    OrviUiGalleryVideoList& list() { return *gallery->videoList; }
    OrviUiGalleryVideoListItem& Card(size_t i) { return *list().itemList.at(i); }
    OrviUiGalleryVideoPlay& play() { return *gallery->videoPlay; }

    static float X(plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition().x; }
    std::vector<float> Xs() {
        std::vector<float> out;
        for (auto& item : list().itemList) out.push_back(X(item.get()));
        return out;
    }
    float ContentWidth() { return list().videoScroll->Content()->width(); }

    // Gives an empty string when the tip, its page or its text is absent, so "" means only that no
    // text is showing.
    std::string TipText() const {
        OrviUiTipPage* page = world.tip ? world.tip->tipPage.get() : nullptr;
        return page && page->tipText ? page->tipText->text() : std::string();
    }
    // A failed assertion returns from this helper only; the calling test runs on.
    void TipOk() {
        OrviUiTipPage* page = world.tip->tipPage.get();
        ASSERT_NE(page, nullptr);
        page->okBtn->onClick();
    }

    orviuitest::OrviUiWorld world;
    OrviUiGallery* gallery = nullptr;
    plat::TexturePtr normal, locked, selected;
    std::vector<std::string> smallIcons;
    std::string error;

private:
    // Declared after `world`, so it is destroyed first, and after the destructor body has already
    // reset the global that refers to its component.
    plat::Object managers_{"galleryManagers"};
    bool ownsResources_ = false;
    bool Fail(const std::string& why) {
        error = why;
        return false;
    }
};

}  // namespace gallerytest
