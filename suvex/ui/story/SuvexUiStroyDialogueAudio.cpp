/*
 * Each channel wraps one audio source: Init adds it to the given object, SetClip hands over a clip
 * and keeps its start delay, and Play starts that clip with the kept delay. Without a source, as
 * after Init with a null object, the playback calls do nothing.
 */
#include "suvex/ui/story/SuvexUiStroyDialogueAudio.h"

#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/Kelvaro.h"

float SuvexUiStroyDialogueAudio::MusicVol() {
    DataSound* data = Kelvaro::dataMgr && Kelvaro::dataMgr->sound ? Kelvaro::dataMgr->sound.get() : nullptr;
    // Unset means full, as the shell's own channels read it.
    return data && data->IsHaveMusicVol() ? data->GetMusicVol() : 1.0f;
}

// The fraction is dropped: 2.9 becomes 2 and 0.4 becomes 0.
uint64_t SuvexUiStroyDialogueAudio::Delay(float value) {
    // NaN and negative values play at once; the cap keeps the cast defined.
    if (!(value > 0)) return 0;
    if (value > 1e12f) return static_cast<uint64_t>(1e12);
    return static_cast<uint64_t>(value);
}

void SuvexUiStroyDialogueAudio::Init(plat::Object* object, bool isLoop) {
    delay = 0;
    if (!object) return;
    plat::AudioSource* source = object->AddComponent<plat::AudioSource>();
    source->SetVolume(MusicVol());
    source->SetLoop(isLoop);
    audioSource = plat::RefOf(source);
}

// False while no clip is set, so after Clear even the last clip's name no longer matches.
bool SuvexUiStroyDialogueAudio::IsSameAudio(const std::string& name) const {
    return audioSource && audioSource->clip() && audioSource->ClipName() == name;
}

void SuvexUiStroyDialogueAudio::SetClip(plat::AudioClipPtr clip, uint64_t _delay) {
    delay = _delay;
    if (audioSource) audioSource->SetClip(std::move(clip));
}

void SuvexUiStroyDialogueAudio::Play() {
    if (!audioSource) return;
    // Read again at each start, so a volume changed since Init applies from the next Play.
    audioSource->SetVolume(MusicVol());
    audioSource->Play(delay);
}

void SuvexUiStroyDialogueAudio::Pause() {
    if (audioSource) audioSource->Pause();
}

void SuvexUiStroyDialogueAudio::Stop() {
    if (audioSource) audioSource->Stop();
}

void SuvexUiStroyDialogueAudio::Clear() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->SetClip(nullptr);
}
