#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testbench {

// The resource list the game server sends, read from "manifest.json" at the
// top of a content folder:
//   {"partSize": 3, "resources": [{"type": 1, "name": "languageInfo", "ver": 1}, ...]}
// An entry with "gid" 0 (or none) goes to every game, otherwise only to that
// game; one with "onDemand" true goes to none (the client fetches it when a
// screen needs it). The files lie where the resource server serves them.
struct ContentItem {
    int type = 0;
    std::string name;
    int ver = 0;
    int gid = 0;
    bool onDemand = false;
};

class ContentManifest {
public:
    static constexpr const char* FILE_NAME = "manifest.json";

    std::vector<ContentItem> resources;
    // Entries per resource-list message (at least 1).
    int partSize = 3;

    // False with *error set when the file is missing or malformed, or an
    // entry has an unknown type or a name that is not a plain file name.
    static std::optional<ContentManifest> Load(const std::string& contentDir, std::string* error = nullptr);

    // The start-up entries for a game, in manifest order.
    std::vector<ContentItem> ForGame(int gameId) const;

    // The item's path on the resource server, without the version query:
    // "/AndroidConfigGG2p5/<name>" (type 1), "/VideoCS/<name>.mp4" (type 5),
    // "/AndroidResGG2p4/<name>" (the bundles).
    static std::string ServerPath(const ContentItem& item);
};

}  // namespace testbench
