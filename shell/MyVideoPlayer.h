#pragma once

#include "shell/MyVideoPlayerBase.h"

// The full-screen background video of the login and start scenes: uses the
// video and audio players already on its template; a raw image on the same
// object, when there is one, shows the player's texture.
class MyVideoPlayer : public MyVideoPlayerBase {
protected:
    void FindPlayers() override;
    // Only an exact match pauses.
    bool ReachedEndFrame(int64_t f) const override { return f == endFrame; }
};
