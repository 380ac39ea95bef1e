#pragma once

#include <string>
#include <vector>

#include "shell/DataLoadingInfo.h"

namespace plat {
class Preferences;
}

// What the selected game's servers asked to download, and where from.
class DataLoading {
public:
    static constexpr const char* IS_LOADING_FIRST = "IS_LOADING_FIRST";
    // The resource server's folder of config tables, also the base of remote images.
    static constexpr const char* CONFIG_FOLDER = "AndroidConfigGG2p5";

    explicit DataLoading(plat::Preferences& prefs) : prefs_(prefs) {}

    std::string resourcesAddress;
    std::string resourcesUrlAddress;
    std::string loadingAddress;
    int isCloseLoadingBar = 0;
    std::vector<DataLoadingInfo> infoList;

    void Init() {}
    // Empties the resource address and the item list.
    void Clear();

    // Also derives the remote-image base (the config folder under it), so
    // the image loader knows it whether or not a download runs.
    void SaveResourcesAddress(const std::string& value);
    const std::string& GetResourcesAddress() const { return resourcesAddress; }
    void SaveResourcesUrlAddress(const std::string& value) { resourcesUrlAddress = value; }
    const std::string& GetResourcesUrlAddress() const { return resourcesUrlAddress; }
    void SaveLoadingAddress(const std::string& value) { loadingAddress = value; }
    const std::string& GetLoadingAddress() const { return loadingAddress; }
    void SaveIsCloseLoadingBar(int value) { isCloseLoadingBar = value; }
    int IsCloseLoadingBar() const { return isCloseLoadingBar; }

    void SaveLoadingInfo(int type, const std::string& address, int version);
    // The list itself; the start-up download filters it in place.
    std::vector<DataLoadingInfo>& GetLoadingInfoList() { return infoList; }

    // Whether a start-up download has completed on this device before.
    bool IsLoadingFirst() const;
    void SaveIsLoadingFirst();

private:
    plat::Preferences& prefs_;
};
