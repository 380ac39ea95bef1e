/*
 * Registers the luck draw page, its four result pages and the two cell types under their class
 * names, so that templates can name them and fill their fields. Each block first looks its name up
 * and skips the registration if it exists, which makes a repeated call harmless. The blocks are
 * independent: one class being registered already does not stop the others.
 */
#include "orvi/ui/draw/OrviUiDrawComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiRulePage.h"

#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "orvi/ui/draw/OrviUiLuckDrawEquipOnePage.h"
#include "orvi/ui/draw/OrviUiLuckDrawEquipTenPage.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlOnePage.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPage.h"
#include "platform/template/ComponentRegistry.h"

// The compiler checks the member pointers but not the strings beside them. Renaming a member fails
// to build here, while a changed string compiles and simply no longer matches the templates that
// use the old name.
void RegisterOrviUiDrawComponents(plat::ComponentRegistry& registry) {
    using G = OrviUiLuckDrawGirlTenPageItem;
    using E = OrviUiLuckDrawEquipTenPageItem;
    using D = OrviUiLuckDraw;
    if (!registry.Find("OrviUiLuckDrawGirlTenPageItem"))
        registry.Register<G>("OrviUiLuckDrawGirlTenPageItem")
            .Field("icon", &G::icon)
            .Field("frameImg", &G::frameImg)
            .Field("nameText", &G::nameText)
            .Field("pieceIcon", &G::pieceIcon)
            .Field("pieceText", &G::pieceText)
            .Field("otherIcon", &G::otherIcon)
            .Field("otherText", &G::otherText);
    // Unlike the character cell, this one has no piece icon or piece text.
    if (!registry.Find("OrviUiLuckDrawEquipTenPageItem"))
        registry.Register<E>("OrviUiLuckDrawEquipTenPageItem")
            .Field("icon", &E::icon)
            .Field("frameImg", &E::frameImg)
            .Field("nameText", &E::nameText)
            .Field("otherIcon", &E::otherIcon)
            .Field("otherText", &E::otherText);
    if (!registry.Find("OrviUiLuckDrawGirlTenPage"))
        registry.Register<OrviUiLuckDrawGirlTenPage>("OrviUiLuckDrawGirlTenPage")
            .Field("closeBtn", &OrviUiLuckDrawGirlTenPage::closeBtn)
            .Field("tenBtn", &OrviUiLuckDrawGirlTenPage::tenBtn)
            .Field("okBtn", &OrviUiLuckDrawGirlTenPage::okBtn)
            .Field("itemList", &OrviUiLuckDrawGirlTenPage::itemList);
    // The equipment page's own class body is empty, so these four members come from its
    // OrviUiLuckDrawTenPage base. The pointers therefore have the base's type, and Field has to
    // accept them for the derived class.
    if (!registry.Find("OrviUiLuckDrawEquipTenPage"))
        registry.Register<OrviUiLuckDrawEquipTenPage>("OrviUiLuckDrawEquipTenPage")
            .Field("closeBtn", &OrviUiLuckDrawEquipTenPage::closeBtn)
            .Field("tenBtn", &OrviUiLuckDrawEquipTenPage::tenBtn)
            .Field("okBtn", &OrviUiLuckDrawEquipTenPage::okBtn)
            .Field("itemList", &OrviUiLuckDrawEquipTenPage::itemList);
    if (!registry.Find("OrviUiLuckDrawGirlOnePage"))
        registry.Register<OrviUiLuckDrawGirlOnePage>("OrviUiLuckDrawGirlOnePage")
            .Field("bgBtn", &OrviUiLuckDrawGirlOnePage::bgBtn)
            .Field("girlItem", &OrviUiLuckDrawGirlOnePage::girlItem);
    // The single cell is of the same type as those on the ten page, so a change to that cell shows
    // on both pages.
    if (!registry.Find("OrviUiLuckDrawEquipOnePage"))
        registry.Register<OrviUiLuckDrawEquipOnePage>("OrviUiLuckDrawEquipOnePage")
            .Field("bgBtn", &OrviUiLuckDrawEquipOnePage::bgBtn)
            .Field("equipItem", &OrviUiLuckDrawEquipOnePage::equipItem);
    // The frame and piece pictures are bound one by one for the letters S, A, B and C; FrameOf and
    // PieceIconOf turn a quality number into one of them. The page also refers to a OrviUiMyInfo
    // and a OrviUiRulePage, which this function does not register.
    if (!registry.Find("OrviUiLuckDraw"))
        registry.Register<D>("OrviUiLuckDraw")
            .Field("pieceIconSprite", &D::pieceIconSprite)
            .Field("moneyIconSprite", &D::moneyIconSprite)
            .Field("frameS", &D::frameS)
            .Field("frameA", &D::frameA)
            .Field("frameB", &D::frameB)
            .Field("frameC", &D::frameC)
            .Field("pieceIconS", &D::pieceIconS)
            .Field("pieceIconA", &D::pieceIconA)
            .Field("pieceIconB", &D::pieceIconB)
            .Field("pieceIconC", &D::pieceIconC)
            .Field("backBtn", &D::backBtn)
            .Field("helpBtn", &D::helpBtn)
            .Field("girlTenBtn", &D::girlTenBtn)
            .Field("girlOneBtn", &D::girlOneBtn)
            .Field("equipTenBtn", &D::equipTenBtn)
            .Field("equipOneBtn", &D::equipOneBtn)
            .Field("girlOnePriceText", &D::girlOnePriceText)
            .Field("girlTenPriceText", &D::girlTenPriceText)
            .Field("equipOnePriceText", &D::equipOnePriceText)
            .Field("equipTenPriceText", &D::equipTenPriceText)
            .Field("myInfo", &D::myInfo)
            .Field("girlTenPage", &D::girlTenPage)
            .Field("girlOnePage", &D::girlOnePage)
            .Field("equipTenPage", &D::equipTenPage)
            .Field("equipOnePage", &D::equipOnePage)
            .Field("rulePage", &D::rulePage);
}
