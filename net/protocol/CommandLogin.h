#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/CommandBase.h"
#include "net/protocol/LoginProtocolClient.h"
#include "platform/core/Slot.h"

class CommandMgr;

// The login server's command object (command number 1): one sender per
// request and one reply method per used reply. The records and scenes it
// reaches live above this layer and are wired through hooks.
class CommandLogin : public CommandBase {
public:
    struct Hooks {
        // Launcher records.
        std::function<std::string()> getPackageName;                              // DataLogin.GetPackageName
        plat::Slot<const std::string&> saveLoginSessionID;                        // DataLogin.SaveLoginSessionID
        plat::Slot<int32_t> saveIsCloseLoadingBar;                                // DataLoading.SaveIsCloseLoadingBar
        plat::Slot<const std::vector<LoginPexoDLL::GameInfo>&> saveGameInfoList;  // DataGameList.SaveGameInfoList
        plat::Slot<const std::string&> saveIP;                                    // DataStroy.SaveIP
        plat::Slot<int32_t> savePort;                                             // DataStroy.SavePort
        plat::Slot<const std::string&> saveSign;                                  // DataStroy.SaveSign
        plat::Slot<int32_t> saveStroyID;                                          // DataStroy.SaveStroyID
        plat::Slot<const std::string&> saveResourcesAddress;                      // DataLoading.SaveResourcesAddress
        plat::Slot<const std::string&> saveLoadingAddress;                        // DataLoading.SaveLoadingAddress
        plat::Slot<const std::string&> saveChargeAddress;                         // DataCharge.SaveChargeAddress
        // Scenes.
        std::function<bool()> isLoginSceneOpen;  // SceneMgr holds the LOGIN scene
        std::function<bool()> isStartSceneOpen;  // SceneMgr holds the START_AND_LOADING scene
        plat::Slot<> clearWaitMask;              // SceneWaitMask.Clear
        plat::Slot<> sessionOpen;                // SceneLogin.SessionOpen
        plat::Slot<> loginComplete;              // SceneLogin.LoginComplete
        plat::Slot<int32_t> loginFail;           // SceneLoginErrorTip.LoginFail
        plat::Slot<int32_t> sdkLoginFail;        // SceneLoginErrorTip.SDKLoginFail
        plat::Slot<int32_t> phoneLoginFail;      // SceneLoginErrorTip.PhoneLoginFail
        plat::Slot<> registerLogin;              // SceneLoginUiRegister.Login
        plat::Slot<> selectFail;                 // SceneStartAndLoading.SelectFail
        plat::Slot<> selectComplete;             // SceneStartAndLoading.SelectComplete
    };

    CommandLogin();

    // Makes CommandMgr::Init create this object as its login command.
    static void Install(CommandMgr& commandMgr);
    // The login command of a manager, when it is one.
    static CommandLogin* Of(CommandMgr& commandMgr);

    void Init() override {}

    // Senders.
    void SessionOpen();
    void Login(const std::string& packageName, const std::string& userName, const std::string& password,
               int64_t version, const std::string& deviceId);
    void QuickLogin(const std::string& packageName, int64_t version, const std::string& deviceId, int32_t channel,
                    const std::string& quickAccount);
    void SDKLogin(const std::string& packageName, int64_t version, const std::string& deviceId, int32_t channel,
                  const std::string& unionId, const std::string& token);
    void PhoneLogin(const std::string& phoneNumber, const std::string& password, const std::string& authCode,
                    const std::string& packageName, const std::string& deviceId, int32_t channel, int64_t version);
    void Register(const std::string& userName, const std::string& password, int32_t role, const std::string& deviceId);
    void SelectStroy(int32_t gameId);

    // Reply methods (main thread).
    void RtSessionOpen(const LoginProtocolClient::SC_SESSION_OPEN& message);
    void RtLogin(const LoginProtocolClient::SC_Login& message);
    void RtQuickLogin(const LoginProtocolClient::SC_QuickLogin& message);
    void RtSDKLogin(const LoginProtocolClient::SC_SDKLogin& message);
    void RtPhoneLogin(const LoginProtocolClient::SC_MobilePhoneLogin& message);
    void RtReg(const LoginProtocolClient::SC_Register& message);
    void RtSelectStroy(const LoginProtocolClient::SC_SelectGame& message);

    Hooks hooks;

private:
    bool LoginSceneOpen() const { return hooks.isLoginSceneOpen && hooks.isLoginSceneOpen(); }
    void SignInReply(int32_t result, const std::vector<LoginPexoDLL::GameInfo>& games, const char* logPrefix,
                     plat::Slot<int32_t>& fail);
};
