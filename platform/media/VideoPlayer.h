#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/AudioClip.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/core/Texture.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoDecoder.h"

namespace plat {

// Plays a video clip or a file path / URL on the frame clock.
//
// Stepping: attached to an object, the player steps itself each frame with a
// FrameLoop ticker owned by the component (it stops when the component dies);
// this is what the shell uses. A player that is not attached is stepped by
// hand with Step(now).
//
// Time advances by the frame clock only: a step adds the time since the
// previous step while playing, so playback started during a frame counts
// from that frame's start, as the audio sink does. The current frame is
// floor(time * frameRate). Pixels are decoded only when something asks for
// them (UpdateTexture, or the window through RefreshTexture), so players that
// are not drawn cost almost nothing per frame.
//
// Events run on the main thread inside a step. Prepare opens and probes the
// file at once (bounded by prepareTimeout); prepare-completed or the error
// runs at the next step. The end-reached event runs when the time reaches the
// video's length; during it frame() is the frame count.
class VideoPlayer : public Component {
public:
    enum class Source { Clip = 0, Url = 1 };

    VideoPlayer();
    ~VideoPlayer() override;

    // Events, single slot each.
    Slot<const std::string&> errorReceived;
    Slot<> prepareCompleted;
    Slot<int64_t> frameReady;  // with the frame index, when SetSendFrameReadyEvents(true)
    Slot<int64_t> endReached;  // with the current frame (>= frameCount)

    // Source. Setting one stops the player and drops the prepared video.
    void SetSource(Source source) { source_ = source; }
    Source source() const { return source_; }
    void SetClip(VideoClipPtr clip);
    const VideoClipPtr& clip() const { return clip_; }
    void SetUrl(std::string url);
    const std::string& url() const { return url_; }
    // What Prepare opens: the clip's path in clip mode, the URL otherwise.
    std::string Location() const;

    void Prepare();
    bool IsPrepared() const { return prepared_; }
    void SetPrepareTimeout(double seconds) { prepareTimeout_ = seconds; }

    // Before preparation completes, Play starts playback once prepared.
    void Play();
    void Pause();
    // Back to the start, not playing; the video stays prepared.
    void Stop();
    bool IsPlaying() const { return playing_; }
    void SetLooping(bool loop) { loop_ = loop; }
    bool IsLooping() const { return loop_; }
    // Starts by itself once prepared, and when its object becomes shown.
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetSendFrameReadyEvents(bool on) { sendFrameReady_ = on; }
    bool sendFrameReadyEvents() const { return sendFrameReady_; }

    int64_t frame() const { return frame_; }
    int64_t frameCount() const { return info_.frameCount; }
    double frameRate() const { return info_.frameRate; }
    double time() const { return time_; }
    double length() const { return info_.length; }
    int width() const { return info_.width; }
    int height() const { return info_.height; }
    bool CanSeek() const { return prepared_ && info_.canSeek; }
    // Clamped to the video; before preparation the position applies once prepared.
    void SeekFrame(int64_t frame);
    void SeekTime(double seconds);

    // Audio track 0 goes to this source (held weakly). Its clip is the
    // track, decoded whole at preparation; the video keeps it in step.
    void SetTargetAudioSource(AudioSource* source);
    AudioSource* targetAudioSource() const { return audioTarget_.get(); }
    void EnableAudioTrack(bool on) { audioEnabled_ = on; }
    bool IsAudioTrackEnabled() const { return audioEnabled_; }
    const AudioClipPtr& audioClip() const { return audioClip_; }

    // The frame texture: same object for the player's life, sized once
    // prepared, pixels filled by the first decode, revision bumped on change.
    const TexturePtr& texture() const { return texture_; }
    // Decodes the current frame now (when it changed) and returns the texture.
    const TexturePtr& UpdateTexture();
    // For the window: when `texture` belongs to a live player, decodes that
    // player's current frame into it and returns true.
    static bool RefreshTexture(const Texture* texture);

    // One frame at frame time `now` (seconds).
    void Step(double now);

    void OnAttach() override;
    void OnDestroy() override;

private:
    void Reset();
    void StartPlaying();
    void SyncAudio();
    void SetTimeInternal(double seconds);
    int64_t FrameAt(double seconds) const;
    void Fail(const std::string& text);

    Source source_ = Source::Url;
    VideoClipPtr clip_;
    std::string url_;
    // Frees the decoder's working state and the pixels; the video stays open.
    void DropDecoded();
    std::unique_ptr<VideoDecoder> decoder_;
    VideoDecoder::Info info_;
    TexturePtr texture_ = std::make_shared<Texture>();
    double prepareTimeout_ = 10.0;

    bool preparing_ = false;  // Prepare ran; its outcome is reported at the next step
    bool prepared_ = false;
    std::string pendingError_;
    std::string decodeError_;      // to report at the next step
    std::string lastDecodeError_;  // reported already
    bool playing_ = false;
    bool wantPlay_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool sendFrameReady_ = false;
    bool wasShown_ = false;

    double time_ = 0;
    int64_t frame_ = 0;
    double pendingSeek_ = -1;        // seconds, applied once prepared
    int64_t pendingSeekFrame_ = -1;  // or a frame
    int64_t failedFrame_ = -1;       // frame whose decode failed (reported once)
    double lastStep_ = -1;           // frame time of the previous step, -1 before any
    int64_t lastReported_ = -1;
    bool reportPending_ = false;
    uint64_t seekGeneration_ = 0;

    Ref<AudioSource> audioTarget_;
    bool audioEnabled_ = true;
    AudioClipPtr audioClip_;
};

}  // namespace plat
