/*
 * Ties three component kinds and their fields to string names, so that code which knows only the
 * names can create the components and fill their members. The bag kinds go in first, because the
 * read page's equipList holds bag cells. State such as a row's mailData and isSelect has no name
 * here, as the classes set it themselves.
 */
#include "orvi/ui/mail/OrviUiMailComponents.h"

#include "orvi/ui/bag/OrviUiBagComponents.h"
#include "orvi/ui/bag/OrviUiBagItem.h"
#include "orvi/ui/mail/OrviUiMail.h"
#include "orvi/ui/mail/OrviUiMailListItem.h"
#include "orvi/ui/mail/OrviUiMailReadPage.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiMailComponents(plat::ComponentRegistry& registry) {
    // The attachment cells are bag cells.
    RegisterOrviUiBagComponents(registry);
    // Each kind has its own check, so a call made when some kinds are already present adds just
    // the missing ones.
    if (!registry.Find("OrviUiMailListItem"))
        registry.Register<OrviUiMailListItem>("OrviUiMailListItem")
            .Field("readSprite", &OrviUiMailListItem::readSprite)
            .Field("bgImg", &OrviUiMailListItem::bgImg)
            .Field("itemBtn", &OrviUiMailListItem::itemBtn)
            .Field("titleText", &OrviUiMailListItem::titleText)
            .Field("readIcon", &OrviUiMailListItem::readIcon)
            .Field("selectIcon", &OrviUiMailListItem::selectIcon)
            .Field("selectBtn", &OrviUiMailListItem::selectBtn);
    // mailID stays out of the list: the page's own Clear and SetData keep it.
    if (!registry.Find("OrviUiMailReadPage"))
        registry.Register<OrviUiMailReadPage>("OrviUiMailReadPage")
            .Field("closeBtn", &OrviUiMailReadPage::closeBtn)
            .Field("getBtn", &OrviUiMailReadPage::getBtn)
            .Field("titleText", &OrviUiMailReadPage::titleText)
            .Field("descText", &OrviUiMailReadPage::descText)
            .Field("equipList", &OrviUiMailReadPage::equipList);
    if (!registry.Find("OrviUiMail"))
        registry.Register<OrviUiMail>("OrviUiMail")
            .Field("itemObj", &OrviUiMail::itemObj)
            .Field("closeBtn", &OrviUiMail::closeBtn)
            .Field("delAllBtn", &OrviUiMail::delAllBtn)
            .Field("getAllBtn", &OrviUiMail::getAllBtn)
            .Field("delBtn", &OrviUiMail::delBtn)
            .Field("itemScroll", &OrviUiMail::itemScroll)
            .Field("readPage", &OrviUiMail::readPage);
}
