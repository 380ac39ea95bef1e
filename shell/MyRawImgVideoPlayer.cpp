#include "shell/MyRawImgVideoPlayer.h"

void MyRawImgVideoPlayer::FindPlayers() {
    plat::Object* owner = object();
    if (!owner) return;
    videoPlayer = plat::RefOf(owner->AddComponent<plat::VideoPlayer>());
    audioSource = plat::RefOf(owner->AddComponent<plat::AudioSource>());
}

void MyRawImgVideoPlayer::SetAutoPlay(bool state) {
    if (plat::VideoPlayer* player = videoPlayer.get()) player->SetPlayOnAwake(state);
}

void MyRawImgVideoPlayer::Update() {
    plat::VideoPlayer* player = videoPlayer.get();
    if (player && player->IsPlaying() && videoImg) videoImg->SetTexture(player->UpdateTexture());
    MyVideoPlayerBase::Update();
}
