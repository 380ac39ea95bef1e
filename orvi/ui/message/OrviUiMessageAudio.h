#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

// The message screen's one voice player: fetches a voice clip when it is
// missing, then plays it once; a new voice replaces the one playing.
class OrviUiMessageAudio : public plat::Component {
public:
    plat::Ref<plat::AudioSource> audioSource;
    std::string audioName;

    void Init();
    void PlayAudio(const std::string& name);
    void LoadingResComplete();
    void LoadingResFail();
    void AudioPlay();
    void Stop();
    void Pause();
    // Stopped, no clip; a download still under way plays nothing when done.
    void Clear();

private:
    void DropCallbacks();
};
