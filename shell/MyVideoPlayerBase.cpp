/*
 * Drives one video player from setup to end. Init finds the players and hooks their events, a
 * source setter stores the range and prepares the video, the prepare event seeks to the start, and
 * Play starts it. Reaching a positive endFrame pauses and calls pauseFun, while endFun reports a
 * video that has run out. Init has to come first, because the source setters ignore a call when
 * there is no player or its source kind differs.
 */
#include "shell/MyVideoPlayerBase.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

namespace {

// Called from Init and again from Play, so each start picks up the current music volume. Does
// nothing while the sound data does not exist yet.
void ApplyMusicVolume(plat::AudioSource* source) {
    if (!source || !Kelvaro::dataMgr || !Kelvaro::dataMgr->sound) return;
    source->SetVolume(Kelvaro::dataMgr->sound->GetMusicVol());
}

}  // namespace

void MyVideoPlayerBase::OnAttach() {
    plat::FrameLoop::Current().AddTicker(lifeToken(), [this](float) {
        // A hidden object gets no Update, so the per-frame end check rests with it.
        if (IsActiveInTree()) Update();
    });
}

// Any value other than SOURCE_URL selects a clip source.
void MyVideoPlayerBase::Init(int sourceKind) {
    FindPlayers();
    ApplyMusicVolume(audioSource.get());
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    player->SetSource(sourceKind == SOURCE_URL ? plat::VideoPlayer::Source::Url : plat::VideoPlayer::Source::Clip);
    const plat::Ref<plat::Component> self = SelfRef();
    player->errorReceived.Set(self, [this](const std::string& message) { OnError(message); });
    player->prepareCompleted.Set(self, [this] { OnPrepareCompleted(); });
    player->frameReady.Set(self, [this](int64_t frame) { OnFrameReady(frame); });
    // With the per-frame check already chosen, the end event stays unhooked; otherwise both could
    // report the same end.
    if (!isUpdateCheckEnd) SubscribeEnd();
    // OnFrameReady depends on these events: it does both the fast-forward and the pause at the end
    // frame.
    player->SetSendFrameReadyEvents(true);
    player->SetPlayOnAwake(false);
    player->SetTargetAudioSource(audioSource.get());
    player->EnableAudioTrack(true);
}

void MyVideoPlayerBase::SubscribeEnd() {
    if (plat::VideoPlayer* player = videoPlayer.get())
        player->endReached.Set(SelfRef(), [this](int64_t frame) { OnEndReached(frame); });
}

void MyVideoPlayerBase::SetVideoClip(plat::VideoClipPtr clip, bool isLoop, int64_t start, int64_t end) {
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player || player->source() != plat::VideoPlayer::Source::Clip || !clip) return;
    player->SetLooping(isLoop);
    player->SetClip(std::move(clip));
    player->SetTargetAudioSource(audioSource.get());
    // Start and end are stored before Prepare, so OnPrepareCompleted works with the new values.
    startFrame = start;
    endFrame = end;
    player->Prepare();
}

void MyVideoPlayerBase::SetUrlFrame(const std::string& url, bool isLoop, int64_t start, int64_t end) {
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player || player->source() != plat::VideoPlayer::Source::Url || url.empty()) return;
    startFrame = start;
    endFrame = end;
    player->SetLooping(isLoop);
    player->SetUrl(url);
    player->SetTargetAudioSource(audioSource.get());
    player->Prepare();
}

void MyVideoPlayerBase::SetUrlTime(const std::string& url, bool isLoop, double start, int64_t end) {
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player || player->source() != plat::VideoPlayer::Source::Url || url.empty()) return;
    startTime = start;
    endFrame = end;
    player->SetLooping(isLoop);
    player->SetUrl(url);
    player->SetTargetAudioSource(audioSource.get());
    player->Prepare();
}

// Seeks at once only on a prepared player. Before that the stored start frame waits for
// OnPrepareCompleted, which applies it.
void MyVideoPlayerBase::SetFrame(int64_t start, int64_t end) {
    startFrame = start;
    endFrame = end;
    plat::VideoPlayer* player = videoPlayer.get();
    if (player && startFrame > 0 && player->IsPrepared()) player->SeekFrame(startFrame);
}

void MyVideoPlayerBase::SetTime(double start, int64_t end) {
    endFrame = end;
    startTime = start;
    plat::VideoPlayer* player = videoPlayer.get();
    // When the player cannot seek yet, the stored time is left for OnPrepareCompleted.
    if (player && player->CanSeek() && startTime > 0) player->SeekTime(startTime);
}

void MyVideoPlayerBase::Play() {
    ApplyMusicVolume(audioSource.get());
    if (plat::VideoPlayer* player = videoPlayer.get()) player->Play();
}

void MyVideoPlayerBase::Pause() {
    if (plat::VideoPlayer* player = videoPlayer.get()) player->Pause();
}

void MyVideoPlayerBase::Stop() {
    if (plat::VideoPlayer* player = videoPlayer.get()) player->Stop();
}

void MyVideoPlayerBase::Show() {
    if (object()) object()->SetActive(true);
}

void MyVideoPlayerBase::Hide() {
    if (object()) object()->SetActive(false);
}

// The callbacks are emptied before Stop, so stopping cannot reach the former listeners. The
// player, its source and the stored range stay as they are.
void MyVideoPlayerBase::Clear() {
    isFast = false;
    pauseFun.Clear();
    endFun.Clear();
    prepareFun.Clear();
    Stop();
}

bool MyVideoPlayerBase::IsSameVideoClip(const std::string& name) const {
    const plat::VideoPlayer* player = videoPlayer.get();
    return player && player->source() == plat::VideoPlayer::Source::Clip && player->clip() &&
           player->clip()->name == name;
}

bool MyVideoPlayerBase::IsSameUrl(const std::string& url) const {
    const plat::VideoPlayer* player = videoPlayer.get();
    return player && player->source() == plat::VideoPlayer::Source::Url && !player->url().empty() &&
           player->url() == url;
}

// Switches between the two ways of finding the end, keeping just one active: the per-frame check
// in Update or the player's end event. Asking for the mode already in use changes nothing.
void MyVideoPlayerBase::SetIsUpdateCheckEnd(bool isCheck) {
    if (isCheck && !isUpdateCheckEnd) {
        isUpdateCheckEnd = true;
        if (plat::VideoPlayer* player = videoPlayer.get()) player->endReached.Clear();
    } else if (!isCheck && isUpdateCheckEnd) {
        isUpdateCheckEnd = false;
        SubscribeEnd();
    }
}

void MyVideoPlayerBase::OnPrepareCompleted() {
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    // A positive start time takes precedence over a start frame. With neither above 0 no seek is
    // made.
    if (startTime > 0) {
        player->SeekTime(startTime);
    } else if (startFrame > 0) {
        player->SeekFrame(startFrame);
    }
    prepareFun(player->frame());
}

void MyVideoPlayerBase::OnFrameReady(int64_t frame) {
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    // The fast-forward is a one-shot request: the flag drops before the seek, so later frames do
    // not seek again. With endFrame 100 it jumps to frame 97; with endFrame 0 and a video of 250
    // frames, to 247.
    if (isFast) {
        isFast = false;
        const int64_t last = endFrame > 0 ? endFrame : player->frameCount();
        player->SeekFrame(last - 3);
    }
    // An endFrame of 0 or less means no pause. The frame tested is the one delivered with the
    // event, not the target of a seek made just above.
    if (endFrame > 0 && ReachedEndFrame(frame)) {
        isFast = false;
        player->Pause();
        pauseFun(frame);
    }
}

void MyVideoPlayerBase::OnEndReached(int64_t) {
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    // The position is read from the player, and the frame number sent with the event is ignored.
    const int64_t current = player->frame();
    const int64_t count = player->frameCount();
    // Without an end frame, the video counts as over when the position has reached the frame
    // count. A looping player is not stopped, but endFun is still called.
    if (endFrame <= 0) {
        if (current >= count) {
            isFast = false;
            if (!player->IsLooping()) player->Stop();
            endFun(0);
        }
    } else if (current >= count || current >= endFrame) {
        // With endFrame 120 in a video of 250 frames, a position of 120 or more pauses here and
        // calls pauseFun instead of endFun.
        isFast = false;
        player->Pause();
        pauseFun(player->frame());
    }
}

// Errors are only logged; no callback is called and the playback state stays as it is.
void MyVideoPlayerBase::OnError(const std::string& message) {
    const plat::VideoPlayer* player = videoPlayer.get();
    plat::Log("Video Error : " + (player ? player->url() : std::string()));
    plat::Log("Video Error : " + message);
}

void MyVideoPlayerBase::Update() {
    plat::VideoPlayer* player = videoPlayer.get();
    if (!player || !player->IsPlaying() || !isUpdateCheckEnd) return;
    const double rate = player->frameRate();
    // Guards the division below while the player reports no frame rate.
    if (rate <= 0) return;
    // A video of 250 frames at 25 per second lasts 10 s, so the end is reported from about 9.9 s
    // on.
    const double left = static_cast<double>(player->frameCount()) / rate - player->time();
    if (left <= OFFSET_OVER_TIME) {
        isFast = false;
        // Stop comes before endFun, so a callback that starts the next video does not have it
        // stopped right afterwards.
        if (!player->IsLooping()) player->Stop();
        endFun(0);
    }
}
