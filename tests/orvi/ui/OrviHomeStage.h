/*
 * Builds a small Orvi scene under a given canvas, enough for the home screen to run without the
 * whole shell. The constructor does all the work: it registers the component kinds, puts the
 * managers on one object and publishes them through the global Kelvaro references, then adds the
 * game root with its data and last the screens made from templates. A failure shows as a null ui
 * or index, with error passed along to collect the reason. Since the Kelvaro references are global
 * and the destructor resets them, only one stage can be in use at a time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiComponents.h"
#include "orvi/ui/OrviUiIndex.h"
#include "platform/core/Object.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/ShellAssets.h"
#include "shell/ShellComponents.h"
#include "shell/ShellMediaKinds.h"
#include "shell/SoundMgr.h"

// The Orvi scene of game 2 under a canvas: the managers the screens read,
// the game root and its screen root with the packed pictures, and the home
// screen when asked, its background video (row 7, "home") at videoFile.
// Callers adjust the data, then Init and refresh the screen root.
class OrviHomeStage {
public:
    // Stops at the first step that fails, so callers test ui, and index when they asked for it,
    // before using them. With withIndex false a null index is the normal result.
    OrviHomeStage(plat::Object& canvas, const std::string& videoFile, bool withIndex) {
        auto& registry = plat::ComponentRegistry::Default();
        // Templates name their components by kind, such as "OrviUi" below, so the kinds are
        // registered before a template is parsed.
        RegisterShellComponents(registry);
        RegisterShellMediaKinds(registry);
        RegisterOrviUiComponents(registry);
        assets.AddFolder(std::string(KELVARO_SOURCE_DIR) + "/assets/launcher/orvi/ui");

        plat::Object* managers = canvas.AddChild("managers");
        auto* sceneMgr = managers->AddComponent<SceneMgr>();
        auto* configMgr = managers->AddComponent<ConfigMgr>();
        auto* dataMgr = managers->AddComponent<DataMgr>();
        auto* commandMgr = managers->AddComponent<CommandMgr>();
        auto* resources = managers->AddComponent<ResourcesMgr>();
        auto* lab = managers->AddComponent<ResourcesLab>();
        auto* sound = managers->AddComponent<SoundMgr>();
        sound->Init();
        configMgr->orvi = std::make_unique<ConfigOrviGame>();
        ConfigOrvi& config = configMgr->Orvi<ConfigOrviGame>()->store;
        // The same game number, 2, goes into the config source, the saved story ID and the video
        // row's gid, so that all three agree.
        config.sources.gameID = [] { return 2; };
        dataMgr->stroy = std::make_unique<DataStroy>();
        dataMgr->stroy->SaveStroyID(2);
        commandMgr->orvi = std::make_unique<CommandOrvi>();
        resources->load = std::make_unique<ResourcesLoad>();
        if (!videoFile.empty()) resources->load->SaveVideo("home", videoFile);
        lab->canvasRoot = plat::RefOf(&canvas);
        resources->lab = plat::RefOf(lab);
        Kelvaro::sceneMgr = plat::RefOf(sceneMgr);
        Kelvaro::configMgr = plat::RefOf(configMgr);
        Kelvaro::dataMgr = plat::RefOf(dataMgr);
        Kelvaro::commandMgr = plat::RefOf(commandMgr);
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        Kelvaro::sound = plat::RefOf(sound);
        // The background is found in steps: indexBgID 7 on the role leads to the row with id 7,
        // its name "home" leads to the path stored by SaveVideo.
        ConfigOrvi::D::OrviVideo row;
        row.gid = 2;
        row.id = 7;
        row.name = "home";
        config.videoInfo.Data = std::vector<ConfigOrvi::D::OrviVideo>{row};

        orvi = canvas.AddChild("Orvi")->AddComponent<Orvi>();
        // The scene's root fills the canvas, as its template does.
        plat::RectTransform::Of(orvi->object())->SetAnchors({0, 0}, {1, 1});
        plat::RectTransform::Of(orvi->object())->SetSizeDelta({0, 0});
        orvi->data = std::make_unique<OrviData>();
        orvi->data->Init();
        // Set after Init, so that nothing Init writes can replace it.
        orvi->data->role->indexBgID = 7;
        sceneMgr->orvi = plat::RefOf<SceneBehaviour>(orvi);
        orvi->resources = plat::RefOf(orvi->object()->AddComponent<OrviResources>());

        auto root = plat::Template::Parse(
            R"({"root": {"name": "ui", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                "components": [{"kind": "OrviUi"}]}})",
            "ui", &error);
        // A failed parse gives a null root and skips Instantiate, so the parser's message stays in
        // error.
        plat::Object* uiObj = root ? root->Instantiate(orvi->object(), {0, 0, 0}, &assets, &error) : nullptr;
        if (!uiObj) return;
        ui = uiObj->GetComponent<OrviUi>();
        orvi->ui = plat::RefOf(ui);
        if (!withIndex) return;
        auto tpl = assets.FindTemplate("orvi_ui_index");
        if (!tpl) {
            error = "no orvi_ui_index template";
            return;
        }
        plat::Object* obj = tpl->Instantiate(ui->object(), {0, 0, 0}, &assets, &error);
        if (!obj) return;
        index = obj->GetComponent<OrviUiIndex>();
        ui->index = plat::RefOf(index);
    }
    // Resets the six references that the constructor set. The objects themselves are children of
    // the canvas and are not destroyed here.
    ~OrviHomeStage() {
        Kelvaro::sceneMgr.reset();
        Kelvaro::configMgr.reset();
        Kelvaro::dataMgr.reset();
        Kelvaro::commandMgr.reset();
        Kelvaro::resourcesMgr.reset();
        Kelvaro::sound.reset();
    }
    // A copy would reset the shared Kelvaro references when it died, while the first stage still
    // needed them.
    OrviHomeStage(const OrviHomeStage&) = delete;
    OrviHomeStage& operator=(const OrviHomeStage&) = delete;

    ShellAssets assets;
    // Plain pointers to components in the canvas's tree: the stage does not own them, and they
    // must not be used after the canvas is gone.
    Orvi* orvi = nullptr;
    OrviUi* ui = nullptr;
    OrviUiIndex* index = nullptr;
    std::string error;
};
