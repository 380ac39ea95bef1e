#pragma once

// Kinds of download items and the keys of the carried-over lists.
struct DataLoadingDef {
    static constexpr int LOADING_TYPE_SYSTEM_CONFIG = 1;
    static constexpr int LOADING_TYPE_RESOURCES = 2;
    static constexpr int LOADING_TYPE_TEMPLATE = 3;
    static constexpr int LOADING_TYPE_DIALOGUE_CONFIG = 4;
    static constexpr int LOADING_TYPE_VIDEO = 5;
    static constexpr int LOADING_TYPE_ICON_ASSET = 6;
    static constexpr int LOADING_TYPE_DIALOGUE_ASSET = 7;
    static constexpr const char* LOADING_TYPE_LOCALRES = "RESLIST";
    static constexpr const char* LOADING_TYPE_LOCALMP4 = "MP4LIST";
};
