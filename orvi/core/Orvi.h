#pragma once

#include "shell/SceneBehaviour.h"

// The root of the STROY scene. The scene manager builds the scene's template,
// keeps this component in its `orvi` slot, calls Init once and Run every
// frame; closing the scene destroys the root with everything it owns.
class Orvi : public SceneBehaviour {
public:
    // The open root (the scene manager's `orvi` slot), when there is one.
    static Orvi* Current();

    bool isInitFirst = true;
    bool isInitData = false;
    int initDataTotal = 0;
    int initDataCount = 0;

    // Builds the game and asks for the player info.
    void Init();
    void Run(float time);

    void OnOpenScene(int stroyID) override {
        (void)stroyID;
        Init();
    }
    void OnRunScene(float time) override { Run(time); }
};
