/*
 * Wraps a libswresample context that turns audio into interleaved stereo float at 44,100 frames a
 * second. Open must succeed before Convert, which is then called for each block of input; Flush
 * comes last, because the converter can hold samples back between calls. Both append to the
 * caller's vector, so one vector can collect a whole clip.
 */
#include "platform/media/AudioResampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace plat {

AudioResampler::~AudioResampler() { swr_free(&swr_); }

bool AudioResampler::Open(const void* layout, int format, int rate, std::string* error) {
    // Drops the context of an earlier Open, so the object can be opened again for another format.
    swr_free(&swr_);
    auto fail = [&](const char* what) {
        if (error) *error = what;
        swr_free(&swr_);
        return false;
    };
    if (rate <= 0) return fail("audio has no sample rate");
    const auto* in = static_cast<const AVChannelLayout*>(layout);
    if (!in || in->nb_channels <= 0) return fail("audio has no channels");
    AVChannelLayout inLayout{};
    if (in->order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, in->nb_channels);
    else if (av_channel_layout_copy(&inLayout, in) < 0)
        return fail("audio channel layout cannot be read");
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, kOutputChannels);
    int rc = swr_alloc_set_opts2(&swr_, &outLayout, AV_SAMPLE_FMT_FLT, kOutputRate, &inLayout,
                                 static_cast<AVSampleFormat>(format), rate, 0, nullptr);
    // The options call has made its own copies of both layouts, so the local ones are released
    // before the checks, on success and failure alike.
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || !swr_) return fail("audio converter cannot be set up");
    if (swr_init(swr_) < 0) return fail("audio converter cannot be set up for this format");
    inRate_ = rate;
    return true;
}

bool AudioResampler::OpenInterleavedFloat(int channels, int rate, std::string* error) {
    if (channels <= 0) {
        if (error) *error = "audio has no channels";
        return false;
    }
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, channels);
    bool ok = Open(&layout, AV_SAMPLE_FMT_FLT, rate, error);
    av_channel_layout_uninit(&layout);
    return ok;
}

bool AudioResampler::Convert(const uint8_t* const* planes, int frames, std::vector<float>& out) {
    if (!swr_ || frames < 0) return false;
    // An upper bound that counts the samples already buffered as well as the new ones. The vector
    // grows to it first and is cut to the real count afterwards.
    int room = swr_get_out_samples(swr_, frames);
    if (room < 0) return false;
    if (room == 0) return true;
    size_t old = out.size();
    out.resize(old + static_cast<size_t>(room) * kOutputChannels);
    uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + old);
    int got = swr_convert(swr_, &dst, room, const_cast<const uint8_t**>(planes), frames);
    if (got < 0) {
        out.resize(old);
        return false;
    }
    out.resize(old + static_cast<size_t>(got) * kOutputChannels);
    return true;
}

bool AudioResampler::Flush(std::vector<float>& out) {
    if (!swr_) return false;
    for (;;) {
        // The extra 64 frames keep the room above zero even when the estimate is 0 or an error, so
        // a result of 0 frames means that the converter is empty, not that the buffer had no
        // space.
        int room = std::max(swr_get_out_samples(swr_, 0), 0) + 64;
        size_t old = out.size();
        out.resize(old + static_cast<size_t>(room) * kOutputChannels);
        uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + old);
        int got = swr_convert(swr_, &dst, room, nullptr, 0);
        if (got < 0) {
            out.resize(old);
            return false;
        }
        out.resize(old + static_cast<size_t>(got) * kOutputChannels);
        if (got == 0) return true;
    }
}

}  // namespace plat
