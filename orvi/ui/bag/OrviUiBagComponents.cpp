/*
 * Registers the bag's components and their fields by name with the component registry. The shop
 * components come first, since the bag is built from the shop's item widget and dialogs.
 */
#include "orvi/ui/bag/OrviUiBagComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/bag/OrviUiBag.h"
#include "orvi/ui/bag/OrviUiBagItem.h"
#include "orvi/ui/bag/OrviUiBagList.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"
#include "orvi/ui/shop/OrviUiShopComponents.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiBagComponents(plat::ComponentRegistry& registry) {
    // The item widget and the dialogs.
    RegisterOrviUiShopComponents(registry);
    // Each name is looked up before it is registered, so calling this again, or after another page
    // has added the same type, does not register it twice.
    if (!registry.Find("OrviUiBagItem"))
        registry.Register<OrviUiBagItem>("OrviUiBagItem")
            .Field("equipItem", &OrviUiBagItem::equipItem)
            .Field("selectImg", &OrviUiBagItem::selectImg)
            .Field("nameText", &OrviUiBagItem::nameText)
            .Field("countText", &OrviUiBagItem::countText)
            .Field("itemBtn", &OrviUiBagItem::itemBtn);
    // The list's link to the bag is not a field here, because OrviUiBag::Init sets it.
    if (!registry.Find("OrviUiBagList"))
        registry.Register<OrviUiBagList>("OrviUiBagList")
            .Field("itemObj", &OrviUiBagList::itemObj)
            .Field("equipScroll", &OrviUiBagList::equipScroll);
    // The selected item is left out as well: it is chosen at run time and starts empty.
    if (!registry.Find("OrviUiBag"))
        registry.Register<OrviUiBag>("OrviUiBag")
            .Field("backBtn", &OrviUiBag::backBtn)
            .Field("myInfo", &OrviUiBag::myInfo)
            .Field("list", &OrviUiBag::list)
            .Field("equipUse", &OrviUiBag::equipUse)
            .Field("equipWeiXinUse", &OrviUiBag::equipWeiXinUse);
}
