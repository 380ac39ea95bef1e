#pragma once

#include "shell/ConfigGame.h"
#include "suvex/config/ConfigSuvex.h"

// The Suvex table store as ConfigMgr holds it: reads its tables from the
// resource cache and the selected game, and answers the shell's download
// checks from its video and story-resource rows.
class ConfigSuvexGame : public ConfigGame {
public:
    ConfigSuvex store;

    ConfigSuvexGame();

    // The store in ConfigMgr's `suvex` field, or null.
    static ConfigSuvex* Current();

    void Init() override { store.Init(); }
    void Clear() override { store.Clear(); }
    void Analytical() override { store.Analytical(); }
    std::string_view VideoTableName() const override { return "videoInfo"; }
    void LoadVideoTable(const std::string& text) override { store.LoadTable(VideoTableName(), &text); }

    std::optional<ConfigGameVideo> GetVideo(std::string_view name) const override;
    std::optional<ConfigGameStoryRes> GetStoryRes(std::string_view name) const override;
    std::vector<ConfigGameVideo> GetAllVideoList() const override;
    std::vector<ConfigGameStoryRes> GetResAllList() const override;
};
