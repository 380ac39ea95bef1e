/*
 * Collects the names of pictures and clips into sets and answers whether a given name is among
 * them. The Add methods fill the sets, so they have to run before the queries that should see
 * their names. HasPicture tries the built-in names, then the icon bundles, then the general pool,
 * as far as the asked place allows, and stops at the first hit. Built-in pictures and icons are
 * kept per game, while textures and clips are pooled.
 */
#include "app/contentcheck/ContentPictures.h"

#include <filesystem>

#include "orvi/core/OrviResources.h"

namespace fs = std::filesystem;

namespace {

bool IsPicture(const fs::path& p) { return p.extension() == ".png" || p.extension() == ".jpg"; }

}  // namespace

void ContentPictures::AddBundle(const plat::Bundle& bundle, bool icons, int game) {
    for (const std::string& name : bundle.Names(plat::Bundle::Kind::Texture)) {
        pictures_.insert(name);
        if (icons) icons_[game].insert(name);
    }
    for (const std::string& name : bundle.Names(plat::Bundle::Kind::Audio)) clips_.insert(name);
}

void ContentPictures::AddFolder(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        if (IsPicture(p)) pictures_.insert(p.stem().string());
        if (p.extension() == ".wav") clips_.insert(p.stem().string());
    }
}

void ContentPictures::AddBuiltIn(int game, const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    auto& names = builtIn_[game];
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        // Built-in pictures are named with or without their extension.
        names.insert(entry.path().filename().string());
        if (IsPicture(entry.path())) names.insert(entry.path().stem().string());
    }
}

// The exact lookup comes first because the spelling match has to walk the whole set.
bool ContentPictures::Matches(const std::set<std::string, std::less<>>& names, std::string_view name, bool spelt) {
    if (names.count(name)) return true;
    if (spelt)
        for (const std::string& candidate : names)
            if (OrviResources::NameMatches(candidate, name)) return true;
    return false;
}

// A set filed under game 0 serves every game, and asking for game 0 searches every set: names
// filed under 1 are not found for game 2, those under 0 are.
bool ContentPictures::In(const std::map<int, std::set<std::string, std::less<>>>& byGame, std::string_view name,
                         int game, bool spelt) {
    for (const auto& [id, names] : byGame)
        if ((game == 0 || id == 0 || id == game) && Matches(names, name, spelt)) return true;
    return false;
}

bool ContentPictures::HasPicture(std::string_view name, int game, Where where) const {
    if (name.empty()) return false;
    const bool spelt = where == Where::Assets;
    if (In(builtIn_, name, game, spelt)) return true;
    if (where != Where::BuiltIn && In(icons_, name, game, spelt)) return true;
    // AddBundle puts icon names in the general pool too, so here an icon of game 1 is also found
    // for game 2.
    return where == Where::Assets && Matches(pictures_, name, true);
}

bool ContentPictures::HasClip(std::string_view name) const { return !name.empty() && clips_.count(name); }
