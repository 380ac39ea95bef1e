/*
 * Plays a video by the frame clock: Step advances time_, derives frame_ from it and runs the
 * events, while UpdateTexture decodes pixels separately, when a picture is asked for. Prepare
 * opens the decoder at once but leaves its outcome in preparing_ and pendingError_, which the next
 * Step turns into prepared_ or an error event. Seeks and plays requested before that wait in
 * pendingSeek_, pendingSeekFrame_ and wantPlay_. SyncAudio makes the audio source follow the
 * video's time.
 */
#include "platform/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "platform/core/Log.h"

namespace plat {

namespace {

// Textures of live players, for the window's refresh before drawing.
std::unordered_map<const Texture*, VideoPlayer*>& Registry() {
    static std::unordered_map<const Texture*, VideoPlayer*> players;
    return players;
}

}  // namespace

// Keyed by the texture's address, which stays valid as a key because texture_ is never replaced,
// only emptied and refilled.
VideoPlayer::VideoPlayer() { Registry()[texture_.get()] = this; }

VideoPlayer::~VideoPlayer() { Registry().erase(texture_.get()); }

void VideoPlayer::OnAttach() {
    FrameLoop& loop = FrameLoop::Current();
    // The ticker's float argument is ignored: Step works out its own delta from the precise time.
    loop.AddTicker(lifeToken(), [this, &loop](float) { Step(loop.NowPrecise()); });
}

void VideoPlayer::OnDestroy() {
    Registry().erase(texture_.get());
    // The source is stopped only while it still holds this player's track; a clip someone else has
    // set since plays on.
    if (auto* target = audioTarget_.get(); target && audioClip_ && target->clip() == audioClip_) target->Stop();
    decoder_.reset();
}

std::string VideoPlayer::Location() const {
    if (source_ == Source::Clip) return clip_ ? clip_->path : std::string();
    return url_;
}

void VideoPlayer::SetClip(VideoClipPtr clip) {
    Reset();
    clip_ = std::move(clip);
}

void VideoPlayer::SetUrl(std::string url) {
    Reset();
    url_ = std::move(url);
}

void VideoPlayer::Reset() {
    if (auto* target = audioTarget_.get(); target && audioClip_ && target->clip() == audioClip_) target->Stop();
    decoder_.reset();
    info_ = VideoDecoder::Info{};
    preparing_ = prepared_ = playing_ = wantPlay_ = false;
    pendingError_.clear();
    decodeError_.clear();
    time_ = 0;
    frame_ = 0;
    pendingSeek_ = -1;
    pendingSeekFrame_ = -1;
    failedFrame_ = -1;
    lastDecodeError_.clear();
    lastReported_ = -1;
    reportPending_ = false;
    // Tells a Step that is inside endReached that its handler changed the video.
    ++seekGeneration_;
    audioClip_.reset();
    texture_->width = texture_->height = 0;
    texture_->rgba.clear();
    ++texture_->revision;
}

void VideoPlayer::Fail(const std::string& text) {
    // Step recognises a failure by pendingError_ not being empty, so an empty text must be
    // replaced or the failure would count as success.
    pendingError_ = text.empty() ? "video error" : text;
    decoder_.reset();
    info_ = VideoDecoder::Info{};
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    // Stays set on failure too, since Step reports errors only while it is true.
    preparing_ = true;
    std::string location = Location();
    if (location.empty()) {
        Fail(source_ == Source::Clip ? "no video clip set" : "no video URL set");
        return;
    }
    decoder_ = std::make_unique<VideoDecoder>();
    std::string error;
    if (!decoder_->Open(location, prepareTimeout_, &error)) {
        Fail(error);
        return;
    }
    info_ = decoder_->info();
    texture_->name = source_ == Source::Clip && clip_ ? clip_->name : location;
    texture_->width = info_.width;
    texture_->height = info_.height;
    ++texture_->revision;

    audioClip_.reset();
    // A track that fails to decode is only logged and the video still prepares; SyncAudio tries
    // once more later.
    if (audioEnabled_ && info_.hasAudio && audioTarget_) {
        std::string name =
            source_ == Source::Clip && clip_ ? clip_->name : std::filesystem::path(location).stem().string();
        audioClip_ = VideoDecoder::DecodeAudioTrack(location, name, prepareTimeout_, &error);
        if (audioClip_)
            audioTarget_->SetClip(audioClip_);
        else
            Log("video audio: " + error);
    }
}

int64_t VideoPlayer::FrameAt(double seconds) const {
    if (info_.frameRate <= 0) return 0;
    // The small addition keeps a product that rounding left just under a whole number on its
    // frame: 2.9999999999 gives 3, not 2, while 0.1 s at 25 fps (2.5) still gives 2.
    return static_cast<int64_t>(std::floor(seconds * info_.frameRate + 1e-6));
}

void VideoPlayer::SetTimeInternal(double seconds) {
    time_ = seconds;
    frame_ = FrameAt(seconds);
    ++seekGeneration_;
    // Makes the next step announce the frame even when paused or when the index is unchanged.
    reportPending_ = true;
    SyncAudio();
}

void VideoPlayer::SeekFrame(int64_t frame) {
    if (!prepared_) {
        pendingSeekFrame_ = std::max<int64_t>(frame, 0);
        pendingSeek_ = -1;
        return;
    }
    frame = std::clamp<int64_t>(frame, 0, info_.frameCount - 1);
    SetTimeInternal(static_cast<double>(frame) / info_.frameRate);
    // Sets the exact index again, so converting to seconds and back cannot shift it.
    frame_ = frame;
}

void VideoPlayer::SeekTime(double seconds) {
    // NaN would pass through the clamp unchanged and spoil time_ for good.
    if (std::isnan(seconds)) return;
    if (!prepared_) {
        pendingSeek_ = std::max(seconds, 0.0);
        pendingSeekFrame_ = -1;
        return;
    }
    // The start of the last frame, not the video's length: 100 frames at 25 fps allow 3.96 s, so a
    // seek cannot trigger the end by itself.
    double last = static_cast<double>(info_.frameCount - 1) / info_.frameRate;
    SetTimeInternal(std::clamp(seconds, 0.0, last));
}

void VideoPlayer::SetTargetAudioSource(AudioSource* source) {
    audioTarget_ = RefOf(source);
    if (source && audioClip_) source->SetClip(audioClip_);
}

void VideoPlayer::SyncAudio() {
    AudioSource* target = audioTarget_.get();
    if (!target || !audioEnabled_) return;
    // Covers a source that was set, or a track that was enabled, after preparation: the track is
    // decoded on the first play or seek that needs it.
    if (!audioClip_ && prepared_ && info_.hasAudio) {
        std::string error;
        std::string name =
            source_ == Source::Clip && clip_ ? clip_->name : std::filesystem::path(Location()).stem().string();
        audioClip_ = VideoDecoder::DecodeAudioTrack(Location(), name, prepareTimeout_, &error);
        if (!audioClip_) {
            Log("video audio: " + error);
            info_.hasAudio = false;  // do not try again
        }
    }
    if (!audioClip_) return;
    if (target->clip() != audioClip_) target->SetClip(audioClip_);
    if (playing_) {
        target->Stop();
        target->SetTime(time_);
        // A track may be shorter than its video: with 3 s of sound, a seek to 3.5 s leaves the
        // source stopped.
        if (time_ < audioClip_->Length()) target->Play();
    } else {
        target->SetTime(time_);
    }
}

void VideoPlayer::Play() {
    if (!prepared_) {
        wantPlay_ = true;
        Prepare();
        return;
    }
    if (!playing_) StartPlaying();
}

void VideoPlayer::StartPlaying() {
    wantPlay_ = false;
    // After the end frame_ equals the frame count, so playing again starts over from the
    // beginning.
    if (frame_ >= info_.frameCount) {
        time_ = 0;
        frame_ = 0;
        ++seekGeneration_;
    }
    playing_ = true;
    reportPending_ = true;
    SyncAudio();
}

void VideoPlayer::Pause() {
    // Also cancels a Play that is still waiting for preparation.
    wantPlay_ = false;
    if (!playing_) return;
    playing_ = false;
    if (auto* target = audioTarget_.get(); target && audioClip_ && target->clip() == audioClip_) target->Pause();
}

void VideoPlayer::Stop() {
    wantPlay_ = false;
    playing_ = false;
    time_ = 0;
    frame_ = 0;
    lastReported_ = -1;
    reportPending_ = false;
    ++seekGeneration_;
    if (auto* target = audioTarget_.get(); target && audioClip_ && target->clip() == audioClip_) target->Stop();
    // A stopped player holds no decoder and no pixels; the first frame is
    // decoded again when it is asked for.
    DropDecoded();
}

void VideoPlayer::DropDecoded() {
    if (!decoder_ || !decoder_->IsOpen()) return;
    decoder_->ReleaseDecoding();
    // A video that cannot seek keeps its decoder and its index, so its pixels stay as well. The
    // swap gives the memory back, which clear() would not.
    if (decoder_->decodedIndex() < 0 && !texture_->rgba.empty()) {
        std::vector<uint8_t>().swap(texture_->rgba);
        ++texture_->revision;
    }
}

const TexturePtr& VideoPlayer::UpdateTexture() {
    if (!decoder_ || !decoder_->IsOpen()) return texture_;
    // At the end frame_ is one past the last index, so 100 of 100 becomes 99 and the last picture
    // stays visible.
    int64_t want = std::clamp<int64_t>(frame_, 0, info_.frameCount - 1);
    if (decoder_->decodedIndex() == want && !texture_->rgba.empty()) return texture_;
    // Without this, a broken frame would be decoded again on each refresh.
    if (want == failedFrame_) return texture_;  // already tried
    std::string error;
    if (decoder_->DecodeFrame(want, *texture_, &error)) {
        failedFrame_ = -1;
        lastDecodeError_.clear();
    } else {
        failedFrame_ = want;
        // The same failure frame after frame is reported once.
        if (error != lastDecodeError_) decodeError_ = lastDecodeError_ = error;
    }
    return texture_;
}

bool VideoPlayer::RefreshTexture(const Texture* texture) {
    auto it = Registry().find(texture);
    if (it == Registry().end() || !it->second->IsAlive()) return false;
    it->second->UpdateTexture();
    return true;
}

void VideoPlayer::Step(double now) {
    // Zero on the first step and when the clock runs backwards, so time_ never decreases here.
    double dt = lastStep_ >= 0 ? std::max(0.0, now - lastStep_) : 0.0;
    lastStep_ = now;

    if (object()) {
        bool shown = IsActiveInTree();
        // Acts only on the change from hidden to shown. If Play has to prepare, the block below
        // finishes that in this same step.
        if (shown && !wasShown_ && playOnAwake_ && !playing_ && !Location().empty()) Play();
        // Hidden (its screen closed), it keeps its place but no decoder or
        // pixels; shown again, the frame of the moment is decoded.
        if (!shown && wasShown_) DropDecoded();
        wasShown_ = shown;
    }

    if (preparing_) {
        preparing_ = false;
        // Opening may have blocked for seconds; counting them would start playback that far into
        // the video.
        dt = 0;
        if (!pendingError_.empty()) {
            // Moved out before the call, so the handler can prepare again or change the source
            // without its new state being overwritten.
            std::string text = std::move(pendingError_);
            pendingError_.clear();
            wantPlay_ = false;
            errorReceived(text);
            return;
        }
        // Must come before the seeks, which would otherwise just be stored as pending again.
        prepared_ = true;
        if (pendingSeekFrame_ >= 0)
            SeekFrame(pendingSeekFrame_);
        else if (pendingSeek_ >= 0)
            SeekTime(pendingSeek_);
        pendingSeek_ = -1;
        pendingSeekFrame_ = -1;
        if (playOnAwake_) wantPlay_ = true;
        prepareCompleted();
        // Checked afresh because the handler may have started playback itself or reset the player.
        if (wantPlay_ && prepared_ && !playing_) StartPlaying();
    }

    if (!decodeError_.empty()) {
        std::string text = std::move(decodeError_);
        decodeError_.clear();
        errorReceived(text);
    }
    if (!prepared_) return;

    if (playing_) {
        time_ += dt;
        if (time_ >= info_.length - 1e-9) {
            // The overshoot carries into the next round: 4.03 s in a 4 s video loops to 0.03 s,
            // and fmod also handles a stall longer than the whole video.
            double over = std::max(0.0, time_ - info_.length);
            time_ = info_.length;
            frame_ = info_.frameCount;
            // Stopping, seeking and changing the source raise the generation, while pausing only
            // clears playing_, hence both are checked after the call.
            uint64_t generation = seekGeneration_;
            endReached(frame_);
            // The handler may have stopped, paused or moved the player.
            if (generation == seekGeneration_ && playing_ && prepared_) {
                if (loop_) {
                    lastReported_ = -1;
                    SetTimeInternal(std::fmod(over, info_.length));
                } else {
                    playing_ = false;
                }
            }
        } else {
            frame_ = FrameAt(time_);
        }
    }

    // With events off the request is dropped, so enabling them later does not announce an old
    // seek.
    if (!sendFrameReady_) {
        reportPending_ = false;
        return;
    }
    // The end position is no real frame and is not announced. In playback a frame lasting several
    // steps is sent once.
    if (frame_ < info_.frameCount && (reportPending_ || (playing_ && frame_ != lastReported_))) {
        reportPending_ = false;
        lastReported_ = frame_;
        frameReady(frame_);
    }
}

}  // namespace plat
