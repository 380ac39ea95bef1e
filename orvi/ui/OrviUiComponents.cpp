/*
 * Tells one component registry which UI component classes exist and which of their members can be
 * bound by name. RegisterOrviUiComponents is the entry point: it runs the registration functions
 * of the separate UI areas, adds the classes spelled out here and finishes with OrviUi. Each class
 * here gets one chained statement that ties the class to a string name and each listed member to a
 * string key through a member pointer. A Find check on the same name guards each chain, so a class
 * that is already known keeps its existing registration and its chain is skipped whole. The
 * registry passed in is the only state shared between the steps.
 */
#include "orvi/ui/OrviUiComponents.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiEffect.h"
#include "orvi/ui/OrviUiEffectItem.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiExchange.h"
#include "orvi/ui/OrviUiGirlInfo.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiIndexBottomRightMenu.h"
#include "orvi/ui/OrviUiIndexLeftMenu.h"
#include "orvi/ui/OrviUiIndexTopMenu.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiLoadingResNormal.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiMyInfoItem.h"
#include "orvi/ui/OrviUiPopPrize.h"
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/OrviUiRoleInfoChangeTipItem.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/OrviUiTipBuyPower.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterComponents.h"
#include "orvi/ui/company/OrviUiCompany.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfo.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipItem.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipTip.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobeItem.h"
#include "orvi/ui/company/OrviUiCompanyComponents.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageComponents.h"
#include "orvi/ui/shop/OrviUiEquipNumInfo.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiShop.h"
#include "orvi/ui/shop/OrviUiShopComponents.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "orvi/ui/story/OrviUiStroyLine.h"
#include "orvi/ui/story/OrviUiStroyLineItem.h"
#include "orvi/ui/story/OrviUiStroyLineLine.h"
#include "orvi/ui/story/OrviUiStroyPlot.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectList.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectListBtn.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "orvi/ui/story/OrviUiStroySettlementEquip.h"
#include "orvi/ui/story/OrviUiStroySettlementValue.h"
#include "platform/template/ComponentRegistry.h"

#include "orvi/ui/activity/OrviUiActivity.h"
#include "orvi/ui/activity/OrviUiActivityComponents.h"
#include "orvi/ui/activity/OrviUiSign.h"
#include "orvi/ui/daily/OrviUiDaily.h"
#include "orvi/ui/daily/OrviUiDailyComponents.h"
#include "orvi/ui/draw/OrviUiDrawComponents.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "orvi/ui/gallery/OrviUiGallery.h"
#include "orvi/ui/gallery/OrviUiGalleryComponents.h"
#include "orvi/ui/gift/OrviUiGiftComponents.h"
#include "orvi/ui/guide/OrviUiGuide.h"
#include "orvi/ui/guide/OrviUiGuideComponents.h"
#include "orvi/ui/invitation/OrviUiInvitation.h"
#include "orvi/ui/invitation/OrviUiInvitationComponents.h"
#include "orvi/ui/player/OrviUiBindInfo.h"
#include "orvi/ui/player/OrviUiGameSet.h"
#include "orvi/ui/player/OrviUiPlayerComponents.h"
#include "orvi/ui/player/OrviUiRename.h"
#include "orvi/ui/player/OrviUiRoleInfo.h"
#include "orvi/ui/rank/OrviUiRank.h"
#include "orvi/ui/rank/OrviUiRankComponents.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiWardrobeComponents.h"

#include "orvi/ui/bag/OrviUiBag.h"
#include "orvi/ui/bag/OrviUiBagComponents.h"
#include "orvi/ui/mail/OrviUiMail.h"
#include "orvi/ui/mail/OrviUiMailComponents.h"

namespace {

// The character page, its equipment and the character's skins.
void RegisterCompanyCharacterPanels(plat::ComponentRegistry& registry) {
    // The if has no braces because the whole chain down to the semicolon is one statement. A Field
    // call written after that semicolon would fall outside the guard, so new members belong inside
    // the chain. The name given to Find has to match the one given to Register, otherwise the
    // guard tests a different class from the one it protects.
    if (!registry.Find("OrviUiCompanyCharacterInfoEquipItem"))
        registry.Register<OrviUiCompanyCharacterInfoEquipItem>("OrviUiCompanyCharacterInfoEquipItem")
            .Field("itemBtn", &OrviUiCompanyCharacterInfoEquipItem::itemBtn)
            .Field("icon", &OrviUiCompanyCharacterInfoEquipItem::icon)
            .Field("nameText", &OrviUiCompanyCharacterInfoEquipItem::nameText)
            .Field("noText", &OrviUiCompanyCharacterInfoEquipItem::noText)
            .Field("levelText", &OrviUiCompanyCharacterInfoEquipItem::levelText);
    // The member pointers are checked by the compiler, the string keys are not. Renaming expBar in
    // the class stops the build here, while a typing slip in the key "expBar" still compiles and
    // binds the member under another name. The two label lists have separate keys, so they are
    // bound independently of each other.
    if (!registry.Find("OrviUiCompanyCharacterInfoEquipTip"))
        registry.Register<OrviUiCompanyCharacterInfoEquipTip>("OrviUiCompanyCharacterInfoEquipTip")
            .Field("tipBtn", &OrviUiCompanyCharacterInfoEquipTip::tipBtn)
            .Field("icon", &OrviUiCompanyCharacterInfoEquipTip::icon)
            .Field("nameText", &OrviUiCompanyCharacterInfoEquipTip::nameText)
            .Field("valueText", &OrviUiCompanyCharacterInfoEquipTip::valueText)
            .Field("descText", &OrviUiCompanyCharacterInfoEquipTip::descText)
            .Field("expText", &OrviUiCompanyCharacterInfoEquipTip::expText)
            .Field("expBar", &OrviUiCompanyCharacterInfoEquipTip::expBar)
            .Field("currentLabelIconList", &OrviUiCompanyCharacterInfoEquipTip::currentLabelIconList)
            .Field("nextLabelIconList", &OrviUiCompanyCharacterInfoEquipTip::nextLabelIconList);
    // Registered ahead of OrviUiCompanyCharacterWardrobe below, in the same item-before-panel
    // order as the equipment item and tip, which come before the character page.
    if (!registry.Find("OrviUiCompanyCharacterWardrobeItem"))
        registry.Register<OrviUiCompanyCharacterWardrobeItem>("OrviUiCompanyCharacterWardrobeItem")
            .Field("itemImg", &OrviUiCompanyCharacterWardrobeItem::itemImg)
            .Field("itemBtn", &OrviUiCompanyCharacterWardrobeItem::itemBtn)
            .Field("icon", &OrviUiCompanyCharacterWardrobeItem::icon)
            .Field("videoIcon", &OrviUiCompanyCharacterWardrobeItem::videoIcon)
            .Field("nameText", &OrviUiCompanyCharacterWardrobeItem::nameText)
            .Field("lockText", &OrviUiCompanyCharacterWardrobeItem::lockText)
            .Field("usingIcon", &OrviUiCompanyCharacterWardrobeItem::usingIcon);
    // None of these members is marked optional, although the wardrobe as a whole is optional on
    // the character page registered next.
    if (!registry.Find("OrviUiCompanyCharacterWardrobe"))
        registry.Register<OrviUiCompanyCharacterWardrobe>("OrviUiCompanyCharacterWardrobe")
            .Field("selectSprite", &OrviUiCompanyCharacterWardrobe::selectSprite)
            .Field("normalSprite", &OrviUiCompanyCharacterWardrobe::normalSprite)
            .Field("itemObj", &OrviUiCompanyCharacterWardrobe::itemObj)
            .Field("card", &OrviUiCompanyCharacterWardrobe::card)
            .Field("closeBtn", &OrviUiCompanyCharacterWardrobe::closeBtn)
            .Field("itemScroll", &OrviUiCompanyCharacterWardrobe::itemScroll)
            .Field("itemIconSpriteList", &OrviUiCompanyCharacterWardrobe::itemIconSpriteList);
    // Optional() acts on the Field directly before it. Here it closes the chain, so it applies to
    // characterWardrobe alone and the twenty members above it stay unmarked. A new Field put
    // between characterWardrobe and Optional() would take the mark away from characterWardrobe, so
    // add new members above that pair or after the call.
    if (!registry.Find("OrviUiCompanyCharacterInfo"))
        registry.Register<OrviUiCompanyCharacterInfo>("OrviUiCompanyCharacterInfo")
            .Field("card", &OrviUiCompanyCharacterInfo::card)
            .Field("cardSoundBtn", &OrviUiCompanyCharacterInfo::cardSoundBtn)
            .Field("backBtn", &OrviUiCompanyCharacterInfo::backBtn)
            .Field("myInfo", &OrviUiCompanyCharacterInfo::myInfo)
            .Field("levelUpBtn", &OrviUiCompanyCharacterInfo::levelUpBtn)
            .Field("levelUpText", &OrviUiCompanyCharacterInfo::levelUpText)
            .Field("levelUpArrowImg", &OrviUiCompanyCharacterInfo::levelUpArrowImg)
            .Field("changeBtn", &OrviUiCompanyCharacterInfo::changeBtn)
            .Field("expBtn", &OrviUiCompanyCharacterInfo::expBtn)
            .Field("expBar", &OrviUiCompanyCharacterInfo::expBar)
            .Field("expText", &OrviUiCompanyCharacterInfo::expText)
            .Field("levelText", &OrviUiCompanyCharacterInfo::levelText)
            .Field("valueText", &OrviUiCompanyCharacterInfo::valueText)
            .Field("descText", &OrviUiCompanyCharacterInfo::descText)
            .Field("labelTitleText", &OrviUiCompanyCharacterInfo::labelTitleText)
            .Field("labelIconList", &OrviUiCompanyCharacterInfo::labelIconList)
            .Field("equipList", &OrviUiCompanyCharacterInfo::equipList)
            .Field("equipTip", &OrviUiCompanyCharacterInfo::equipTip)
            .Field("eventUnlockText", &OrviUiCompanyCharacterInfo::eventUnlockText)
            .Field("equipUse", &OrviUiCompanyCharacterInfo::equipUse)
            .Field("characterWardrobe", &OrviUiCompanyCharacterInfo::characterWardrobe)
            .Optional();
}

}  // namespace

// Puts all of this UI's components into the given registry, in a fixed order: most area functions
// first, then the shared and main-screen classes, then chapter, message, bag and mail, and OrviUi
// at the end. Order matters where two places use the same name: a guarded chain here gives way to
// whatever was registered under that name before it. Calling this again with the same registry
// leaves the classes listed here as they are, since each Find then succeeds.
void RegisterOrviUiComponents(plat::ComponentRegistry& registry) {
    // The area functions from here to the guide run before the shared classes below. If one of
    // them has already registered a shared name, say "OrviUiCard", the chain for that name further
    // down is skipped together with all its Field calls, and the earlier bindings stand.
    RegisterOrviUiShopComponents(registry);
    RegisterOrviUiGalleryComponents(registry);
    RegisterOrviUiDrawComponents(registry);
    RegisterOrviUiRankComponents(registry);
    RegisterOrviUiInvitationComponents(registry);
    RegisterOrviUiWardrobeComponents(registry);
    RegisterOrviUiActivityComponents(registry);
    RegisterOrviUiGiftComponents(registry);
    RegisterOrviUiDailyComponents(registry);
    RegisterOrviUiPlayerComponents(registry);
    RegisterOrviUiCompanyComponents(registry);
    // Lives in this file's unnamed namespace, so it can't be called from another source file and
    // this is its one call. It comes after the company area's own function, which means that any
    // of its five names already taken there would be left untouched.
    RegisterCompanyCharacterPanels(registry);
    RegisterOrviUiGuideComponents(registry);
    // The mark sits in the middle of the chain: it belongs to cancelBtn, and the tipText that
    // follows starts a new unmarked entry. So okBtn and tipText are unmarked, and only the cancel
    // button is optional.
    if (!registry.Find("OrviUiTipPage"))
        registry.Register<OrviUiTipPage>("OrviUiTipPage")
            .Field("okBtn", &OrviUiTipPage::okBtn)
            .Field("cancelBtn", &OrviUiTipPage::cancelBtn)
            .Optional()
            .Field("tipText", &OrviUiTipPage::tipText);
    // Comes before OrviUiTip, which has a buyPower member. The same order is kept for the two role
    // info classes that follow: first the item, then the tip with its itemObj, then OrviUiTip with
    // its roleInfoChangeTip.
    if (!registry.Find("OrviUiTipBuyPower"))
        registry.Register<OrviUiTipBuyPower>("OrviUiTipBuyPower").Field("tip", &OrviUiTipBuyPower::tip);
    if (!registry.Find("OrviUiRoleInfoChangeTipItem"))
        registry.Register<OrviUiRoleInfoChangeTipItem>("OrviUiRoleInfoChangeTipItem")
            .Field("icon", &OrviUiRoleInfoChangeTipItem::icon)
            .Field("valueText", &OrviUiRoleInfoChangeTipItem::valueText);
    // Only itemObj is bound here. The icon and value text belong to the item class above and are
    // bound on that class, so a new part of a single entry goes into the chain above and not into
    // this one.
    if (!registry.Find("OrviUiRoleInfoChangeTip"))
        registry.Register<OrviUiRoleInfoChangeTip>("OrviUiRoleInfoChangeTip")
            .Field("itemObj", &OrviUiRoleInfoChangeTip::itemObj);
    // The three tipObj members are separate entries and not a list, so a fourth one needs a member
    // in the class and a Field line of its own here.
    if (!registry.Find("OrviUiTip"))
        registry.Register<OrviUiTip>("OrviUiTip")
            .Field("tipObj1", &OrviUiTip::tipObj1)
            .Field("tipObj2", &OrviUiTip::tipObj2)
            .Field("tipObj3", &OrviUiTip::tipObj3)
            .Field("buyPower", &OrviUiTip::buyPower)
            .Field("roleInfoChangeTip", &OrviUiTip::roleInfoChangeTip);
    // Registered by name with no Field calls, as are OrviUiPopPrize, OrviUiEffect and
    // OrviUiExchange below. This makes the class known to the registry but binds none of its
    // members. If such a class gains a member that has to be bound, the chain starts here.
    if (!registry.Find("OrviUiErrorTip")) registry.Register<OrviUiErrorTip>("OrviUiErrorTip");
    // Read the Optional() with the line above it: nameText is the optional member, while itemType
    // after it is unmarked. Moving the itemType line up between the two would silently swap which
    // of them is optional, and the code would still compile.
    if (!registry.Find("OrviUiMyInfoItem"))
        registry.Register<OrviUiMyInfoItem>("OrviUiMyInfoItem")
            .Field("addBtn", &OrviUiMyInfoItem::addBtn)
            .Field("valText", &OrviUiMyInfoItem::valText)
            .Field("icon", &OrviUiMyInfoItem::icon)
            .Field("nameText", &OrviUiMyInfoItem::nameText)
            .Optional()
            .Field("itemType", &OrviUiMyInfoItem::itemType);
    // itemList is bound as one member under one key, so the number of entries is not fixed by this
    // registration and can change without touching it.
    if (!registry.Find("OrviUiMyInfo"))
        registry.Register<OrviUiMyInfo>("OrviUiMyInfo").Field("itemList", &OrviUiMyInfo::itemList);
    // Two icon textures are bound next to the icon itself. Each has its own key, so exchanging the
    // two member pointers would exchange the pictures without any change in the keys.
    if (!registry.Find("OrviUiGirlInfo"))
        registry.Register<OrviUiGirlInfo>("OrviUiGirlInfo")
            .Field("orviIconTexture", &OrviUiGirlInfo::orviIconTexture)
            .Field("suvexIconTexture", &OrviUiGirlInfo::suvexIconTexture)
            .Field("icon", &OrviUiGirlInfo::icon)
            .Field("iconBtn", &OrviUiGirlInfo::iconBtn)
            .Field("favorText", &OrviUiGirlInfo::favorText);
    if (!registry.Find("OrviUiPopPrize")) registry.Register<OrviUiPopPrize>("OrviUiPopPrize");
    // The twelve textures form three sets, frame, quality and piece, each with S, A, B and C. All
    // twelve have the same type, so the compiler accepts a key paired with the wrong member:
    // "frameS" bound to frameA would build and put the S texture in the A slot. A further quality
    // level needs one new member and one new line in each set. The call target clickFun, the ID,
    // labelIDList and the isShow flags are not bound; ID and the flags start at 0 and false in the
    // class. cardScale is bound, and it is the lower limit that ReduceScale keeps to, with {1, 1,
    // 1} as the class default.
    if (!registry.Find("OrviUiCard"))
        registry.Register<OrviUiCard>("OrviUiCard")
            .Field("frameS", &OrviUiCard::frameS)
            .Field("frameA", &OrviUiCard::frameA)
            .Field("frameB", &OrviUiCard::frameB)
            .Field("frameC", &OrviUiCard::frameC)
            .Field("qualityS", &OrviUiCard::qualityS)
            .Field("qualityA", &OrviUiCard::qualityA)
            .Field("qualityB", &OrviUiCard::qualityB)
            .Field("qualityC", &OrviUiCard::qualityC)
            .Field("pieceS", &OrviUiCard::pieceS)
            .Field("pieceA", &OrviUiCard::pieceA)
            .Field("pieceB", &OrviUiCard::pieceB)
            .Field("pieceC", &OrviUiCard::pieceC)
            .Field("cardBtn", &OrviUiCard::cardBtn)
            .Field("frameImg", &OrviUiCard::frameImg)
            .Field("maskImg", &OrviUiCard::maskImg)
            .Field("qualityIcon", &OrviUiCard::qualityIcon)
            .Field("nameText", &OrviUiCard::nameText)
            .Field("levelText", &OrviUiCard::levelText)
            .Field("levelUpArrowImg", &OrviUiCard::levelUpArrowImg)
            .Field("icon", &OrviUiCard::icon)
            .Field("videoIcon", &OrviUiCard::videoIcon)
            .Field("pieceIcon", &OrviUiCard::pieceIcon)
            .Field("pieceText", &OrviUiCard::pieceText)
            .Field("labelIconList", &OrviUiCard::labelIconList)
            .Field("cardScale", &OrviUiCard::cardScale);
    // All three members are unmarked. They are bound on the single effect item, while OrviUiEffect
    // after it has no bound members of its own.
    if (!registry.Find("OrviUiEffectItem"))
        registry.Register<OrviUiEffectItem>("OrviUiEffectItem")
            .Field("effectType", &OrviUiEffectItem::effectType)
            .Field("isLoop", &OrviUiEffectItem::isLoop)
            .Field("effectTime", &OrviUiEffectItem::effectTime);
    if (!registry.Find("OrviUiEffect")) registry.Register<OrviUiEffect>("OrviUiEffect");
    // Registered before OrviUiLoadingRes, whose one bound member is normal. The background, text
    // and bar are bound on this class, so changes to the progress display belong in this chain.
    if (!registry.Find("OrviUiLoadingResNormal"))
        registry.Register<OrviUiLoadingResNormal>("OrviUiLoadingResNormal")
            .Field("bgImg", &OrviUiLoadingResNormal::bgImg)
            .Field("progressText", &OrviUiLoadingResNormal::progressText)
            .Field("progressBarBg", &OrviUiLoadingResNormal::progressBarBg)
            .Field("progressBar", &OrviUiLoadingResNormal::progressBar);
    if (!registry.Find("OrviUiLoadingRes"))
        registry.Register<OrviUiLoadingRes>("OrviUiLoadingRes").Field("normal", &OrviUiLoadingRes::normal);
    // A page with just a close button and its text, both unmarked, so neither is treated as an
    // optional part.
    if (!registry.Find("OrviUiRulePage"))
        registry.Register<OrviUiRulePage>("OrviUiRulePage")
            .Field("closeBtn", &OrviUiRulePage::closeBtn)
            .Field("ruleText", &OrviUiRulePage::ruleText);
    if (!registry.Find("OrviUiExchange")) registry.Register<OrviUiExchange>("OrviUiExchange");
    // Of the 23 members 19 are marked optional, and the four that are not are loveBtn, barrierBtn,
    // luckDrawBtn and companyBtn. The mark is set per member and not per button: barrierBtn is
    // unmarked while its barrierBtnText is optional. Code that uses the marked buttons, texts and
    // tips has to allow for each of them on its own, because a button being there says nothing
    // about its text or tip. A new button usually needs two entries, one for the button and one
    // for its text, each with its own Optional() if it may be left out. loveBtn is the one button
    // without a text entry.
    if (!registry.Find("OrviUiIndexBottomMenu"))
        registry.Register<OrviUiIndexBottomMenu>("OrviUiIndexBottomMenu")
            .Field("loveBtn", &OrviUiIndexBottomMenu::loveBtn)
            .Field("galleryBtn", &OrviUiIndexBottomMenu::galleryBtn)
            .Optional()
            .Field("shopBtn", &OrviUiIndexBottomMenu::shopBtn)
            .Optional()
            .Field("bagBtn", &OrviUiIndexBottomMenu::bagBtn)
            .Optional()
            .Field("messageBtn", &OrviUiIndexBottomMenu::messageBtn)
            .Optional()
            .Field("barrierBtn", &OrviUiIndexBottomMenu::barrierBtn)
            .Field("mailBtn", &OrviUiIndexBottomMenu::mailBtn)
            .Optional()
            .Field("luckDrawBtn", &OrviUiIndexBottomMenu::luckDrawBtn)
            .Field("companyBtn", &OrviUiIndexBottomMenu::companyBtn)
            .Field("dailyBtn", &OrviUiIndexBottomMenu::dailyBtn)
            .Optional()
            .Field("wardrobeBtn", &OrviUiIndexBottomMenu::wardrobeBtn)
            .Optional()
            .Field("galleryBtnText", &OrviUiIndexBottomMenu::galleryBtnText)
            .Optional()
            .Field("shopBtnText", &OrviUiIndexBottomMenu::shopBtnText)
            .Optional()
            .Field("bagBtnText", &OrviUiIndexBottomMenu::bagBtnText)
            .Optional()
            .Field("messageBtnText", &OrviUiIndexBottomMenu::messageBtnText)
            .Optional()
            .Field("barrierBtnText", &OrviUiIndexBottomMenu::barrierBtnText)
            .Optional()
            .Field("mailBtnText", &OrviUiIndexBottomMenu::mailBtnText)
            .Optional()
            .Field("luckDrawBtnText", &OrviUiIndexBottomMenu::luckDrawBtnText)
            .Optional()
            .Field("companyBtnText", &OrviUiIndexBottomMenu::companyBtnText)
            .Optional()
            .Field("dailyBtnText", &OrviUiIndexBottomMenu::dailyBtnText)
            .Optional()
            .Field("wardrobeBtnText", &OrviUiIndexBottomMenu::wardrobeBtnText)
            .Optional()
            .Field("messageBtnTip", &OrviUiIndexBottomMenu::messageBtnTip)
            .Optional()
            .Field("mailBtnTip", &OrviUiIndexBottomMenu::mailBtnTip)
            .Optional();
    // Unlike the bottom menu, no member is marked here. Three of the four buttons, signBtn,
    // activityBtn and rankBtn, are paired with a tip image; bindBtn has none.
    if (!registry.Find("OrviUiIndexLeftMenu"))
        registry.Register<OrviUiIndexLeftMenu>("OrviUiIndexLeftMenu")
            .Field("signBtn", &OrviUiIndexLeftMenu::signBtn)
            .Field("activityBtn", &OrviUiIndexLeftMenu::activityBtn)
            .Field("rankBtn", &OrviUiIndexLeftMenu::rankBtn)
            .Field("bindBtn", &OrviUiIndexLeftMenu::bindBtn)
            .Field("signBtnTipImg", &OrviUiIndexLeftMenu::signBtnTipImg)
            .Field("activityBtnTipImg", &OrviUiIndexLeftMenu::activityBtnTipImg)
            .Field("rankBtnTipImg", &OrviUiIndexLeftMenu::rankBtnTipImg);
    // Five buttons and one tip are bound, and the single tip goes with powerBtn by name. No member
    // is marked optional, although the main screen marks the top menu as a whole.
    if (!registry.Find("OrviUiIndexTopMenu"))
        registry.Register<OrviUiIndexTopMenu>("OrviUiIndexTopMenu")
            .Field("setBtn", &OrviUiIndexTopMenu::setBtn)
            .Field("giftBtn", &OrviUiIndexTopMenu::giftBtn)
            .Field("moonCardBtn", &OrviUiIndexTopMenu::moonCardBtn)
            .Field("powerBtn", &OrviUiIndexTopMenu::powerBtn)
            .Field("invitationBtn", &OrviUiIndexTopMenu::invitationBtn)
            .Field("powerTip", &OrviUiIndexTopMenu::powerTip);
    // The smallest of the four menus: dayText is its only bound member. All four menus are
    // registered before OrviUiIndex, which has a member for each.
    if (!registry.Find("OrviUiIndexBottomRightMenu"))
        registry.Register<OrviUiIndexBottomRightMenu>("OrviUiIndexBottomRightMenu")
            .Field("dayText", &OrviUiIndexBottomRightMenu::dayText);
    // Each member carries its own Optional(), so no part of the main screen is demanded by this
    // registration and a lost mark would make one member differ from all the rest. Several parts
    // appear twice, once plain and once with Obj at the end, for example sign and signObj or rank
    // and rankObj. The two are separate members with separate keys, so binding one does not bind
    // the other. giftObj and moonCardObj have no plain partner here.
    if (!registry.Find("OrviUiIndex"))
        registry.Register<OrviUiIndex>("OrviUiIndex")
            .Field("videoPlayer", &OrviUiIndex::videoPlayer)
            .Optional()
            .Field("girlInfo", &OrviUiIndex::girlInfo)
            .Optional()
            .Field("myInfo", &OrviUiIndex::myInfo)
            .Optional()
            .Field("bottomMenu", &OrviUiIndex::bottomMenu)
            .Optional()
            .Field("bottomRightMenu", &OrviUiIndex::bottomRightMenu)
            .Optional()
            .Field("topMenu", &OrviUiIndex::topMenu)
            .Optional()
            .Field("leftMenu", &OrviUiIndex::leftMenu)
            .Optional()
            .Field("bgImg", &OrviUiIndex::bgImg)
            .Optional()
            .Field("sign", &OrviUiIndex::sign)
            .Optional()
            .Field("activity", &OrviUiIndex::activity)
            .Optional()
            .Field("signObj", &OrviUiIndex::signObj)
            .Optional()
            .Field("activityObj", &OrviUiIndex::activityObj)
            .Optional()
            .Field("rank", &OrviUiIndex::rank)
            .Optional()
            .Field("invitation", &OrviUiIndex::invitation)
            .Optional()
            .Field("rankObj", &OrviUiIndex::rankObj)
            .Optional()
            .Field("invitationObj", &OrviUiIndex::invitationObj)
            .Optional()
            .Field("giftObj", &OrviUiIndex::giftObj)
            .Optional()
            .Field("moonCardObj", &OrviUiIndex::moonCardObj)
            .Optional()
            .Field("gameSet", &OrviUiIndex::gameSet)
            .Optional()
            .Field("roleInfo", &OrviUiIndex::roleInfo)
            .Optional()
            .Field("bindAcc", &OrviUiIndex::bindAcc)
            .Optional()
            .Field("gameSetObj", &OrviUiIndex::gameSetObj)
            .Optional()
            .Field("roleInfoObj", &OrviUiIndex::roleInfoObj)
            .Optional()
            .Field("bindAccObj", &OrviUiIndex::bindAccObj)
            .Optional();
    // Two sprites and the image are bound together, so both looks of a line are available on the
    // component itself and can be changed without altering this code.
    if (!registry.Find("OrviUiStroyLineLine"))
        registry.Register<OrviUiStroyLineLine>("OrviUiStroyLineLine")
            .Field("normalSprite", &OrviUiStroyLineLine::normalSprite)
            .Field("lightSprite", &OrviUiStroyLineLine::lightSprite)
            .Field("lineImg", &OrviUiStroyLineLine::lineImg);
    // The unlock icons and unlock texts are two separate lists. Nothing in this registration ties
    // their lengths together, so code that walks them side by side has to check both sizes.
    if (!registry.Find("OrviUiStroyLineItem"))
        registry.Register<OrviUiStroyLineItem>("OrviUiStroyLineItem")
            .Field("iconImg", &OrviUiStroyLineItem::iconImg)
            .Field("selectImg", &OrviUiStroyLineItem::selectImg)
            .Field("maskImg", &OrviUiStroyLineItem::maskImg)
            .Field("tipText", &OrviUiStroyLineItem::tipText)
            .Field("dayText", &OrviUiStroyLineItem::dayText)
            .Field("unlockIconList", &OrviUiStroyLineItem::unlockIconList)
            .Field("unlockTextList", &OrviUiStroyLineItem::unlockTextList);
    // myInfo and girlInfo are the two optional members, and both marks stand right after their own
    // Field. The line pieces line0 and line1 and the lineItem are unmarked; the classes
    // OrviUiStroyLineLine and OrviUiStroyLineItem are registered just above.
    if (!registry.Find("OrviUiStroyLine"))
        registry.Register<OrviUiStroyLine>("OrviUiStroyLine")
            .Field("line0", &OrviUiStroyLine::line0)
            .Field("line1", &OrviUiStroyLine::line1)
            .Field("lineItem", &OrviUiStroyLine::lineItem)
            .Field("myInfo", &OrviUiStroyLine::myInfo)
            .Optional()
            .Field("girlInfo", &OrviUiStroyLine::girlInfo)
            .Optional()
            .Field("loveBtn", &OrviUiStroyLine::loveBtn)
            .Field("backBtn", &OrviUiStroyLine::backBtn)
            .Field("itemScroll", &OrviUiStroyLine::itemScroll);
    // The value and equipment entries are registered first, and then the settlement, which binds
    // valueList and equipList as whole lists. The parts of a single entry are therefore bound on
    // the entry classes, not on the settlement.
    if (!registry.Find("OrviUiStroySettlementValue"))
        registry.Register<OrviUiStroySettlementValue>("OrviUiStroySettlementValue")
            .Field("valueText", &OrviUiStroySettlementValue::valueText)
            .Field("icon", &OrviUiStroySettlementValue::icon)
            .Field("nameText", &OrviUiStroySettlementValue::nameText);
    if (!registry.Find("OrviUiStroySettlementEquip"))
        registry.Register<OrviUiStroySettlementEquip>("OrviUiStroySettlementEquip")
            .Field("countText", &OrviUiStroySettlementEquip::countText)
            .Field("nameText", &OrviUiStroySettlementEquip::nameText)
            .Field("icon", &OrviUiStroySettlementEquip::icon);
    if (!registry.Find("OrviUiStroySettlement"))
        registry.Register<OrviUiStroySettlement>("OrviUiStroySettlement")
            .Field("valueTitleText", &OrviUiStroySettlement::valueTitleText)
            .Field("equipTitleText", &OrviUiStroySettlement::equipTitleText)
            .Field("stroyNameText", &OrviUiStroySettlement::stroyNameText)
            .Field("okBtn", &OrviUiStroySettlement::okBtn)
            .Field("valueList", &OrviUiStroySettlement::valueList)
            .Field("equipList", &OrviUiStroySettlement::equipList);
    // Button, then list, then plot: each class comes before the one that has a member for it. The
    // list binds a single btnObj and not a set of buttons, so the number of choices is not set by
    // this registration.
    if (!registry.Find("OrviUiStroyPlotSelectListBtn"))
        registry.Register<OrviUiStroyPlotSelectListBtn>("OrviUiStroyPlotSelectListBtn")
            .Field("downSprite", &OrviUiStroyPlotSelectListBtn::downSprite)
            .Field("btn", &OrviUiStroyPlotSelectListBtn::btn)
            .Field("btnImg", &OrviUiStroyPlotSelectListBtn::btnImg)
            .Field("contentText", &OrviUiStroyPlotSelectListBtn::contentText);
    if (!registry.Find("OrviUiStroyPlotSelectList"))
        registry.Register<OrviUiStroyPlotSelectList>("OrviUiStroyPlotSelectList")
            .Field("btnObj", &OrviUiStroyPlotSelectList::btnObj);
    // The three contentBg sprites and contentBg itself are distinct members under similar keys.
    // Check the full key when editing, since a sprite key paired with another of the sprites is
    // not caught by the compiler if their types are the same.
    if (!registry.Find("OrviUiStroyPlot"))
        registry.Register<OrviUiStroyPlot>("OrviUiStroyPlot")
            .Field("contentBgNormalSprite", &OrviUiStroyPlot::contentBgNormalSprite)
            .Field("contentBgMaleSprite", &OrviUiStroyPlot::contentBgMaleSprite)
            .Field("contentBgFemaleSprite", &OrviUiStroyPlot::contentBgFemaleSprite)
            .Field("selectList", &OrviUiStroyPlot::selectList)
            .Field("videoPlayer", &OrviUiStroyPlot::videoPlayer)
            .Field("bgBtn", &OrviUiStroyPlot::bgBtn)
            .Field("bgImg", &OrviUiStroyPlot::bgImg)
            .Field("contentBg", &OrviUiStroyPlot::contentBg)
            .Field("contentText", &OrviUiStroyPlot::contentText)
            .Field("nameBg", &OrviUiStroyPlot::nameBg)
            .Field("nameText", &OrviUiStroyPlot::nameText)
            .Field("maleImg", &OrviUiStroyPlot::maleImg)
            .Field("femaleImg", &OrviUiStroyPlot::femaleImg)
            .Field("faceBg", &OrviUiStroyPlot::faceBg)
            .Field("faceObj", &OrviUiStroyPlot::faceObj);
    // Binds the finish button and the plot, which was registered just above; the texts, pictures
    // and player of a scene are reached through plot and have no keys here.
    if (!registry.Find("OrviUiStroy"))
        registry.Register<OrviUiStroy>("OrviUiStroy")
            .Field("finishBtn", &OrviUiStroy::finishBtn)
            .Field("plot", &OrviUiStroy::plot);
    // These four areas run after all the chains above, so they can't pre-empt a name that is
    // registered there. They still come before OrviUi, which has members named chapter, message,
    // bag and mail.
    RegisterOrviUiChapterComponents(registry);
    RegisterOrviUiMessageComponents(registry);
    RegisterOrviUiBagComponents(registry);
    RegisterOrviUiMailComponents(registry);
    // The top-level class comes last, when the area functions and all the other chains have run.
    // Each member is marked optional, so a screen can be missing without breaking the rule set
    // here, and code that uses a member has to cope with one that is not bound. From luckDraw on,
    // each screen has a second member ending in Obj; the earlier ones, from index to chapter, have
    // just one. To add a screen of the later kind, add both Field lines and give each its own
    // Optional(), because one mark covers a single Field.
    if (!registry.Find("OrviUi"))
        registry.Register<OrviUi>("OrviUi")
            .Field("index", &OrviUi::index)
            .Optional()
            .Field("message", &OrviUi::message)
            .Optional()
            .Field("stroyLine", &OrviUi::stroyLine)
            .Optional()
            .Field("stroySettlement", &OrviUi::stroySettlement)
            .Optional()
            .Field("loadingRes", &OrviUi::loadingRes)
            .Optional()
            .Field("popPrize", &OrviUi::popPrize)
            .Optional()
            .Field("errorTip", &OrviUi::errorTip)
            .Optional()
            .Field("tip", &OrviUi::tip)
            .Optional()
            .Field("shop", &OrviUi::shop)
            .Optional()
            .Field("equipNumInfo", &OrviUi::equipNumInfo)
            .Optional()
            .Field("stroy", &OrviUi::stroy)
            .Optional()
            .Field("chapter", &OrviUi::chapter)
            .Optional()
            .Field("luckDraw", &OrviUi::luckDraw)
            .Optional()
            .Field("luckDrawObj", &OrviUi::luckDrawObj)
            .Optional()
            .Field("wardrobe", &OrviUi::wardrobe)
            .Optional()
            .Field("wardrobeObj", &OrviUi::wardrobeObj)
            .Optional()
            .Field("companyWardrobe", &OrviUi::companyWardrobe)
            .Optional()
            .Field("companyWardrobeObj", &OrviUi::companyWardrobeObj)
            .Optional()
            .Field("mail", &OrviUi::mail)
            .Optional()
            .Field("mailObj", &OrviUi::mailObj)
            .Optional()
            .Field("bag", &OrviUi::bag)
            .Optional()
            .Field("bagObj", &OrviUi::bagObj)
            .Optional()
            .Field("gallery", &OrviUi::gallery)
            .Optional()
            .Field("galleryObj", &OrviUi::galleryObj)
            .Optional()
            .Field("daily", &OrviUi::daily)
            .Optional()
            .Field("dailyObj", &OrviUi::dailyObj)
            .Optional()
            .Field("rename", &OrviUi::rename)
            .Optional()
            .Field("renameObj", &OrviUi::renameObj)
            .Optional()
            .Field("company", &OrviUi::company)
            .Optional()
            .Field("companyObj", &OrviUi::companyObj)
            .Optional()
            .Field("companyCharacterInfo", &OrviUi::companyCharacterInfo)
            .Optional()
            .Field("companyCharacterInfoObj", &OrviUi::companyCharacterInfoObj)
            .Optional()
            .Field("companyCharacterWardrobe", &OrviUi::companyCharacterWardrobe)
            .Optional()
            .Field("companyCharacterWardrobeObj", &OrviUi::companyCharacterWardrobeObj)
            .Optional()
            .Field("guide", &OrviUi::guide)
            .Optional()
            .Field("guideObj", &OrviUi::guideObj)
            .Optional();
}
