#pragma once

#include "suvex/config/ConfigSuvexGame.h"
#include "tests/support/content/ConfigEnv.h"

namespace suvextest {

// The config managers with the real Suvex store installed and game 1 selected.
class SuvexConfigEnv : public testbench::ConfigEnv {
public:
    SuvexConfigEnv() : ConfigEnv(&Install) { SelectGame(1); }

    ConfigSuvex& store() { return *ConfigSuvexGame::Current(); }
    void PutStoryBundle(const testbench::BundleBuilder& builder) { ConfigEnv::PutStoryBundle(builder, "storyconfig"); }

private:
    static void Install(bool install) {
        if (install)
            ConfigMgr::SetSuvexFactory([] { return std::make_unique<ConfigSuvexGame>(); });
        else
            ConfigMgr::SetSuvexFactory({});
    }
};

}  // namespace suvextest
