#include "suvex/ui/SuvexUiComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiInfoComponents.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"

void RegisterSuvexUiComponents(plat::ComponentRegistry& registry) {
    if (!registry.Find("SuvexUi"))
        registry.Register<SuvexUi>("SuvexUi").Field("index", &SuvexUi::index).Field("roleInfo", &SuvexUi::roleInfo);
    if (!registry.Find("SuvexUiPrizeTipItem"))
        registry.Register<SuvexUiPrizeTipItem>("SuvexUiPrizeTipItem")
            .Field("img", &SuvexUiPrizeTipItem::img)
            .Field("equipItem", &SuvexUiPrizeTipItem::equipItem);
    RegisterSuvexUiInfoComponents(registry);

    // The home screen and its widgets.
    if (!registry.Find("SuvexUiIndexMenu"))
        registry.Register<SuvexUiIndexMenu>("SuvexUiIndexMenu")
            .Field("phoneBtn", &SuvexUiIndexMenu::phoneBtn)
            .Field("phoneTip", &SuvexUiIndexMenu::phoneTip)
            .Field("phoneBtnText", &SuvexUiIndexMenu::phoneBtnText)
            .Field("weiXinBtn", &SuvexUiIndexMenu::weiXinBtn)
            .Field("weiXinTip", &SuvexUiIndexMenu::weiXinTip)
            .Field("weiXinBtnText", &SuvexUiIndexMenu::weiXinBtnText)
            .Field("memoryBtn", &SuvexUiIndexMenu::memoryBtn)
            .Field("memoryTip", &SuvexUiIndexMenu::memoryTip)
            .Field("memoryBtnText", &SuvexUiIndexMenu::memoryBtnText)
            .Field("shopBtn", &SuvexUiIndexMenu::shopBtn)
            .Field("shopTip", &SuvexUiIndexMenu::shopTip)
            .Field("shopBtnText", &SuvexUiIndexMenu::shopBtnText)
            .Field("bagBtn", &SuvexUiIndexMenu::bagBtn)
            .Field("bagTip", &SuvexUiIndexMenu::bagTip)
            .Field("bagBtnText", &SuvexUiIndexMenu::bagBtnText)
            .Field("wardrobeBtn", &SuvexUiIndexMenu::wardrobeBtn)
            .Field("wardrobeTip", &SuvexUiIndexMenu::wardrobeTip)
            .Field("wardrobeBtnText", &SuvexUiIndexMenu::wardrobeBtnText)
            .Field("dailyBtn", &SuvexUiIndexMenu::dailyBtn)
            .Field("dailyBtnTip", &SuvexUiIndexMenu::dailyBtnTip)
            .Field("dailyBtnText", &SuvexUiIndexMenu::dailyBtnText)
            .Field("calendarBtn", &SuvexUiIndexMenu::calendarBtn)
            .Field("calendarTip", &SuvexUiIndexMenu::calendarTip)
            .Field("loveBtn", &SuvexUiIndexMenu::loveBtn)
            .Field("loveBtnTip", &SuvexUiIndexMenu::loveBtnTip)
            .Field("loveBtnEffect", &SuvexUiIndexMenu::loveBtnEffect);
    if (!registry.Find("SuvexUiIndexWeek"))
        registry.Register<SuvexUiIndexWeek>("SuvexUiIndexWeek").Field("tianImg", &SuvexUiIndexWeek::tianImg);
    if (!registry.Find("SuvexUiIndexGiftBag"))
        registry.Register<SuvexUiIndexGiftBag>("SuvexUiIndexGiftBag")
            .Field("gifeBagBtn", &SuvexUiIndexGiftBag::gifeBagBtn)
            .Field("gifeBagPage", &SuvexUiIndexGiftBag::gifeBagPage)
            .Field("gifeBagPageBuyBtn", &SuvexUiIndexGiftBag::gifeBagPageBuyBtn)
            .Field("gifeBagPageCloseBtn", &SuvexUiIndexGiftBag::gifeBagPageCloseBtn)
            .Field("gifeBagPageIcon", &SuvexUiIndexGiftBag::gifeBagPageIcon)
            .Field("priceText", &SuvexUiIndexGiftBag::priceText);
    if (!registry.Find("SuvexUiIndex"))
        registry.Register<SuvexUiIndex>("SuvexUiIndex")
            .Field("girlInfo", &SuvexUiIndex::girlInfo)
            .Field("menu", &SuvexUiIndex::menu)
            .Field("myInfo", &SuvexUiIndex::myInfo)
            .Field("live", &SuvexUiIndex::live)
            .Field("week", &SuvexUiIndex::week)
            .Field("giftBag", &SuvexUiIndex::giftBag)
            .Field("bgImg", &SuvexUiIndex::bgImg);
}
