#include "shell/MyRawImgVideoPlayer.h"

#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace {

// Whether the picture can be seen: shown and not wholly outside the masks
// and list views above it.
bool IsDrawn(const plat::RawImage& img) {
    const plat::Object* node = img.object();
    if (!node || !node->IsActiveInTree()) return false;
    const auto* rect = node->GetComponent<plat::RectTransform>();
    if (!rect) return true;
    plat::ClipArea clip = plat::ClipOf(*node);
    return !clip.Empty() && clip.Overlaps(rect->WorldRect());
}

}  // namespace

void MyRawImgVideoPlayer::FindPlayers() {
    plat::Object* owner = object();
    if (!owner) return;
    videoPlayer = plat::RefOf(owner->AddComponent<plat::VideoPlayer>());
    audioSource = plat::RefOf(owner->AddComponent<plat::AudioSource>());
}

void MyRawImgVideoPlayer::Discard(plat::Ref<MyRawImgVideoPlayer>& player, plat::Ref<plat::Button>& backBtn) {
    if (player) {
        player->endFun.Clear();
        player->Stop();
        player->object()->Destroy();
    }
    player.reset();
    if (backBtn) backBtn->object()->Destroy();
    backBtn.reset();
}

void MyRawImgVideoPlayer::SetAutoPlay(bool state) {
    if (plat::VideoPlayer* player = videoPlayer.get()) player->SetPlayOnAwake(state);
}

void MyRawImgVideoPlayer::Update() {
    plat::VideoPlayer* player = videoPlayer.get();
    // Only a frame that can be seen is decoded; the window decodes what it
    // draws by itself, so a picture scrolled out of view costs no decode.
    if (player && player->IsPlaying() && videoImg) {
        if (IsDrawn(*videoImg))
            videoImg->SetTexture(player->UpdateTexture());
        else if (videoImg->texture() != player->texture())
            videoImg->SetTexture(player->texture());
    }
    MyVideoPlayerBase::Update();
}
