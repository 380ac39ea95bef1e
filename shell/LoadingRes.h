#pragma once

#include <map>
#include <string>
#include <vector>

// Which videos and story resources are still missing, and their total size.
class LoadingRes {
public:
    using List = std::vector<std::string>;

    float needDownloadResSize = 0;
    std::map<std::string, float> resDic;

    void Init() {}

    // Whether anything of the given names (each list may be null) must be
    // downloaded. A name without a config row shows a tip and returns true
    // with size 0.
    bool IsLoadingRes(const List* videoList, const List* audioList, const List* pictureList);
    float GetDownloadResSize() const { return needDownloadResSize; }
    int GetDownLoadCount() const { return static_cast<int>(resDic.size()); }
    // Every missing video and story resource of the selected game.
    float GetResidueResSize();

    // Missing: the stored version is older than `rowVersion`, or no path is cached.
    static bool IsVideoMissing(const std::string& name, int rowVersion);
    // Missing: not in the cache, or the stored version is older than `rowVersion`.
    static bool IsResMissing(const std::string& name, int rowVersion);

private:
    void Sum();
};
