/*
 * Plays a character's voice lines. The public methods differ only in which clip-name field of the
 * config row they pass to PlayVoice, which goes from row to name to bundle to clip and gives up
 * quietly at the first step that yields nothing.
 */
#include "orvi/core/OrviSound.h"

#include "orvi/config/ConfigOrviGame.h"
#include "platform/content/Bundle.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SoundMgr.h"

// The clip argument is a pointer to member, so a new kind of voice needs just a string field in
// the row and a one-line caller.
void OrviSound::PlayVoice(int characterID, std::string ConfigDefOrvi::OrviCharacter::*clip) {
    const ConfigOrvi* config = ConfigOrviGame::Current();
    const ConfigDefOrvi::OrviCharacter* row = config ? config->GetCharacter(characterID) : nullptr;
    if (!row) return;
    // One name serves twice: it finds the bundle and then the clip inside it, so the two must be
    // named alike.
    const std::string& name = row->*clip;
    if (name.empty() || !Kelvaro::resourcesMgr || !Kelvaro::resourcesMgr->load) return;
    plat::BundlePtr bundle = Kelvaro::resourcesMgr->load->GetResources(name);
    if (!bundle) return;
    plat::AudioClipPtr audio = bundle->GetAudioClip(name);
    if (audio && Kelvaro::sound) Kelvaro::sound->PlaySound(audio);
}

void OrviSound::PlayCharacterSound(int characterID) { PlayVoice(characterID, &ConfigDefOrvi::OrviCharacter::sound); }

void OrviSound::PlayCharacterLevelUpSound(int characterID) {
    PlayVoice(characterID, &ConfigDefOrvi::OrviCharacter::levelupsound);
}

void OrviSound::PlayCharacterChapterSelectSound(int characterID) {
    PlayVoice(characterID, &ConfigDefOrvi::OrviCharacter::selectsound);
}

void OrviSound::PlayCharacterChapterFinishSound(int characterID) {
    PlayVoice(characterID, &ConfigDefOrvi::OrviCharacter::finishsound);
}

void OrviSound::Clear() {
    if (Kelvaro::sound) Kelvaro::sound->StopSound();
}
