#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "orvi/config/ConfigOrviGame.h"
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

namespace orvitest {

// The sample rows of every table (tests/orvi/config/sample_rows.json).
inline const nlohmann::json& SampleRows() {
    static const nlohmann::json rows = [] {
        std::ifstream in(ORVI_SAMPLE_ROWS);
        return nlohmann::json::parse(in);
    }();
    return rows;
}

// The managers the Orvi tables read from (selected game, resource cache,
// preferences), with the real Orvi store installed in ConfigMgr.
class OrviConfigEnv {
public:
    OrviConfigEnv() {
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
        ConfigMgr::SetOrviFactory([] { return std::make_unique<ConfigOrviGame>(); });
        config = root.AddComponent<ConfigMgr>();
        Kelvaro::configMgr = plat::RefOf(config);
        config->Init();
        ConfigMgr::SetOrviFactory({});
    }
    ~OrviConfigEnv() {
        Kelvaro::dataMgr.reset();
        Kelvaro::resourcesMgr.reset();
        Kelvaro::configMgr.reset();
        plat::Object::FreeDestroyed();
    }

    ConfigOrvi& store() { return *ConfigOrviGame::Current(); }
    ResourcesLoad& cache() { return *resources->load; }
    void SelectGame(int id) { data->stroy->SaveStroyID(id); }

    // The table as the download leaves it: a config bundle's text asset in the cache.
    void PutTable(const std::string& table, const nlohmann::json& rows) {
        auto bytes = testbench::ConfigBundle(table, rows).Bytes();
        plat::BundlePtr bundle = plat::Bundle::LoadFromBytes(table, bytes);
        if (bundle && bundle->GetText(table)) cache().SaveConfig(table, *bundle->GetText(table));
    }
    void PutText(const std::string& table, std::string text) { cache().SaveConfig(table, std::move(text)); }
    void PutStoryBundle(const testbench::BundleBuilder& builder) {
        auto bytes = builder.Bytes();
        cache().SaveStoryBundle(plat::Bundle::LoadFromBytes("orvi_storyconfig", bytes));
    }
    // Every sample table and the sample stories.
    void PutSample() {
        for (const auto& [table, rows] : SampleRows()["tables"].items()) PutTable(table, rows);
        testbench::BundleBuilder stories;
        for (const auto& [name, steps] : SampleRows()["stories"].items())
            stories.Text(name, testbench::ConfigTable(steps));
        stories.Text("1002", "{\"Data\": [ {\"id\": 1 ");
        PutStoryBundle(stories);
    }

    testsupport::TempDir dir;
    std::unique_ptr<plat::Preferences> prefs;
    std::unique_ptr<plat::CredentialStore> secrets;
    plat::Object root{"root"};
    DataMgr* data = nullptr;
    ResourcesMgr* resources = nullptr;
    ConfigMgr* config = nullptr;
};

}  // namespace orvitest
