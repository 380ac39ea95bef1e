#include "orvi/core/OrviSound.h"

void OrviSound::PlayCharacterLevelUpSound(int characterID) { (void)characterID; }

void OrviSound::Clear() {}
