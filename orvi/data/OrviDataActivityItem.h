#pragma once

#include <string>

#include "platform/core/Texture.h"

// One activity with its progress and, once fetched, its banner picture.
class OrviDataActivityItem {
public:
    int ID = 0;
    int state = 0;  // OrviDataActivityDef STATE_
    int type = 0;   // OrviDataActivityDef TYPE_
    std::string prize;
    std::string imgUrl;
    std::string currentVal;
    std::string targetVal;
    int titleID = 0;
    std::string title;
    int targetPage = 0;  // OrviDataActivityDef PAGE_
    plat::TexturePtr imgTexture;
};
