#include "app/ShellRoot.h"

#include "platform/io/Files.h"
#include "shell/KelvaroRoot.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"

namespace kelvaro {

std::unique_ptr<AppRoot> ShellRoot::Create(AppContext& ctx, std::string* error) {
    auto root = std::make_unique<ShellRoot>();
    root->assets_ = std::make_unique<ShellAssets>(ctx.assets);
    root->assets_->AddFolder(plat::Files::Join(plat::Files::PackedDir(), "launcher"));
    KelvaroSetup setup;
    setup.loginIP = ctx.settings.loginHost;
    setup.loginPort = ctx.settings.loginPort;
    root->root_ = CreateKelvaroRoot(ctx.backend, root->assets_.get(), std::move(setup), error);
    if (!root->root_) return nullptr;
    return root;
}

std::optional<std::string> ShellRoot::SceneName() const {
    if (!Kelvaro::sceneMgr) return std::nullopt;
    return std::string(SceneDef::Name(Kelvaro::sceneMgr->OpenSceneType()));
}

}  // namespace kelvaro
