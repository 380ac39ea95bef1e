/*
 * Sets up a company page for tests: character rows, a resource cache, and the page itself
 * instantiated under the shared screen root. The constructor wires the cache and the card media
 * callbacks and puts one base row in the config, so these are in place before Build creates the
 * page. Tests fill rows through SetCharacters and SetOwned and reach the page's parts through
 * panel and roster, which need a successful Build first. The media source and the resource manager
 * reference are process-wide, set on construction and cleared on destruction, so two of these
 * worlds must not overlap.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/company/OrviUiCompany.h"
#include "orvi/ui/company/OrviUiCompanyCharacter.h"
#include "orvi/ui/company/OrviUiCompanyIndex.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace companytest {

using D = ConfigDefOrvi;
using Info = QuonGamePexoDLL::PlayerCharacterInfo;

// A video of the sample content (real mp4).
inline std::string SampleVideo(const std::string& name) {
    return (std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "sample" / "VideoCS" / (name + ".mp4")).string();
}

// The name and the single level-1 icon come from the id: id 3 gives "c3" for both and a broke of
// 503. The gid of 2 equals the storyID of the base row that CompanyWorld installs.
inline D::OrviCharacter Character(int id, int quality, int top = 0, int composs = 0) {
    D::OrviCharacter c;
    c.gid = 2;
    c.id = id;
    c.quality = quality;
    c.top = top;
    c.name = std::string("c") + std::to_string(id);
    c.composs = composs;
    c.broke = 500 + id;
    c.number = 10;
    D::OrviCharacterLevelUp one;
    one.level = 1;
    one.icon = std::string("c") + std::to_string(id);
    c.levelUplist.push_back(one);
    return c;
}

inline Info Owned(int id, int level, int exp, int unlock = 1, const std::string& idle = "") {
    Info info;
    info.persionid = id;
    info.level = level;
    info.exp = exp;
    info.unlock = unlock;
    info.idle = idle;
    return info;
}

// The company page built from its packed templates under the screen root of
// OrviUiWorld, with the resource cache (videos by name) the panels read.
// Heroine 1, flower item 8.
class CompanyWorld {
public:
    CompanyWorld() {
        plat::Object* managers = world.app.canvas().AddChild("companyManagers");
        resources_ = managers->AddComponent<ResourcesMgr>();
        resources_->load = std::make_unique<ResourcesLoad>();
        lab_ = managers->AddComponent<ResourcesLab>();
        lab_->canvasRoot = plat::RefOf(&world.app.canvas());
        lab_->assets = &world.app.assets();
        resources_->lab = plat::RefOf(lab_);
        Kelvaro::resourcesMgr = plat::RefOf(resources_);
        OrviUiCard::MediaSource().iconTexture = [](const std::string&) { return plat::TexturePtr(); };
        OrviUiCard::MediaSource().isVideoMissing = [](const std::string&) { return false; };
        // The lookup runs at call time, so videos added to load() after construction are found
        // too. An unknown name yields an empty string. The lambda keeps this, which ties it to the
        // lifetime of the world.
        OrviUiCard::MediaSource().videoPath = [this](const std::string& name) {
            const std::string* path = load().GetVideo(name);
            return path ? *path : std::string();
        };
        D::OrviBase base;
        base.storyID = 2;
        base.heroineID = 1;
        base.flowerItemID = 8;
        world.config().basicInfo.Data = std::vector<D::OrviBase>{base};
    }
    ~CompanyWorld() {
        // The videoPath callback points at this object, so it has to go before the object does.
        // The world member is destroyed after this body, so the manager reference is dropped while
        // its component still exists.
        OrviUiCard::MediaSource() = {};
        Kelvaro::resourcesMgr.reset();
    }

    // The page, opened on no page yet; null with lastError on failure.
    OrviUiCompany* Build() {
        // Stops at the first template that cannot be used; the templates must be in place before
        // the root and the page are instantiated from them.
        for (const char* name :
             {"orvi_ui_company", "orvi_ui_company_character_card", "orvi_ui_company_character_compose",
              "orvi_ui_equip_use", "orvi_ui_company_wardrobe_item", "orvi_ui_company_wardrobe"})
            if (!world.UseTemplate(name)) return nullptr;
        if (!world.BuildUi()) return nullptr;
        // The heroine wardrobe is built on first use, as the game's root does.
        world.ui->companyWardrobeObj = world.app.assets().FindTemplate("orvi_ui_company_wardrobe");
        std::string error;
        plat::Object* page = world.app.assets()
                                 .FindTemplate("orvi_ui_company")
                                 ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        if (!page) {
            world.lastError = error;
            return nullptr;
        }
        page->SetSiblingIndex(0);  // under the tips, as the scene builds it
        company = page->GetComponent<OrviUiCompany>();
        world.ui->company = plat::RefOf(company);
        company->Init();
        // Drops the calls recorded while building, so a test sees those its own steps cause.
        world.calls.clear();
        return company;
    }

    ResourcesLoad& load() { return *resources_->load; }
    void SetCharacters(std::vector<D::OrviCharacter> rows) { world.config().characterInfo.Data = std::move(rows); }
    void SetOwned(const std::vector<Info>& owned) { world.data().character->SaveCharacter(&owned); }
    // Both accessors dereference company, which stays null until Build has succeeded.
    OrviUiCompanyIndex& panel() { return *company->index; }
    OrviUiCompanyCharacter& roster() { return *company->character; }
    std::string Text(const plat::Ref<plat::Text>& t) const { return t ? t->text() : "<none>"; }
    // A null component counts as not shown, and so does an active object under an inactive parent.
    bool Shown(const plat::Component* c) const { return c && c->object()->IsActiveInTree(); }

    orviuitest::OrviUiWorld world;
    OrviUiCompany* company = nullptr;

private:
    ResourcesMgr* resources_ = nullptr;
    ResourcesLab* lab_ = nullptr;
};

}  // namespace companytest
