/*
 * Wraps one audio source on a plot object. Init adds the source, SetClip stores a clip and its
 * start delay, and Play starts the clip with that delay. Until Init has been given an object there
 * is no source, and the calls that need one do nothing or return false.
 */
#include "orvi/ui/story/OrviUiStroyPlotAudio.h"

#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/Kelvaro.h"

float OrviUiStroyPlotAudio::MusicVol() {
    DataSound* data = Kelvaro::dataMgr && Kelvaro::dataMgr->sound ? Kelvaro::dataMgr->sound.get() : nullptr;
    return data && data->IsHaveMusicVol() ? data->GetMusicVol() : 1.0f;
}

uint64_t OrviUiStroyPlotAudio::DelaySamples(float seconds) {
    // NaN and negative rows start at once; a day is more than any row means.
    if (!(seconds > 0)) return 0;
    if (seconds > 86400) seconds = 86400;
    // The product is taken in double because a float holds whole numbers exactly only up to
    // 16777216, about 380 seconds at this rate. A delay of 1.5 gives 66150 samples.
    return static_cast<uint64_t>(static_cast<double>(seconds) * SAMPLE_RATE);
}

void OrviUiStroyPlotAudio::Init(plat::Object* object, bool isLoop) {
    delay = 0;
    if (!object) return;
    plat::AudioSource* source = object->AddComponent<plat::AudioSource>();
    source->SetVolume(MusicVol());
    source->SetLoop(isLoop);
    audioSource = plat::RefOf(source);
}

void OrviUiStroyPlotAudio::SetClip(plat::AudioClipPtr clip, uint64_t _delay) {
    delay = _delay;
    if (audioSource) audioSource->SetClip(std::move(clip));
}

void OrviUiStroyPlotAudio::Play() {
    if (!audioSource) return;
    // Read again at each start, so a volume changed since Init applies from the next Play on.
    audioSource->SetVolume(MusicVol());
    audioSource->Play(delay);
}

void OrviUiStroyPlotAudio::Pause() {
    if (audioSource) audioSource->Pause();
}

void OrviUiStroyPlotAudio::Stop() {
    if (audioSource) audioSource->Stop();
}

void OrviUiStroyPlotAudio::Clear() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->SetClip(nullptr);
}

bool OrviUiStroyPlotAudio::IsSameAudio(const std::string& name) const {
    return audioSource && audioSource->clip() && audioSource->ClipName() == name;
}
