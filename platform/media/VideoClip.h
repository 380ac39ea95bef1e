#pragma once

#include <memory>
#include <string>

namespace plat {

// A video packed with the app: a name the screens compare, and its file.
struct VideoClip {
    std::string name;
    std::string path;
};
using VideoClipPtr = std::shared_ptr<VideoClip>;

}  // namespace plat
