/*
 * Reads a content folder's manifest into a checked list of resources and answers which of them a
 * game gets and where they are served. Load parses the JSON into private records and copies them
 * into the public types after checking them. ForGame and ServerPath work on the result.
 */
#include "tests/support/server/ContentManifest.h"

#include "platform/io/Files.h"
#include "platform/io/JsonRecord.h"

namespace testbench {

namespace {

struct ManifestItem {
    int32_t type = 0;
    std::string name;
    int32_t ver = 0;
    int32_t gid = 0;
    bool onDemand = false;
};
PLAT_JSON_RECORD(ManifestItem, type, name, ver, gid, onDemand)

struct ManifestFile {
    int32_t partSize = 0;
    std::optional<std::vector<ManifestItem>> resources;
};
PLAT_JSON_RECORD(ManifestFile, partSize, resources)

}  // namespace

// One bad entry fails the whole load, so a caller never gets a partly filled manifest. A file
// without a resource list gives an empty one.
std::optional<ContentManifest> ContentManifest::Load(const std::string& contentDir, std::string* error) {
    const std::string path = plat::Files::Join(contentDir, FILE_NAME);
    auto fail = [&](const std::string& why) -> std::optional<ContentManifest> {
        if (error) *error = path + ": " + why;
        return std::nullopt;
    };
    std::optional<std::string> text = plat::Files::ReadText(path);
    if (!text) return fail("cannot be read");
    ManifestFile file;
    std::string why;
    if (!plat::ReadJson(*text, file, &why)) return fail(why);
    ContentManifest manifest;
    // Zero or a negative size keeps the default of 3.
    if (file.partSize > 0) manifest.partSize = file.partSize;
    if (file.resources) {
        for (const ManifestItem& item : *file.resources) {
            if (item.type < 1 || item.type > 7) return fail("unknown type " + std::to_string(item.type));
            // The name becomes part of a path in ServerPath, so it has to pass this test first.
            if (!plat::Files::IsSafeName(item.name, "manifest entry")) return fail("bad name \"" + item.name + "\"");
            manifest.resources.push_back(ContentItem{item.type, item.name, item.ver, item.gid, item.onDemand});
        }
    }
    return manifest;
}

// With entries of gid 0, 5 and 7, game 5 gets the first two, unless they are marked onDemand.
std::vector<ContentItem> ContentManifest::ForGame(int gameId) const {
    std::vector<ContentItem> items;
    for (const ContentItem& item : resources)
        if (!item.onDemand && (item.gid == 0 || item.gid == gameId)) items.push_back(item);
    return items;
}

// After Load the types run from 1 to 7, so the default case stands for 2, 3, 4, 6 and 7. Only
// videos gain an extension: type 5 named "intro" gives "/VideoCS/intro.mp4".
std::string ContentManifest::ServerPath(const ContentItem& item) {
    switch (item.type) {
        case 1:
            return "/AndroidConfigGG2p5/" + item.name;
        case 5:
            return "/VideoCS/" + item.name + ".mp4";
        default:
            return "/AndroidResGG2p4/" + item.name;
    }
}

}  // namespace testbench
