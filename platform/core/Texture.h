#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// An RGBA8 image in memory, rows top to bottom. Sprites are textures with a name.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    uint64_t revision = 0;      // bumped when the pixels change (video frames)
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace plat
