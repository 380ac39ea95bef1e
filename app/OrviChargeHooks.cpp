/*
 * Fills the hooks of SDKMgr with lambdas that look up the Orvi state at each call. They can
 * therefore be installed before a game runs, and no pointer to a game is kept between calls.
 */
#include "app/OrviChargeHooks.h"

#include "login/SDKMgr.h"
#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/data/OrviData.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"

namespace kelvaro {

namespace {

// Null when any link from the game to the role is absent, so callers test just this one result.
const OrviDataRole* OrviRole() {
    Orvi* orvi = Orvi::Current();
    return orvi && orvi->data && orvi->data->role ? orvi->data->role.get() : nullptr;
}

}  // namespace

void InstallOrviChargeHooks(SDKMgr& sdk) {
    SDKMgr::Hooks& hooks = sdk.hooks;
    // Only the Orvi player record exists in this client: a purchase of another
    // game has no account and is refused by the channel.
    hooks.getAccountID = [](int32_t gameID) -> std::optional<int64_t> {
        const OrviDataRole* role = OrviRole();
        if (!role || !DataStroy::IsOrvi(gameID)) return std::nullopt;
        return role->accountID;
    };
    hooks.getShopItem = [](int32_t buyID) -> std::optional<SDKMgr::ShopItem> {
        const ConfigOrvi* config = ConfigOrviGame::Current();
        // Depends on the current config and not on the role; an unknown buyID gives nullopt.
        const auto* row = config ? config->GetShopItem(buyID) : nullptr;
        if (!row) return std::nullopt;
        return SDKMgr::ShopItem{row->priceUSD, row->title};
    };
    hooks.getRoleName = [] {
        const OrviDataRole* role = OrviRole();
        return role ? role->name : std::string();
    };
    hooks.quitGame.Set(plat::RefOf(&sdk), [] {
        // Does nothing when the command manager or its Orvi command is absent.
        if (CommandMgr* commands = Kelvaro::commandMgr.get())
            if (CommandOrvi* command = CommandOrvi::Of(*commands)) command->QuitGame();
    });
}

}  // namespace kelvaro
