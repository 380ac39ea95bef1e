#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "shell/SceneBehaviour.h"

// The Suvex game root. The scene manager runs it each frame while it holds
// it and destroys it when the scene closes. Its screen root and its
// power-refresh timer come with the game's screens; until then the root
// runs nothing.
class SuvexCode;
class SuvexData;

class Suvex : public SceneBehaviour {
public:
    Suvex();
    ~Suvex() override;

    // The script bindings and the model root.
    std::unique_ptr<SuvexCode> code;
    std::unique_ptr<SuvexData> data;
    // The screen root's and the power-refresh timer's steps, when they exist.
    std::function<void(float)> uiRun;
    std::function<void(float)> powerTimerRun;
    // Ends the running tutorial, when one exists.
    std::function<void()> endGuide;

    void Run(float time);
    // Does nothing (the scene manager destroys the object). Named as the
    // game calls it; it hides Component::Destroy on this class.
    void Destroy() {}

    void OnRunScene(float time) override { Run(time); }
    void OnCloseScene() override { Destroy(); }
    void OnEndGuide() override {
        if (endGuide) endGuide();
    }
};
