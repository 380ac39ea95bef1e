#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Texture.h"

namespace plat {
class Image;
class RawImage;
}  // namespace plat

// Where the shop and item widgets get their pictures: the small and large
// icons of the game's resources by name, and the app's built-in item and
// offer pictures ("<game id>images/<name>"). Tests install their own
// look-ups; a picture that is not there is logged once and left empty.
class OrviUiShopPictures {
public:
    struct Lookups {
        std::function<plat::TexturePtr(std::string_view name)> iconSmall;
        std::function<plat::TexturePtr(std::string_view name)> builtIn;
    };
    static Lookups& Current();

    static plat::TexturePtr GetIcon(std::string_view name);
    static plat::TexturePtr GetIconSmall(std::string_view name);
    static plat::TexturePtr GetBuiltIn(const std::string& name);

    // Shows the picture at its own size, or hides the image without one.
    static void Show(plat::Image* image, plat::TexturePtr picture);
    static void Show(plat::RawImage* image, plat::TexturePtr picture, bool nativeSize = true);
};
