/*
 * Connects the Suvex table store to the shell. The constructor fills the store's source callbacks
 * with lambdas that look up the shell's managers at the time of the call, so the store may be
 * built before those exist. In the other direction, video and story-resource rows are cut down to
 * the few fields of the shell's own row types.
 */
#include "suvex/config/ConfigSuvexGame.h"

#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

// Null while the resource manager or its loader is not there; the callbacks then report no text
// and no bundle.
ResourcesLoad* Cache() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

ConfigGameVideo ToShell(const ConfigDefSuvex::SuvexVideo& row) {
    return {row.name, row.version, row.size, row.realsize};
}
ConfigGameStoryRes ToShell(const ConfigDefSuvex::SuvexStoryRes& row) { return {row.name, row.version, row.size}; }

}  // namespace

ConfigSuvexGame::ConfigSuvexGame() {
    ConfigSuvex::Sources& s = store.sources;
    // Without a selected story the id is 0, and GetSuvexBase looks for that row.
    s.gameID = [] { return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy ? Kelvaro::dataMgr->stroy->GetStroyID() : 0; };
    s.config = [](const std::string& table) -> const std::string* {
        ResourcesLoad* cache = Cache();
        return cache ? cache->GetConfig(table) : nullptr;
    };
    s.storyBundle = [] {
        ResourcesLoad* cache = Cache();
        return cache ? cache->GetStoryBundle() : nullptr;
    };
}

ConfigSuvex* ConfigSuvexGame::Current() {
    if (!Kelvaro::configMgr) return nullptr;
    ConfigSuvexGame* game = Kelvaro::configMgr->Suvex<ConfigSuvexGame>();
    return game ? &game->store : nullptr;
}

std::optional<ConfigGameVideo> ConfigSuvexGame::GetVideo(std::string_view name) const {
    // ToShell is overloaded and cannot be passed by name; the generic lambda picks the overload
    // from the row type.
    return ToShellRow(store.GetVideo(name), [](const auto& row) { return ToShell(row); });
}

std::optional<ConfigGameStoryRes> ConfigSuvexGame::GetStoryRes(std::string_view name) const {
    return ToShellRow(store.GetRes(name), [](const auto& row) { return ToShell(row); });
}

std::vector<ConfigGameVideo> ConfigSuvexGame::GetAllVideoList() const {
    return ToShellList<ConfigGameVideo>(store.GetVideoAllList(), [](const auto& row) { return ToShell(row); });
}

std::vector<ConfigGameStoryRes> ConfigSuvexGame::GetResAllList() const {
    return ToShellList<ConfigGameStoryRes>(store.GetResAllList(), [](const auto& row) { return ToShell(row); });
}
