#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/content/Bundle.h"
#include "shell/ConfigDef.h"

// The Orvi config tables and the story steps, with every question the client
// asks of them. Every look-up keeps only the rows of the selected game, scans
// in stored order and gives the first match. A table that was never loaded
// (or whose text was missing or unreadable) answers nothing, lists included;
// a loaded empty table gives no row and an empty list.
//
// Rows handed out stay owned here and are valid until the next Analytical.
class ConfigOrvi {
public:
    using D = ConfigDefOrvi;
    template <class T>
    using ConfigList = ConfigDef::ConfigList<T>;
    template <class T>
    using RowList = std::optional<std::vector<const T*>>;

    // Where Analytical reads from and writes to; the shell's adapter points
    // these at the resource cache, the preference store and the selected game.
    struct Sources {
        std::function<int()> gameID;
        // A table's text, or null when the cache has none.
        std::function<const std::string*(const std::string& table)> config;
        std::function<plat::BundlePtr()> storyBundle;
        // Registers the packed copy of a video: its path and its version.
        std::function<void(const std::string& name, const std::string& path, int version)> packedVideo;
        std::function<void()> savePrefs;
    };
    Sources sources;

    // Story steps per game and resource name; the first copy loaded stays.
    std::map<std::pair<int, std::string>, ConfigList<D::OrviStory>, std::less<>> storyInfo;
    ConfigList<D::OrviBase> basicInfo;
    ConfigList<D::OrviTipInfo> tipInfo;
    ConfigList<D::OrviGift> gift;
    ConfigList<D::OrviEventInfo> eventInfo;
    ConfigList<D::OrviStroyLine> stroyLineInfo;
    ConfigList<D::OrviVideo> videoInfo;
    ConfigList<D::OrviStoryRes> storyResInfo;
    ConfigList<D::OrviEquip> equip;
    ConfigList<D::OrviShop> shopInfo;
    ConfigList<D::OrviSign> signInfo;
    ConfigList<D::OrviCharacter> characterInfo;
    ConfigList<D::OrviGirlEquip> girlEquip;
    ConfigList<D::OrviWardrobe> wardrobe;
    ConfigList<D::OrviCharacterWardrobe> characterWardrobe;
    ConfigList<D::OrviLabel> label;
    ConfigList<D::OrviCompose> compose;
    ConfigList<D::OrviLevel> level;
    ConfigList<D::OrviMainLevel> mainLevel;
    ConfigList<D::OrviEquipLevel> equipLevel;
    ConfigList<D::OrviChapter> chapter;
    ConfigList<D::OrviChapterMain> chapterMain;
    ConfigList<D::OrviGuide> guide;
    ConfigList<D::OrviInvitation> invitation;
    ConfigList<D::OrviMoonCard> moonCard;
    ConfigList<D::OrviDaily> daily;

    // The 25 table names in load order.
    static const std::vector<std::string>& TableNames();

    void Init() {}
    void Clear() {}
    // Every table in load order, then the story steps and the packed videos.
    void Analytical();
    // Reads one table (by its name) from text, replacing it, and fills its
    // derived fields; null text leaves the table without rows. False for an
    // unknown name or unreadable text; bad rows are dropped with a log line.
    bool LoadTable(std::string_view tableName, const std::string* text);
    // Reads the type-7 story texts of the story-resource rows from a bundle.
    void LoadStories(const plat::Bundle* bundle);

    int GameID() const { return sources.gameID ? sources.gameID() : 0; }

    const D::OrviBase* GetBase() const;
    const D::OrviTipInfo* GetTipInfo() const;
    RowList<D::OrviGift> GetGiftList() const;
    const D::OrviGift* GetGift(int type, int shopID) const;
    const D::OrviEventInfo* GetEvent(int eventID) const;
    RowList<D::OrviStroyLine> GetStroyLineList() const;
    const D::OrviStroyLine* GetStroyLine(int eventID) const;
    // A new copy of the story's steps, or none when no story of the selected
    // game was loaded under that name (the story id in decimal).
    std::optional<std::vector<D::OrviStory>> GetStroyInfo(std::string_view name) const;
    RowList<D::OrviVideo> GetVideoList(int type) const;
    const D::OrviVideo* GetVideo(int id) const;
    const D::OrviVideo* GetVideo(std::string_view name) const;
    RowList<D::OrviVideo> GetAllVideoList() const;
    const D::OrviStoryRes* GetRes(std::string_view name) const;
    RowList<D::OrviStoryRes> GetResAllList() const;
    const D::OrviEquip* GetEquip(int id) const;
    const D::OrviEquip* GetCharacterPieceEquip(int characterID) const;
    const D::OrviGirlEquip* GetGirlEquip(int id) const;
    // The label ids the equipment grants at exactly that level: an empty list
    // when it lists no such level, none when there is no such equipment.
    std::optional<std::vector<int>> GetGirlEquipLabelList(int id, int level) const;
    RowList<D::OrviShop> GetShopList(int shopType) const;
    const D::OrviShop* GetShopItem(int id) const;
    RowList<D::OrviSign> GetSignList(int week) const;
    const D::OrviCharacter* GetCharacter(int id) const;
    RowList<D::OrviCharacter> GetCharacterList() const;
    RowList<D::OrviWardrobe> GetWardrobeList() const;
    const D::OrviCharacterWardrobe* GetCharacterWardrobe(std::string_view resname) const;
    const D::OrviCharacterWardrobe* GetCharacterWardrobe(int id) const;
    const D::OrviLabel* GetLabel(int id) const;
    const D::OrviLabel* GetLabelByType(int type) const;
    const D::OrviLevel* GetLevel(int lv) const;
    const D::OrviMainLevel* GetMainLevel(int lv) const;
    // The largest lv of the game's rows; 0 without any.
    int GetMainLevelMax() const;
    const D::OrviEquipLevel* GetEquipLevel(int lv) const;
    const D::OrviChapter* GetChapter(int nodeID) const;
    RowList<D::OrviChapter> GetChapterList(int chapterNumber) const;
    RowList<D::OrviChapterMain> GetChapterMainList() const;
    const D::OrviChapterMain* GetChapterMain(int chapterNumber) const;
    const D::OrviCompose* GetCompose(int id) const;
    const D::OrviGuide* GetGuide(int id, int skip) const;
    const D::OrviInvitation* GetInvitationCurrent() const;
    const D::OrviMoonCard* GetMoonCardCurrent() const;
    const D::OrviDaily* GetDaily(int type) const;

    // The derivation steps, run by LoadTable after their table.
    void AniCharacter();
    void AniGirlEquip();
    void AniChapter();
    void AniChapterMain();
    void AniInvitation();
    void AniMoonCard();
    void AniVideoLocal();

private:
    template <class T, class Pred>
    const T* First(const ConfigList<T>& list, Pred pred) const;
    template <class T, class Pred>
    RowList<T> All(const ConfigList<T>& list, Pred pred) const;
};
