/*
 * Builds the launcher's real root for a test, with a headless app in place of a window and with
 * preferences and credentials kept in a temporary folder. Construct it, call Create and check the
 * result before using lab() or scenes(), which go through static Kelvaro pointers. The data folder
 * and the command list are process-wide, so two of these should not live at once.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/io/CredentialStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/Kelvaro.h"
#include "shell/KelvaroRoot.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SceneStartAndLoading.h"
#include "shell/ShellAssets.h"
#include "tests/support/app/HeadlessApp.h"
#include "tests/support/app/TempDir.h"

namespace shelltest {

// The launcher's packed templates in the source tree.
inline std::string LauncherAssetsDir() {
    return (std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "launcher").string();
}

using TempDir = testsupport::TempDir;

// The real root on a headless app with the packed launcher assets and
// stores of its own in a temporary folder.
class ShellRoot {
public:
    explicit ShellRoot(int width = 1280, int height = 720)
        : app_(std::make_unique<kelvaro::test::HeadlessApp>(width, height)) {
        plat::Files::SetDataDir(dir_.path());
        prefs_ = std::make_unique<plat::Preferences>(plat::Files::Join(dir_.path(), "prefs.db"));
        secrets_ = std::make_unique<plat::CredentialStore>(dir_.path());
        assets_.AddFolder(LauncherAssetsDir());
        SceneStartAndLoading::orviCommands = {};
    }
    // The app goes first, while the stores and assets it was given still exist; members are
    // destroyed only after this body. Objects marked as destroyed are then freed.
    ~ShellRoot() {
        app_.reset();
        plat::Object::FreeDestroyed();
        SceneStartAndLoading::orviCommands = {};
    }

    // Builds the root; false with the error in error().
    bool Create(KelvaroSetup setup = {}) {
        // The caller's stores are replaced by the ones owned here; the rest of the setup passes
        // through unchanged.
        setup.prefs = prefs_.get();
        setup.secrets = secrets_.get();
        root_ = CreateKelvaroRoot(app_->backend(), &assets_, std::move(setup), &error_);
        return root_ != nullptr;
    }

    kelvaro::test::HeadlessApp& app() { return *app_; }
    ShellAssets& assets() { return assets_; }
    plat::Preferences& prefs() { return *prefs_; }
    plat::CredentialStore& secrets() { return *secrets_; }
    const std::string& dir() const { return dir_.path(); }
    Kelvaro* root() const { return root_; }
    const std::string& error() const { return error_; }
    ResourcesLab& lab() const { return *Kelvaro::resourcesMgr->lab; }
    SceneMgr& scenes() const { return *Kelvaro::sceneMgr; }

private:
    // Declared first and so destroyed last, after the stores that keep their files in this folder.
    TempDir dir_;
    std::unique_ptr<kelvaro::test::HeadlessApp> app_;
    std::unique_ptr<plat::Preferences> prefs_;
    std::unique_ptr<plat::CredentialStore> secrets_;
    ShellAssets assets_;
    Kelvaro* root_ = nullptr;
    std::string error_;
};

}  // namespace shelltest
