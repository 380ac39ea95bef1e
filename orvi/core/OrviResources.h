#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/media/VideoClip.h"
#include "platform/template/AssetResolver.h"

// The Orvi game's built-in pictures, clips and templates, set in the scene
// template. Icons are found by name, exact or spelt (FindSprite); the other
// sprites by exact name; the first match in list order wins and every getter
// gives none for a missing, empty or unmatched list.
class OrviResources : public plat::Component {
public:
    // Sprite names of the seven role values, the same in both icon lists.
    static constexpr const char* ICON_FAVOR = "好感度";
    static constexpr const char* ICON_HEART = "心情男";
    static constexpr const char* ICON_HEALTH = "精力";
    static constexpr const char* ICON_TALENT = "修养";
    static constexpr const char* ICON_GCHARM = "魅力";
    static constexpr const char* ICON_GHEART = "心情";
    static constexpr const char* ICON_GHOT = "活力";
    // Currencies the price tags show.
    static constexpr const char* ICON_CRYSTAL = "水晶";
    static constexpr const char* ICON_GOLD = "金币";
    // Every small icon the screens ask for by name.
    static constexpr const char* SMALL_ICON_NAMES[] = {ICON_FAVOR,  ICON_HEART, ICON_HEALTH,  ICON_TALENT, ICON_GCHARM,
                                                       ICON_GHEART, ICON_GHOT,  ICON_CRYSTAL, ICON_GOLD};

    // Nothing plays it.
    plat::VideoClipPtr cardVideoClip;
    plat::TemplatePtr rawImg;
    plat::TemplatePtr img;
    plat::AudioClipPtr bgMusic;
    plat::AudioClipPtr chapterWinSound;
    plat::AudioClipPtr chapterLoseSound;
    std::vector<plat::TexturePtr> iconList;
    std::vector<plat::TexturePtr> iconSmallList;
    std::vector<plat::TexturePtr> loadingResBgList;
    std::vector<plat::TexturePtr> loadingResSuvexBgList;
    std::vector<plat::TexturePtr> labelList;
    std::vector<plat::TexturePtr> chapterNumSpriteList;

    void Init() {}

    // The object of this holder: the root object of the game's scene.
    plat::Object* GetOrviRoot() const { return object(); }

    plat::TexturePtr GetIcon(std::string_view _name) const;
    plat::TexturePtr GetIconSmall(std::string_view _name) const;

    plat::TexturePtr GetIconFavor() const { return GetIcon(ICON_FAVOR); }
    plat::TexturePtr GetIconHeart() const { return GetIcon(ICON_HEART); }
    plat::TexturePtr GetIconHealth() const { return GetIcon(ICON_HEALTH); }
    plat::TexturePtr GetIconTalent() const { return GetIcon(ICON_TALENT); }
    plat::TexturePtr GetIconGCharm() const { return GetIcon(ICON_GCHARM); }
    plat::TexturePtr GetIconGHeart() const { return GetIcon(ICON_GHEART); }
    plat::TexturePtr GetIconGHot() const { return GetIcon(ICON_GHOT); }

    plat::TexturePtr GetIconSmallFavor() const { return GetIconSmall(ICON_FAVOR); }
    plat::TexturePtr GetIconSmallHeart() const { return GetIconSmall(ICON_HEART); }
    plat::TexturePtr GetIconSmallHealth() const { return GetIconSmall(ICON_HEALTH); }
    plat::TexturePtr GetIconSmallTalent() const { return GetIconSmall(ICON_TALENT); }
    plat::TexturePtr GetIconSmallGCharm() const { return GetIconSmall(ICON_GCHARM); }
    plat::TexturePtr GetIconSmallGHeart() const { return GetIconSmall(ICON_GHEART); }
    plat::TexturePtr GetIconSmallGHot() const { return GetIconSmall(ICON_GHOT); }

    // A download-overlay background: the only entry, or one drawn at random
    // (the process's seeded source) from the whole list.
    plat::TexturePtr GetLoadingResBg() const;
    plat::TexturePtr GetLoadingResSuvexBg() const;

    plat::TexturePtr GetLabel(std::string_view _name) const;
    // The label sprite named by the icon of that label row; none without a
    // row or with an empty icon.
    plat::TexturePtr GetLabel(int _ID) const;
    plat::TexturePtr GetChapterNumSprite(std::string_view _name) const;

    static plat::TexturePtr FindByName(const std::vector<plat::TexturePtr>& list, std::string_view name);

    // A name spelt for a file name: each character other than a letter, digit
    // or "_" as "u" and its code point in lower-case hex ("第" is "u7b2c",
    // "!" is "u21"), so pictures named in Chinese keep plain file names.
    static std::string AsciiName(std::string_view name);
    // A sprite's name matches when it equals the name, or when it ends with
    // "_" and the spelt name ("orvi_ui_icon_u91d1u5e01" is "金币").
    static bool NameMatches(std::string_view spriteName, std::string_view name);
    // The sprite of that exact name, else the first whose name matches.
    static plat::TexturePtr FindSprite(const std::vector<plat::TexturePtr>& list, std::string_view name);
    static plat::TexturePtr PickAny(const std::vector<plat::TexturePtr>& list);
};
