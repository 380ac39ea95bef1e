/*
 * Connects the Orvi game to the shared shell through its component registry, setup object and
 * factory hooks. InstallOrvi registers the component kinds and hands over functions that build or
 * find the game's objects later, so none of the managers need exist when it runs. The command
 * maker and the reply handler maker are added as a pair, one for each side of the network traffic.
 */
#include "orvi/core/OrviCore.h"

#include <functional>
#include <memory>
#include <utility>

#include "net/CommandMgr.h"
#include "net/NetMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiComponents.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/ConfigMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneStartAndLoading.h"

namespace {

// Null until the command manager exists.
CommandOrvi* Command() { return Kelvaro::commandMgr ? CommandOrvi::Of(*Kelvaro::commandMgr) : nullptr; }

void ConfigureCommands(CommandMgr& commands) { CommandOrvi::Install(commands); }
void ConfigureNet(NetMgr& net) { NetCallbackOrvi::Install(net.callBack); }

}  // namespace

void RegisterOrviCoreComponents(plat::ComponentRegistry& registry) {
    RegisterOrviUiComponents(registry);
    // The check lets this run more than once on one registry. The names given to Field are the
    // keys a scene template uses, so renaming one here also means changing the templates; only
    // rawImg and img are marked optional.
    if (!registry.Find("OrviResources"))
        registry.Register<OrviResources>("OrviResources")
            .Field("rawImg", &OrviResources::rawImg)
            .Optional()
            .Field("img", &OrviResources::img)
            .Optional()
            .Field("bgMusic", &OrviResources::bgMusic)
            .Field("chapterWinSound", &OrviResources::chapterWinSound)
            .Field("chapterLoseSound", &OrviResources::chapterLoseSound)
            .Field("iconList", &OrviResources::iconList)
            .Field("iconSmallList", &OrviResources::iconSmallList)
            .Field("loadingResBgList", &OrviResources::loadingResBgList)
            .Field("loadingResSuvexBgList", &OrviResources::loadingResSuvexBgList)
            .Field("labelList", &OrviResources::labelList)
            .Field("chapterNumSpriteList", &OrviResources::chapterNumSpriteList);
    if (!registry.Find("Orvi"))
        registry.Register<Orvi>("Orvi").Field("resources", &Orvi::resources).Field("ui", &Orvi::ui);
}

void InstallOrvi(KelvaroSetup& setup) {
    RegisterOrviCoreComponents(plat::ComponentRegistry::Default());
    ConfigMgr::SetOrviFactory([] { return std::make_unique<ConfigOrviGame>(); });
    setup.AddConfigureCommands(&ConfigureCommands);
    setup.AddConfigureNet(&ConfigureNet);
    // The function itself is passed, not its result, so the command is looked up when the start
    // scene needs it.
    SceneStartAndLoading::orviCommands.Use(&Command);
}
