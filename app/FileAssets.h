#pragma once

#include <map>
#include <string>

#include "platform/template/AssetResolver.h"

namespace kelvaro {

// Assets from folders on disk: a texture "name" is "<folder>/<name>.png"
// (PNG or JPEG bytes), a template "name" is "<folder>/<name>.json"; the
// folders are tried in order. Names with "/" or ".." are refused. Loaded
// textures and templates are kept. There are no clips on disk yet.
class FileAssets : public plat::AssetResolver {
public:
    void AddFolder(std::string folder) {
        if (!folder.empty()) folders_.push_back(std::move(folder));
    }

    plat::TexturePtr FindTexture(std::string_view name) const override;
    plat::AudioClipPtr FindClip(std::string_view name) const override;
    plat::TemplatePtr FindTemplate(std::string_view name) const override;

private:
    std::vector<std::string> folders_;
    mutable std::map<std::string, plat::TexturePtr, std::less<>> textures_;
    mutable std::map<std::string, plat::TemplatePtr, std::less<>> templates_;
};

}  // namespace kelvaro
