/*
 * Ties the chapter screen's component kinds and their fields to the names used by the registry.
 * Each name is a plain string next to a member pointer, so renaming a member does not change the
 * name, and the two must be kept in step by hand. Only fields to be filled from outside are
 * listed; members that the code works out at run time are left out.
 */
#include "orvi/ui/chapter/OrviUiChapterComponents.h"

#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterAnimation.h"
#include "orvi/ui/chapter/OrviUiChapterAnimationArrow.h"
#include "orvi/ui/chapter/OrviUiChapterBtn.h"
#include "orvi/ui/chapter/OrviUiChapterFinish.h"
#include "orvi/ui/chapter/OrviUiChapterFinishCharacterIcon.h"
#include "orvi/ui/chapter/OrviUiChapterIndex.h"
#include "orvi/ui/chapter/OrviUiChapterMap.h"
#include "orvi/ui/chapter/OrviUiChapterNodeImg.h"
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"
#include "orvi/ui/chapter/OrviUiChapterNodeNormal.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"
#include "orvi/ui/chapter/OrviUiChapterSelectItem.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiChapterComponents(plat::ComponentRegistry& registry) {
    // The first kind stands for the whole set: once it is found, nothing below runs. A kind added
    // here must therefore be registered after this check, and OrviUiChapter should not be
    // registered on its own elsewhere.
    if (registry.Find("OrviUiChapter")) return;
    using C = OrviUiChapter;
    // OrviUiChapter tests only index before use. The other five are called straight away in its
    // Init, so they must be filled by then.
    registry.Register<C>("OrviUiChapter")
        .Field("index", &C::index)
        .Field("nodeInfo", &C::nodeInfo)
        .Field("selectPage", &C::selectPage)
        .Field("selectCharacter", &C::selectCharacter)
        .Field("animation", &C::animation)
        .Field("finish", &C::finish);
    using I = OrviUiChapterIndex;
    registry.Register<I>("OrviUiChapterIndex")
        .Field("chapterBtn", &I::chapterBtn)
        .Field("backBtn", &I::backBtn)
        .Field("myInfo", &I::myInfo)
        .Field("heartText", &I::heartText)
        .Field("titleImg", &I::titleImg)
        .Field("map", &I::map)
        .Field("btnScroll", &I::btnScroll)
        .Field("mapScroll", &I::mapScroll);
    using B = OrviUiChapterBtn;
    // The chapter number and the list of numeral images are not listed, because SetData produces
    // both. btn and lockImg are used unchecked, while btnImg may be empty: the numeral then goes
    // on the button's own object.
    registry.Register<B>("OrviUiChapterBtn")
        .Field("btn", &B::btn)
        .Field("btnImg", &B::btnImg)
        .Field("lockImg", &B::lockImg);
    using M = OrviUiChapterMap;
    // The first name is spelled exactly like its member, and that spelling is what a lookup has to
    // use.
    registry.Register<M>("OrviUiChapterMap")
        .Field("normaNodelList", &M::normaNodelList)
        .Field("imgNodeList", &M::imgNodeList);
    using N = OrviUiChapterNodeNormal;
    registry.Register<N>("OrviUiChapterNodeNormal")
        .Field("heartNormalSprite", &N::heartNormalSprite)
        .Field("heartGetSprite", &N::heartGetSprite)
        .Field("nodeBtn", &N::nodeBtn)
        .Field("chapterText", &N::chapterText)
        .Field("nodeText", &N::nodeText)
        .Field("lockImg", &N::lockImg)
        .Field("heartList", &N::heartList);
    using G = OrviUiChapterNodeImg;
    // Shares five field names with the kind above. Each kind holds its own members, so a field
    // added to one does not appear in the other.
    registry.Register<G>("OrviUiChapterNodeImg")
        .Field("heartNormalSprite", &G::heartNormalSprite)
        .Field("heartGetSprite", &G::heartGetSprite)
        .Field("icon", &G::icon)
        .Field("nodeBtn", &G::nodeBtn)
        .Field("lockImg", &G::lockImg)
        .Field("heartList", &G::heartList);
    using F = OrviUiChapterNodeInfo;
    registry.Register<F>("OrviUiChapterNodeInfo")
        .Field("closeBtn", &F::closeBtn)
        .Field("enterBtn", &F::enterBtn)
        .Field("icon", &F::icon)
        .Field("titleImg", &F::titleImg)
        .Field("chapterText", &F::chapterText)
        .Field("descText", &F::descText)
        .Field("labelList", &F::labelList)
        .Field("scoreTextList", &F::scoreTextList);
    using S = OrviUiChapterSelect;
    registry.Register<S>("OrviUiChapterSelect")
        .Field("titleText", &S::titleText)
        .Field("closeBtn", &S::closeBtn)
        .Field("okBtn", &S::okBtn)
        .Field("quickBtn", &S::quickBtn)
        .Field("addBtnList", &S::addBtnList)
        .Field("labelList", &S::labelList)
        .Field("selectItemList", &S::selectItemList);
    using T = OrviUiChapterSelectItem;
    // Neither OrviUiCard, used by the chapter screens, nor OrviUiMyInfo is registered in this
    // function; only the kinds of the chapter screen are.
    registry.Register<T>("OrviUiChapterSelectItem")
        .Field("notSelectSprite", &T::notSelectSprite)
        .Field("selectSprite", &T::selectSprite)
        .Field("card", &T::card)
        .Field("selectBtn", &T::selectBtn)
        .Field("actingText", &T::actingText)
        .Field("actingTitleText", &T::actingTitleText)
        .Field("talentText", &T::talentText)
        .Field("talentTitleText", &T::talentTitleText)
        .Field("exertText", &T::exertText)
        .Field("exertTitleText", &T::exertTitleText);
    using K = OrviUiChapterSelectCharacter;
    registry.Register<K>("OrviUiChapterSelectCharacter")
        .Field("selectItem", &K::selectItem)
        .Field("closeBtn", &K::closeBtn)
        .Field("characterScroll", &K::characterScroll);
    using A = OrviUiChapterAnimation;
    // Order matters in three of these lists: entry k of cardList and scoreTextList belongs to
    // character result k, and entry i of arrowList to threshold i. heroineScoreSpriteList is
    // searched by sprite name instead. The stage flags, the tweens and the recorded bar size are
    // not fields here; Init, Clear and SetData manage them.
    registry.Register<A>("OrviUiChapterAnimation")
        .Field("cardEffectS", &A::cardEffectS)
        .Field("cardEffectA", &A::cardEffectA)
        .Field("cardEffectB", &A::cardEffectB)
        .Field("cardEffectC", &A::cardEffectC)
        .Field("cardEffectQualityS", &A::cardEffectQualityS)
        .Field("cardEffectQualityA", &A::cardEffectQualityA)
        .Field("scoreBar", &A::scoreBar)
        .Field("pageBtn", &A::pageBtn)
        .Field("heroineImg", &A::heroineImg)
        .Field("heroineScoreObj", &A::heroineScoreObj)
        .Field("cardList", &A::cardList)
        .Field("scoreTextList", &A::scoreTextList)
        .Field("labelList", &A::labelList)
        .Field("arrowList", &A::arrowList)
        .Field("heroineScoreSpriteList", &A::heroineScoreSpriteList);
    // The text must be filled, as each method of the arrow writes to it unchecked, including the
    // Close that the animation's Init calls.
    registry.Register<OrviUiChapterAnimationArrow>("OrviUiChapterAnimationArrow")
        .Field("scoreText", &OrviUiChapterAnimationArrow::scoreText);
    using E = OrviUiChapterFinish;
    // The two heart sprites carry the same names as in both node kinds, but they are separate
    // members and need their own values here.
    registry.Register<E>("OrviUiChapterFinish")
        .Field("frameS", &E::frameS)
        .Field("frameA", &E::frameA)
        .Field("frameB", &E::frameB)
        .Field("frameC", &E::frameC)
        .Field("heartNormalSprite", &E::heartNormalSprite)
        .Field("heartGetSprite", &E::heartGetSprite)
        .Field("prizeTitleText", &E::prizeTitleText)
        .Field("closeBtn", &E::closeBtn)
        .Field("againBtn", &E::againBtn)
        .Field("scoreObj", &E::scoreObj)
        .Field("heartImgList", &E::heartImgList)
        .Field("characterIconList", &E::characterIconList)
        .Field("equipItemList", &E::equipItemList)
        .Field("equipItemTextList", &E::equipItemTextList)
        .Field("scoreSpriteList", &E::scoreSpriteList);
    using H = OrviUiChapterFinishCharacterIcon;
    registry.Register<H>("OrviUiChapterFinishCharacterIcon")
        .Field("frame", &H::frame)
        .Field("icon", &H::icon)
        .Field("iconText", &H::iconText);
}
