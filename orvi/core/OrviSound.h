#pragma once

#include <string>

#include "orvi/config/ConfigDefOrvi.h"

// The character voice player of the Orvi game: a character's clip name comes
// from its config row, the clip from the downloaded bundle of that name, and
// it plays on the sound manager's one-shot channel. A character without a
// row or clip name, or whose bundle is not downloaded, stays silent.
class OrviSound {
public:
    void Init() {}
    void PlayCharacterSound(int characterID);
    void PlayCharacterLevelUpSound(int characterID);
    void PlayCharacterChapterSelectSound(int characterID);
    void PlayCharacterChapterFinishSound(int characterID);
    // Stops the one-shot sounds.
    void Clear();

private:
    static void PlayVoice(int characterID, std::string ConfigDefOrvi::OrviCharacter::*clip);
};
