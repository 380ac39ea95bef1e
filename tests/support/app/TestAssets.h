#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/template/AssetResolver.h"
#include "platform/template/Template.h"

namespace kelvaro::test {

// Assets by name from tables the test fills.
class TestAssets : public plat::AssetResolver {
public:
    // A width x height texture of that name (pixels left zero).
    plat::TexturePtr AddTexture(const std::string& name, int width = 4, int height = 4);
    plat::AudioClipPtr AddClip(const std::string& name, double seconds = 1.0);
    void AddTemplate(const std::string& name, plat::TemplatePtr t) { templates_[name] = std::move(t); }

    plat::TexturePtr FindTexture(std::string_view name) const override;
    plat::AudioClipPtr FindClip(std::string_view name) const override;
    plat::TemplatePtr FindTemplate(std::string_view name) const override;

private:
    std::map<std::string, plat::TexturePtr, std::less<>> textures_;
    std::map<std::string, plat::AudioClipPtr, std::less<>> clips_;
    std::map<std::string, plat::TemplatePtr, std::less<>> templates_;
};

}  // namespace kelvaro::test
