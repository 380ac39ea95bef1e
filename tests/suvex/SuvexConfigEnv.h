#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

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
#include "suvex/config/ConfigSuvexGame.h"
#include "tests/support/app/TempDir.h"
#include "tests/support/content/ContentBuilder.h"

namespace suvextest {

// The managers the Suvex tables read from (selected game, resource cache),
// with the real Suvex store installed in ConfigMgr and game 1 selected.
class SuvexConfigEnv {
public:
    SuvexConfigEnv() {
        plat::Files::SetDataDir(dir.path());
        prefs = std::make_unique<plat::Preferences>(dir / "prefs.db");
        secrets = std::make_unique<plat::CredentialStore>(dir / "secrets");
        data = root.AddComponent<DataMgr>();
        data->prefs = prefs.get();
        data->secrets = secrets.get();
        Kelvaro::dataMgr = plat::RefOf(data);
        data->Init();
        resources = root.AddComponent<ResourcesMgr>();
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        resources->Init();
        ConfigMgr::SetSuvexFactory([] { return std::make_unique<ConfigSuvexGame>(); });
        config = root.AddComponent<ConfigMgr>();
        Kelvaro::configMgr = plat::RefOf(config);
        config->Init();
        ConfigMgr::SetSuvexFactory({});
        data->stroy->SaveStroyID(1);
    }
    ~SuvexConfigEnv() {
        Kelvaro::dataMgr.reset();
        Kelvaro::resourcesMgr.reset();
        Kelvaro::configMgr.reset();
        plat::Object::FreeDestroyed();
    }

    ConfigSuvex& store() { return *ConfigSuvexGame::Current(); }
    // The table as the download leaves it: a config bundle's text asset in the cache.
    void PutTable(const std::string& table, const nlohmann::json& rows) {
        auto bytes = testbench::ConfigBundle(table, rows).Bytes();
        plat::BundlePtr bundle = plat::Bundle::LoadFromBytes(table, bytes);
        if (bundle && bundle->GetText(table)) resources->load->SaveConfig(table, *bundle->GetText(table));
    }
    void PutStoryBundle(const testbench::BundleBuilder& builder) {
        auto bytes = builder.Bytes();
        resources->load->SaveStoryBundle(plat::Bundle::LoadFromBytes("storyconfig", bytes));
    }

    testsupport::TempDir dir;
    std::unique_ptr<plat::Preferences> prefs;
    std::unique_ptr<plat::CredentialStore> secrets;
    plat::Object root{"root"};
    DataMgr* data = nullptr;
    ResourcesMgr* resources = nullptr;
    ConfigMgr* config = nullptr;
};

}  // namespace suvextest
