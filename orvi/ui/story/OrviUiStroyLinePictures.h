#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Texture.h"

// Pictures of the story-line and story-reward screens: the icon textures of
// events and items by name (the game's assets, then the built-in icons) and
// the small attribute icons of the game's resources. Tests install their own
// look-ups; a missing picture is logged once and left empty.
class OrviUiStroyLinePictures {
public:
    struct Lookups {
        std::function<plat::TexturePtr(std::string_view name)> iconTexture;
        std::function<plat::TexturePtr(std::string_view name)> iconSmall;
    };
    static Lookups& Current();

    static plat::TexturePtr IconTexture(const std::string& name);
    static plat::TexturePtr IconSmall(std::string_view name);
};
