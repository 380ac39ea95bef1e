/*
 * Opens a video through FFmpeg, turns single pictures, asked for by frame number, into RGBA
 * pixels, and can decode a source's audio track into a clip. Open finds the video stream and fills
 * info_. DecodeFrame opens the codec on first use, decides between reading forward and SeekTo,
 * lets DecodeUntil bring a picture into held_, and scales that into the texture; heldIndex_,
 * shownIndex_, eof_ and released_ tell it where reading stands. Reads are bounded by a deadline,
 * which has to be armed before them. DecodeAudioTrack uses none of this state and works on
 * contexts of its own.
 */
#include "platform/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/media/AudioDecoder.h"
#include "platform/media/AudioResampler.h"

namespace plat {

namespace {

// Largest accepted width or height. It keeps a row at 65,536 bytes or less, so the int arithmetic
// on row sizes in DecodeFrame cannot overflow.
constexpr int kMaxSide = 16384;
constexpr int kDecodeThreads = 4;  // per player

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Opens `url` into `*ctx` with the deadline armed by the caller; on failure
// `*ctx` is null and `error` says why.
bool OpenInput(AVFormatContext** ctx, const std::string& url, AVIOInterruptCB cb, double timeoutSeconds,
               std::string* error) {
    // FFmpeg reports an interrupted call as an error like others, so the deadline is asked again
    // to tell a timeout from another failure.
    auto expired = [&] { return cb.callback(cb.opaque) != 0; };
    *ctx = avformat_alloc_context();
    if (!*ctx) {
        if (error) *error = "out of memory";
        return false;
    }
    (*ctx)->interrupt_callback = cb;
    AVDictionary* opts = nullptr;
    // The list also applies to what the input itself refers to, such as the entries of a playlist.
    av_dict_set(&opts, "protocol_whitelist", VideoDecoder::kProtocols, 0);
    // Network reads give up on their own too (microseconds).
    av_dict_set_int(&opts, "rw_timeout", static_cast<int64_t>(timeoutSeconds * 1e6), 0);
    int rc = avformat_open_input(ctx, url.c_str(), nullptr, &opts);
    // Options that the input did not use are left in the dictionary, so it is freed on success
    // too.
    av_dict_free(&opts);
    if (rc < 0) {
        *ctx = nullptr;  // freed by avformat_open_input
        if (error)
            *error = expired() ? "timed out opening \"" + url + "\"" : "cannot open \"" + url + "\": " + AvError(rc);
        return false;
    }
    rc = avformat_find_stream_info(*ctx, nullptr);
    if (rc < 0) {
        if (error)
            *error = expired() ? "timed out reading \"" + url + "\"" : "cannot read \"" + url + "\": " + AvError(rc);
        // Here the context is open, unlike after a failed avformat_open_input, and has to be
        // closed.
        avformat_close_input(ctx);
        return false;
    }
    return true;
}

// Creates the decoder for one stream from the parameters the container gives. Both callers pass a
// null *codec, and it is null again after a failure, so DecodeFrame tries afresh on its next call.
bool OpenCodec(AVFormatContext* fmt, int stream, AVCodecContext** codec, int threads, std::string* error) {
    const AVCodec* dec = avcodec_find_decoder(fmt->streams[stream]->codecpar->codec_id);
    if (!dec) {
        if (error) *error = "no decoder for its codec";
        return false;
    }
    *codec = avcodec_alloc_context3(dec);
    if (!*codec || avcodec_parameters_to_context(*codec, fmt->streams[stream]->codecpar) < 0) {
        if (error) *error = "decoder cannot be set up";
        avcodec_free_context(codec);
        return false;
    }
    (*codec)->thread_count = threads;
    int rc = avcodec_open2(*codec, dec, nullptr);
    if (rc < 0) {
        if (error) *error = "decoder cannot be opened: " + AvError(rc);
        avcodec_free_context(codec);
        return false;
    }
    return true;
}

}  // namespace

// FFmpeg calls this while it waits for input; a result other than 0 makes it give up.
int VideoDecoder::Deadline::Check(void* self) {
    return std::chrono::steady_clock::now() > static_cast<Deadline*>(self)->at ? 1 : 0;
}

VideoDecoder::~VideoDecoder() { Close(); }

void VideoDecoder::Arm(double seconds) {
    deadline_.at = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(seconds));
}

// Also cleans up after an Open that failed halfway: the free functions accept null. The FFmpeg
// calls that take a pointer's address reset it themselves; sws_freeContext does not, hence the
// assignment.
void VideoDecoder::Close() {
    sws_freeContext(sws_);
    sws_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    av_frame_free(&held_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    stream_ = -1;
    heldIndex_ = -1;
    shownIndex_ = -1;
    eof_ = false;
    released_ = false;
    info_ = Info{};
}

// Gives up the decoder, the scaler and the pictures but keeps the input open, so a later
// DecodeFrame can go on. Without seeking it does nothing, because a new decoder could not get back
// to the key frame it has to start from.
void VideoDecoder::ReleaseDecoding() {
    if (!format_ || !info_.canSeek) return;
    sws_freeContext(sws_);
    sws_ = nullptr;
    avcodec_free_context(&codec_);
    if (frame_) av_frame_unref(frame_);
    if (held_) av_frame_unref(held_);
    heldIndex_ = -1;
    shownIndex_ = -1;
    eof_ = false;
    released_ = true;
}

void VideoDecoder::QuietLibrary() {
    // Damaged input makes the library log per packet; failures reach the
    // caller as texts instead.
    static std::once_flag once;
    // The level holds for the whole process, so setting it once serves every decoder.
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

bool VideoDecoder::Open(const std::string& url, double timeoutSeconds, std::string* error) {
    Close();
    QuietLibrary();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Close();
        return false;
    };
    if (url.empty()) return fail("no video source");
    Arm(timeoutSeconds);
    // FFmpeg keeps the pointer to deadline_ with the input, so each later Arm takes effect on
    // reads from it.
    AVIOInterruptCB cb{&Deadline::Check, &deadline_};
    std::string why;
    if (!OpenInput(&format_, url, cb, timeoutSeconds, &why)) return fail(why);
    const AVCodec* unused = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &unused, 0);
    if (stream_ < 0) return fail("\"" + url + "\" has no video track");
    AVStream* st = format_->streams[stream_];
    // The decoder itself opens with the first picture asked for.
    if (!avcodec_find_decoder(st->codecpar->codec_id)) return fail("\"" + url + "\" has no decoder for its codec");

    info_.width = st->codecpar->width;
    info_.height = st->codecpar->height;
    if (info_.width <= 0 || info_.height <= 0 || info_.width > kMaxSide || info_.height > kMaxSide)
        return fail("\"" + url + "\" has an unusable picture size");
    AVRational rate = av_guess_frame_rate(format_, st, nullptr);
    if (rate.num <= 0 || rate.den <= 0) return fail("\"" + url + "\" has no frame rate");
    info_.frameRate = av_q2d(rate);
    // Not every container stores a frame count. The fallback multiplies the stream's duration, or
    // else the whole file's, by the rate: 10.01 s at 30 frames a second gives 300.
    if (st->nb_frames > 0) {
        info_.frameCount = st->nb_frames;
    } else {
        double seconds = st->duration != AV_NOPTS_VALUE ? static_cast<double>(st->duration) * av_q2d(st->time_base)
                         : format_->duration != AV_NOPTS_VALUE ? static_cast<double>(format_->duration) / AV_TIME_BASE
                                                               : 0.0;
        info_.frameCount = std::llround(seconds * info_.frameRate);
    }
    if (info_.frameCount <= 0) return fail("\"" + url + "\" has no frames");
    info_.length = static_cast<double>(info_.frameCount) / info_.frameRate;
    info_.hasAudio = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &unused, 0) >= 0;
    info_.canSeek = format_->pb && (format_->pb->seekable & AVIO_SEEKABLE_NORMAL);
    // A stream may start at a time other than zero; indexes count from here, so its first picture
    // is 0.
    startPts_ = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    // Lets the demuxer drop packets of the other streams, which would only be thrown away in
    // DecodeUntil.
    for (unsigned i = 0; i < format_->nb_streams; ++i)
        if (static_cast<int>(i) != stream_) format_->streams[i]->discard = AVDISCARD_ALL;

    frame_ = av_frame_alloc();
    held_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !held_ || !packet_) return fail("out of memory");
    return true;
}

// Rounds to the nearest picture, because timestamps seldom fall exactly on the frame rate. With 30
// frames a second and a time base of 1/1000, 67 units after the start are 0.067 s, or 2.01, which
// is picture 2.
int64_t VideoDecoder::IndexOf(int64_t pts) const {
    double seconds = static_cast<double>(pts - startPts_) * av_q2d(format_->streams[stream_]->time_base);
    return std::llround(seconds * info_.frameRate);
}

// Moves the read position to a key frame at or before the picture, or to the start of the stream
// if that fails. The picture itself is not decoded here: held_ is empty afterwards, and
// DecodeUntil has to work forward to it.
bool VideoDecoder::SeekTo(int64_t index) {
    if (!info_.canSeek) return false;
    AVStream* st = format_->streams[stream_];
    double seconds = static_cast<double>(index) / info_.frameRate;
    // Rounded down so that the target does not land behind the picture: picture 1 at 30 frames a
    // second is 33.3 units of 1/1000 s and becomes 33.
    auto ts = startPts_ + static_cast<int64_t>(std::floor(seconds / av_q2d(st->time_base)));
    Arm(opTimeout_);
    if (av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(format_, stream_, startPts_, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // The decoder may still hold pictures from before the jump, which would come out first. The
    // flush also lets a decoder that was drained at the end of the file take packets again.
    if (codec_) avcodec_flush_buffers(codec_);
    av_frame_unref(held_);
    heldIndex_ = -1;
    eof_ = false;
    return true;
}

// Takes pictures out of the decoder, and feeds it packets when it asks for more, until held_ has
// reached the index. Each picture replaces the one before, so at the end of the file held_ keeps
// the last one, and the call still succeeds if there was one.
bool VideoDecoder::DecodeUntil(int64_t index, std::string* error) {
    bool drained = false;
    int badPackets = 0;
    for (;;) {
        int rc = avcodec_receive_frame(codec_, frame_);
        if (rc == 0) {
            int64_t pts = frame_->best_effort_timestamp;
            // A picture without a timestamp counts as the one after the held picture.
            int64_t idx = pts == AV_NOPTS_VALUE ? heldIndex_ + 1 : IndexOf(pts);
            // av_frame_move_ref does not release what its target holds, so the old picture has to
            // go first. The move leaves frame_ empty for the next receive.
            av_frame_unref(held_);
            av_frame_move_ref(held_, frame_);
            heldIndex_ = idx;
            // Not an exact match, since numbers can be skipped: if 11 follows 9, a request for 10
            // ends with 11.
            if (idx >= index) return true;
            continue;
        }
        if (rc == AVERROR_EOF) {
            eof_ = true;
            // With a picture held, the end of the file is a success. Otherwise the comma
            // expression sets the text and yields false.
            return heldIndex_ >= 0 || (error && (*error = "no frame could be decoded", false));
        }
        if (rc != AVERROR(EAGAIN)) {
            if (error) *error = "decoding failed: " + AvError(rc);
            return false;
        }
        if (drained) {
            eof_ = true;
            return heldIndex_ >= 0;
        }
        // Armed for each packet, so the limit bounds a single read and not the whole way to a
        // distant picture.
        Arm(opTimeout_);
        rc = av_read_frame(format_, packet_);
        if (rc < 0) {
            if (rc != AVERROR_EOF && Deadline::Check(&deadline_)) {
                if (error) *error = "timed out reading the video";
                return false;
            }
            // End of the file (or a read error): drain what the decoder holds.
            avcodec_send_packet(codec_, nullptr);
            drained = true;
            continue;
        }
        if (packet_->stream_index == stream_) {
            rc = avcodec_send_packet(codec_, packet_);
            // Up to 64 rejected packets in one call are passed over, so slight damage costs some
            // pictures and not the video; the 65th ends the call.
            if (rc < 0 && rc != AVERROR(EAGAIN) && ++badPackets > 64) {
                av_packet_unref(packet_);
                if (error) *error = "decoding failed: " + AvError(rc);
                return false;
            }
        }
        av_packet_unref(packet_);
    }
}

bool VideoDecoder::DecodeFrame(int64_t index, Texture& texture, std::string* error) {
    if (!format_) {
        if (error) *error = "no video open";
        return false;
    }
    if (!codec_ && !OpenCodec(format_, stream_, &codec_, kDecodeThreads, error)) return false;
    index = std::clamp<int64_t>(index, 0, info_.frameCount - 1);
    // The test looks at the texture's size, not its pixels, so returning early relies on the
    // caller passing the texture that was filled last.
    const bool hasPixels = texture.width == info_.width && texture.height == info_.height &&
                           texture.rgba.size() == static_cast<size_t>(info_.width) * info_.height * 4;
    if (index == shownIndex_ && hasPixels) return true;

    // Close ahead: decode forward. Behind, or far ahead: seek to the key
    // frame before it and decode from there.
    const int64_t forward = std::max<int64_t>(12, std::llround(info_.frameRate * 2));
    bool seek = false;
    if (released_)
        seek = true;  // the read position is unknown after a release
    else if (heldIndex_ < 0 && !eof_)
        seek = index > forward;  // nothing read since open or the last seek
    else if (index < heldIndex_)
        seek = true;
    else if (index > heldIndex_ + forward && !eof_)
        seek = true;
    released_ = false;
    // Where seeking is impossible, a request behind the held picture shows the held one, and a
    // request ahead is reached by reading on.
    if (seek && info_.canSeek && !SeekTo(index)) {
        if (error) *error = "seek failed";
        return false;
    }
    // After the end of the file the last picture stands in for later indexes, which can occur
    // because the frame count may be an estimate.
    if (heldIndex_ < index && !eof_ && !DecodeUntil(index, error)) return false;
    if (heldIndex_ < 0 || !held_->data[0]) {
        if (error) *error = "no frame could be decoded";
        return false;
    }

    // Reuses the scaler while the picture's size and format stay the same and replaces it when
    // they change mid-stream. The output keeps the size in info_ either way.
    sws_ = sws_getCachedContext(sws_, held_->width, held_->height, static_cast<AVPixelFormat>(held_->format),
                                info_.width, info_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws_) {
        if (error) *error = "frame cannot be converted";
        return false;
    }
    texture.width = info_.width;
    texture.height = info_.height;
    texture.rgba.resize(static_cast<size_t>(info_.width) * info_.height * 4);
    // The scaler writes whole blocks of 64 bytes: rows of another length
    // would run past the texture, so they go through padded rows.
    const int rowBytes = info_.width * 4;
    // Rounds up to a multiple of 64. A width of 100 has rows of 400 bytes, padded to 448 and
    // copied back one by one; a width of 64 has rows of 256 and is written straight into the
    // texture.
    const int padded = (rowBytes + 63) & ~63;
    std::vector<uint8_t> scratch;
    if (padded != rowBytes) scratch.resize(static_cast<size_t>(padded) * (info_.height + 1));
    uint8_t* dst[4] = {scratch.empty() ? texture.rgba.data() : scratch.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {padded, 0, 0, 0};
    sws_scale(sws_, held_->data, held_->linesize, 0, held_->height, dst, dstStride);
    if (!scratch.empty())
        for (int y = 0; y < info_.height; ++y)
            std::memcpy(texture.rgba.data() + static_cast<size_t>(y) * rowBytes,
                        scratch.data() + static_cast<size_t>(y) * padded, static_cast<size_t>(rowBytes));
    ++texture.revision;
    // Stores the index asked for, not heldIndex_, so a repeated request is recognised even when
    // another picture stood in for it.
    shownIndex_ = index;
    return true;
}

// Decodes the whole track in one blocking call and returns the clip, or null with a text. The loop
// has the same shape as DecodeUntil, but each decoded frame is converted and appended to the clip
// at once.
AudioClipPtr VideoDecoder::DecodeAudioTrack(const std::string& url, const std::string& name, double timeoutSeconds,
                                            std::string* error) {
    Deadline deadline;
    // The timeout covers opening the input and then starts again for each packet, so a long track
    // may take longer in total.
    auto arm = [&] {
        deadline.at =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(timeoutSeconds));
    };
    arm();
    QuietLibrary();
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    AudioResampler resampler;
    bool resamplerOpen = false;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    std::string why;
    // Each return below goes through here, at whatever stage, since the free calls accept null
    // pointers.
    auto finish = [&](bool ok) -> AudioClipPtr {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&fmt);
        if (!ok) {
            if (error) *error = why;
            return nullptr;
        }
        return clip;
    };
    // The comma expression sets the text before finish copies it to the caller.
    if (!frame || !packet) return why = "out of memory", finish(false);
    AVIOInterruptCB cb{&Deadline::Check, &deadline};
    if (!OpenInput(&fmt, url, cb, timeoutSeconds, &why)) return finish(false);
    const AVCodec* unused = nullptr;
    int stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &unused, 0);
    if (stream < 0) return why = "\"" + url + "\" has no audio track", finish(false);
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (static_cast<int>(i) != stream) fmt->streams[i]->discard = AVDISCARD_ALL;
    if (!OpenCodec(fmt, stream, &codec, 1, &why)) return why = "\"" + url + "\" audio: " + why, finish(false);

    // Counts floats, two for each frame: one hour is 158,760,000 frames or 317,520,000 floats. It
    // is checked after each converted frame, so growth stops soon after the limit whatever length
    // the file claims.
    const size_t maxSamples = AudioDecoder::kMaxFrames * AudioResampler::kOutputChannels;
    bool drained = false;
    for (;;) {
        int rc = avcodec_receive_frame(codec, frame);
        if (rc == 0) {
            // Opened with the first decoded frame, because the decoder settles the sample format,
            // layout and rate only then.
            if (!resamplerOpen) {
                if (!resampler.Open(&frame->ch_layout, frame->format, frame->sample_rate, &why))
                    return why = "\"" + url + "\" audio: " + why, finish(false);
                resamplerOpen = true;
            }
            bool ok = resampler.Convert(frame->extended_data, frame->nb_samples, clip->samples);
            av_frame_unref(frame);
            if (!ok) return why = "\"" + url + "\" audio cannot be converted", finish(false);
            if (clip->samples.size() > maxSamples) return why = "\"" + url + "\" audio is too long", finish(false);
            continue;
        }
        if (rc == AVERROR_EOF || (rc == AVERROR(EAGAIN) && drained)) break;
        if (rc != AVERROR(EAGAIN)) return why = "\"" + url + "\" audio decoding failed: " + AvError(rc), finish(false);
        arm();
        rc = av_read_frame(fmt, packet);
        if (rc < 0) {
            // A read error that is not a timeout counts as the end, so the audio decoded before it
            // is kept.
            if (rc != AVERROR_EOF && Deadline::Check(&deadline))
                return why = "timed out reading \"" + url + "\"", finish(false);
            avcodec_send_packet(codec, nullptr);
            drained = true;
            continue;
        }
        // The result is not checked: a packet that the decoder rejects only leaves out its own
        // samples.
        if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
    }
    // Rate conversion holds back a few samples for its filter; without this the clip would lose
    // its last moments.
    if (resamplerOpen) resampler.Flush(clip->samples);
    if (clip->samples.empty()) return why = "\"" + url + "\" audio has no samples", finish(false);
    return finish(true);
}

}  // namespace plat
