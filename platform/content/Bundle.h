#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/Texture.h"

namespace plat {

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

// A content bundle: a zip file whose entries are named assets, one folder per
// kind: "templates/<name>" (screen templates, JSON text), "textures/<name>"
// (PNG or JPEG), "audio/<name>" (encoded clips), "text/<name>" (config and
// dialogue tables, any text). Asset names are map keys only, never paths.
//
// Loading reads and checks every entry, so a truncated or corrupt bundle is
// refused at load with an error; textures and clips are decoded on first
// request and shared while someone holds them: the last holder (a closed
// screen) frees the pixels or samples, and the next request decodes again.
class Bundle {
public:
    enum class Kind { Template, Texture, Audio, Text };

    static BundlePtr LoadFromBytes(std::string name, std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Named after the file unless `name` is given.
    static BundlePtr LoadFromFile(const std::string& path, std::string* error = nullptr, std::string name = {});

    const std::string& name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    bool Has(Kind kind, std::string_view asset) const;
    std::vector<std::string> Names(Kind kind) const;

    // Null when the bundle has no such asset.
    const std::string* GetText(std::string_view asset) const { return Find(Kind::Text, asset); }
    const std::string* GetTemplate(std::string_view asset) const { return Find(Kind::Template, asset); }
    const std::string* GetAudioBytes(std::string_view asset) const { return Find(Kind::Audio, asset); }
    // Decoded on first use; null (with a log line) when absent or unreadable.
    TexturePtr GetTexture(std::string_view asset);
    AudioClipPtr GetAudioClip(std::string_view asset);

    // Drops every asset and everything decoded from them. Textures and clips
    // already handed out stay valid for their holders.
    void Unload();

private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    const std::string* Find(Kind kind, std::string_view asset) const;
    Entries& Of(Kind kind) { return entries_[static_cast<int>(kind)]; }
    const Entries& Of(Kind kind) const { return entries_[static_cast<int>(kind)]; }

    std::string name_;
    bool loaded_ = false;
    Entries entries_[4];
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace plat
