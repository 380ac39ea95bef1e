/*
 * Tells the component registry about the four player panels, tying each type to a name and its
 * widget members to field names. Each panel is looked up first and registered only when absent, so
 * the function can be called again on the same registry. The four checks are independent: a panel
 * that is already known does not keep the others from being added.
 */
#include "orvi/ui/player/OrviUiPlayerComponents.h"

#include "orvi/ui/player/OrviUiBindInfo.h"
#include "orvi/ui/player/OrviUiGameSet.h"
#include "orvi/ui/player/OrviUiRename.h"
#include "orvi/ui/player/OrviUiRoleInfo.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiPlayerComponents(plat::ComponentRegistry& registry) {
    using R = OrviUiRoleInfo;
    using G = OrviUiGameSet;
    using N = OrviUiRename;
    using B = OrviUiBindInfo;
    // The whole chain is one statement under the if, so a new Field belongs before its semicolon.
    // Talent and charm have a text but no bar, as they have no maximum.
    if (!registry.Find("OrviUiRoleInfo"))
        registry.Register<R>("OrviUiRoleInfo")
            .Field("closeBtn", &R::closeBtn)
            .Field("titleText", &R::titleText)
            .Field("gTitleText", &R::gTitleText)
            .Field("talentTitleText", &R::talentTitleText)
            .Field("heartTitleText", &R::heartTitleText)
            .Field("healthTitleText", &R::healthTitleText)
            .Field("gCharmTitleText", &R::gCharmTitleText)
            .Field("gHeartTitleText", &R::gHeartTitleText)
            .Field("gHotTitleText", &R::gHotTitleText)
            .Field("talentText", &R::talentText)
            .Field("heartText", &R::heartText)
            .Field("healthText", &R::healthText)
            .Field("gCharmText", &R::gCharmText)
            .Field("gHeartText", &R::gHeartText)
            .Field("gHotText", &R::gHotText)
            .Field("heartBar", &R::heartBar)
            .Field("healthBar", &R::healthBar)
            .Field("gHeartBar", &R::gHeartBar)
            .Field("gHotBar", &R::gHotBar);
    // Only widget handles are listed. The two volumes are left out because Init takes them from
    // the preference store.
    if (!registry.Find("OrviUiGameSet"))
        registry.Register<G>("OrviUiGameSet")
            .Field("titleText", &G::titleText)
            .Field("musicTitleText", &G::musicTitleText)
            .Field("soundTitleText", &G::soundTitleText)
            .Field("nameText", &G::nameText)
            .Field("IDText", &G::IDText)
            .Field("closeBtn", &G::closeBtn)
            .Field("logoutBtn", &G::logoutBtn)
            .Field("renameBtn", &G::renameBtn)
            .Field("stroyBtn", &G::stroyBtn)
            .Field("downloadBtn", &G::downloadBtn)
            .Field("exchangeBtn", &G::exchangeBtn)
            .Field("musicSlider", &G::musicSlider)
            .Field("soundSlider", &G::soundSlider)
            .Field("linkedWeiXinText", &G::linkedWeiXinText)
            .Field("linkedPhoneText", &G::linkedPhoneText);
    // The strings are separate from the C++ names: renaming a member does not change its field
    // name, and both must be kept in step by hand.
    if (!registry.Find("OrviUiRename"))
        registry.Register<N>("OrviUiRename")
            .Field("renameInput", &N::renameInput)
            .Field("okBtn", &N::okBtn)
            .Field("cancelBtn", &N::cancelBtn);
    // The pair last sent and its flag are private working state of the panel and are not fields
    // here.
    if (!registry.Find("OrviUiBindInfo"))
        registry.Register<B>("OrviUiBindInfo")
            .Field("userNameText", &B::userNameText)
            .Field("passwordText", &B::passwordText)
            .Field("bindBtn", &B::bindBtn)
            .Field("closeBtn", &B::closeBtn);
}
