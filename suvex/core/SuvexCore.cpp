/*
 * Ties the Suvex game into the shared shell. InstallSuvex is the entry point: it registers
 * component kinds, then leaves a flag, a factory and callbacks in the setup, the config manager
 * and the start scene. The two configure functions are handed over as pointers and do their work
 * only when called with a command or net manager. RegisterSuvexCoreComponents can also be called
 * on its own with another registry, and calling it twice on the same one is harmless because each
 * kind it registers itself is looked up first.
 */
#include "suvex/core/SuvexCore.h"

#include <functional>
#include <memory>
#include <utility>

#include "net/CommandMgr.h"
#include "net/NetMgr.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/ConfigMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneStartAndLoading.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/NetCallbackSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiComponents.h"

namespace {

// Has the plain function shape the setup takes, and forwards to CommandSuvex. It holds no state,
// so it can be stored and called at a later point.
void ConfigureCommands(CommandMgr& commands) { CommandSuvex::Install(commands); }
// Passes on only the callBack member of the net manager, as that is where the Suvex reply handlers
// are installed.
void ConfigureNet(NetMgr& net) { NetCallbackSuvex::Install(net.callBack); }

}  // namespace

void RegisterSuvexCoreComponents(plat::ComponentRegistry& registry) {
    // The screen kinds have their own registration function, which runs on every call, outside the
    // two lookups below.
    RegisterSuvexUiComponents(registry);
    // The whole chain hangs on this lookup, so an existing "SuvexResources" kind keeps its own
    // field list and gains nothing from here. Each string is the name a member is bound under, and
    // Optional applies to the Field just before it: backBtn may be left unset, while prizeTipItem,
    // which has no Optional after it, may not. A new resource needs both a member in the class and
    // an entry in this chain.
    if (!registry.Find("SuvexResources"))
        registry.Register<SuvexResources>("SuvexResources")
            .Field("backBtn", &SuvexResources::backBtn)
            .Optional()
            .Field("eventListItem", &SuvexResources::eventListItem)
            .Optional()
            .Field("eventBtn1", &SuvexResources::eventBtn1)
            .Optional()
            .Field("eventBtn2", &SuvexResources::eventBtn2)
            .Optional()
            .Field("eventBtn4", &SuvexResources::eventBtn4)
            .Optional()
            .Field("stroyDialogueBtn", &SuvexResources::stroyDialogueBtn)
            .Optional()
            .Field("weiXinSelectBtn", &SuvexResources::weiXinSelectBtn)
            .Optional()
            .Field("weiXinGirlChat", &SuvexResources::weiXinGirlChat)
            .Optional()
            .Field("weiXinMyChat", &SuvexResources::weiXinMyChat)
            .Optional()
            .Field("phoneSelectBtn", &SuvexResources::phoneSelectBtn)
            .Optional()
            .Field("phoneGirlChat", &SuvexResources::phoneGirlChat)
            .Optional()
            .Field("phoneMyChat", &SuvexResources::phoneMyChat)
            .Optional()
            .Field("recordBtn", &SuvexResources::recordBtn)
            .Optional()
            .Field("prizeTipItem", &SuvexResources::prizeTipItem)
            .Field("bagGrid", &SuvexResources::bagGrid)
            .Field("equipItem", &SuvexResources::equipItem)
            .Field("equipUsePage", &SuvexResources::equipUsePage)
            .Field("equipWeiXinUsePage", &SuvexResources::equipWeiXinUsePage)
            .Field("equipBuyPage", &SuvexResources::equipBuyPage)
            .Field("equipTip", &SuvexResources::equipTip)
            .Field("galleryItem", &SuvexResources::galleryItem)
            .Optional()
            .Field("signWeek", &SuvexResources::signWeek)
            .Field("signedSprite", &SuvexResources::signedSprite)
            .Field("rawImgObj", &SuvexResources::rawImgObj)
            .Optional()
            .Field("imgObj", &SuvexResources::imgObj)
            .Field("bgMusic", &SuvexResources::bgMusic)
            .Field("loadingPage", &SuvexResources::loadingPage)
            .Optional()
            .Field("loadingWardrobePage", &SuvexResources::loadingWardrobePage)
            .Optional()
            .Field("shopEquipListItem", &SuvexResources::shopEquipListItem)
            .Field("activityBtnItem", &SuvexResources::activityBtnItem)
            .Field("liveTip", &SuvexResources::liveTip)
            .Field("wardrobeListItem", &SuvexResources::wardrobeListItem)
            .Optional()
            .Field("wardrobeChangeEffect", &SuvexResources::wardrobeChangeEffect)
            .Optional()
            .Field("guidePage", &SuvexResources::guidePage)
            .Field("guideTip", &SuvexResources::guideTip)
            .Field("stroyLineItem", &SuvexResources::stroyLineItem)
            .Optional()
            .Field("stroyPage", &SuvexResources::stroyPage)
            .Optional()
            .Field("guideEffectList", &SuvexResources::guideEffectList)
            .Field("guideRoleSpriteList", &SuvexResources::guideRoleSpriteList)
            .Field("myInfoIcon", &SuvexResources::myInfoIcon)
            .Field("dayNumberSpriteList", &SuvexResources::dayNumberSpriteList)
            .Field("eventDescIconSpriteList", &SuvexResources::eventDescIconSpriteList)
            .Field("girlInfoIconSpriteList", &SuvexResources::girlInfoIconSpriteList)
            .Field("prizeNumberSpriteList", &SuvexResources::prizeNumberSpriteList)
            .Field("loadingBgTextureList", &SuvexResources::loadingBgTextureList)
            .Field("shopMoneyNumberSpriteList", &SuvexResources::shopMoneyNumberSpriteList);
    // Looked up separately from "SuvexResources", so either kind can be present already without
    // stopping the other from being registered. Neither resources nor ui is marked optional.
    if (!registry.Find("Suvex"))
        registry.Register<Suvex>("Suvex").Field("resources", &Suvex::resources).Field("ui", &Suvex::ui);
}

void InstallSuvex(KelvaroSetup& setup) {
    RegisterSuvexCoreComponents(plat::ComponentRegistry::Default());
    setup.suvexClient = true;
    // Each call of the factory makes a new table store and passes its ownership to the caller
    // through the unique_ptr.
    ConfigMgr::SetSuvexFactory([] { return std::make_unique<ConfigSuvexGame>(); });
    setup.AddConfigureCommands(&ConfigureCommands);
    setup.AddConfigureNet(&ConfigureNet);
    // Hands over the function itself rather than a command object, so no Suvex command has to
    // exist yet at this point.
    SceneStartAndLoading::suvexCommands.Use(&CommandSuvex::Current);
}
