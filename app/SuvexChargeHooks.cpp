/*
 * Wraps the hooks already set on the bridge: each wrapper keeps its predecessor in its closure and
 * picks, at the moment of the call, between a Suvex answer and that predecessor. getAccountID goes
 * by the game number it is handed, the others by the game selected in the shell. Suvex state is
 * looked up afresh on each call, so installing the hooks needs no running Suvex game.
 */
#include "app/SuvexChargeHooks.h"

#include <utility>

#include "login/SDKMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/settings/SuvexUiGameSet.h"

namespace kelvaro {

namespace {

const SuvexDataRole* SuvexRole() {
    Suvex* suvex = Suvex::Current();
    return suvex && suvex->data && suvex->data->role ? suvex->data->role.get() : nullptr;
}

bool SuvexSelected() { return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy && Kelvaro::dataMgr->stroy->IsSuvex(); }

}  // namespace

void InstallSuvexChargeHooks(SDKMgr& sdk) {
    SDKMgr::Hooks& hooks = sdk.hooks;
    // The old hook is moved into the closure before the assignment overwrites it. If it was empty,
    // the wrapper answers nullopt instead of calling it.
    hooks.getAccountID = [before = std::move(hooks.getAccountID)](int32_t gameID) -> std::optional<int64_t> {
        if (!DataStroy::IsSuvex(gameID)) return before ? before(gameID) : std::nullopt;
        const SuvexDataRole* role = SuvexRole();
        if (!role) return std::nullopt;
        return role->accountID;
    };
    hooks.getShopItem = [before = std::move(hooks.getShopItem)](int32_t buyID) -> std::optional<SDKMgr::ShopItem> {
        if (!SuvexSelected()) return before ? before(buyID) : std::nullopt;
        const ConfigSuvex* config = ConfigSuvexGame::Current();
        const auto* row = config ? config->GetShopItem(buyID) : nullptr;
        if (!row) return std::nullopt;
        return SDKMgr::ShopItem{row->priceUSD, row->title};
    };
    hooks.getRoleName = [before = std::move(hooks.getRoleName)] {
        if (!SuvexSelected()) return before ? before() : std::string();
        const SuvexDataRole* role = SuvexRole();
        return role ? role->myName : std::string();
    };
    // The channel logged the player out: the settings panel's continuation
    // (wait mask, then the Suvex leave request) while game 1 plays.
    hooks.quitGame.Set(plat::RefOf(&sdk), [before = hooks.quitGame] {
        if (!SuvexSelected()) {
            before();
            return;
        }
        Suvex* suvex = Suvex::Current();
        // Without a settings panel the quit goes straight to the command object; with neither
        // present the logout has no effect here.
        if (SuvexUiGameSet* panel = suvex && suvex->ui ? suvex->ui->GameSetPage() : nullptr)
            panel->SDKLogoutComplete();
        else if (CommandSuvex* command = CommandSuvex::Current())
            command->QuitGame();
    });
}

}  // namespace kelvaro
