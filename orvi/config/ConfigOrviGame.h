#pragma once

#include "orvi/config/ConfigOrvi.h"
#include "shell/ConfigGame.h"

// The Orvi table store as ConfigMgr holds it: answers the shell's download
// checks from the real rows and reads its tables from the resource cache, the
// selected game and the preference store of the root.
class ConfigOrviGame : public ConfigGame {
public:
    ConfigOrvi store;

    ConfigOrviGame();

    // The store in ConfigMgr's `orvi` field, or null.
    static ConfigOrvi* Current();

    void Init() override { store.Init(); }
    void Clear() override { store.Clear(); }
    void Analytical() override { store.Analytical(); }
    std::string_view VideoTableName() const override { return "orvi_video"; }
    void LoadVideoTable(const std::string& text) override { store.LoadTable(VideoTableName(), &text); }

    std::optional<ConfigGameVideo> GetVideo(std::string_view name) const override;
    std::optional<ConfigGameStoryRes> GetStoryRes(std::string_view name) const override;
    std::vector<ConfigGameVideo> GetAllVideoList() const override;
    std::vector<ConfigGameStoryRes> GetResAllList() const override;
};
