#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
protected:
    // Each row of a store's list (rows or row pointers; none gives an empty
    // list) in the shell's form.
    // A store's row in the shell's form, or none.
    template <class Row, class Convert>
    static auto ToShellRow(const Row* row, Convert&& convert) -> std::optional<decltype(convert(*row))> {
        if (!row) return std::nullopt;
        return convert(*row);
    }
    template <class Out, class Rows, class Convert>
    static std::vector<Out> ToShellList(const Rows& rows, Convert&& convert) {
        std::vector<Out> out;
        if (rows)
            for (const auto& row : *rows) {
                if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(row)>>)
                    out.push_back(convert(*row));
                else
                    out.push_back(convert(row));
            }
        return out;
    }

public:
    virtual ~ConfigGame() = default;

    virtual void Init() {}
    virtual void Clear() {}
    // Parses the game's tables from the resource cache.
    virtual void Analytical() {}
    // The table of the video rows (empty: the store has none). A download
    // reads it on its own as soon as it is stored, before any video arrives.
    virtual std::string_view VideoTableName() const { return {}; }
    virtual void LoadVideoTable(const std::string& /*text*/) {}

    // First row of that name of the selected game, or none.
    virtual std::optional<ConfigGameVideo> GetVideo(std::string_view /*name*/) const { return std::nullopt; }
    virtual std::optional<ConfigGameStoryRes> GetStoryRes(std::string_view /*name*/) const { return std::nullopt; }
    // Every row of the selected game, in table order.
    virtual std::vector<ConfigGameVideo> GetAllVideoList() const { return {}; }
    virtual std::vector<ConfigGameStoryRes> GetResAllList() const { return {}; }
};
