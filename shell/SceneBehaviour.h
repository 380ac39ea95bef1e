#pragma once

#include "platform/core/Object.h"

// What the scene manager needs of a scene component that lives above the
// shell (the login scene, the game list, the game roots). The scene's own
// class derives from it and maps each step to its own operations.
class SceneBehaviour : public plat::Component {
public:
    // Right after the scene's template is built: the scene's Init (and, for
    // the login scene, its Connect).
    virtual void OnOpenScene(int stroyID) { (void)stroyID; }
    // The per-frame step, for the scenes the manager runs.
    virtual void OnRunScene(float time) { (void)time; }
    // Before the scene's object is destroyed (the Suvex root's Destroy).
    virtual void OnCloseScene() {}
    // Ends the game's running tutorial (the network-error path).
    virtual void OnEndGuide() {}
    // The game root waits for its start-up replies: one that cannot be read
    // ends the session.
    virtual bool AwaitsStartUpReplies() const { return false; }
};
