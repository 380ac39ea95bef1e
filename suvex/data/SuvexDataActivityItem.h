#pragma once

#include <string>

#include "platform/core/Texture.h"

// One activity; the banner picture once downloaded.
class SuvexDataActivityItem {
public:
    int ID = 0;
    int type = 0;
    int page = 0;
    int state = 0;
    int descID = 0;
    std::string targetValue;
    std::string currentValue;
    // Pairs of item id and count: "," inside a pair, ";" between pairs.
    std::string prize;
    std::string imgUrl;
    plat::TexturePtr imgTexture;
};
