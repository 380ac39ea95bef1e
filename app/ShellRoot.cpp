/*
 * Assembles the running client and takes it down again. Create stacks the asset folders, registers
 * the login components, fills a setup with settings and factory callbacks, publishes the script
 * operations, and finally hands the setup over to build the root object. The order matters:
 * templates need their component kinds registered, and the game installers extend callbacks that
 * must already be set. The destructor removes the object tree while the assets and bridge it uses
 * still exist.
 */
#include "app/ShellRoot.h"

#include <cstdlib>
#include <vector>

#include "app/OrviChargeHooks.h"
#include "app/ScriptRunner.h"
#include "app/SuvexChargeHooks.h"
#include "login/LoginComponents.h"
#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/SDKMgr.h"
#include "login/SDKSettings.h"
#include "orvi/core/OrviCore.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/core/Object.h"
#include "platform/io/Files.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/KelvaroRoot.h"
#include "shell/LoadingMgr.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexCore.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace kelvaro {

std::unique_ptr<AppRoot> ShellRoot::Create(AppContext& ctx, std::string* error) {
    auto root = std::make_unique<ShellRoot>();
    root->assets_ = std::make_unique<ShellAssets>(ctx.assets);
    const std::string launcher = plat::Files::Join(plat::Files::PackedDir(), "launcher");
    // The login front's and the game's scene templates stand before the
    // shell's placeholders.
    root->assets_->AddFolder(plat::Files::Join(launcher, "login"));
    root->assets_->AddFolder(plat::Files::Join(launcher, "orvi/ui"));
    root->assets_->AddFolder(plat::Files::Join(launcher, "orvi"));
    root->assets_->AddFolder(plat::Files::Join(launcher, "suvex/ui"));
    root->assets_->AddFolder(plat::Files::Join(launcher, "suvex"));
    root->assets_->AddFolder(launcher);
    // Holds a plain pointer to assets_, which is declared earlier in the class and is therefore
    // destroyed later.
    root->gameAssets_ = std::make_unique<GameAssets>(root->assets_.get());
    // Templates check their component kinds when they are read.
    RegisterLoginComponents(plat::ComponentRegistry::Default());
    root->activity_.AttachTo(ctx.backend.loop());

    const Settings& settings = ctx.settings;
    KelvaroSetup setup;
    setup.loginIP = settings.loginHost;
    setup.loginPort = settings.loginPort;
    LoginSettings login{settings.packageId, settings.clientVersion};
    // Captures the login settings by value, because the callback moves away with the setup and can
    // outlive this function's locals.
    setup.configureNet = [login](NetMgr&) { InstallLoginHooks(login); };
    SDKSettings sdk;
    sdk.packageName = settings.packageId;
    sdk.clientVersion = settings.clientVersion;
    // Without a "wechat" entry, both fields keep the defaults of SDKSettings. Other channel names
    // are not read here.
    if (auto it = settings.channels.find("wechat"); it != settings.channels.end()) {
        sdk.weiXinAppID = it->second.appId;
        sdk.weiXinAppSecret = it->second.secret;
    }
    // The pointer stays valid when the root is returned: only the unique_ptr moves, not the
    // ShellRoot that contains the bridge.
    plat::DesktopActivityBridge* activity = &root->activity_;
    setup.makeSDKMgr = [sdk, activity](plat::Object& object) -> SDKMgrSlot* {
        SDKMgr* mgr = object.AddComponent<SDKMgr>(sdk, activity);
        // Both games hook into the same manager that was just added to the object, before the
        // caller gets to see it.
        InstallOrviChargeHooks(*mgr);
        InstallSuvexChargeHooks(*mgr);
        return mgr;
    };
    InstallOrvi(setup);  // after the login makers: it chains onto them
    InstallSuvex(setup);
    // A plain comparison: "suvex" gives true, "orvi" or any other text gives false.
    setup.suvexClient = settings.gameOneClient == "suvex";
    LoadingMgr::logWholeConfigs = ctx.flags.logConfigs;
    // The character page of one character, as the roster opens it.
    ScriptRunner::Calls()["OrviUi.CompanyCharacterInfoOpen"] = [](const std::string& arg, std::string* error) {
        // Looked up on each call, not captured: the operation is registered before the root exists
        // and stays in a static map after it is gone. A null pointer becomes an error for the
        // script.
        OrviUi* ui = OrviUiLinks::Ui();
        if (!ui) {
            *error = "no Orvi screens";
            return false;
        }
        // atoi reads "12" as 12, and gives 0 for a missing or non-numeric argument.
        ui->CompanyCharacterInfoOpen(std::atoi(arg.c_str()));
        return true;
    };
    // The story-line map, as the home's love button opens it; and the end of
    // a story-line story (its finish request), as the story player sends it.
    ScriptRunner::Calls()["SuvexUi.StroyLineShow"] = [](const std::string&, std::string* error) {
        SuvexUi* ui = SuvexUiLinks::Ui();
        if (!ui) {
            *error = "no Suvex screens";
            return false;
        }
        ui->StroyLineShow();
        return true;
    };
    // The memorandum, as the heroine badge's memorandum button opens it (the
    // button is hidden on the home).
    ScriptRunner::Calls()["SuvexUi.MemorandumShow"] = [](const std::string&, std::string* error) {
        SuvexUi* ui = SuvexUiLinks::Ui();
        if (!ui) {
            *error = "no Suvex screens";
            return false;
        }
        ui->MemorandumShow();
        return true;
    };
    ScriptRunner::Calls()["CommandSuvex.DailyStroyLineFinish"] = [](const std::string& arg, std::string* error) {
        CommandSuvex* command = SuvexUiLinks::Command();
        if (!command) {
            *error = "no Suvex game";
            return false;
        }
        command->DailyStroyLineFinish(std::atoi(arg.c_str()), std::vector<int>{}, 0, 0);
        return true;
    };
    // Comes last because the setup is moved from here and must be complete by then.
    root->root_ = plat::RefOf(CreateKelvaroRoot(ctx.backend, root->gameAssets_.get(), std::move(setup), error));
    // Returning here destroys the half-built ShellRoot, so its destructor must cope with an empty
    // root_.
    if (!root->root_) return nullptr;
    return root;
}

ShellRoot::~ShellRoot() {
    // Done in the destructor body because members are destroyed only after it ends. FreeDestroyed
    // then releases the destroyed objects while the assets and bridge are still alive.
    if (root_ && root_->object()) root_->object()->Destroy();
    plat::Object::FreeDestroyed();
}

std::optional<std::string> ShellRoot::SceneName() const {
    if (!Kelvaro::sceneMgr) return std::nullopt;
    return std::string(SceneDef::Name(Kelvaro::sceneMgr->OpenSceneType()));
}

}  // namespace kelvaro
