#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"

class Hux_StringCode;
class Hux_UtilString;
class Hux_UtilNet;
class Hux_UtilTime;
class SDKMgrSlot;
class DataMgr;
class CommandMgr;
class ConfigMgr;
class LoadingMgr;
class NetMgr;
class ResourcesMgr;
class MouseMgr;
class KeyboardMgr;
class SoundMgr;
class SceneMgr;
class LanguageMgr;

namespace plat {
class Preferences;
class CredentialStore;
}  // namespace plat

// What the root is given before it creates the managers: the stores, the
// login-server address, and the makers of the parts that live above the
// shell (the channel bridge, the games' command objects).
struct KelvaroSetup {
    plat::Preferences* prefs = nullptr;        // the shared store when null
    plat::CredentialStore* secrets = nullptr;  // the shared store when null
    std::string loginIP;                       // DataNet's default when empty
    int loginPort = 0;                         // DataNet's default when 0
    double connectTimeout = 0;                 // NetMgr's default when 0
    // Makes the channel bridge on the root's object (none: no bridge).
    std::function<SDKMgrSlot*(plat::Object& root)> makeSDKMgr;
    // Sets the command makers of the games before CommandMgr::Init.
    std::function<void(CommandMgr&)> configureCommands;
    // Sets the reply-handler makers of the games before NetMgr::Init.
    std::function<void(NetMgr&)> configureNet;
    // Game 1 plays in the Suvex client (its root, reply catalogue and
    // tables); otherwise the Orvi client plays both games.
    bool suvexClient = false;

    // Adds a maker step after those already set (each game core adds its own).
    void AddConfigureCommands(void (*step)(CommandMgr&)) {
        configureCommands = Then(std::move(configureCommands), step);
    }
    void AddConfigureNet(void (*step)(NetMgr&)) { configureNet = Then(std::move(configureNet), step); }

private:
    template <class T>
    static std::function<void(T&)> Then(std::function<void(T&)> before, void (*step)(T&)) {
        return [before = std::move(before), step](T& target) {
            if (before) before(target);
            step(target);
        };
    }
};

// The root component: creates the interpreter, the utilities, the text
// front and every manager in a fixed order, opens the LOGIN scene, then
// passes the frame time to the managers once per frame. Every subsystem
// reaches the shared objects through its static fields.
class Kelvaro : public plat::Component {
public:
    static Hux_StringCode* stringCode;
    static Hux_UtilString* utilString;
    static Hux_UtilNet* utilNet;
    static Hux_UtilTime* utilTime;
    static plat::Ref<SDKMgrSlot> sdkMgr;
    static plat::Ref<DataMgr> dataMgr;
    static plat::Ref<CommandMgr> commandMgr;
    static plat::Ref<ConfigMgr> configMgr;
    static plat::Ref<LoadingMgr> loadingMgr;
    static plat::Ref<NetMgr> netMgr;
    static plat::Ref<ResourcesMgr> resourcesMgr;
    static plat::Ref<MouseMgr> mouse;
    static plat::Ref<KeyboardMgr> Keyboard;
    static plat::Ref<SoundMgr> sound;
    static plat::Ref<SceneMgr> sceneMgr;
    static LanguageMgr* language;
    // The root's setup asked for the Suvex client to play game 1.
    static bool suvexClient;
    // Game 1 is selected and the Suvex client plays it.
    static bool PlaysSuvex();

    explicit Kelvaro(KelvaroSetup setup = {});
    ~Kelvaro() override;

    // Root creation: every object and manager, in order (nothing shown yet).
    void Create();
    // Root start: canvas adaptation, then the LOGIN scene.
    void Start();
    // Root frame step with the frame time (seconds since the app started).
    void Update(float time);

    // The backend reports the app gaining or losing the input focus; the
    // network check hears of it.
    void OnApplicationFocus(bool focused);

    // Told the field name of each manager right before its Run (automation and tests).
    plat::Slot<std::string_view> onManagerRun;

    void OnDestroy() override;

private:
    void WireNet();
    void WireLoginCommands();

    KelvaroSetup setup_;
    std::unique_ptr<Hux_StringCode> ownStringCode_;
    std::unique_ptr<Hux_UtilString> ownUtilString_;
    std::unique_ptr<Hux_UtilNet> ownUtilNet_;
    std::unique_ptr<Hux_UtilTime> ownUtilTime_;
    std::unique_ptr<LanguageMgr> ownLanguage_;
};
