#include "app/SuvexChargeHooks.h"

#include <utility>

#include "login/SDKMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/Suvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"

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
}

}  // namespace kelvaro
