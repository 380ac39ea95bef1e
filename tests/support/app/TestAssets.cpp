/*
 * Fills name tables with blank textures and silent clips, and answers the asset lookups from them;
 * a name that was not added gives null.
 */
#include "tests/support/app/TestAssets.h"

namespace kelvaro::test {

plat::TexturePtr TestAssets::AddTexture(const std::string& name, int width, int height) {
    auto t = std::make_shared<plat::Texture>();
    t->name = name;
    t->width = width;
    t->height = height;
    // Four bytes per pixel, so the default 4 x 4 texture holds 64 zero bytes.
    t->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    textures_[name] = t;
    return t;
}

plat::AudioClipPtr TestAssets::AddClip(const std::string& name, double seconds) {
    auto c = std::make_shared<plat::AudioClip>();
    c->name = name;
    // The frame count is cut to a whole number before it is multiplied by the channels, so the
    // buffer never ends inside a frame.
    c->samples.assign(static_cast<size_t>(seconds * c->sampleRate) * static_cast<size_t>(c->channels), 0.0f);
    clips_[name] = c;
    return c;
}

template <class M>
static auto Lookup(const M& map, std::string_view name) -> typename M::mapped_type {
    // The maps compare with std::less<>, so find takes the string_view without building a string.
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

plat::TexturePtr TestAssets::FindTexture(std::string_view name) const { return Lookup(textures_, name); }
plat::AudioClipPtr TestAssets::FindClip(std::string_view name) const { return Lookup(clips_, name); }
plat::TemplatePtr TestAssets::FindTemplate(std::string_view name) const { return Lookup(templates_, name); }

}  // namespace kelvaro::test
