#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/content/Bundle.h"

// The pictures and clips a content folder and the app's packed folder hold,
// found where the games look for them:
//   BuiltIn         the built-in picture "<game id>images/<name>" only
//                   (ResourcesLoad::GetIconResources: item, card and shop
//                   pictures)
//   BuiltInOrIcons  that, then the game's icon bundle (outfit pictures)
//   Assets          any texture of a downloaded bundle, the icon bundle, the
//                   built-in pictures and the launcher's packed pictures (the
//                   asset resolver of the templates); a picture also answers
//                   to its ASCII spelling (OrviResources::NameMatches:
//                   "orvi_ui_icon_u91d1u5e01" is "金币")
class ContentPictures {
public:
    enum class Where { BuiltIn, BuiltInOrIcons, Assets };

    // An icon bundle (type 6) is the icon bundle of its game (0: every game).
    void AddBundle(const plat::Bundle& bundle, bool icons = false, int game = 0);
    // Every .png/.jpg (a picture) and .wav (a clip) under the folder, by stem.
    void AddFolder(const std::string& dir);
    // The built-in pictures of one game.
    void AddBuiltIn(int game, const std::string& dir);

    // A picture of that name for the game (0: any game's built-in ones).
    bool HasPicture(std::string_view name, int game, Where where = Where::Assets) const;
    bool HasClip(std::string_view name) const;

private:
    static bool Matches(const std::set<std::string, std::less<>>& names, std::string_view name, bool spelt);
    static bool In(const std::map<int, std::set<std::string, std::less<>>>& byGame, std::string_view name, int game,
                   bool spelt);

    std::set<std::string, std::less<>> pictures_;
    std::map<int, std::set<std::string, std::less<>>> builtIn_;
    std::map<int, std::set<std::string, std::less<>>> icons_;
    std::set<std::string, std::less<>> clips_;
};
