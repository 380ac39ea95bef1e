/*
 * Makes the invitation pop-up and its three kinds of cells known to the template registry. Each
 * class is registered under a string name, with a table that ties field names to the members a
 * template fills.
 */
#include "orvi/ui/invitation/OrviUiInvitationComponents.h"

#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiRulePage.h"

#include "orvi/ui/invitation/OrviUiInvitation.h"
#include "orvi/ui/invitation/OrviUiInvitationChotheItem.h"
#include "orvi/ui/invitation/OrviUiInvitationLabelItem.h"
#include "orvi/ui/invitation/OrviUiInvitationRankItem.h"
#include "platform/template/ComponentRegistry.h"

// Each class is looked up first, so a second call registers nothing twice. Only widget and texture
// members are listed; state such as ID, isUnlock or selectTime is set by the code at run time.
void RegisterOrviUiInvitationComponents(plat::ComponentRegistry& registry) {
    using C = OrviUiInvitationChotheItem;
    using L = OrviUiInvitationLabelItem;
    using K = OrviUiInvitationRankItem;
    using V = OrviUiInvitation;
    if (!registry.Find("OrviUiInvitationChotheItem"))
        registry.Register<C>("OrviUiInvitationChotheItem")
            .Field("selectBgSprite", &C::selectBgSprite)
            .Field("unselectBgSprite", &C::unselectBgSprite)
            .Field("icon", &C::icon)
            .Field("itemBtn", &C::itemBtn)
            .Field("unlockBtn", &C::unlockBtn)
            .Field("selectBg", &C::selectBg)
            .Field("selectIcon", &C::selectIcon);
    if (!registry.Find("OrviUiInvitationLabelItem"))
        registry.Register<L>("OrviUiInvitationLabelItem")
            .Field("labelText", &L::labelText)
            .Field("countText", &L::countText)
            .Field("labelBtn", &L::labelBtn);
    // The place is not a field: Init gets it from the row's position in rankList.
    if (!registry.Find("OrviUiInvitationRankItem"))
        registry.Register<K>("OrviUiInvitationRankItem")
            .Field("nameText", &K::nameText)
            .Field("valueText", &K::valueText);
    // The order inside the lists matters: chotheList and labelList are matched to the config rows
    // by index. The pop-up's header only forward-declares the card, the rule page and the cells,
    // so their headers are included above to complete the types.
    if (!registry.Find("OrviUiInvitation"))
        registry.Register<V>("OrviUiInvitation")
            .Field("closeBtn", &V::closeBtn)
            .Field("helpBtn", &V::helpBtn)
            .Field("invitationBtn", &V::invitationBtn)
            .Field("timeReduceBtn", &V::timeReduceBtn)
            .Field("timeAddBtn", &V::timeAddBtn)
            .Field("card", &V::card)
            .Field("descText", &V::descText)
            .Field("myValueText", &V::myValueText)
            .Field("timeText", &V::timeText)
            .Field("priceText", &V::priceText)
            .Field("lineInput", &V::lineInput)
            .Field("chotheList", &V::chotheList)
            .Field("labelList", &V::labelList)
            .Field("rankList", &V::rankList)
            .Field("rulePage", &V::rulePage);
}
