#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Bundle.h"
#include "shell/ConfigDef.h"
#include "suvex/config/ConfigDefSuvex.h"

// The Suvex config tables and dialogue tables, with every question the
// client asks of them. Look-ups scan in table order and give the first
// match; list look-ups give every match in table order. A table that was
// never loaded (or whose text was missing or unreadable) answers nothing,
// lists included; a loaded table without a match gives no row and an empty
// list.
//
// Rows handed out stay owned here and are valid until the next Analytical.
class ConfigSuvex {
public:
    using D = ConfigDefSuvex;
    template <class T>
    using ConfigList = ConfigDef::ConfigList<T>;
    template <class T>
    using RowList = std::optional<std::vector<const T*>>;

    // Where Analytical reads from; the shell's adapter points these at the
    // resource cache and the selected game.
    struct Sources {
        std::function<int()> gameID;
        // A table's text, or null when the cache has none.
        std::function<const std::string*(const std::string& table)> config;
        std::function<plat::BundlePtr()> storyBundle;
    };
    Sources sources;

    ConfigList<D::SuvexBase> basicInfo;
    ConfigList<D::SuvexAffairInfo> affairInfo;
    ConfigList<D::SuvexMainStory> mainStory;
    ConfigList<D::SuvexEquip> equip;
    ConfigList<D::SuvexVideo> videoInfo;
    ConfigList<D::SuvexSignin> signinInfo;
    ConfigList<D::SuvexWeekTask> weekTaskInfo;
    ConfigList<D::SuvexShop> shopInfo;
    ConfigList<D::SuvexStoryRes> storyResInfo;
    ConfigList<D::SuvexWardrobe> wardrobeInfo;
    ConfigList<D::SuvexGuide> guideInfo;
    ConfigList<D::SuvexDaily> dailyInfo;
    ConfigList<D::SuvexStroyLine> stroyLineInfo;
    // Dialogue tables by name; the first table stored under a name stays.
    std::map<std::string, ConfigList<D::SuvexStory>, std::less<>> storyInfo;

    // The 13 table names in load order.
    static const std::vector<std::string>& TableNames();

    void Init() {}
    void Clear() {}
    // Every table in load order, then the dialogue tables of the story bundle.
    void Analytical();
    // Reads one table (by its name) from text, replacing it; null text leaves
    // the table without rows. False for an unknown name or unreadable text;
    // bad rows are dropped with a log line.
    bool LoadTable(std::string_view tableName, const std::string* text);
    // Reads the dialogue tables the type-7 story-resource rows name.
    void LoadStories(const plat::Bundle* bundle);

    const D::SuvexAffairInfo* GetEventInfo(int _ID) const;
    // A new copy of the dialogue table's steps, or none when no table has
    // that name (the story id in decimal, compared as text).
    std::optional<std::vector<D::SuvexStory>> GetStroyInfo(std::string_view _ID) const;
    const D::SuvexMainStory* GetMainStroyInfo(int _ID) const;
    const D::SuvexEquip* GetEquip(int _ID) const;
    RowList<D::SuvexSignin> GetSign(int _week) const;
    const D::SuvexSignin* GetSign(int _week, int _day) const;
    const D::SuvexVideo* GetVideo(std::string_view _name) const;
    const D::SuvexVideo* GetVideo(int _ID) const;
    RowList<D::SuvexVideo> GetVideoList(int _type) const;
    const std::optional<std::vector<D::SuvexVideo>>& GetVideoAllList() const { return videoInfo.Data; }
    const D::SuvexWeekTask* GetWeekTask(int _ID) const;
    RowList<D::SuvexShop> GetShopList(int _shopType) const;
    const D::SuvexShop* GetShopItem(int _ID) const;
    const D::SuvexStoryRes* GetRes(std::string_view _name) const;
    const std::optional<std::vector<D::SuvexStoryRes>>& GetResAllList() const { return storyResInfo.Data; }
    const std::optional<std::vector<D::SuvexWardrobe>>& GetWardrobeList() const { return wardrobeInfo.Data; }
    const D::SuvexWardrobe* GetWardrobe(int _ID) const;
    const D::SuvexBase* GetBase(int _stroyID) const;
    // The row of the selected game.
    const D::SuvexBase* GetSuvexBase() const;
    const D::SuvexGuide* GetGuide(int _guide, int _skip) const;
    const std::optional<std::vector<D::SuvexDaily>>& GetDailyList() const { return dailyInfo.Data; }
    const std::optional<std::vector<D::SuvexStroyLine>>& GetStroyLineList() const { return stroyLineInfo.Data; }
    const D::SuvexStroyLine* GetStroyLine(int _eventID) const;
};
