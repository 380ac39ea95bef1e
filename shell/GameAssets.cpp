/*
 * Finds assets by name through a chain of sources: the downloaded cache, the copy packed with the
 * app, then the base resolver. Each lookup asks Cache() afresh, so a replaced cache is seen at the
 * next call. The const lookups write to the mutable maps of packed bundles and parsed templates,
 * so concurrent calls need outside locking.
 */
#include "shell/GameAssets.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/template/Template.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

using Kind = plat::Bundle::Kind;

// The first bundle of the map holding the asset, the one named like it first.
template <class Map>
plat::BundlePtr Holding(const Map& bundles, Kind kind, std::string_view name) {
    // The same-named entry may be null or lack the asset; the scan below then takes the first
    // holder in the map's own order.
    if (auto it = bundles.find(std::string(name)); it != bundles.end() && it->second && it->second->Has(kind, name))
        return it->second;
    for (const auto& [_, bundle] : bundles)
        if (bundle && bundle->Has(kind, name)) return bundle;
    return nullptr;
}

bool Holds(const plat::BundlePtr& bundle, Kind kind, std::string_view name) {
    return bundle && bundle->Has(kind, name);
}

}  // namespace

GameAssets::GameAssets(const plat::AssetResolver* base, CacheGetter cache) : base_(base), cache_(std::move(cache)) {}

ResourcesLoad* GameAssets::Cache() const {
    // An injected getter decides alone: if it returns null, the running root's cache is not tried.
    if (cache_) return cache_();
    return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
}

plat::BundlePtr GameAssets::Packed(const std::string& name) const {
    if (auto it = packed_.find(name); it != packed_.end()) return it->second;
    plat::BundlePtr bundle;
    // The name becomes part of a file path, so one that IsSafeName refuses never reaches the disk
    // and is remembered as having no bundle.
    if (plat::Files::IsSafeName(name, "packed bundle")) {
        std::string path =
            plat::Files::Join(plat::Files::PackedDir(), std::string(ResourcesLoad::PACKED_BUNDLE) + name);
        if (plat::Files::Exists(path)) {
            std::string error;
            bundle = plat::Bundle::LoadFromFile(path, &error);
            if (!bundle) plat::Log("packed bundle " + path + " : " + error);
        }
    }
    // A null result is stored too, which spares later lookups the disk access and the log line. A
    // packed file that appears afterwards is therefore not noticed by this object.
    packed_.emplace(name, bundle);
    return bundle;
}

plat::TexturePtr GameAssets::FindTexture(std::string_view view) const {
    const std::string name(view);
    if (ResourcesLoad* cache = Cache()) {
        plat::BundlePtr bundle = Holding(cache->resourcesDic, Kind::Texture, name);
        if (!bundle) bundle = Holding(cache->templateDic, Kind::Texture, name);
        if (!bundle && Holds(cache->iconAsset, Kind::Texture, name)) bundle = cache->iconAsset;
        if (!bundle && Holds(Packed(name), Kind::Texture, name)) bundle = Packed(name);
        // A bundle can list the texture and still give null from GetTexture; the search then goes
        // on to the icon and the base.
        if (bundle)
            if (plat::TexturePtr t = bundle->GetTexture(name)) return t;
        if (plat::TexturePtr icon = cache->GetIconResources(name)) return icon;
    } else if (plat::BundlePtr packed = Packed(name); Holds(packed, Kind::Texture, name)) {
        if (plat::TexturePtr t = packed->GetTexture(name)) return t;
    }
    return base_ ? base_->FindTexture(name) : nullptr;
}

plat::AudioClipPtr GameAssets::FindClip(std::string_view view) const {
    const std::string name(view);
    plat::BundlePtr bundle;
    if (ResourcesLoad* cache = Cache()) {
        bundle = Holding(cache->resourcesDic, Kind::Audio, name);
    }
    if (!bundle && Holds(Packed(name), Kind::Audio, name)) bundle = Packed(name);
    if (bundle)
        if (plat::AudioClipPtr clip = bundle->GetAudioClip(name)) return clip;
    return base_ ? base_->FindClip(name) : nullptr;
}

plat::TemplatePtr GameAssets::FindTemplate(std::string_view view) const {
    const std::string name(view);
    plat::BundlePtr bundle;
    if (ResourcesLoad* cache = Cache()) {
        bundle = Holding(cache->templateDic, Kind::Template, name);
        if (!bundle) bundle = Holding(cache->resourcesDic, Kind::Template, name);
    }
    if (!bundle && Holds(Packed(name), Kind::Template, name)) bundle = Packed(name);
    // The base is asked only when no bundle holds the template. Once one does, a failure to read
    // or parse it returns null instead of falling back.
    if (!bundle) return base_ ? base_->FindTemplate(name) : nullptr;

    // Parsed once per bundle: a newer download of the bundle is read again.
    auto it = templates_.find(name);
    // A new bundle may be allocated at the address of a freed one, so comparing pointers is not
    // enough; the expired owner exposes that case. The weak pointer also avoids keeping a replaced
    // bundle alive.
    if (it != templates_.end() && it->second.from == bundle.get() && !it->second.owner.expired()) return it->second.tpl;
    const std::string* json = bundle->GetTemplate(name);
    if (!json) return nullptr;
    std::string error;
    plat::TemplatePtr tpl = plat::Template::Parse(*json, name, &error);
    if (!tpl) {
        plat::Log("bundle \"" + bundle->name() + "\": " + error);
        return nullptr;
    }
    // Only successful parses are stored, so a broken template is parsed and logged again at each
    // lookup.
    templates_[name] = Parsed{bundle.get(), bundle, tpl};
    return tpl;
}

std::string GameAssets::FindVideo(std::string_view view) const {
    const std::string name(view);
    if (ResourcesLoad* cache = Cache())
        if (auto it = cache->videoDic.find(name); it != cache->videoDic.end()) return it->second;
    if (plat::Files::IsSafeName(name, "packed video")) {
        std::string path =
            plat::Files::Join(plat::Files::PackedDir(), std::string(ResourcesLoad::PACKED_VIDEO) + name + ".mp4");
        if (plat::Files::Exists(path)) return path;
    }
    return base_ ? base_->FindVideo(name) : std::string{};
}
