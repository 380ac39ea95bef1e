/*
 * Decodes a whole audio file held in memory into a clip at the resampler's output rate and channel
 * count. libsndfile reads the bytes through the Mem callbacks, and each chunk of floats goes
 * through AudioResampler, which appends to the clip's samples. The string_view and file variants
 * end in the span variant, and failures come back as an error text without a clip.
 */
#include "platform/media/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/media/AudioResampler.h"

namespace plat {

namespace {

// A read cursor over bytes it does not own. MemSeek and MemRead keep pos between 0 and size.
struct MemoryFile {
    const uint8_t* data = nullptr;
    sf_count_t size = 0;
    sf_count_t pos = 0;
};

sf_count_t MemLength(void* user) { return static_cast<MemoryFile*>(user)->size; }

// With size 100, SEEK_END and -10 lead to 90, while SEEK_END and 5 give -1 and leave pos where it
// was.
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
    sf_count_t target = base + offset;
    if (target < 0 || target > f->size) return -1;
    f->pos = target;
    return f->pos;
}

sf_count_t MemRead(void* dst, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    // Limits the read to what is left: at pos 90 of 100, a request for 20 returns 10 and the next
    // one 0. The inner max keeps the upper bound from falling below the lower one, which clamp
    // requires.
    sf_count_t n = std::clamp<sf_count_t>(f->size - f->pos, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(dst, f->data + f->pos, static_cast<size_t>(n));
    f->pos += n;
    return n;
}

sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

AudioDecodeResult Fail(const std::string& name, const std::string& why) {
    AudioDecodeResult r;
    r.error = "audio clip \"" + name + "\": " + why;
    return r;
}

}  // namespace

AudioDecodeResult AudioDecoder::Decode(std::string name, std::string_view bytes) {
    return Decode(std::move(name),
                  std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

AudioDecodeResult AudioDecoder::Decode(std::string name, std::span<const uint8_t> bytes) {
    if (bytes.empty()) return Fail(name, "no data");
    MemoryFile mem{bytes.data(), static_cast<sf_count_t>(bytes.size()), 0};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!sf) return Fail(name, std::string("not a readable WAV or Ogg Vorbis file (") + sf_strerror(nullptr) + ")");
    // Closes the handle on every return below. Declared after mem and io, it is destroyed before
    // them, so they are still alive during sf_close.
    struct Closer {
        SNDFILE* sf;
        ~Closer() { sf_close(sf); }
    } closer{sf};
    // Checked before the channel count sizes the chunk buffer; at 64 channels that is 4096 * 64 =
    // 262144 floats.
    if (info.channels <= 0 || info.channels > 64) return Fail(name, "unsupported channel count");
    if (info.samplerate <= 0 || info.samplerate > 768000) return Fail(name, "unsupported sample rate");

    AudioResampler resampler;
    std::string why;
    if (!resampler.OpenInterleavedFloat(info.channels, info.samplerate, &why)) return Fail(name, why);

    // Read in chunks until the end: the header's frame count is not trusted.
    const int chunkFrames = 4096;
    std::vector<float> chunk(static_cast<size_t>(chunkFrames) * info.channels);
    auto clip = std::make_shared<AudioClip>();
    // name is moved from here on, so later errors use clip->name.
    clip->name = std::move(name);
    clip->sampleRate = AudioResampler::kOutputRate;
    clip->channels = AudioResampler::kOutputChannels;
    const size_t maxSamples = kMaxFrames * AudioResampler::kOutputChannels;
    for (;;) {
        // Counts frames, not floats: 4096 stereo frames fill 8192 floats. The samples are
        // interleaved, so a single plane is passed on.
        sf_count_t got = sf_readf_float(sf, chunk.data(), chunkFrames);
        if (got <= 0) break;
        const uint8_t* planes[1] = {reinterpret_cast<const uint8_t*>(chunk.data())};
        if (!resampler.Convert(planes, static_cast<int>(got), clip->samples))
            return Fail(clip->name, "audio cannot be converted");
        // Tested after each chunk, so an overlong file is given up early instead of being decoded
        // to its end.
        if (clip->samples.size() > maxSamples) return Fail(clip->name, "longer than one hour");
    }
    // A read of 0 can mean the end or an error; the handle's error state tells them apart.
    if (sf_error(sf) != SF_ERR_NO_ERROR)
        return Fail(clip->name, std::string("decoding failed (") + sf_strerror(sf) + ")");
    if (!resampler.Flush(clip->samples)) return Fail(clip->name, "audio cannot be converted");
    // Tested after Flush, so samples added there count too.
    if (clip->samples.empty()) return Fail(clip->name, "no audio frames");
    AudioDecodeResult r;
    r.clip = std::move(clip);
    return r;
}

// An empty name is replaced by the file name without folder and extension: "music/theme.ogg" gives
// "theme". An empty file is reported by Decode as "no data".
AudioDecodeResult AudioDecoder::DecodeFile(const std::string& path, std::string name) {
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(name, "cannot open file " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail(name, "cannot read file " + path);
    return Decode(std::move(name), std::span<const uint8_t>(bytes));
}

}  // namespace plat
