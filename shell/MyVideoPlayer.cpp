/*
 * Connects the video and audio players found on the template to the shared playback logic.
 */
#include "shell/MyVideoPlayer.h"

#include "platform/ui/RawImage.h"

void MyVideoPlayer::FindPlayers() {
    plat::Object* owner = object();
    if (!owner) return;
    plat::VideoPlayer* player = owner->GetComponent<plat::VideoPlayer>();
    // The component's own object is searched first and its children only as a fallback. If neither
    // has a video player, the shared methods find none and return early.
    if (!player) player = owner->GetComponentInChildren<plat::VideoPlayer>();
    plat::AudioSource* audio = owner->GetComponent<plat::AudioSource>();
    if (!audio) audio = owner->GetComponentInChildren<plat::AudioSource>();
    videoPlayer = plat::RefOf(player);
    audioSource = plat::RefOf(audio);
    // The window draws the player's texture straight from the player.
    if (player) {
        plat::Object* target = player->object();
        if (auto* image = target ? target->GetComponent<plat::RawImage>() : nullptr)
            image->SetTexture(player->texture());
    }
}
