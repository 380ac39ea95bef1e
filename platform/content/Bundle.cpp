/*
 * Turns the bytes of a zip archive into one map of named assets per kind, and decodes images and
 * sound from those maps on request. LoadFromFile hands the file's bytes to LoadFromBytes, which
 * copies each entry it recognises into entries_, so neither the archive nor the input is needed
 * afterwards. GetTexture and GetAudioClip first try a weak reference to an earlier result, then
 * decode the stored bytes that Find returns.
 */
#include "platform/content/Bundle.h"

#include <zip.h>

#include "platform/content/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/media/AudioDecoder.h"

namespace plat {

namespace {

constexpr size_t kTextPadding = 64;  // SIMDJSON_PADDING
// The position in this array is both the number of the matching Bundle::Kind and the index into
// entries_, so the order has to follow the enum: "textures/" is 1, as is Kind::Texture.
constexpr std::string_view kFolders[] = {"templates/", "textures/", "audio/", "text/"};

// Reads one entry completely; libzip checks the CRC when the end is reached.
bool ReadEntry(zip_t* za, zip_uint64_t index, const zip_stat_t& st, std::string& out, std::string& why) {
    zip_file_t* file = zip_fopen_index(za, index, 0);
    if (!file) {
        why = zip_strerror(za);
        return false;
    }
    out.clear();
    char buf[65536];
    bool ok = true;
    for (;;) {
        zip_int64_t n = zip_fread(file, buf, sizeof buf);
        if (n < 0) {
            why = zip_file_strerror(file);
            ok = false;
            break;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // Checked after each read, so data that outgrows its recorded size stops at most one 64
        // KiB buffer past it instead of filling memory.
        if ((st.valid & ZIP_STAT_SIZE) && out.size() > st.size) {
            why = "entry longer than its recorded size";
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    if (ok && (st.valid & ZIP_STAT_SIZE) && out.size() != st.size) {
        why = "entry shorter than its recorded size";
        ok = false;
    }
    // Room after the text lets the JSON reader parse tables in place.
    if (ok) out.reserve(out.size() + kTextPadding);
    return ok;
}

}  // namespace

BundlePtr Bundle::LoadFromBytes(std::string name, std::span<const uint8_t> bytes, std::string* error) {
    auto fail = [&](std::string why) -> BundlePtr {
        if (error) *error = "bundle " + name + ": " + why;
        return nullptr;
    };
    if (bytes.empty()) return fail("no data");
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 leaves the bytes owned by the caller: libzip reads straight from them, so they have to
    // outlive za, which is discarded before this function returns.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src) {
        std::string why = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return fail(why);
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!za) {
        std::string why = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        // A failed open does not take over src, so it is freed here; after a successful open it
        // belongs to za.
        zip_source_free(src);
        return fail("not a readable bundle (" + why + ")");
    }
    zip_error_fini(&zerr);

    auto bundle = std::make_shared<Bundle>();
    bundle->name_ = std::move(name);
    const zip_int64_t count = zip_get_num_entries(za, 0);
    std::string why;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            why = zip_strerror(za);
            break;
        }
        std::string_view entry = st.name;
        if (entry.empty() || entry.back() == '/') continue;  // folders
        int kind = -1;
        // No prefix begins another, so at most one k matches. "textures/ui/a.png" gives kind 1 and
        // the name "ui/a.png". Entries outside the four folders are passed over unread.
        for (int k = 0; k < 4; ++k)
            if (entry.size() > kFolders[k].size() && entry.substr(0, kFolders[k].size()) == kFolders[k]) kind = k;
        if (kind < 0) continue;  // not an asset of ours
        std::string data;
        if (!ReadEntry(za, static_cast<zip_uint64_t>(i), st, data, why)) {
            why = std::string(entry) + ": " + why;
            break;
        }
        bundle->entries_[kind][std::string(entry.substr(kFolders[kind].size()))] = std::move(data);
    }
    // Closes the archive without writing, on success and failure alike. A non-empty why then fails
    // the load and the partly filled bundle is dropped; an archive with no matching entries still
    // loads, as an empty bundle.
    zip_discard(za);
    if (!why.empty()) return fail(why);
    bundle->loaded_ = true;
    return bundle;
}

BundlePtr Bundle::LoadFromFile(const std::string& path, std::string* error, std::string name) {
    auto bytes = Files::Read(path);
    if (!bytes) {
        if (error) *error = "cannot read bundle " + path;
        return nullptr;
    }
    // Without a '/' the search gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    if (name.empty()) name = path.substr(path.find_last_of('/') + 1);
    return LoadFromBytes(std::move(name), *bytes, error);
}

const std::string* Bundle::Find(Kind kind, std::string_view asset) const {
    const auto& entries = Of(kind);
    auto it = entries.find(asset);
    return it == entries.end() ? nullptr : &it->second;
}

bool Bundle::Has(Kind kind, std::string_view asset) const { return Find(kind, asset) != nullptr; }

std::vector<std::string> Bundle::Names(Kind kind) const {
    std::vector<std::string> out;
    for (const auto& [name, data] : Of(kind)) out.push_back(name);
    return out;
}

TexturePtr Bundle::GetTexture(std::string_view asset) {
    if (auto it = textures_.find(asset); it != textures_.end())
        if (TexturePtr held = it->second.lock()) return held;
    const std::string* bytes = Find(Kind::Texture, asset);
    if (!bytes) return nullptr;
    std::string why;
    auto span = std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    TexturePtr tex = ImageDecoder::Decode(span, std::string(asset), &why);
    if (!tex) {
        Log("bundle " + name_ + ": texture " + std::string(asset) + ": " + why);
        return nullptr;
    }
    // Replaces the expired reference a former texture may have left under this name; a plain
    // insert would keep the dead one and decode on every call. A failed decode stores nothing, so
    // the next request tries again.
    textures_.insert_or_assign(std::string(asset), tex);
    return tex;
}

AudioClipPtr Bundle::GetAudioClip(std::string_view asset) {
    if (auto it = clips_.find(asset); it != clips_.end())
        if (AudioClipPtr held = it->second.lock()) return held;
    const std::string* bytes = Find(Kind::Audio, asset);
    if (!bytes) return nullptr;
    AudioDecodeResult decoded = AudioDecoder::Decode(std::string(asset), std::string_view(*bytes));
    if (!decoded) {
        Log("bundle " + name_ + ": audio " + std::string(asset) + ": " + decoded.error);
        return nullptr;
    }
    clips_.insert_or_assign(std::string(asset), decoded.clip);
    return decoded.clip;
}

// String pointers handed out through Find lead into these maps and dangle from here on.
void Bundle::Unload() {
    for (auto& entries : entries_) entries.clear();
    textures_.clear();
    clips_.clear();
    loaded_ = false;
}

}  // namespace plat
