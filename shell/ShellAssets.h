#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/template/AssetResolver.h"

// Packed assets from folders on disk: a template "name" is
// "<folder>/<name>.json", a clip "name" is "<folder>/<name>.wav", a texture
// "name" is "<folder>/<name>.png" (PNG or JPEG bytes); the folders are tried
// in order, after the base resolver when one is given. Loaded assets are
// kept. Names that could leave their folder are refused.
class ShellAssets : public plat::AssetResolver {
public:
    explicit ShellAssets(const plat::AssetResolver* base = nullptr) : base_(base) {}
    void AddFolder(std::string folder) {
        if (!folder.empty()) folders_.push_back(std::move(folder));
    }
    // A folder tried before the others (its templates override theirs).
    void AddFolderFirst(std::string folder) {
        if (!folder.empty()) folders_.insert(folders_.begin(), std::move(folder));
    }

    plat::TexturePtr FindTexture(std::string_view name) const override;
    plat::AudioClipPtr FindClip(std::string_view name) const override;
    plat::TemplatePtr FindTemplate(std::string_view name) const override;

private:
    std::string FindFile(std::string_view name, const char* extension) const;

    const plat::AssetResolver* base_;
    std::vector<std::string> folders_;
    mutable std::map<std::string, plat::AudioClipPtr, std::less<>> clips_;
    mutable std::map<std::string, plat::TexturePtr, std::less<>> textures_;
    mutable std::map<std::string, plat::TemplatePtr, std::less<>> templates_;
};
