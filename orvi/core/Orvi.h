#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "shell/SceneBehaviour.h"

class OrviCode;
class OrviData;
class OrviResources;
class OrviSound;
class OrviTimer;
class OrviUi;

// The root of the STROY scene. The scene manager builds the scene's template,
// keeps this component in its `orvi` slot, calls Init once and Run every
// frame; closing the scene destroys the root with everything it owns.
class Orvi : public SceneBehaviour {
public:
    Orvi();
    ~Orvi() override;

    // The open root (the scene manager's `orvi` slot), when there is one.
    static Orvi* Current();

    // Set in the scene template.
    plat::Ref<OrviResources> resources;
    // Created by Init.
    std::unique_ptr<OrviCode> code;
    std::unique_ptr<OrviData> data;
    std::unique_ptr<OrviTimer> timer;
    // Set in the scene template.
    plat::Ref<OrviUi> ui;
    // Created by Init.
    std::unique_ptr<OrviSound> sound;

    bool isInitFirst = true;
    bool isInitData = false;
    int initDataTotal = 0;
    int initDataCount = 0;

    // Builds the game and asks for the player info.
    void Init();
    void Run(float time);
    // Sends the 15 start-up requests once (the first player info).
    void CheckIsInitFirst();
    // Counts one start-up reply; the last one ends the start-up.
    void InitDataFinish();
    void ExitToLogin();
    void Destroy() {}

    void OnOpenScene(int stroyID) override {
        (void)stroyID;
        Init();
    }
    void OnRunScene(float time) override { Run(time); }
};
