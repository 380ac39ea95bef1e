#include "shell/ShellAssets.h"

#include "platform/content/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/media/AudioDecoder.h"
#include "platform/template/Template.h"

std::string ShellAssets::FindFile(std::string_view name, const char* extension) const {
    if (!plat::Files::IsSafeName(name, "launcher asset")) return {};
    for (const auto& folder : folders_) {
        std::string path = plat::Files::Join(folder, std::string(name) + extension);
        if (plat::Files::Exists(path)) return path;
    }
    return {};
}

plat::TexturePtr ShellAssets::FindTexture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (base_)
        if (auto t = base_->FindTexture(name)) return t;
    std::string path = FindFile(name, ".png");
    if (path.empty()) return nullptr;
    std::string error;
    auto t = plat::ImageDecoder::DecodeFile(path, std::string(name), &error);
    if (!t) {
        plat::Log("image \"" + path + "\": " + error);
        return nullptr;
    }
    textures_.emplace(std::string(name), t);
    return t;
}

plat::TemplatePtr ShellAssets::FindTemplate(std::string_view name) const {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    if (base_)
        if (auto t = base_->FindTemplate(name)) return t;
    std::string path = FindFile(name, ".json");
    if (path.empty()) return nullptr;
    std::string error;
    auto t = plat::Template::Load(path, &error);
    if (!t) {
        plat::Log(error);
        return nullptr;
    }
    templates_.emplace(std::string(name), t);
    return t;
}

plat::AudioClipPtr ShellAssets::FindClip(std::string_view name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (base_)
        if (auto clip = base_->FindClip(name)) return clip;
    std::string path = FindFile(name, ".wav");
    if (path.empty()) return nullptr;
    auto result = plat::AudioDecoder::DecodeFile(path, std::string(name));
    if (!result.clip) {
        plat::Log("clip \"" + path + "\": " + result.error);
        return nullptr;
    }
    clips_.emplace(std::string(name), result.clip);
    return result.clip;
}
