/*
 * Works out which videos and story resources of the selected game still need downloading, by
 * comparing config rows with stored versions and cached entries. Both queries empty resDic first,
 * gather each missing name with its size there, and let Sum turn the map into needDownloadResSize.
 * The getters in the header therefore reflect whichever query ran last.
 */
#include "shell/LoadingRes.h"

#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

namespace {

// The selected game's rows.
ConfigGame* GameConfig() { return Kelvaro::configMgr ? Kelvaro::configMgr->Selected() : nullptr; }

ResourcesLoad* Cache() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr; }

void ConfigErrorTip(const std::string& text) {
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->tip) Kelvaro::sceneMgr->tip->OpenTip(text, true);
}

}  // namespace

// A name with no stored version counts as version 0, so a row of version 1 is missing before the
// cache is asked. For a row of version 0 the cached path alone decides.
bool LoadingRes::IsVideoMissing(const std::string& name, int rowVersion) {
    if (LoadingMgr::GetVersion(name) < rowVersion) return true;
    ResourcesLoad* cache = Cache();
    const std::string* path = cache ? cache->GetVideo(name) : nullptr;
    return !path || path->empty();
}

bool LoadingRes::IsResMissing(const std::string& name, int rowVersion) {
    ResourcesLoad* cache = Cache();
    return !(cache && cache->CheckResources(name) && LoadingMgr::GetVersion(name) >= rowVersion);
}

void LoadingRes::Sum() {
    needDownloadResSize = 0;
    for (const auto& [name, size] : resDic) needDownloadResSize += size;
}

bool LoadingRes::IsLoadingRes(const List* videoList, const List* audioList, const List* pictureList) {
    needDownloadResSize = 0;
    resDic.clear();
    ConfigGame* config = GameConfig();
    if (videoList) {
        for (const std::string& name : *videoList) {
            std::optional<ConfigGameVideo> row = config ? config->GetVideo(name) : std::nullopt;
            // With no selected game no row is found, so the first listed name ends the check here.
            // Sum is skipped, and resDic keeps what was gathered before that name.
            if (!row) {
                ConfigErrorTip("config error，haven't this video ：" + name);
                needDownloadResSize = 0;
                return true;
            }
            if (IsVideoMissing(name, row->version) && !resDic.count(name)) resDic[name] = row->size;
        }
    }
    const std::pair<const List*, const char*> bundles[] = {{audioList, "config error，haven't this audio ："},
                                                           {pictureList, "config error，haven't this picture ："}};
    for (const auto& [list, tip] : bundles) {
        if (!list) continue;
        for (const std::string& name : *list) {
            std::optional<ConfigGameStoryRes> row = config ? config->GetStoryRes(name) : std::nullopt;
            if (!row) {
                ConfigErrorTip(tip + name);
                needDownloadResSize = 0;
                return true;
            }
            // Videos and bundles share one map, and the first entry for a name wins: a video of
            // size 3 and a picture of the same name with size 5 add up to 3.
            if (IsResMissing(name, row->version) && !resDic.count(name)) resDic[name] = row->size;
        }
    }
    Sum();
    return needDownloadResSize > 0;
}

float LoadingRes::GetResidueResSize() {
    needDownloadResSize = 0;
    resDic.clear();
    // With no selected game the map stays empty and the result is 0.
    if (ConfigGame* config = GameConfig()) {
        for (const ConfigGameVideo& row : config->GetAllVideoList())
            if (IsVideoMissing(row.name, row.version) && !resDic.count(row.name)) resDic[row.name] = row.size;
        for (const ConfigGameStoryRes& row : config->GetResAllList())
            if (IsResMissing(row.name, row.version) && !resDic.count(row.name)) resDic[row.name] = row.size;
    }
    Sum();
    return needDownloadResSize;
}
