#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/media/VideoClip.h"

// The start scene's two background clips. Templates name each clip by its
// file under the packed folder; Init makes the clips of the files that exist.
class SceneStartAndLoadingResources : public plat::Component {
public:
    plat::VideoClipPtr orviBgVideo;
    plat::VideoClipPtr suvexBgVideo;
    std::string orviBgVideoFile;
    std::string suvexBgVideoFile;

    void Init();
    void OnAttach() override {}

    // The packed clip of that file (relative to the packed folder), or none.
    static plat::VideoClipPtr PackedClip(const std::string& file);
};
