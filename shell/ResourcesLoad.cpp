/*
 * Keeps loaded assets by name and hands them back to the game. Save methods overwrite the entry
 * for a name, and getters read it from there. When downloads are switched off, several getters
 * first fill a missing entry from the packed folder, so an entry that was saved earlier wins over
 * the packed copy. Templates come from saved entries alone, and named icons are decoded again on
 * each call.
 */
#include "shell/ResourcesLoad.h"

#include "platform/content/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

namespace {

// "Android/ab/" + name under the packed folder, when the name is safe.
std::optional<std::string> PackedFile(const char* folder, const std::string& name, const char* suffix,
                                      std::string_view context) {
    // A refused name gives no path; the getters then return null and cache nothing.
    if (!plat::Files::IsSafeName(name, context)) return std::nullopt;
    return plat::Files::Join(plat::Files::PackedDir(), std::string(folder) + name + suffix);
}

// A failed load is logged and comes back as null, so callers need no error handling of their own.
plat::BundlePtr LoadPackedBundle(const std::string& path) {
    std::string error;
    plat::BundlePtr bundle = plat::Bundle::LoadFromFile(path, &error);
    if (!bundle) plat::Log("packed bundle " + path + " : " + error);
    return bundle;
}

// Gives 0 while there is no story data, which matches neither of the two games with a packed
// dialogue bundle.
int SelectedGame() { return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy ? Kelvaro::dataMgr->stroy->GetStroyID() : 0; }

}  // namespace

bool ResourcesLoad::IsCloseLoadingBar() {
    // Only the value 1 switches downloads off; until the loading data exists they count as on.
    return Kelvaro::dataMgr && Kelvaro::dataMgr->loading && Kelvaro::dataMgr->loading->IsCloseLoadingBar() == 1;
}

void ResourcesLoad::SaveConfig(const std::string& name, std::string text) { configDic[name] = std::move(text); }

void ResourcesLoad::SaveStoryConfig(const std::string& name, std::string text) {
    storyConfigDic[name] = std::move(text);
}

void ResourcesLoad::SaveResources(const std::string& name, plat::BundlePtr bundle) {
    resourcesDic[name] = std::move(bundle);
}

void ResourcesLoad::SaveTemplate(const std::string& name, plat::BundlePtr bundle) {
    templateDic[name] = std::move(bundle);
}

void ResourcesLoad::SaveVideo(const std::string& name, std::string url) { videoDic[name] = std::move(url); }

const std::string* ResourcesLoad::GetConfig(const std::string& name) {
    if (IsCloseLoadingBar()) {
        plat::Log("configDic : " + name);
        if (!configDic.count(name)) {
            auto path = PackedFile(PACKED_CONFIG, name, "", "packed config");
            if (!path) return nullptr;
            std::optional<std::string> text;
            if (plat::BundlePtr bundle = LoadPackedBundle(*path)) {
                // The text is copied out because the pointer refers to data of the bundle, which
                // is unloaded on the next line.
                if (const std::string* asset = bundle->GetText(name)) text = *asset;
                bundle->Unload();
            }
            configDic[name] = std::move(text);
        }
    }
    auto it = configDic.find(name);
    // A name cached as none and a name that was never stored both come back as null.
    return it != configDic.end() && it->second ? &*it->second : nullptr;
}

plat::BundlePtr ResourcesLoad::GetResources(const std::string& name) {
    if (IsCloseLoadingBar()) {
        plat::Log("GetResources : " + name);
        if (!resourcesDic.count(name)) {
            auto path = PackedFile(PACKED_BUNDLE, name, "", "packed bundle");
            if (!path) return nullptr;
            // A failed load is stored as null too, so later calls do not try the file again.
            resourcesDic[name] = LoadPackedBundle(*path);
        }
    }
    auto it = resourcesDic.find(name);
    return it != resourcesDic.end() ? it->second : nullptr;
}

plat::BundlePtr ResourcesLoad::GetStoryBundle() {
    if (IsCloseLoadingBar() && !storyConfigAsset) {
        const int game = SelectedGame();
        // Game 1 reads "storyconfig" and game 2 "orvi_storyconfig"; any other id loads nothing. A
        // failed load leaves the field null, so the next call tries again, unlike the named
        // bundles.
        const char* name = game == 1 ? "storyconfig" : game == 2 ? "orvi_storyconfig" : nullptr;
        if (name)
            storyConfigAsset =
                LoadPackedBundle(plat::Files::Join(plat::Files::PackedDir(), std::string(PACKED_BUNDLE) + name));
    }
    return storyConfigAsset;
}

plat::BundlePtr ResourcesLoad::GetTemplate(const std::string& name) const {
    auto it = templateDic.find(name);
    return it != templateDic.end() ? it->second : nullptr;
}

const std::string* ResourcesLoad::GetVideo(const std::string& name) {
    if (IsCloseLoadingBar() && !videoDic.count(name)) {
        auto path = PackedFile(PACKED_VIDEO, name, ".mp4", "packed video");
        if (!path) return nullptr;
        // Only the path is stored, without checking that the file exists: "intro" becomes
        // "Android/vd/intro.mp4" under the packed folder.
        videoDic[name] = *path;
    }
    auto it = videoDic.find(name);
    return it != videoDic.end() ? &it->second : nullptr;
}

plat::TexturePtr ResourcesLoad::GetIconResources(const std::string& name) const {
    if (!plat::Files::IsSafeName(name, "icon")) return nullptr;
    const std::string base =
        plat::Files::Join(plat::Files::PackedDir(), std::to_string(SelectedGame()) + "images/" + name);
    // Icons are referred to without their extension.
    for (const char* suffix : {"", ".png", ".jpg"}) {
        const std::string path = base + suffix;
        // The first file that exists decides the result, even if it cannot be decoded. For game 2
        // and the name "hero", "2images/hero.png" is preferred to "2images/hero.jpg".
        if (!plat::Files::Exists(path)) continue;
        return plat::ImageDecoder::DecodeFile(path, name);
    }
    return nullptr;
}
