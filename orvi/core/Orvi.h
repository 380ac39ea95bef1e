#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "shell/SceneBehaviour.h"

class OrviCode;
class OrviData;
class OrviResources;
class OrviSound;
class OrviStroyMessage;
class OrviTimer;
class OrviReplyScreens;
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
    std::unique_ptr<OrviStroyMessage> stroyMsg;
    // Set in the scene template.
    plat::Ref<OrviUi> ui;
    // Where the replies' screen calls go instead of the screen root, when
    // set; the owner keeps it alive while it is set.
    OrviReplyScreens* replyScreens = nullptr;
    // The replies' screens: replyScreens, else the screen root, or null.
    OrviReplyScreens* ReplyScreens() const;
    // Created by Init.
    std::unique_ptr<OrviSound> sound;

    bool isInitFirst = true;
    bool isInitData = false;
    int initDataTotal = 0;
    int initDataCount = 0;

    // The start-up replies the gate waits for.
    static constexpr int INIT_DATA_TOTAL = 15;
    // The wait mask's text while they come.
    static constexpr const char* INIT_DATA_TIP = "遊戲初始化中";
    // Seconds of frame time the start-up replies may take; past it the mask
    // goes and the network tip leads back to LOGIN.
    static constexpr float INIT_DATA_TIME_LIMIT = 30.0f;
    float initDataTimeLimit = INIT_DATA_TIME_LIMIT;
    // Frame time when the start-up requests went out.
    float initDataStartTime = 0;

    // Builds the game and asks for the player info.
    void Init();
    void Run(float time);
    // Sends the 15 start-up requests once (the first player info).
    void CheckIsInitFirst();
    // Counts one start-up reply, whatever its result; the last one ends the
    // start-up: the mask clears, the bottom menu refreshes, the tutorial
    // starts and, when no tutorial step shows, the activity page opens.
    void InitDataFinish();
    // The start-up cannot go on (the first player info was refused): the
    // same end as its time limit, the network tip that leads back to LOGIN.
    void InitDataFail(const std::string& reason);
    // The reason the network tip gives for a refused player info.
    static constexpr const char* MY_INFO_FAIL_REASON = "玩家資料";
    // Clears the game's parts; nothing calls it (leaving destroys the root).
    void ExitToLogin();
    void Destroy() {}

    void OnOpenScene(int stroyID) override {
        (void)stroyID;
        Init();
    }
    void OnRunScene(float time) override { Run(time); }
    bool AwaitsStartUpReplies() const override { return isInitData; }

private:
    // The start-up took longer than its limit.
    void InitDataTimeOut();
};
