/*
 * Builds the launcher's root: first the utilities, then the managers as components of one object,
 * joined by hooks that carry login and network events to the records and scenes. Static fields
 * give other code access to them all. Create has to run before Start, which opens the login scene;
 * Update then runs the managers in a fixed order.
 */
#include "shell/Kelvaro.h"

#include "hux/Hux_StringCode.h"
#include "hux/Hux_UtilNet.h"
#include "hux/Hux_UtilString.h"
#include "hux/Hux_UtilTime.h"
#include "net/CommandMgr.h"
#include "net/NetMgr.h"
#include "net/protocol/CommandLogin.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/NetCallbackLogin.h"
#include "shell/ConfigMgr.h"
#include "shell/DataLoadingDef.h"
#include "shell/DataMgr.h"
#include "shell/KeyboardMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/LoadingMgr.h"
#include "shell/MouseMgr.h"
#include "shell/ResourcesMgr.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "shell/SceneStartAndLoading.h"
#include "shell/SoundMgr.h"

Hux_StringCode* Kelvaro::stringCode = nullptr;
Hux_UtilString* Kelvaro::utilString = nullptr;
Hux_UtilNet* Kelvaro::utilNet = nullptr;
Hux_UtilTime* Kelvaro::utilTime = nullptr;
plat::Ref<SDKMgrSlot> Kelvaro::sdkMgr;
plat::Ref<DataMgr> Kelvaro::dataMgr;
plat::Ref<CommandMgr> Kelvaro::commandMgr;
plat::Ref<ConfigMgr> Kelvaro::configMgr;
plat::Ref<LoadingMgr> Kelvaro::loadingMgr;
plat::Ref<NetMgr> Kelvaro::netMgr;
plat::Ref<ResourcesMgr> Kelvaro::resourcesMgr;
plat::Ref<MouseMgr> Kelvaro::mouse;
plat::Ref<KeyboardMgr> Kelvaro::Keyboard;
plat::Ref<SoundMgr> Kelvaro::sound;
plat::Ref<SceneMgr> Kelvaro::sceneMgr;
LanguageMgr* Kelvaro::language = nullptr;
bool Kelvaro::suvexClient = false;

// The records are checked link by link, so a call before Create has made them gives false, and
// ConfigMgr::Selected then picks Orvi. Game id 1 in a client without suvexClient also gives false.
bool Kelvaro::PlaysSuvex() { return suvexClient && dataMgr && dataMgr->stroy && dataMgr->stroy->IsSuvex(); }

namespace {

// Attaches a manager, stores it in its field, then (and only then) runs Init.
template <class T>
T* AddManager(plat::Object& root, plat::Ref<T>& field, bool init = true) {
    T* manager = root.AddComponent<T>();
    // Setting the field before Init lets code that Init runs reach the manager through its static.
    field = plat::RefOf(manager);
    if (init) manager->Init();
    return manager;
}

}  // namespace

Kelvaro::Kelvaro(KelvaroSetup setup) : setup_(std::move(setup)) {}

Kelvaro::~Kelvaro() = default;

void Kelvaro::Create() {
    plat::Object& root = *object();
    suvexClient = setup_.suvexClient;
    // 1. The root's object is never destroyed by a scene change: scenes are
    //    built under the canvas root and only they are destroyed.

    // 2. The interpreter, the utilities and the text front.
    ownStringCode_ = std::make_unique<Hux_StringCode>();
    // The static is only a borrowed pointer; the unique_ptr member owns the object. The other
    // utilities and the text front follow the same pattern.
    stringCode = ownStringCode_.get();
    stringCode->Init();
    ownUtilString_ = std::make_unique<Hux_UtilString>();
    utilString = ownUtilString_.get();
    utilString->Init();
    ownUtilNet_ = std::make_unique<Hux_UtilNet>();
    utilNet = ownUtilNet_.get();
    utilNet->Init();
    ownUtilTime_ = std::make_unique<Hux_UtilTime>();
    utilTime = ownUtilTime_.get();
    utilTime->Init();
    ownLanguage_ = std::make_unique<LanguageMgr>();
    language = ownLanguage_.get();
    language->Init();

    // 3. The managers.
    DataMgr* data = root.AddComponent<DataMgr>();
    dataMgr = plat::RefOf(data);
    data->prefs = setup_.prefs;
    data->secrets = setup_.secrets;
    data->Init();
    // This has to follow Init, which creates the DataNet. An empty address or a port of 0 or less
    // keeps the record's own value.
    if (!setup_.loginIP.empty()) data->net->loginIP = setup_.loginIP;
    if (setup_.loginPort > 0) data->net->loginPort = setup_.loginPort;

    CommandMgr* commands = root.AddComponent<CommandMgr>();
    commandMgr = plat::RefOf(commands);
    // WireLoginCommands looks this command up and silently wires nothing if it is absent, so the
    // install comes first.
    CommandLogin::Install(*commands);
    if (setup_.configureCommands) setup_.configureCommands(*commands);
    commands->Init();
    WireLoginCommands();

    // ConfigMgr's Init calls the store factories, so the games have to install theirs before
    // Create.
    AddManager(root, configMgr);
    AddManager(root, loadingMgr);

    NetMgr* net = root.AddComponent<NetMgr>();
    netMgr = plat::RefOf(net);
    net->dataNet = data->net.get();
    net->commandMgr = commands;
    if (setup_.connectTimeout > 0) net->connectTimeout = setup_.connectTimeout;
    NetCallbackLogin::Install(net->callBack);
    // The setup's callback runs before WireNet, so for a hook that both set, WireNet's version
    // stays.
    if (setup_.configureNet) setup_.configureNet(*net);
    WireNet();
    // Init comes last so that the record, the commands, the timeout and the hooks are in place
    // when it runs.
    net->Init();

    AddManager(root, resourcesMgr);

    // The SDK manager is optional: with no maker, or one that returns null, sdkMgr is left as it
    // was.
    if (setup_.makeSDKMgr)
        if (SDKMgrSlot* sdk = setup_.makeSDKMgr(root)) {
            sdkMgr = plat::RefOf(sdk);
            sdk->Init();
        }

    AddManager(root, mouse, false);
    AddManager(root, Keyboard, false);
    AddManager(root, sound);
    AddManager(root, sceneMgr);
}

void Kelvaro::Start() {
    if (!sceneMgr) return;
    sceneMgr->InitScene();
    sceneMgr->OpenScene(SceneDef::LOGIN, 0);
}

void Kelvaro::OnApplicationFocus(bool focused) {
    if (netMgr && netMgr->check) netMgr->check->OnApplicationFocus(focused);
}

void Kelvaro::Update(float time) {
    auto run = [&](auto& field, std::string_view name) {
        if (!field) return;
        onManagerRun(name);
        // The trace may have destroyed it.
        if (field) field->Run(time);
    };
    // Data, network and resource managers run ahead of sceneMgr, so scenes work with what those
    // changed in the same pass. The sound and SDK managers are not run here.
    run(dataMgr, "dataMgr");
    run(commandMgr, "commandMgr");
    run(configMgr, "configMgr");
    run(loadingMgr, "loadingMgr");
    run(netMgr, "netMgr");
    run(resourcesMgr, "resourcesMgr");
    run(mouse, "mouse");
    run(Keyboard, "Keyboard");
    run(sceneMgr, "sceneMgr");
}

// The hooks capture nothing and read the statics when called, which is why they can be set before
// sceneMgr exists.
void Kelvaro::WireNet() {
    NetMgr::Hooks& hooks = netMgr->hooks;
    hooks.clearWaitMask = [] {
        if (sceneMgr && sceneMgr->waitMask) sceneMgr->waitMask->Clear();
    };
    hooks.clearLoginSessionID = [] {
        if (dataMgr) dataMgr->login->ClearLoginSessionID();
    };
    hooks.openTip = [](const std::string& text, std::function<void()> ok) {
        // Without a tip panel the text and `ok` are both dropped, so a caller cannot count on `ok`
        // being run.
        if (!sceneMgr || !sceneMgr->tip) return;
        sceneMgr->tip->okBtnClickFun = std::move(ok);
        sceneMgr->tip->OpenTip(text, true);
    };
    hooks.endSuvexGuide = [] {
        if (dataMgr && dataMgr->stroy->IsSuvex() && sceneMgr && sceneMgr->suvex) sceneMgr->suvex->OnEndGuide();
    };
    hooks.openLoginScene = [] {
        if (sceneMgr) sceneMgr->OpenScene(SceneDef::LOGIN, 0);
    };
    hooks.getStroyIP = [] { return dataMgr ? dataMgr->stroy->GetIP() : std::string(); };
    hooks.getStroyPort = [] { return dataMgr ? dataMgr->stroy->GetPort() : 0; };
    // This looks at the game id alone, while isSuvexClient below also needs the Suvex client. With
    // id 1 and suvexClient false, the first gives true and the second false.
    netMgr->heart.isSuvex = [] { return dataMgr && dataMgr->stroy->IsSuvex(); };
    hooks.isSuvexClient = [] { return PlaysSuvex(); };
    hooks.awaitingReply = [] { return sceneMgr && sceneMgr->AwaitsReply(); };
    // The Suvex heartbeat request (its one field left 0).
    netMgr->heart.heart = [] { CommandBase::SendCmd(GameProtocolClient::CS_SESSION_HB{}); };
}

void Kelvaro::WireLoginCommands() {
    CommandLogin* login = CommandLogin::Of(*commandMgr);
    if (!login) return;
    CommandLogin::Hooks& hooks = login->hooks;
    // The save hooks use dataMgr and its records without a check, so login replies may be handled
    // only while DataMgr exists.
    hooks.saveLoginSessionID = [](const std::string& id) { dataMgr->login->SaveLoginSessionID(id); };
    hooks.saveIsCloseLoadingBar = [](int32_t value) { dataMgr->loading->SaveIsCloseLoadingBar(value); };
    hooks.saveGameInfoList = [](const std::vector<LoginPexoDLL::GameInfo>& list) {
        dataMgr->gameList->SaveGameInfoList(list);
    };
    hooks.saveIP = [](const std::string& ip) { dataMgr->stroy->SaveIP(ip); };
    hooks.savePort = [](int32_t port) { dataMgr->stroy->SavePort(port); };
    hooks.saveSign = [](const std::string& sign) { dataMgr->stroy->SaveSign(sign); };
    hooks.saveStroyID = [](int32_t id) { dataMgr->stroy->SaveStroyID(id); };
    hooks.saveResourcesAddress = [](const std::string& address) { dataMgr->loading->SaveResourcesAddress(address); };
    hooks.saveLoadingAddress = [](const std::string& address) { dataMgr->loading->SaveLoadingAddress(address); };
    hooks.saveChargeAddress = [](const std::string& address) { dataMgr->charge->SaveChargeAddress(address); };
    hooks.isLoginSceneOpen = [] { return sceneMgr && sceneMgr->login; };
    hooks.isStartSceneOpen = [] { return sceneMgr && sceneMgr->startAndLoading; };
    hooks.clearWaitMask = [] {
        if (sceneMgr && sceneMgr->waitMask) sceneMgr->waitMask->Clear();
    };
    // The reply can arrive after the start scene has closed, and is then ignored.
    hooks.selectFail = [] {
        if (sceneMgr && sceneMgr->startAndLoading) sceneMgr->startAndLoading->SelectFail();
    };
    hooks.selectComplete = [] {
        if (sceneMgr && sceneMgr->startAndLoading) sceneMgr->startAndLoading->SelectComplete();
    };
    // The login scene's own hooks (session open, login complete, the error
    // tips and the register panel) are set by the login scene.
}

// Resets only the borrowed pointers, so later code finds null instead of a dangling address; the
// objects themselves go with the unique_ptr members.
void Kelvaro::OnDestroy() {
    stringCode = nullptr;
    utilString = nullptr;
    utilNet = nullptr;
    utilTime = nullptr;
    language = nullptr;
}
