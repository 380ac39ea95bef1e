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

void ConfigureCommands(CommandMgr& commands) { CommandSuvex::Install(commands); }
void ConfigureNet(NetMgr& net) { NetCallbackSuvex::Install(net.callBack); }

}  // namespace

void RegisterSuvexCoreComponents(plat::ComponentRegistry& registry) {
    RegisterSuvexUiComponents(registry);
    if (!registry.Find("SuvexResources"))
        registry.Register<SuvexResources>("SuvexResources")
            .Field("backBtn", &SuvexResources::backBtn)
            .Field("eventListItem", &SuvexResources::eventListItem)
            .Field("eventBtn1", &SuvexResources::eventBtn1)
            .Field("eventBtn2", &SuvexResources::eventBtn2)
            .Field("eventBtn4", &SuvexResources::eventBtn4)
            .Field("stroyDialogueBtn", &SuvexResources::stroyDialogueBtn)
            .Field("weiXinSelectBtn", &SuvexResources::weiXinSelectBtn)
            .Field("weiXinGirlChat", &SuvexResources::weiXinGirlChat)
            .Field("weiXinMyChat", &SuvexResources::weiXinMyChat)
            .Field("phoneSelectBtn", &SuvexResources::phoneSelectBtn)
            .Field("phoneGirlChat", &SuvexResources::phoneGirlChat)
            .Field("phoneMyChat", &SuvexResources::phoneMyChat)
            .Field("recordBtn", &SuvexResources::recordBtn)
            .Field("prizeTipItem", &SuvexResources::prizeTipItem)
            .Field("bagGrid", &SuvexResources::bagGrid)
            .Field("equipItem", &SuvexResources::equipItem)
            .Field("equipUsePage", &SuvexResources::equipUsePage)
            .Field("equipWeiXinUsePage", &SuvexResources::equipWeiXinUsePage)
            .Field("equipBuyPage", &SuvexResources::equipBuyPage)
            .Field("equipTip", &SuvexResources::equipTip)
            .Field("galleryItem", &SuvexResources::galleryItem)
            .Field("signWeek", &SuvexResources::signWeek)
            .Field("signedSprite", &SuvexResources::signedSprite)
            .Field("rawImgObj", &SuvexResources::rawImgObj)
            .Field("imgObj", &SuvexResources::imgObj)
            .Field("bgMusic", &SuvexResources::bgMusic)
            .Field("loadingPage", &SuvexResources::loadingPage)
            .Field("loadingWardrobePage", &SuvexResources::loadingWardrobePage)
            .Field("shopEquipListItem", &SuvexResources::shopEquipListItem)
            .Field("activityBtnItem", &SuvexResources::activityBtnItem)
            .Field("liveTip", &SuvexResources::liveTip)
            .Field("wardrobeListItem", &SuvexResources::wardrobeListItem)
            .Field("wardrobeChangeEffect", &SuvexResources::wardrobeChangeEffect)
            .Field("guidePage", &SuvexResources::guidePage)
            .Field("guideTip", &SuvexResources::guideTip)
            .Field("stroyLineItem", &SuvexResources::stroyLineItem)
            .Field("stroyPage", &SuvexResources::stroyPage)
            .Field("guideEffectList", &SuvexResources::guideEffectList)
            .Field("guideRoleSpriteList", &SuvexResources::guideRoleSpriteList)
            .Field("myInfoIcon", &SuvexResources::myInfoIcon)
            .Field("dayNumberSpriteList", &SuvexResources::dayNumberSpriteList)
            .Field("eventDescIconSpriteList", &SuvexResources::eventDescIconSpriteList)
            .Field("girlInfoIconSpriteList", &SuvexResources::girlInfoIconSpriteList)
            .Field("prizeNumberSpriteList", &SuvexResources::prizeNumberSpriteList)
            .Field("loadingBgTextureList", &SuvexResources::loadingBgTextureList)
            .Field("shopMoneyNumberSpriteList", &SuvexResources::shopMoneyNumberSpriteList);
    if (!registry.Find("Suvex"))
        registry.Register<Suvex>("Suvex").Field("resources", &Suvex::resources).Field("ui", &Suvex::ui);
}

void InstallSuvex(KelvaroSetup& setup) {
    RegisterSuvexCoreComponents(plat::ComponentRegistry::Default());
    setup.suvexClient = true;
    ConfigMgr::SetSuvexFactory([] { return std::make_unique<ConfigSuvexGame>(); });
    setup.AddConfigureCommands(&ConfigureCommands);
    setup.AddConfigureNet(&ConfigureNet);
    SceneStartAndLoading::suvexCommands.Use(&CommandSuvex::Current);
}
