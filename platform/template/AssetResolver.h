#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AudioClip.h"
#include "platform/core/Texture.h"

namespace plat {

class Template;
using TemplatePtr = std::shared_ptr<const Template>;

// Where a template's sprites, textures, clips and nested templates come from
// by name (a content bundle, a folder, a test table). Null means "no such
// asset": a missing template fails the instantiation with an error naming
// it; a missing picture or clip is logged once and left empty, so the screen
// still opens.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // Sprites (images) and textures (raw images) share one name space.
    virtual TexturePtr FindTexture(std::string_view name) const = 0;
    virtual AudioClipPtr FindClip(std::string_view name) const = 0;
    virtual TemplatePtr FindTemplate(std::string_view name) const = 0;
    // A video's local file path; empty when there is none.
    virtual std::string FindVideo(std::string_view name) const {
        (void)name;
        return {};
    }
};

// Logs a missing picture or clip the first time that line comes up.
void LogMissingAssetOnce(const std::string& line);

}  // namespace plat
