#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the shell reads from a game's config tables: the video rows and the
// story-resource rows the downloads check against. A game's table store
// (created by ConfigMgr through its factory) derives from this; the default
// store has no rows.
struct ConfigGameVideo {
    std::string name;
    int version = 0;
    float size = 0;
    int realsize = 0;
};

struct ConfigGameStoryRes {
    std::string name;
    int version = 0;
    float size = 0;
};

class ConfigGame {
public:
    virtual ~ConfigGame() = default;

    virtual void Init() {}
    virtual void Clear() {}
    // Parses the game's tables from the resource cache.
    virtual void Analytical() {}

    // First row of that name of the selected game, or none.
    virtual std::optional<ConfigGameVideo> GetVideo(std::string_view /*name*/) const { return std::nullopt; }
    virtual std::optional<ConfigGameStoryRes> GetStoryRes(std::string_view /*name*/) const { return std::nullopt; }
    // Every row of the selected game, in table order.
    virtual std::vector<ConfigGameVideo> GetAllVideoList() const { return {}; }
    virtual std::vector<ConfigGameStoryRes> GetResAllList() const { return {}; }
};
