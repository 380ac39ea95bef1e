/*
 * Puts the real Orvi config store behind ConfigMgr for a test and fills it from one JSON file.
 * PutSample hands its tables to PutTable and packs its stories into a single bundle. The file is
 * parsed on the first SampleRows call, and later calls share that read-only result.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "orvi/config/ConfigOrviGame.h"
#include "tests/support/content/ConfigEnv.h"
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

// The config managers with the real Orvi store installed in ConfigMgr.
class OrviConfigEnv : public testbench::ConfigEnv {
public:
    OrviConfigEnv() : ConfigEnv(&Install) {}

    ConfigOrvi& store() { return *ConfigOrviGame::Current(); }
    void PutStoryBundle(const testbench::BundleBuilder& builder) {
        ConfigEnv::PutStoryBundle(builder, "orvi_storyconfig");
    }
    // Every sample table and the sample stories.
    void PutSample() {
        for (const auto& [table, rows] : SampleRows()["tables"].items()) PutTable(table, rows);
        testbench::BundleBuilder stories;
        for (const auto& [name, steps] : SampleRows()["stories"].items())
            stories.Text(name, testbench::ConfigTable(steps));
        // The text breaks off inside its first row, so the bundle also carries a story that is not
        // valid JSON.
        stories.Text("1002", "{\"Data\": [ {\"id\": 1 ");
        PutStoryBundle(stories);
    }

private:
    // On false an empty factory replaces the one set on true.
    static void Install(bool install) {
        if (install)
            ConfigMgr::SetOrviFactory([] { return std::make_unique<ConfigOrviGame>(); });
        else
            ConfigMgr::SetOrviFactory({});
    }
};

}  // namespace orvitest
