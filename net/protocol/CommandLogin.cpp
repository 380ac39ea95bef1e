/*
 * Turns login calls into request messages and login replies into saved records and scene calls. A
 * sender fills one message and passes it to SendCmd; the outcome comes back later through a reply
 * method registered in the constructor. On success, what a reply brings is saved through hooks
 * before a scene is told, so the scene can already read it. Scene hooks run only while their scene
 * is open, but the saving does not depend on that.
 */
#include "net/protocol/CommandLogin.h"

#include "net/CommandMgr.h"
#include "platform/core/Log.h"

using namespace LoginProtocolClient;

// A queued reply carries its method as a name, so these strings must stay equal to the names the
// replies arrive with.
CommandLogin::CommandLogin() : CommandBase("CommandLogin") {
    AddMethod("RtSessionOpen", &CommandLogin::RtSessionOpen);
    AddMethod("RtLogin", &CommandLogin::RtLogin);
    AddMethod("RtQuickLogin", &CommandLogin::RtQuickLogin);
    AddMethod("RtSDKLogin", &CommandLogin::RtSDKLogin);
    AddMethod("RtPhoneLogin", &CommandLogin::RtPhoneLogin);
    AddMethod("RtReg", &CommandLogin::RtReg);
    AddMethod("RtSelectStroy", &CommandLogin::RtSelectStroy);
}

void CommandLogin::Install(CommandMgr& commandMgr) {
    // Stores only a factory, so it has to be set before CommandMgr::Init for the object to be
    // created there.
    commandMgr.makeLogin = [] { return std::make_unique<CommandLogin>(); };
}

// Gives null when the manager has no login command yet or holds one of another type.
CommandLogin* CommandLogin::Of(CommandMgr& commandMgr) { return dynamic_cast<CommandLogin*>(commandMgr.login.get()); }

void CommandLogin::SessionOpen() {
    CS_SESSION_OPEN m;
    m.openType = 0;
    // Calling an unset std::function throws, so without the hook the package name is sent empty.
    m.packagename = hooks.getPackageName ? hooks.getPackageName() : std::string();
    SendCmd(m);
}

void CommandLogin::Login(const std::string& packageName, const std::string& userName, const std::string& password,
                         int64_t version, const std::string& deviceId) {
    CS_Login m;
    m.packagename = packageName;
    m.username = userName;
    m.password = password;
    m.version = version;
    m.useInfoId = deviceId;
    SendCmd(m);
}

void CommandLogin::QuickLogin(const std::string& packageName, int64_t version, const std::string& deviceId,
                              int32_t channel, const std::string& quickAccount) {
    CS_QuickLogin m;
    m.version = version;
    m.packagename = packageName;
    m.deviceId = deviceId;
    // The meaning of useInfoId depends on the request: the quick account here, the union id in
    // SDKLogin, the phone number in PhoneLogin, but the device id in Login and Register.
    m.useInfoId = quickAccount;
    m.role = channel;
    SendCmd(m);
}

void CommandLogin::SDKLogin(const std::string& packageName, int64_t version, const std::string& deviceId,
                            int32_t channel, const std::string& unionId, const std::string& token) {
    CS_SDKLogin m;
    m.version = version;
    m.packagename = packageName;
    m.deviceId = deviceId;
    m.useInfoId = unionId;
    m.role = channel;
    m.token = token;
    SendCmd(m);
}

void CommandLogin::PhoneLogin(const std::string& phoneNumber, const std::string& password, const std::string& authCode,
                              const std::string& packageName, const std::string& deviceId, int32_t channel,
                              int64_t version) {
    CS_MobilePhoneLogin m;
    m.deviceId = deviceId;
    m.password = password;
    m.packagename = packageName;
    m.authcode = authCode;
    m.useInfoId = phoneNumber;
    m.role = channel;
    m.version = version;
    SendCmd(m);
}

void CommandLogin::Register(const std::string& userName, const std::string& password, int32_t role,
                            const std::string& deviceId) {
    CS_Register m;
    m.role = role;
    m.username = userName;
    m.password = password;
    m.useInfoId = deviceId;
    SendCmd(m);
}

void CommandLogin::SelectStroy(int32_t gameId) {
    CS_SelectGame m;
    m.gameid = gameId;
    SendCmd(m);
}

void CommandLogin::RtSessionOpen(const SC_SESSION_OPEN& message) {
    // An empty id means no session was opened: it overwrites the saved one, while the loading bar
    // setting stays as it was.
    if (message.sessionId.empty()) {
        hooks.saveLoginSessionID(std::string());
        // The panel that asked keeps its wait mask up otherwise, and the
        // player could not press again.
        if (LoginSceneOpen()) hooks.clearWaitMask();
        return;
    }
    hooks.saveLoginSessionID(message.sessionId);
    hooks.saveIsCloseLoadingBar(message.loadingclose);
    if (LoginSceneOpen()) hooks.sessionOpen();
}

// Shared end of the four sign-in replies, which differ only in log prefix and in the slot that
// shows a failure. A result of 5 with the login scene open clears the wait mask, calls fail(5) and
// logs the prefix followed by 5; the saved game list is left alone. With the scene closed, only
// the log line remains.
void CommandLogin::SignInReply(int32_t result, const std::vector<LoginPexoDLL::GameInfo>& games, const char* logPrefix,
                               plat::Slot<int32_t>& fail) {
    if (result != 0) {
        if (LoginSceneOpen()) {
            hooks.clearWaitMask();
            fail(result);
        }
        plat::Log(std::string(logPrefix) + std::to_string(result));
        return;
    }
    hooks.saveGameInfoList(games);
    if (LoginSceneOpen()) hooks.loginComplete();
}

void CommandLogin::RtLogin(const SC_Login& m) { SignInReply(m.result, m.gamelist, "SC_Login : ", hooks.loginFail); }
void CommandLogin::RtQuickLogin(const SC_QuickLogin& m) {
    SignInReply(m.result, m.gamelist, "SC_QuickLogin : ", hooks.loginFail);
}
void CommandLogin::RtSDKLogin(const SC_SDKLogin& m) {
    SignInReply(m.result, m.gamelist, "SC_SDKLogin : ", hooks.sdkLoginFail);
}
void CommandLogin::RtPhoneLogin(const SC_MobilePhoneLogin& m) {
    SignInReply(m.result, m.gamelist, "SC_MobilePhoneLogin : ", hooks.phoneLoginFail);
}

void CommandLogin::RtReg(const SC_Register& message) {
    // Logged before the check, so a success leaves a line too, unlike in SignInReply.
    plat::Log("SC_Login : " + std::to_string(message.result));
    if (message.result != 0) {
        if (LoginSceneOpen()) {
            hooks.clearWaitMask();
            hooks.loginFail(message.result);
        }
        return;
    }
    if (LoginSceneOpen()) hooks.registerLogin();
}

void CommandLogin::RtSelectStroy(const SC_SelectGame& message) {
    if (message.result != 0) {
        // An unset isStartSceneOpen counts as a closed scene. selectFail takes no argument, so the
        // result code appears only in the log.
        if (hooks.isStartSceneOpen && hooks.isStartSceneOpen()) hooks.selectFail();
        plat::Log("SC_SelectGame : " + std::to_string(message.result));
        return;
    }
    // Reached only with result 0, so a refused selection keeps the address, port and sign saved
    // earlier. selectComplete comes last, once all the records are in place.
    hooks.saveIP(message.host);
    hooks.savePort(message.port);
    hooks.saveSign(message.sign);
    hooks.saveStroyID(message.gameid);
    hooks.saveResourcesAddress(message.resourcepath);
    hooks.saveLoadingAddress(message.downloadpath);
    hooks.saveIsCloseLoadingBar(message.loadingclose);
    hooks.saveChargeAddress(message.paypath);
    if (hooks.isStartSceneOpen && hooks.isStartSceneOpen()) hooks.selectComplete();
}
