#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/content/Bundle.h"
#include "platform/core/Texture.h"

// Name-keyed cache of what the downloads produced: config and dialogue texts,
// resource and template bundles, the icon and dialogue bundles and the local
// paths of videos. With downloads switched off (loadingclose 1) the config,
// resource, dialogue-bundle and video getters load the copies packed with the
// app on first request.
class ResourcesLoad {
public:
    // Config texts: a packed copy that does not exist is cached as none.
    std::unordered_map<std::string, std::optional<std::string>> configDic;
    std::unordered_map<std::string, std::string> storyConfigDic;
    std::unordered_map<std::string, plat::BundlePtr> resourcesDic;
    std::unordered_map<std::string, plat::BundlePtr> templateDic;
    plat::BundlePtr iconAsset;
    plat::BundlePtr storyConfigAsset;
    std::unordered_map<std::string, std::string> videoDic;

    void Init() {}
    void Clear() {}

    void SaveConfig(const std::string& name, std::string text);
    void SaveStoryConfig(const std::string& name, std::string text);
    void SaveResources(const std::string& name, plat::BundlePtr bundle);
    void SaveTemplate(const std::string& name, plat::BundlePtr bundle);
    void SaveVideo(const std::string& name, std::string url);
    void SaveIconResources(plat::BundlePtr bundle) { iconAsset = std::move(bundle); }
    void SaveStoryBundle(plat::BundlePtr bundle) { storyConfigAsset = std::move(bundle); }

    // The text, or null (the pointer stays valid while the cache lives).
    const std::string* GetConfig(const std::string& name);
    const std::unordered_map<std::string, std::string>& GetStoryConfig() const { return storyConfigDic; }
    plat::BundlePtr GetStoryBundle();
    plat::BundlePtr GetStoryAssetBundle() { return GetStoryBundle(); }
    plat::BundlePtr GetResources(const std::string& name);
    bool CheckResources(const std::string& name) const { return resourcesDic.count(name) != 0; }
    plat::BundlePtr GetTemplate(const std::string& name) const;
    plat::BundlePtr GetIconResources() const { return iconAsset; }
    // The built-in image "<game id>images/<name>" under the packed folder.
    plat::TexturePtr GetIconResources(const std::string& name) const;
    // The local path, or null.
    const std::string* GetVideo(const std::string& name);

    // Packed locations (under the packed folder).
    static constexpr const char* PACKED_CONFIG = "Android/cf/";
    static constexpr const char* PACKED_BUNDLE = "Android/ab/";
    static constexpr const char* PACKED_VIDEO = "Android/vd/";

private:
    static bool IsCloseLoadingBar();
};
