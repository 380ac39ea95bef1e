/*
 * Wraps one audio source that Init adds to the given object; until then, or when the object is
 * null, the other calls make no sound. SetClip comes before Play, because the delay is kept here
 * and handed over only at playback.
 */
#include "suvex/ui/chat/SuvexUiPhoneChatAudio.h"

#include "suvex/ui/story/SuvexUiStroyDialogueAudio.h"

void SuvexUiPhoneChatAudio::Init(plat::Object* object, bool isLoop) {
    delay = 0;
    if (!object) return;
    plat::AudioSource* source = object->AddComponent<plat::AudioSource>();
    source->SetVolume(SuvexUiStroyDialogueAudio::MusicVol());
    source->SetLoop(isLoop);
    audioSource = plat::RefOf(source);
}

void SuvexUiPhoneChatAudio::Clear() {
    delay = 0;
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->SetClip(nullptr);
}

void SuvexUiPhoneChatAudio::SetClip(plat::AudioClipPtr clip, uint64_t _delay) {
    delay = _delay;
    if (audioSource) audioSource->SetClip(std::move(clip));
}

void SuvexUiPhoneChatAudio::Play() {
    if (!audioSource) return;
    // Read again at each start, so a changed volume applies from the next clip on.
    audioSource->SetVolume(SuvexUiStroyDialogueAudio::MusicVol());
    audioSource->Play(delay);
}

void SuvexUiPhoneChatAudio::Stop() {
    if (audioSource) audioSource->Stop();
}
