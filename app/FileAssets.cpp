#include "app/FileAssets.h"

// Private to this file (static), so it cannot clash with another user of stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/template/Template.h"

namespace kelvaro {

namespace {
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
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!pixels) {
            plat::Log("image \"" + path + "\": " + stbi_failure_reason());
            return nullptr;
        }
        auto t = std::make_shared<plat::Texture>();
        t->name = std::string(name);
        t->width = w;
        t->height = h;
        t->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        stbi_image_free(pixels);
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
