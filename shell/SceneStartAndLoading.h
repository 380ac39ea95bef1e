#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MyVideoPlayer.h"
#include "shell/SceneStartAndLoadingResources.h"

// The hand-over to a game server: start button, select game, reconnect to
// the game server, session and login, the start-up download with its bar,
// the config parse and the loading-finished request.
class SceneStartAndLoading : public plat::Component {
public:
    static constexpr const char* LOADING_TEXT_AGAIN = "进入恋爱世界吧";
    static constexpr const char* LOADING_TEXT_FIRST =
        "序章：相识的第一天就感觉像是磁铁的正负极，互相被吸引，一闭上眼，曾经的在一起的一幕幕画面都在我的脑海...";

    // The game's requests this scene sends; the game's command object sets them.
    struct GameCommands {
        plat::Slot<> sessionOpen;
        plat::Slot<const std::string&> login;
        plat::Slot<> loadingFinish;

        // Sends them through the game's command object of the moment (none:
        // nothing is sent).
        template <class Command>
        void Use(Command* (*current)()) {
            sessionOpen = [current] {
                if (Command* command = current()) command->SessionOpen();
            };
            login = [current](const std::string& sign) {
                if (Command* command = current()) command->Login(sign);
            };
            loadingFinish = [current] {
                if (Command* command = current()) command->LoadingFinish();
            };
        }
    };
    static GameCommands orviCommands;
    static GameCommands suvexCommands;
    // Those of the client that plays the selected game (Kelvaro::PlaysSuvex).
    static GameCommands& Commands();

    plat::Ref<SceneStartAndLoadingResources> resources;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Button> startBtn;
    plat::Ref<plat::Button> startAgainBtn;
    plat::Ref<plat::Text> loadingTipText;
    plat::Ref<plat::Image> loadingBar;
    plat::Ref<plat::Image> barImg;
    plat::Ref<MyVideoPlayer> videoBg;
    int selectStroyID = 0;
    bool isCanSelect = false;

    // Seconds of frame time from the game login to the whole resource list;
    // past it (a part lost or unreadable) the network tip leads back to LOGIN.
    static constexpr float RESOURCE_LIST_TIME_LIMIT = 30.0f;
    float resourceListTimeLimit = RESOURCE_LIST_TIME_LIMIT;

    void Init(int selectStroyID);
    // Keeps the resource list's time limit.
    void Run(float time);
    // From the game login until the resource list is whole.
    bool WaitingResourceList() const { return waitingList_; }

    void StartBtnClick();
    void StartAgainBtnClick();

    void SelectComplete();
    void SelectFail();
    void Connect();
    void ConnectSuccess();
    void SessionOpen();
    void LoginComplete();
    void StartLoading();
    void StartStroy();

    void LoadingComplete();
    void LoadingFail();
    void LoadingProgress(float current, float total);

    void TipLoadingSizeOk();
    void TipLoadingSizeCancel();

private:
    void SetLoadingCallbacks();
    void BuildBackground();
    plat::Task OpenStroyNextFrame();

    long long barFullFrame_ = -1;
    // From the game login until the resource list is whole.
    bool waitingList_ = false;
    float listSince_ = -1;
};
