#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Bundle.h"
#include "platform/core/Object.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/support/app/TempDir.h"
#include "tests/support/content/ContentBuilder.h"

namespace testbench {

// The managers a game's config tables read from (selected game, resource
// cache, preferences) in a temporary data folder, with the game stores the
// installer puts in ConfigMgr (it runs around ConfigMgr's Init).
class ConfigEnv {
public:
    using Installer = void (*)(bool install);

    explicit ConfigEnv(Installer installStores) {
        plat::Files::SetDataDir(dir.path());
        plat::Files::SetPackedDir(dir / "packed");
        prefs = std::make_unique<plat::Preferences>(dir / "prefs.db");
        data = root.AddComponent<DataMgr>();
        data->prefs = prefs.get();
        secrets = std::make_unique<plat::CredentialStore>(dir / "secrets");
        data->secrets = secrets.get();
        Kelvaro::dataMgr = plat::RefOf(data);
        data->Init();
        resources = root.AddComponent<ResourcesMgr>();
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        resources->Init();
        installStores(true);
        config = root.AddComponent<ConfigMgr>();
        Kelvaro::configMgr = plat::RefOf(config);
        config->Init();
        installStores(false);
    }
    ~ConfigEnv() {
        Kelvaro::dataMgr.reset();
        Kelvaro::resourcesMgr.reset();
        Kelvaro::configMgr.reset();
        plat::Object::FreeDestroyed();
    }
    ConfigEnv(const ConfigEnv&) = delete;
    ConfigEnv& operator=(const ConfigEnv&) = delete;

    ResourcesLoad& cache() { return *resources->load; }
    void SelectGame(int id) { data->stroy->SaveStroyID(id); }

    // The table as the download leaves it: a config bundle's text asset in the cache.
    void PutTable(const std::string& table, const nlohmann::json& rows) {
        auto bytes = ConfigBundle(table, rows).Bytes();
        plat::BundlePtr bundle = plat::Bundle::LoadFromBytes(table, bytes);
        if (bundle && bundle->GetText(table)) cache().SaveConfig(table, *bundle->GetText(table));
    }
    void PutText(const std::string& table, std::string text) { cache().SaveConfig(table, std::move(text)); }
    void PutStoryBundle(const BundleBuilder& builder, const std::string& name) {
        auto bytes = builder.Bytes();
        cache().SaveStoryBundle(plat::Bundle::LoadFromBytes(name, bytes));
    }

    testsupport::TempDir dir;
    std::unique_ptr<plat::Preferences> prefs;
    std::unique_ptr<plat::CredentialStore> secrets;
    plat::Object root{"root"};
    DataMgr* data = nullptr;
    ResourcesMgr* resources = nullptr;
    ConfigMgr* config = nullptr;
};

// The ids of a row list, in order (none: an empty list).
template <class T, class F>
std::vector<int> Ids(const std::optional<std::vector<const T*>>& rows, F id) {
    std::vector<int> out;
    if (rows)
        for (const T* row : *rows) out.push_back(id(*row));
    return out;
}

}  // namespace testbench
