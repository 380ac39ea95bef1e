#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "shell/SceneBehaviour.h"

class RechargeMgr;
class SuvexCode;
class SuvexData;
class SuvexResources;
class SuvexTimeController;
class SuvexReplyScreens;
class SuvexUi;

// The root of the Suvex game scene. The scene manager builds the scene's
// template, keeps this component in its `suvex` slot, calls Init once and
// Run every frame; closing the scene runs Destroy and then destroys the
// root with everything it owns.
class Suvex : public SceneBehaviour {
public:
    Suvex();
    ~Suvex() override;

    // The open root (the scene manager's `suvex` slot), when there is one.
    static Suvex* Current();

    // Created by Init.
    std::unique_ptr<SuvexTimeController> timeController;
    std::unique_ptr<SuvexCode> code;
    std::unique_ptr<SuvexData> data;
    // Set in the scene template.
    plat::Ref<SuvexResources> resources;
    plat::Ref<SuvexUi> ui;
    // Where the replies' screen calls go instead of the screen root, when
    // set; the owner keeps it alive while it is set.
    SuvexReplyScreens* replyScreens = nullptr;
    // The replies' screens: replyScreens, else the screen root, or null.
    SuvexReplyScreens* ReplyScreens() const;
    // Created by Init.
    std::unique_ptr<RechargeMgr> recharge;
    bool isInitFirst = true;

    // Seconds of frame time the first player info may take; past it the
    // network tip leads back to LOGIN.
    static constexpr float INIT_TIME_LIMIT = 30.0f;
    float initTimeLimit = INIT_TIME_LIMIT;

    // Builds the game and asks for the player info.
    void Init();
    void Run(float time);
    // After each player-info answer: refreshes the stat panels and reports
    // the role to the channel; the first time also sends the 14 list requests.
    void GetMyInfoFinish();
    // The resources' music clip becomes the shell's current music (not played).
    void BgMusic();
    // Does nothing (the scene manager destroys the object). Named as the
    // game calls it; it hides Component::Destroy on this class.
    void Destroy() {}

    void OnOpenScene(int stroyID) override {
        (void)stroyID;
        Init();
    }
    void OnRunScene(float time) override { Run(time); }
    void OnCloseScene() override { Destroy(); }
    void OnEndGuide() override;

private:
    // Frame time of Init; negative once the first player info has come.
    float initStartTime_ = -1;
};
