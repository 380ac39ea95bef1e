#pragma once

namespace plat {
class Preferences;
}

// The two stored volumes (0 to 1) in the preference store.
class DataSound {
public:
    static constexpr const char* MUSIC_VOL = "MUSIC_VOL";
    static constexpr const char* SOUND_VOL = "SOUND_VOL";

    explicit DataSound(plat::Preferences& prefs) : prefs_(prefs) {}

    // Stores 1 for each volume not stored yet.
    void Init();
    void Clear() {}

    bool IsHaveMusicVol() const;
    bool IsHaveSoundVol() const;
    void SetMusicVol(float value);
    void SetSoundVol(float value);
    // 0 when absent.
    float GetMusicVol() const;
    float GetSoundVol() const;

private:
    plat::Preferences& prefs_;
};
