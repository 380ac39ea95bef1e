/*
 * Finds textures and templates by plain name. A lookup tries the map of loaded assets first, then
 * the folders in order, and keeps what it loads, so later calls return the same object without
 * touching the disk.
 */
#include "app/FileAssets.h"
#include <filesystem>

#include "platform/content/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/template/Template.h"

namespace kelvaro {

namespace {
// The name is pasted into a path, so separators and the dot names are refused; an empty name would
// ask for a file called ".png".
bool SafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}
}  // namespace

plat::TexturePtr FileAssets::FindTexture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (!SafeName(name)) return nullptr;
    for (const auto& folder : folders_) {
        std::string path = folder + "/" + std::string(name) + ".png";
        if (!std::filesystem::is_regular_file(path)) continue;
        std::string error;
        auto t = plat::ImageDecoder::DecodeFile(path, std::string(name), &error);
        // The first folder that has the file decides: a broken image there ends the search.
        // Failures are not kept, so the next lookup tries again.
        if (!t) {
            plat::Log("image \"" + path + "\": " + error);
            return nullptr;
        }
        textures_.emplace(std::string(name), t);
        return t;
    }
    return nullptr;
}

plat::AudioClipPtr FileAssets::FindClip(std::string_view) const { return nullptr; }

plat::TemplatePtr FileAssets::FindTemplate(std::string_view name) const {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    if (!SafeName(name)) return nullptr;
    for (const auto& folder : folders_) {
        std::string path = folder + "/" + std::string(name) + ".json";
        if (!std::filesystem::is_regular_file(path)) continue;
        std::string error;
        auto t = plat::Template::Load(path, &error);
        if (!t) plat::Log(error);
        if (t) templates_.emplace(std::string(name), t);
        return t;
    }
    return nullptr;
}

}  // namespace kelvaro
