#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/media/VideoClip.h"

// The login screen's looping background clip; a template names it by its
// file under the packed folder.
class SceneLoginResources : public plat::Component {
public:
    plat::VideoClipPtr bgVideo;
    std::string bgVideoFile;

    void Init();
};
