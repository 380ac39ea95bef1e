#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/core/AudioClip.h"
#include "platform/core/Texture.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace plat {

// Reads one video file or URL with FFmpeg: probes it, decodes frame i on
// request (forward from the last frame, or after a seek) and converts it to
// RGBA. Every blocking call is bounded by a deadline. The picture decoder
// opens with the first frame asked for, so an undrawn video costs no decoder
// threads. Main thread only.
class VideoDecoder {
public:
    struct Info {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        int64_t frameCount = 0;
        double length = 0;  // frameCount / frameRate, seconds
        bool hasAudio = false;
        bool canSeek = false;
    };

    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens and probes within `timeoutSeconds`; false with a text on failure.
    bool Open(const std::string& url, double timeoutSeconds, std::string* error);
    void Close();
    bool IsOpen() const { return format_ != nullptr; }
    // Frees the decoder, its threads and frames but keeps the video open;
    // the next DecodeFrame opens the decoder again and seeks. Nothing for a
    // video that cannot seek.
    void ReleaseDecoding();
    const Info& info() const { return info_; }

    // Decodes frame `index` (clamped to the video) into `texture`, resizing
    // it to the video's size and bumping its revision. False with a text on
    // failure; the texture then keeps its last pixels.
    bool DecodeFrame(int64_t index, Texture& texture, std::string* error);
    // Index of the frame the last DecodeFrame produced, -1 before any.
    int64_t decodedIndex() const { return shownIndex_; }

    // Time allowed for each later read (decode or seek), seconds.
    void SetOperationTimeout(double seconds) { opTimeout_ = seconds; }

    // Decodes the first audio track of `url` whole into a clip at 44,100 Hz
    // stereo named `name`. Null with a text when there is none or it fails.
    static AudioClipPtr DecodeAudioTrack(const std::string& url, const std::string& name, double timeoutSeconds,
                                         std::string* error);

    // Protocols FFmpeg may use for a video: local files and HTTP(S) only.
    static constexpr const char* kProtocols = "file,http,https,tcp,tls";

private:
    static void QuietLibrary();
    struct Deadline {
        std::chrono::steady_clock::time_point at;
        static int Check(void* self);
    };
    bool SeekTo(int64_t index);
    // Decodes forward until a frame at or past `index`; false on a read error.
    bool DecodeUntil(int64_t index, std::string* error);
    int64_t IndexOf(int64_t pts) const;
    void Arm(double seconds);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;  // scratch for the decoder
    AVFrame* held_ = nullptr;   // the last frame decoded (index heldIndex_)
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    int stream_ = -1;
    int64_t startPts_ = 0;
    int64_t heldIndex_ = -1;
    int64_t shownIndex_ = -1;
    bool eof_ = false;
    bool released_ = false;  // the read position is unknown: the next decode seeks
    Info info_;
    Deadline deadline_;
    double opTimeout_ = 5.0;
};

}  // namespace plat
