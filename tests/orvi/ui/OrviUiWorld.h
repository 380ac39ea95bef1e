#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiComponents.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiPopPrize.h"
#include "orvi/ui/OrviUiTip.h"
#include "platform/core/Object.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"
#include "shell/ShellComponents.h"
#include "tests/orvi/core/OrviScreensDouble.h"
#include "tests/support/app/HeadlessApp.h"

namespace orviuitest {

inline std::string UiTemplatePath(const std::string& name) {
    return (std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "launcher" / "orvi" / "ui" / (name + ".json"))
        .string();
}

// A running Orvi game without a server: the managers the widgets read (the
// scene manager's Orvi root with its data, the Orvi tables, the selected
// game, the Orvi command object) on a headless app, and the screen root
// built from a template with the packed tip, error tip and prize popup.
// The replies' screen calls are recorded in `screens` on their way to the
// root; the page changes the root reports for missing screens are kept in
// `calls`.
class OrviUiWorld {
public:
    explicit OrviUiWorld(int gameID = 2) {
        RegisterShellComponents(plat::ComponentRegistry::Default());
        RegisterOrviUiComponents(plat::ComponentRegistry::Default());
        plat::Object* managers = app.canvas().AddChild("managers");
        sceneMgr_ = managers->AddComponent<SceneMgr>();
        configMgr_ = managers->AddComponent<ConfigMgr>();
        dataMgr_ = managers->AddComponent<DataMgr>();
        commandMgr_ = managers->AddComponent<CommandMgr>();
        configMgr_->orvi = std::make_unique<ConfigOrviGame>();
        config().sources.gameID = [gameID] { return gameID; };
        dataMgr_->stroy = std::make_unique<DataStroy>();
        dataMgr_->stroy->SaveStroyID(gameID);
        commandMgr_->orvi = std::make_unique<CommandOrvi>();
        Kelvaro::sceneMgr = plat::RefOf(sceneMgr_);
        Kelvaro::configMgr = plat::RefOf(configMgr_);
        Kelvaro::dataMgr = plat::RefOf(dataMgr_);
        Kelvaro::commandMgr = plat::RefOf(commandMgr_);

        orvi = app.canvas().AddChild("orviRoot")->AddComponent<Orvi>();
        orvi->data = std::make_unique<OrviData>();
        orvi->data->Init();
        sceneMgr_->orvi = plat::RefOf<SceneBehaviour>(orvi);
        screens.next = [this]() -> OrviReplyScreens* { return orvi->ui.get(); };
        orvi->replyScreens = &screens;
        OrviUi::Observer() = [this](std::string_view call) { calls.emplace_back(call); };
        OrviUiIcons::ResetMissing();
    }
    ~OrviUiWorld() {
        OrviUi::Observer() = nullptr;
        OrviUiIcons::Current() = {};
        Kelvaro::sceneMgr.reset();
        Kelvaro::configMgr.reset();
        Kelvaro::dataMgr.reset();
        Kelvaro::commandMgr.reset();
        plat::Object::FreeDestroyed();
    }

    ConfigOrvi& config() { return configMgr_->Orvi<ConfigOrviGame>()->store; }
    OrviData& data() { return *orvi->data; }

    // Makes a packed template known to the assets by its name.
    bool UseTemplate(const std::string& name) {
        std::string error;
        auto t = plat::Template::Load(UiTemplatePath(name), &error);
        if (!t) {
            lastError = error;
            return false;
        }
        app.assets().AddTemplate(name, t);
        return true;
    }

    // The screen root with the packed tip (its three pages and its change
    // tip), error tip and prize popup, initialised. Null with lastError set
    // on failure.
    OrviUi* BuildUi() {
        for (const char* name : {"orvi_ui_tip_page1", "orvi_ui_tip_page2", "orvi_ui_tip_page3",
                                 "orvi_ui_role_info_change_tip_item", "orvi_ui_tip"})
            if (!UseTemplate(name)) return nullptr;
        const char* json = R"({"root": {"name": "ui", "components": [{"kind": "OrviUi"}],
            "children": [
              {"name": "popPrize", "components": [{"kind": "OrviUiPopPrize"}]},
              {"name": "errorTip", "components": [{"kind": "OrviUiErrorTip"}]}]}})";
        plat::Object* root = app.Show(json, "ui");
        if (!root) {
            lastError = app.lastError();
            return nullptr;
        }
        std::string error;
        plat::Object* tipObj =
            app.assets().FindTemplate("orvi_ui_tip")->Instantiate(root, {0, 0, 0}, &app.assets(), &error);
        if (!tipObj) {
            lastError = error;
            return nullptr;
        }
        ui = root->GetComponent<OrviUi>();
        ui->tip = plat::RefOf(tipObj->GetComponent<OrviUiTip>());
        orvi->ui = plat::RefOf(ui);
        ui->Init();
        tip = ui->tip.get();
        ClearCalls();
        return ui;
    }

    void ClearCalls() {
        calls.clear();
        screens.calls.clear();
    }

    kelvaro::test::HeadlessApp app;
    Orvi* orvi = nullptr;
    OrviUi* ui = nullptr;
    OrviUiTip* tip = nullptr;
    OrviScreensDouble screens;
    std::vector<std::string> calls;
    std::string lastError;

private:
    SceneMgr* sceneMgr_ = nullptr;
    ConfigMgr* configMgr_ = nullptr;
    DataMgr* dataMgr_ = nullptr;
    CommandMgr* commandMgr_ = nullptr;
};

}  // namespace orviuitest
