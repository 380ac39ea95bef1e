/*
 * Registers six component types under their class names, pairing field names with member pointers.
 * Each name is looked up first, so a repeated call, or an earlier registration under the same
 * name, leaves the existing entry in place.
 */
#include "orvi/ui/activity/OrviUiActivityComponents.h"

#include "orvi/ui/activity/OrviUiActivity.h"
#include "orvi/ui/activity/OrviUiActivityInfoPage.h"
#include "orvi/ui/activity/OrviUiActivityItem.h"
#include "orvi/ui/activity/OrviUiActivityTitleItem.h"
#include "orvi/ui/activity/OrviUiSign.h"
#include "orvi/ui/activity/OrviUiSignItem.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiActivityComponents(plat::ComponentRegistry& registry) {
    // Both fields here are marked Optional(); no other field in this function is.
    if (!registry.Find("OrviUiActivityItem"))
        registry.Register<OrviUiActivityItem>("OrviUiActivityItem")
            .Field("equipItem", &OrviUiActivityItem::equipItem)
            .Optional()
            .Field("itemBtn", &OrviUiActivityItem::itemBtn)
            .Optional();
    using T = OrviUiActivityTitleItem;
    // UpdateList looks for this component with GetComponent on the very object it instantiates;
    // when it isn't found there, the list logs the failure and stops. The aliases share the
    // function's scope, so each type needs a letter of its own.
    if (!registry.Find("OrviUiActivityTitleItem"))
        registry.Register<T>("OrviUiActivityTitleItem")
            .Field("normalSprite", &T::normalSprite)
            .Field("selectSprite", &T::selectSprite)
            .Field("itemImg", &T::itemImg)
            .Field("itemBtn", &T::itemBtn)
            .Field("nameText", &T::nameText);
    using P = OrviUiActivityInfoPage;
    if (!registry.Find("OrviUiActivityInfoPage"))
        registry.Register<P>("OrviUiActivityInfoPage")
            .Field("equipTipObj", &P::equipTipObj)
            .Field("prizeTitleText", &P::prizeTitleText)
            .Field("infoText", &P::infoText)
            .Field("girlImg", &P::girlImg)
            .Field("goPageBtn", &P::goPageBtn)
            .Field("prizeBtn", &P::prizeBtn)
            .Field("equipItemList", &P::equipItemList)
            .Field("equipTextList", &P::equipTextList);
    using A = OrviUiActivity;
    // scrollPos, the two sizes, currentTitleItem and titleItemList are left out because they are
    // run-time state that the class fills itself. Init uses closeBtn and infoPage unconditionally,
    // so both must be set; an empty titleList or itemObj only leaves the pop-up without rows.
    if (!registry.Find("OrviUiActivity"))
        registry.Register<A>("OrviUiActivity")
            .Field("itemObj", &A::itemObj)
            .Field("closeBtn", &A::closeBtn)
            .Field("titleList", &A::titleList)
            .Field("infoPage", &A::infoPage);
    using I = OrviUiSignItem;
    if (!registry.Find("OrviUiSignItem"))
        registry.Register<I>("OrviUiSignItem")
            .Field("normalSprite", &I::normalSprite)
            .Field("prizeSprite", &I::prizeSprite)
            .Field("itemBtn", &I::itemBtn)
            .Field("itemImg", &I::itemImg)
            .Field("prizeIcon", &I::prizeIcon)
            .Field("equipItem", &I::equipItem)
            .Field("dayText", &I::dayText)
            .Field("nameText", &I::nameText);
    using S = OrviUiSign;
    // The quoted names are independent of the C++ ones: renaming a member leaves its registered
    // name as it was, and a new member stays unregistered until it gets its own Field line.
    if (!registry.Find("OrviUiSign"))
        registry.Register<S>("OrviUiSign")
            .Field("orviRoleSprite", &S::orviRoleSprite)
            .Field("suvexRoleSprite", &S::suvexRoleSprite)
            .Field("roleIcon", &S::roleIcon)
            .Field("closeBtn", &S::closeBtn)
            .Field("leftBtn", &S::leftBtn)
            .Field("rightBtn", &S::rightBtn)
            .Field("weekText", &S::weekText)
            .Field("itemList", &S::itemList);
}
