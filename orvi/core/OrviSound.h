#pragma once

// The character voice player of the Orvi game.
class OrviSound {
public:
    void Init() {}
    // Plays the level-up voice of a character, when its config names one.
    void PlayCharacterLevelUpSound(int characterID);
    void Clear();
};
