/*
 * Connects the table store to the rest of the client. The constructor fills the store's sources
 * with functions that reach the resource cache, the selected game and the preferences through the
 * global managers. In the other direction, the overrides turn store rows into the smaller records
 * the shell works with. The sources must be set before Analytical runs, which the constructor
 * ensures.
 */
#include "orvi/config/ConfigOrviGame.h"

#include "platform/core/Log.h"
#include "platform/io/Preferences.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

// The pointer is fetched anew on each use and not kept, so a cache that is replaced or gone is
// noticed.
ResourcesLoad* Cache() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

ConfigGameVideo ToShell(const ConfigDefOrvi::OrviVideo& row) { return {row.name, row.version, row.size, row.realsize}; }
ConfigGameStoryRes ToShell(const ConfigDefOrvi::OrviStoryRes& row) { return {row.name, row.version, row.size}; }

}  // namespace

// The functions capture nothing and look the managers up when called, so this object can be built
// before they exist. A missing manager gives game 0, a null text or a null bundle.
ConfigOrviGame::ConfigOrviGame() {
    ConfigOrvi::Sources& s = store.sources;
    s.gameID = [] { return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy ? Kelvaro::dataMgr->stroy->GetStroyID() : 0; };
    s.config = [](const std::string& table) -> const std::string* {
        ResourcesLoad* cache = Cache();
        return cache ? cache->GetConfig(table) : nullptr;
    };
    s.storyBundle = [] {
        ResourcesLoad* cache = Cache();
        return cache ? cache->GetStoryBundle() : nullptr;
    };
    s.packedVideo = [](const std::string& name, const std::string& path, int version) {
        // The version goes under the name, the key the downloader compares;
        // names that are settings of the client are refused.
        if (!LoadingMgr::IsAcceptableName(name)) return;
        if (ResourcesLoad* cache = Cache()) cache->SaveVideo(name, path);
        if (Kelvaro::dataMgr) Kelvaro::dataMgr->Prefs().SetInt(name, version);
    };
    s.savePrefs = [] {
        if (Kelvaro::dataMgr) Kelvaro::dataMgr->Prefs().Flush();
    };
}

ConfigOrvi* ConfigOrviGame::Current() {
    if (!Kelvaro::configMgr) return nullptr;
    ConfigOrviGame* game = Kelvaro::configMgr->Orvi<ConfigOrviGame>();
    return game ? &game->store : nullptr;
}

// The record is built from the row's values, so the caller does not hold a pointer into the table.
std::optional<ConfigGameVideo> ConfigOrviGame::GetVideo(std::string_view name) const {
    return ToShellRow(store.GetVideo(name), [](const auto& row) { return ToShell(row); });
}

std::optional<ConfigGameStoryRes> ConfigOrviGame::GetStoryRes(std::string_view name) const {
    return ToShellRow(store.GetRes(name), [](const auto& row) { return ToShell(row); });
}

std::vector<ConfigGameVideo> ConfigOrviGame::GetAllVideoList() const {
    return ToShellList<ConfigGameVideo>(store.GetAllVideoList(), [](const auto& row) { return ToShell(row); });
}

std::vector<ConfigGameStoryRes> ConfigOrviGame::GetResAllList() const {
    return ToShellList<ConfigGameStoryRes>(store.GetResAllList(), [](const auto& row) { return ToShell(row); });
}
