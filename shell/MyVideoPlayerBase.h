#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"

// The shared logic of the two video-player components: a clip or a URL, a
// start frame or time applied once prepared, an end frame that pauses, a
// fast-forward to just before the end, and the end found by the player's
// end event or by a per-frame check 0.1 s before the end.
class MyVideoPlayerBase : public plat::Component {
public:
    using MyVideoPlayerFunction = plat::Slot<int64_t>;
    static constexpr float OFFSET_OVER_TIME = 0.1f;
    static constexpr int SOURCE_CLIP = 0;
    static constexpr int SOURCE_URL = 1;

    MyVideoPlayerFunction prepareFun;
    MyVideoPlayerFunction pauseFun;
    MyVideoPlayerFunction endFun;
    plat::Ref<plat::VideoPlayer> videoPlayer;
    plat::Ref<plat::AudioSource> audioSource;
    int64_t startFrame = 0;
    int64_t endFrame = 0;
    double startTime = 0;
    bool isFast = false;
    bool isUpdateCheckEnd = false;

    // Source kind: 0 clip, 1 URL (also a local file path).
    void Init(int sourceKind);
    void SetVideoClip(plat::VideoClipPtr clip, bool isLoop, int64_t startFrame, int64_t endFrame);
    void SetUrlFrame(const std::string& url, bool isLoop, int64_t startFrame, int64_t endFrame);
    void SetUrlTime(const std::string& url, bool isLoop, double startTime, int64_t endFrame);
    void SetFrame(int64_t startFrame, int64_t endFrame);
    void SetTime(double startTime, int64_t endFrame);
    void Play();
    void Pause();
    void Stop();
    void Show();
    void Hide();
    void Clear();
    void Fast() { isFast = true; }
    bool IsSameVideoClip(const std::string& name) const;
    bool IsSameUrl(const std::string& url) const;
    void SetIsUpdateCheckEnd(bool isCheck);

    // The player's events and the per-frame step (public for the owner's wiring).
    void OnPrepareCompleted();
    void OnFrameReady(int64_t frame);
    void OnEndReached(int64_t frame);
    void OnError(const std::string& message);
    virtual void Update();

    void OnAttach() override;

protected:
    // Takes or makes the two players (step 1 of Init).
    virtual void FindPlayers() = 0;
    // Whether ready frame f has reached the end frame.
    virtual bool ReachedEndFrame(int64_t f) const = 0;

private:
    void SubscribeEnd();
};
