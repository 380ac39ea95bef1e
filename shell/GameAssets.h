#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/content/Bundle.h"
#include "platform/template/AssetResolver.h"

class ResourcesLoad;

// The game's assets out of the downloaded content, in the resource cache's
// order (what the cache holds, then the copy packed with the app), then the
// launcher's own (the base resolver):
//
//   templates  the template bundle of that name, then any template bundle
//              holding it, then any resource bundle holding it, then the
//              packed bundle "Android/ab/<name>"
//   textures   the resource bundle of that name, then any resource or
//              template bundle holding it, then the icon bundle, then the
//              packed bundle "Android/ab/<name>", then the built-in icon
//              "<game id>images/<name>"
//   clips      the resource bundle of that name, then any resource bundle
//              holding it, then the packed bundle
//   videos     the cached video path, then the packed
//              "Android/vd/<name>.mp4" when that file exists
//
// Lookups only read the cache (they add nothing to it). The bundle of a name
// is the one the cache holds now: a newer download replaces what the next
// lookup finds. Packed copies are read once.
class GameAssets : public plat::AssetResolver {
public:
    using CacheGetter = std::function<ResourcesLoad*()>;

    // Without a getter, the cache of the running root (Kelvaro::resourcesMgr).
    explicit GameAssets(const plat::AssetResolver* base = nullptr, CacheGetter cache = {});

    plat::TexturePtr FindTexture(std::string_view name) const override;
    plat::AudioClipPtr FindClip(std::string_view name) const override;
    plat::TemplatePtr FindTemplate(std::string_view name) const override;
    std::string FindVideo(std::string_view name) const override;

private:
    ResourcesLoad* Cache() const;
    // The packed "Android/ab/<name>", loaded once (none when missing).
    plat::BundlePtr Packed(const std::string& name) const;

    const plat::AssetResolver* base_;
    CacheGetter cache_;
    mutable std::map<std::string, plat::BundlePtr, std::less<>> packed_;
    // Parsed templates by name, with the bundle they were read from.
    struct Parsed {
        const plat::Bundle* from = nullptr;
        std::weak_ptr<plat::Bundle> owner;
        plat::TemplatePtr tpl;
    };
    mutable std::map<std::string, Parsed, std::less<>> templates_;
};
