/*
 * Records the download addresses and items, and keeps a lasting mark in the preferences of which
 * only the presence is tested, not the value.
 */
#include "shell/DataLoading.h"

#include "platform/io/Preferences.h"

void DataLoading::SaveResourcesAddress(const std::string& value) {
    resourcesAddress = value;
    resourcesUrlAddress = value;
    // "base" and "base/" both give "base/AndroidConfigGG2p5"; an empty value gives
    // "/AndroidConfigGG2p5".
    if (resourcesUrlAddress.empty() || resourcesUrlAddress.back() != '/') resourcesUrlAddress += '/';
    resourcesUrlAddress += CONFIG_FOLDER;
}

void DataLoading::Clear() {
    resourcesAddress.clear();
    infoList.clear();
}

void DataLoading::SaveLoadingInfo(int type, const std::string& address, int version) {
    infoList.push_back(DataLoadingInfo{type, address, version});
}

bool DataLoading::IsLoadingFirst() const { return prefs_.HasKey(IS_LOADING_FIRST); }

void DataLoading::SaveIsLoadingFirst() { prefs_.SetString(IS_LOADING_FIRST, "1"); }
