/*
 * Turns a JSON description into a folder of sample content: tables, bundles and videos listed in a
 * manifest, and pictures that are not listed. BuildSampleContent parses the description, Read
 * checks it and builds every item in memory, and Write then replaces the output folders. Videos
 * are built first, then bundles, then tables, because later values can quote the sizes of earlier
 * items through sizes_. Problems go through Fail, which keeps the first message and its place in
 * the description for the caller.
 */
#include "tests/support/content/SampleContent.h"

#include <simdjson.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/io/Files.h"
#include "tests/support/content/ContentBuilder.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the encoder
// runs with this process's environment.
extern char** environ;

namespace testbench {

namespace {

namespace fs = std::filesystem;
using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;
using ordered = nlohmann::ordered_json;

// One output file with its manifest data. Tables have type 1, videos 5, and bundles 2, 3, 4, 6 or
// 7. Images keep type 0, which is never written out. The name is also the file name, with ".mp4"
// added for a video.
struct Item {
    int type = 0;
    std::string name;
    int ver = 1;
    int gid = 0;
    // Listed for on-demand downloads only, in no game's start-up list.
    bool onDemand = false;
    std::string bytes;
};

// Writes a colour in the form the video filter's options take and drops the alpha: 255, 128, 0
// becomes 0xff8000.
std::string Hex(const Rgba& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// Reads the description and builds every item in memory; Fail keeps the
// first error with its place.
class Builder {
public:
    // The options are held by reference, so the caller's object has to outlive the builder.
    Builder(const SampleContentOptions& options, std::string base) : options_(options), base_(std::move(base)) {}

    bool Read(element root);
    bool Write(const std::string& outDir);
    const std::string& error() const { return error_; }

private:
    // Returns false so that a check can report and leave in one statement. Later calls do not
    // replace the message, so the error nearest the cause survives.
    bool Fail(const std::string& where, const std::string& what) {
        if (error_.empty()) error_ = where + ": " + what;
        return false;
    }
    bool Object(element e, const std::string& where, std::initializer_list<std::string_view> keys, object& out);
    bool String(object o, std::string_view key, const std::string& where, std::string& out, bool required = true);
    bool Name(object o, const std::string& where, std::string& out);
    bool Int(object o, std::string_view key, const std::string& where, int& out, int lo, int hi);
    bool Number(object o, std::string_view key, const std::string& where, double& out, double lo, double hi);
    bool Array(object o, std::string_view key, const std::string& where, array& out);
    bool Colours(object o, const std::string& where, std::vector<Rgba>& out);
    bool Size(object o, const std::string& where, int& w, int& h, int lo, int hi);
    // A value to write, with "@bytes:NAME" and "@mb:NAME" replaced by the size
    // of the bundle or video NAME built before.
    bool ToJson(element e, const std::string& where, ordered& out);
    bool Common(object o, const std::string& where, Item& item);

    bool Video(element e, const std::string& where);
    bool Bundle(element e, const std::string& where);
    bool Table(element e, const std::string& where);
    bool Image(element e, const std::string& where);
    bool MakeVideo(const std::string& where, const std::vector<std::string>& inputs, Item& item);

    const SampleContentOptions& options_;
    std::string base_;  // the description's folder: clip files are read from it
    std::string error_;
    // Applies when the description gives no partSize.
    int partSize_ = 3;
    std::vector<Item> tables_, bundles_, videos_;
    // Pictures fetched one by one from the config folder (activity banners):
    // written beside the tables, not listed in the manifest.
    std::vector<Item> images_;
    // Byte sizes of finished videos and bundles by name. Both kinds share this map, so a name may
    // be used only once across the two.
    std::map<std::string, size_t, std::less<>> sizes_;
};

// Accepts an object only if all its keys are in the list, so a misspelt optional key is reported
// and does not silently leave the default in place.
bool Builder::Object(element e, const std::string& where, std::initializer_list<std::string_view> keys, object& out) {
    if (e.get_object().get(out) != simdjson::SUCCESS) return Fail(where, "expected an object");
    for (auto field : out) {
        bool known = false;
        for (std::string_view k : keys) known |= field.key == k;
        if (!known) return Fail(where, "unknown key \"" + std::string(field.key) + "\"");
    }
    return true;
}

// An absent optional key succeeds and leaves out as it was, so callers set the default beforehand.
// A key that is present with another type fails either way.
bool Builder::String(object o, std::string_view key, const std::string& where, std::string& out, bool required) {
    element e;
    if (o.at_key(key).get(e) != simdjson::SUCCESS)
        return required ? Fail(where, "missing \"" + std::string(key) + "\"") : true;
    std::string_view v;
    if (e.get_string().get(v) != simdjson::SUCCESS) return Fail(where + "." + std::string(key), "expected a string");
    out = std::string(v);
    return true;
}

// The name becomes a file name in the output folder, so anything that is not a plain file name is
// refused.
bool Builder::Name(object o, const std::string& where, std::string& out) {
    if (!String(o, "name", where, out)) return false;
    if (!plat::Files::IsSafeName(out)) return Fail(where + ".name", "\"" + out + "\" is not a plain file name");
    return true;
}

// An absent key keeps the caller's default, and both bounds are allowed values.
bool Builder::Int(object o, std::string_view key, const std::string& where, int& out, int lo, int hi) {
    element e;
    if (o.at_key(key).get(e) != simdjson::SUCCESS) return true;
    int64_t v = 0;
    if (e.get_int64().get(v) != simdjson::SUCCESS) return Fail(where + "." + std::string(key), "expected an integer");
    // The range is checked on the 64-bit value before narrowing, so 3000000000 is reported as
    // outside the range and cannot wrap into it.
    if (v < lo || v > hi)
        return Fail(where + "." + std::string(key),
                    std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    out = static_cast<int>(v);
    return true;
}

bool Builder::Number(object o, std::string_view key, const std::string& where, double& out, double lo, double hi) {
    element e;
    if (o.at_key(key).get(e) != simdjson::SUCCESS) return true;
    double v = 0;
    if (e.get_double().get(v) != simdjson::SUCCESS) return Fail(where + "." + std::string(key), "expected a number");
    // Phrased as a negated range so that NaN would fail as well. Whole numbers are accepted too,
    // since simdjson converts them to double.
    if (!(v >= lo && v <= hi)) return Fail(where + "." + std::string(key), "out of range");
    out = v;
    return true;
}

// The list is required here; callers with an optional one test for the key first.
bool Builder::Array(object o, std::string_view key, const std::string& where, array& out) {
    element e;
    if (o.at_key(key).get(e) != simdjson::SUCCESS) return Fail(where, "missing \"" + std::string(key) + "\"");
    if (e.get_array().get(out) != simdjson::SUCCESS) return Fail(where + "." + std::string(key), "expected a list");
    return true;
}

bool Builder::Colours(object o, const std::string& where, std::vector<Rgba>& out) {
    array list;
    if (!Array(o, "colors", where, list)) return false;
    size_t i = 0;
    for (element e : list) {
        std::string_view text;
        Rgba c;
        if (e.get_string().get(text) != simdjson::SUCCESS || !ParseColour(text, c))
            return Fail(where + ".colors[" + std::to_string(i) + "]", "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        out.push_back(c);
        ++i;
    }
    // An empty list stops here with its place in the description, since the picture code needs at
    // least one colour.
    if (out.empty()) return Fail(where + ".colors", "no colour");
    return true;
}

bool Builder::Size(object o, const std::string& where, int& w, int& h, int lo, int hi) {
    array list;
    if (!Array(o, "size", where, list)) return false;
    std::vector<int64_t> v;
    for (element e : list) {
        int64_t n = 0;
        if (e.get_int64().get(n) != simdjson::SUCCESS) return Fail(where + ".size", "expected [width, height]");
        v.push_back(n);
    }
    // The count is checked before the two values are indexed.
    if (v.size() != 2) return Fail(where + ".size", "expected [width, height]");
    if (v[0] < lo || v[0] > hi || v[1] < lo || v[1] > hi)
        return Fail(where + ".size", "each side must be " + std::to_string(lo) + ".." + std::to_string(hi));
    w = static_cast<int>(v[0]);
    h = static_cast<int>(v[1]);
    return true;
}

// Copies a parsed value recursively and extends the path on the way, so an error names the exact
// spot, such as tables[0].rows[2].price. The ordered type keeps the keys in the order of the
// description.
bool Builder::ToJson(element e, const std::string& where, ordered& out) {
    switch (e.type()) {
        case element_type::OBJECT: {
            out = ordered::object();
            for (auto field : object(e)) {
                ordered value;
                if (!ToJson(field.value, where + "." + std::string(field.key), value)) return false;
                out[std::string(field.key)] = std::move(value);
            }
            return true;
        }
        case element_type::ARRAY: {
            out = ordered::array();
            size_t i = 0;
            for (element item : array(e)) {
                ordered value;
                if (!ToJson(item, where + "[" + std::to_string(i++) + "]", value)) return false;
                out.push_back(std::move(value));
            }
            return true;
        }
        case element_type::STRING: {
            const std::string_view text = std::string_view(e);
            // A marker counts only at the start of a string, and all the text after it is the
            // name.
            for (std::string_view marker : {std::string_view("@bytes:"), std::string_view("@mb:")}) {
                if (!text.starts_with(marker)) continue;
                const std::string_view name = text.substr(marker.size());
                // Only items already finished are found: a bundle can quote videos and earlier
                // bundles, while a table can quote any video or bundle.
                auto it = sizes_.find(name);
                if (it == sizes_.end())
                    return Fail(where, "\"" + std::string(text) + "\" names no bundle or video built before");
                // "@bytes:" gives a whole number. "@mb:" gives mebibytes rounded to three places
                // and never less than 0.001: 1572864 bytes become 1.5, and 100 bytes, which would
                // round to 0, become 0.001.
                if (marker == "@bytes:")
                    out = static_cast<int64_t>(it->second);
                else
                    out = std::max(0.001, std::round(static_cast<double>(it->second) / 1048576.0 * 1000) / 1000);
                return true;
            }
            out = std::string(text);
            return true;
        }
        case element_type::INT64:
            out = int64_t(e);
            return true;
        case element_type::UINT64:
            out = uint64_t(e);
            return true;
        case element_type::DOUBLE:
            out = double(e);
            return true;
        case element_type::BOOL:
            out = bool(e);
            return true;
        case element_type::NULL_VALUE:
            out = nullptr;
            return true;
    }
    return Fail(where, "unreadable value");
}

// Reads the fields that videos, bundles and tables share. Only the name is required; ver stays 1,
// gid 0 and onDemand false when absent.
bool Builder::Common(object o, const std::string& where, Item& item) {
    if (!Name(o, where, item.name) || !Int(o, "ver", where, item.ver, 0, 1 << 30) ||
        !Int(o, "gid", where, item.gid, 0, 1 << 30))
        return false;
    element e;
    if (o.at_key("onDemand").get(e) == simdjson::SUCCESS && e.get_bool().get(item.onDemand) != simdjson::SUCCESS)
        return Fail(where + ".onDemand", "expected true or false");
    return true;
}

// Runs the encoder on the given inputs in a private temporary folder and reads the result into
// item.bytes. Each failure after the folder is made still reaches the clean-up at the end.
bool Builder::MakeVideo(const std::string& where, const std::vector<std::string>& inputs, Item& item) {
    std::error_code ec;
    std::string dir = (fs::temp_directory_path(ec) / "kelvaro-video-XXXXXX").string();
    if (!::mkdtemp(dir.data())) return Fail(where, "cannot make a temporary folder");
    const std::string out = dir + "/" + item.name + ".mp4";
    // With -nostdin the encoder does not read this process's input, and -y keeps it from asking
    // before it overwrites a file.
    std::vector<std::string> args = {options_.ffmpeg, "-hide_banner", "-loglevel", "error", "-nostdin", "-y"};
    args.insert(args.end(), inputs.begin(), inputs.end());
    // One thread, no copied metadata and the bitexact flag keep details that vary between runs out
    // of the file. The yuv420p format is the reason Video insists on even sides, and faststart
    // puts the index at the front of the file.
    for (const char* a : {"-c:v",      "libx264",       "-preset", "veryslow", "-crf",      "35",        "-pix_fmt",
                          "yuv420p",   "-threads",      "1",       "-c:a",     "aac",       "-b:a",      "32k",
                          "-shortest", "-map_metadata", "-1",      "-fflags",  "+bitexact", "-movflags", "+faststart"})
        args.emplace_back(a);
    args.push_back(out);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the process
    // has been started.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // Arguments go to the program directly and not through a shell, so they need no quoting. The
    // call returns its error number and does not set errno, which is why strerror gets the return
    // value.
    const int spawned = ::posix_spawnp(&pid, options_.ffmpeg.c_str(), nullptr, nullptr, argv.data(), environ);
    bool ok = false;
    if (spawned != 0) {
        Fail(where, "cannot run " + options_.ffmpeg + ": " + std::strerror(spawned));
    } else {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated until the child has really been
        // collected.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Being ended by a signal counts as a failure, just like a non-zero exit code.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Fail(where, options_.ffmpeg + " failed");
        } else if (auto bytes = plat::Files::ReadText(out); !bytes || bytes->empty()) {
            Fail(where, options_.ffmpeg + " wrote nothing");
        } else {
            item.bytes = std::move(*bytes);
            ok = true;
        }
    }
    // Runs on success and failure alike, after the bytes have been read. An error while deleting
    // is ignored, because the video is already in memory.
    fs::remove_all(dir, ec);
    return ok;
}

bool Builder::Video(element e, const std::string& where) {
    object o;
    if (!Object(e, where, {"name", "ver", "gid", "onDemand", "seconds", "size", "rate", "look", "colors", "tone"}, o))
        return false;
    Item item;
    item.type = 5;
    if (!Common(o, where, item)) return false;
    double seconds = 2, tone = 440;
    int w = 320, h = 180, rate = 15;
    std::string look = "gradients";
    if (!Number(o, "seconds", where, seconds, 0.1, 10) || !Number(o, "tone", where, tone, 20, 8000) ||
        !Int(o, "rate", where, rate, 1, 30) || !String(o, "look", where, look, false))
        return false;
    // Size treats the key as required, so it is called only when the key is there; otherwise 320 x
    // 180 stands.
    if (o.at_key("size").error() == simdjson::SUCCESS && !Size(o, where, w, h, 16, 640)) return false;
    // The encoder's pixel format stores colour at half the resolution in both directions, so an
    // odd side cannot be split.
    if (w % 2 || h % 2) return Fail(where + ".size", "even sides only");

    char common[96];
    // These options are shared by both looks and are put straight after the filter's name, as in
    // size=320x180:rate=15:duration=2.
    std::snprintf(common, sizeof common, "size=%dx%d:rate=%d:duration=%g", w, h, rate, seconds);
    std::string source;
    if (look == "gradients") {
        std::vector<Rgba> colours;
        if (!Colours(o, where, colours)) return false;
        source = std::string("gradients=") + common +
                 ":seed=1:speed=0.02:nb_colors=" + std::to_string(std::min<size_t>(colours.size(), 8));
        // The filter takes at most eight colours, so further ones are ignored. Red and blue add
        // :c0=0xff0000:c1=0x0000ff.
        for (size_t i = 0; i < colours.size() && i < 8; ++i) source += ":c" + std::to_string(i) + "=" + Hex(colours[i]);
    } else if (look == "testsrc2") {
        source = std::string("testsrc2=") + common;
    } else {
        return Fail(where + ".look", "unknown look \"" + look + "\" (gradients or testsrc2)");
    }
    char sine[96];
    std::snprintf(sine, sizeof sine, "sine=frequency=%g:sample_rate=22050:duration=%g", tone, seconds);

    // Checked before encoding, so that a repeated name fails without the cost of making the video.
    for (const Item& v : videos_)
        if (v.name == item.name) return Fail(where + ".name", "a second video \"" + item.name + "\"");
    // With a folder of ready videos the encoder is not run. The description has still been checked
    // in full by now, but its look, size and tone do not affect the bytes.
    if (!options_.videosFrom.empty()) {
        const std::string path = plat::Files::Join(options_.videosFrom, item.name + ".mp4");
        auto bytes = plat::Files::ReadText(path);
        if (!bytes || bytes->empty()) return Fail(where, "no video at " + path);
        item.bytes = std::move(*bytes);
    } else if (!MakeVideo(where, {"-f", "lavfi", "-i", source, "-f", "lavfi", "-i", sine}, item)) {
        return false;
    }
    // Recorded before the move below, after which the item's name and bytes can no longer be
    // relied on.
    sizes_[item.name] = item.bytes.size();
    videos_.push_back(std::move(item));
    return true;
}

// Checks the bundle's fields, adds its entries kind by kind to one builder, and keeps the zipped
// bytes in memory. The sets of names catch duplicates and feed the checks by type at the end.
bool Builder::Bundle(element e, const std::string& where) {
    object o;
    if (!Object(e, where,
                {"name", "ver", "gid", "onDemand", "type", "templates", "sprites", "clips", "stories", "texts"}, o))
        return false;
    Item item;
    if (!Common(o, where, item)) return false;
    // The type is required: if it is absent the item still has 0, which is refused here. Type 5
    // lies within the range but belongs to videos.
    if (!Int(o, "type", where, item.type, 2, 7) || item.type == 5 || item.type == 0)
        return Fail(where + ".type", "a bundle is of type 2, 3, 4, 6 or 7");
    for (const Item& b : bundles_)
        if (b.name == item.name) return Fail(where + ".name", "a second bundle \"" + item.name + "\"");
    // A bundle with a video's name would overwrite the video's size in sizes_. Videos are all
    // built by now, so checking on this side is enough.
    if (sizes_.count(item.name)) return Fail(where + ".name", "\"" + item.name + "\" is also a video");

    BundleBuilder builder;
    std::set<std::string> texts, templates, stories;
    array list;
    // Runs one callback per entry of an optional list and stops at the first failure. The place it
    // passes on looks like bundles[0].sprites[2].
    auto each = [&](std::string_view key, auto&& one) {
        if (o.at_key(key).error() == simdjson::NO_SUCH_FIELD) return true;
        if (!Array(o, key, where, list)) return false;
        size_t i = 0;
        for (element entry : list)
            if (!one(entry, where + "." + std::string(key) + "[" + std::to_string(i++) + "]")) return false;
        return true;
    };
    // The name becomes the last part of a path inside the zip, so a '/' would put the entry in a
    // subfolder. It is never a file name on disk, so the rule is looser than in Name.
    auto assetName = [&](object entry, const std::string& at, std::string& name) {
        if (!String(entry, "name", at, name)) return false;
        if (name.empty() || name.find('/') != std::string::npos) return Fail(at + ".name", "empty or holds '/'");
        return true;
    };
    // Resolves size markers in a list of rows and wraps it as {"Data": [...]}, the same form the
    // tables use.
    auto rows = [&](object entry, std::string_view key, const std::string& at, std::string& text) {
        element value;
        if (entry.at_key(key).get(value) != simdjson::SUCCESS) return Fail(at, "missing \"" + std::string(key) + "\"");
        ordered json;
        if (!ToJson(value, at + "." + std::string(key), json)) return false;
        if (!json.is_array()) return Fail(at + "." + std::string(key), "expected a list of rows");
        text = ordered{{"Data", json}}.dump();
        return true;
    };
    // The kinds are handled strictly in this order, which is also the order of the entries in the
    // zip. The first failure skips all that follow.
    bool ok =
        each("templates",
             [&](element entry, const std::string& at) {
                 object t;
                 std::string name;
                 element body;
                 ordered json;
                 if (!Object(entry, at, {"name", "template"}, t) || !assetName(t, at, name)) return false;
                 if (t.at_key("template").get(body) != simdjson::SUCCESS) return Fail(at, "missing \"template\"");
                 if (!ToJson(body, at + ".template", json)) return false;
                 // Without this check the second template would silently replace the first when
                 // the zip is written.
                 if (!templates.insert(name).second) return Fail(at + ".name", "a second \"" + name + "\"");
                 builder.Template(name, json.dump());
                 return true;
             }) &&
        each("sprites",
             [&](element entry, const std::string& at) {
                 object s;
                 std::string name, art;
                 std::vector<Rgba> colours;
                 int w = 0, h = 0, radius = 0;
                 if (!Object(entry, at, {"name", "art", "size", "colors", "radius"}, s) || !assetName(s, at, name) ||
                     !String(s, "art", at, art) || !Size(s, at, w, h, 1, 1024) || !Colours(s, at, colours) ||
                     !Int(s, "radius", at, radius, 0, 512))
                     return false;
                 std::string why;
                 // The size limits above are tighter than those of MakeArtPng, so a failure here
                 // is mostly an unknown art kind, and why holds the reason.
                 std::vector<uint8_t> png = MakeArtPng(art, w, h, colours, radius, &why);
                 if (png.empty()) return Fail(at, why);
                 builder.Texture(name, std::move(png));
                 return true;
             }) &&
        each("clips",
             [&](element entry, const std::string& at) {
                 object c;
                 std::string name;
                 double seconds = 0.5;
                 int rate = 22050;
                 bool voice = false;
                 array toneList;
                 std::vector<double> tones;
                 std::string file;
                 if (!Object(entry, at, {"name", "seconds", "rate", "tones", "voice", "file"}, c) ||
                     !assetName(c, at, name) || !String(c, "file", at, file, false))
                     return false;
                 // A committed clip (music made by assets/tools), taken as it is.
                 if (!file.empty()) {
                     // The path is relative to the description's folder, not the working
                     // directory. With a file given, the keys for seconds, rate, tones and voice
                     // are accepted but not read.
                     auto bytes = plat::Files::Read(plat::Files::Join(base_, file));
                     if (!bytes || bytes->empty()) return Fail(at + ".file", "cannot read " + file);
                     builder.Audio(name, std::move(*bytes));
                     return true;
                 }
                 // Both have defaults, 0.5 s and 22050 Hz, but the list of tones is required for a
                 // generated clip.
                 if (!Number(c, "seconds", at, seconds, 0.01, 10) || !Int(c, "rate", at, rate, 8000, 48000) ||
                     !Array(c, "tones", at, toneList))
                     return false;
                 for (element t : toneList) {
                     double hz = 0;
                     if (t.get_double().get(hz) != simdjson::SUCCESS || !(hz >= 20 && hz <= 8000))
                         return Fail(at + ".tones", "tones are numbers of 20..8000 Hz");
                     tones.push_back(hz);
                 }
                 if (element v;
                     c.at_key("voice").get(v) == simdjson::SUCCESS && v.get_bool().get(voice) != simdjson::SUCCESS)
                     return Fail(at + ".voice", "expected true or false");
                 std::vector<uint8_t> wav = MakeToneWav(seconds, rate, tones, voice);
                 if (wav.empty()) return Fail(at, "no tone");
                 builder.Audio(name, std::move(wav));
                 return true;
             }) &&
        each("stories",
             [&](element entry, const std::string& at) {
                 object s;
                 std::string name, text;
                 if (!Object(entry, at, {"name", "steps"}, s) || !assetName(s, at, name) || !rows(s, "steps", at, text))
                     return false;
                 // Stories and texts both become text/ entries in the zip, so a name may be used
                 // by only one of them.
                 if (!stories.insert(name).second || texts.count(name))
                     return Fail(at + ".name", "a second \"" + name + "\"");
                 builder.Text(name, std::move(text));
                 return true;
             }) &&
        each("texts", [&](element entry, const std::string& at) {
            object t;
            std::string name, text;
            if (!Object(entry, at, {"name", "rows"}, t) || !assetName(t, at, name) || !rows(t, "rows", at, text))
                return false;
            if (!texts.insert(name).second || stories.count(name))
                return Fail(at + ".name", "a second \"" + name + "\"");
            builder.Text(name, std::move(text));
            return true;
        });
    if (!ok) return false;
    // What the client reads of each type.
    if (item.type == 3 && templates.empty()) return Fail(where, "a template bundle without templates");
    if (item.type == 7 && stories.empty()) return Fail(where, "a story bundle without stories");
    // Only names from "texts" count here: a type 4 bundle called talk needs a text called talk,
    // and a story of that name does not satisfy the check.
    if (item.type == 4 && !texts.count(item.name))
        return Fail(where, "a dialogue config bundle holds a text named like it");
    const std::vector<uint8_t> bytes = builder.Bytes();
    // This also catches a bundle without any entries, because no zip file is produced for it.
    if (bytes.empty()) return Fail(where, "cannot make the bundle");
    item.bytes.assign(bytes.begin(), bytes.end());
    sizes_[item.name] = item.bytes.size();
    bundles_.push_back(std::move(item));
    return true;
}

bool Builder::Table(element e, const std::string& where) {
    object o;
    if (!Object(e, where, {"name", "ver", "gid", "onDemand", "rows"}, o)) return false;
    Item item;
    item.type = 1;
    if (!Common(o, where, item)) return false;
    for (const Item& t : tables_)
        if (t.name == item.name) return Fail(where + ".name", "a second table \"" + item.name + "\"");
    element rows;
    if (o.at_key("rows").get(rows) != simdjson::SUCCESS) return Fail(where, "missing \"rows\"");
    ordered json;
    // Size markers in the rows are replaced here, which is why tables can only be built after the
    // videos and bundles.
    if (!ToJson(rows, where + ".rows", json)) return false;
    if (!json.is_array()) return Fail(where + ".rows", "expected a list of rows");
    // Each row of a table has to be an object, a check that the row lists inside bundles do not
    // get.
    for (size_t i = 0; i < json.size(); ++i)
        if (!json[i].is_object()) return Fail(where + ".rows[" + std::to_string(i) + "]", "a row is an object");
    // The table travels as a zip with a single text entry named like it. Its size is not recorded,
    // so no marker can refer to a table.
    const std::vector<uint8_t> bytes = BundleBuilder().Text(item.name, ordered{{"Data", json}}.dump()).Bytes();
    if (bytes.empty()) return Fail(where, "cannot make the bundle");
    item.bytes.assign(bytes.begin(), bytes.end());
    tables_.push_back(std::move(item));
    return true;
}

bool Builder::Image(element e, const std::string& where) {
    object o;
    Item item;
    std::string art;
    std::vector<Rgba> colours;
    int w = 0, h = 0, radius = 0;
    // Uses Name and not Common: an image has no manifest entry, so ver, gid and onDemand are
    // unknown keys for it.
    if (!Object(e, where, {"name", "art", "size", "colors", "radius"}, o) || !Name(o, where, item.name) ||
        !String(o, "art", where, art) || !Size(o, where, w, h, 1, 1024) || !Colours(o, where, colours) ||
        !Int(o, "radius", where, radius, 0, 512))
        return false;
    for (const Item& other : images_)
        if (other.name == item.name) return Fail(where + ".name", "a second image \"" + item.name + "\"");
    // Images and tables are written to the same folder, so a shared name would overwrite the
    // table. Tables are read earlier, so the check is needed only here.
    for (const Item& table : tables_)
        if (table.name == item.name) return Fail(where + ".name", "\"" + item.name + "\" is also a table");
    std::string why;
    std::vector<uint8_t> png = MakeArtPng(art, w, h, colours, radius, &why);
    if (png.empty()) return Fail(where, why);
    item.bytes.assign(png.begin(), png.end());
    images_.push_back(std::move(item));
    return true;
}

// Builds all items in memory and writes nothing to the output folder. The key "about" is accepted
// but never read, so it can hold a note.
bool Builder::Read(element root) {
    object top;
    if (!Object(root, "description", {"about", "partSize", "tables", "bundles", "videos", "images"}, top)) return false;
    if (!Int(top, "partSize", "description", partSize_, 1, 100)) return false;
    // Videos and bundles first: the tables quote their sizes.
    auto each = [&](std::string_view key, bool (Builder::*one)(element, const std::string&)) {
        // An absent list is fine and adds nothing, so a description may hold any subset of the
        // four kinds.
        if (top.at_key(key).error() == simdjson::NO_SUCH_FIELD) return true;
        array list;
        if (!Array(top, key, "description", list)) return false;
        size_t i = 0;
        for (element e : list)
            if (!(this->*one)(e, std::string(key) + "[" + std::to_string(i++) + "]")) return false;
        return true;
    };
    // The order carries meaning: bundles check their names against videos, tables quote the sizes
    // of both, and images check their names against tables.
    return each("videos", &Builder::Video) && each("bundles", &Builder::Bundle) && each("tables", &Builder::Table) &&
           each("images", &Builder::Image);
}

bool Builder::Write(const std::string& outDir) {
    std::error_code ec;
    // These three folders are deleted with all they hold, so files from an earlier run cannot
    // linger. Anything else in outDir is left alone.
    for (const char* folder : {kConfigFolder, kBundleFolder, kVideoFolder}) {
        const std::string dir = plat::Files::Join(outDir, folder);
        // A folder that does not exist is not an error for remove_all, so a first run passes too.
        fs::remove_all(dir, ec);
        if (ec || !plat::Files::MakeDirs(dir)) return Fail(dir, "cannot be emptied or made");
    }
    nlohmann::json items = nlohmann::json::array();
    // Writes the file and only then lists it, so no entry is added for a file that failed. A gid
    // of 0 and a false onDemand are left out of the entry.
    auto put = [&](const Item& item, const std::string& path) {
        if (!plat::Files::WriteAtomic(path, item.bytes)) return Fail(path, "cannot be written");
        nlohmann::json entry = {{"type", item.type}, {"name", item.name}, {"ver", item.ver}};
        if (item.gid) entry["gid"] = item.gid;
        if (item.onDemand) entry["onDemand"] = true;
        items.push_back(std::move(entry));
        return true;
    };
    for (const Item& t : tables_)
        if (!put(t, plat::Files::Join(plat::Files::Join(outDir, kConfigFolder), t.name))) return false;
    for (const Item& b : bundles_)
        if (!put(b, plat::Files::Join(plat::Files::Join(outDir, kBundleFolder), b.name))) return false;
    // The extension belongs to the file only; the manifest lists the video under its bare name.
    for (const Item& v : videos_)
        if (!put(v, plat::Files::Join(plat::Files::Join(outDir, kVideoFolder), v.name + ".mp4"))) return false;
    // Written without put, so that images get no manifest entry.
    for (const Item& image : images_) {
        const std::string path = plat::Files::Join(plat::Files::Join(outDir, kConfigFolder), image.name);
        if (!plat::Files::WriteAtomic(path, image.bytes)) return Fail(path, "cannot be written");
    }
    const nlohmann::json manifest = {{"partSize", partSize_}, {"resources", items}};
    const std::string path = plat::Files::Join(outDir, "manifest.json");
    // The manifest comes last, so it never lists a file that has not been written. If an earlier
    // step fails, a manifest from a previous run stays as it was.
    if (!plat::Files::WriteAtomic(path, manifest.dump(2) + "\n")) return Fail(path, "cannot be written");
    return true;
}

}  // namespace

bool BuildSampleContent(const std::string& descriptionPath, const std::string& outDir,
                        const SampleContentOptions& options, std::string* error) {
    // The parser owns the memory that root and all values below it point into, so it has to live
    // until Read is done.
    simdjson::dom::parser parser;
    element root;
    if (auto code = parser.load(descriptionPath).get(root); code != simdjson::SUCCESS) {
        if (error) *error = descriptionPath + ": " + simdjson::error_message(code);
        return false;
    }
    // Clip files are looked up from the description's own folder. A bare file name has no parent,
    // so the base is then empty.
    Builder builder(options, std::filesystem::path(descriptionPath).parent_path().string());
    // Write runs only if the whole description was read, so a mistake in it leaves the output
    // folder untouched.
    if (!builder.Read(root) || !builder.Write(outDir)) {
        if (error) *error = descriptionPath + ": " + builder.error();
        return false;
    }
    return true;
}

}  // namespace testbench
