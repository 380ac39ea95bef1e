/*
 * Registers the two component types of the favour ranking under string names, so that a registry
 * can look them up and reach their members by field name. Each type is checked and registered on
 * its own, so a repeated call leaves an already registered type as it is.
 */
#include "orvi/ui/rank/OrviUiRankComponents.h"

#include "orvi/ui/OrviUiRulePage.h"

#include "orvi/ui/rank/OrviUiRank.h"
#include "orvi/ui/rank/OrviUiRankItem.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiRankComponents(plat::ComponentRegistry& registry) {
    using I = OrviUiRankItem;
    using R = OrviUiRank;
    // The strings are the registered field names and follow the members' spelling,
    // "totalPoineText" included. The row's working state (rank, characterID, useEquipCount,
    // itemHeight, isLastItem) has no field here, because the row's own methods fill it at run
    // time.
    if (!registry.Find("OrviUiRankItem"))
        registry.Register<I>("OrviUiRankItem")
            .Field("firstRankSprite", &I::firstRankSprite)
            .Field("secondRankSprite", &I::secondRankSprite)
            .Field("thirdRankSprite", &I::thirdRankSprite)
            .Field("bgImg", &I::bgImg)
            .Field("rankIcon", &I::rankIcon)
            .Field("rankText", &I::rankText)
            .Field("totalPoineText", &I::totalPoineText)
            .Field("characterIcon", &I::characterIcon)
            .Field("characterNameText", &I::characterNameText)
            .Field("topNameText", &I::topNameText)
            .Field("topPointText", &I::topPointText)
            .Field("myPointText", &I::myPointText)
            .Field("favorBtn", &I::favorBtn)
            .Field("addBtn", &I::addBtn)
            .Field("reduceBtn", &I::reduceBtn)
            .Field("equipText", &I::equipText)
            .Field("favorObjList", &I::favorObjList);
    // The two tab images, the list positions and sizes and the row vectors are not registered, so
    // they start from their defaults in the class and not from a named field.
    if (!registry.Find("OrviUiRank"))
        registry.Register<R>("OrviUiRank")
            .Field("itemObj", &R::itemObj)
            .Field("currnetBtnSelectSprite", &R::currnetBtnSelectSprite)
            .Field("currnetBtnNoSelectSprite", &R::currnetBtnNoSelectSprite)
            .Field("lastBtnSelectSprite", &R::lastBtnSelectSprite)
            .Field("lastBtnNoSelectSprite", &R::lastBtnNoSelectSprite)
            .Field("closeBtn", &R::closeBtn)
            .Field("currentBtn", &R::currentBtn)
            .Field("lastBtn", &R::lastBtn)
            .Field("helpBtn", &R::helpBtn)
            .Field("freeText", &R::freeText)
            .Field("equipText", &R::equipText)
            .Field("currentList", &R::currentList)
            .Field("lastList", &R::lastList)
            .Field("rulePage", &R::rulePage);
}
