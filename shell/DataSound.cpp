/*
 * Passes both volumes straight to and from the preferences, with no copy in memory.
 */
#include "shell/DataSound.h"

#include "platform/io/Preferences.h"

void DataSound::Init() {
    // The test is for the key, not the value, so a volume the player set to 0 is not raised to 1
    // at the next start.
    if (!IsHaveMusicVol()) SetMusicVol(1);
    if (!IsHaveSoundVol()) SetSoundVol(1);
}

bool DataSound::IsHaveMusicVol() const { return prefs_.HasKey(MUSIC_VOL); }
bool DataSound::IsHaveSoundVol() const { return prefs_.HasKey(SOUND_VOL); }
void DataSound::SetMusicVol(float value) { prefs_.SetFloat(MUSIC_VOL, value); }
void DataSound::SetSoundVol(float value) { prefs_.SetFloat(SOUND_VOL, value); }
float DataSound::GetMusicVol() const { return prefs_.GetFloat(MUSIC_VOL, 0.0f); }
float DataSound::GetSoundVol() const { return prefs_.GetFloat(SOUND_VOL, 0.0f); }
