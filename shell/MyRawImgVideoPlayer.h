#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "shell/MyVideoPlayerBase.h"

// The video widget of the game screens: makes its own video and audio
// players and shows each frame in `videoImg`.
class MyRawImgVideoPlayer : public MyVideoPlayerBase {
public:
    plat::Ref<plat::RawImage> videoImg;

    // Whether the player starts by itself when its object becomes shown.
    void SetAutoPlay(bool state);
    // A full-screen player and its back button made for one video: the
    // player stops without reporting its end, and both are destroyed and
    // forgotten.
    static void Discard(plat::Ref<MyRawImgVideoPlayer>& player, plat::Ref<plat::Button>& backBtn);
    void Update() override;

protected:
    void FindPlayers() override;
    bool ReachedEndFrame(int64_t f) const override { return f >= endFrame; }
};
