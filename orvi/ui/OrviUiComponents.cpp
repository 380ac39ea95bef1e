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
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageComponents.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiComponents(plat::ComponentRegistry& registry) {
    if (!registry.Find("OrviUiTipPage"))
        registry.Register<OrviUiTipPage>("OrviUiTipPage")
            .Field("okBtn", &OrviUiTipPage::okBtn)
            .Field("cancelBtn", &OrviUiTipPage::cancelBtn)
            .Field("tipText", &OrviUiTipPage::tipText);
    if (!registry.Find("OrviUiTipBuyPower"))
        registry.Register<OrviUiTipBuyPower>("OrviUiTipBuyPower").Field("tip", &OrviUiTipBuyPower::tip);
    if (!registry.Find("OrviUiRoleInfoChangeTipItem"))
        registry.Register<OrviUiRoleInfoChangeTipItem>("OrviUiRoleInfoChangeTipItem")
            .Field("icon", &OrviUiRoleInfoChangeTipItem::icon)
            .Field("valueText", &OrviUiRoleInfoChangeTipItem::valueText);
    if (!registry.Find("OrviUiRoleInfoChangeTip"))
        registry.Register<OrviUiRoleInfoChangeTip>("OrviUiRoleInfoChangeTip")
            .Field("itemObj", &OrviUiRoleInfoChangeTip::itemObj);
    if (!registry.Find("OrviUiTip"))
        registry.Register<OrviUiTip>("OrviUiTip")
            .Field("tipObj1", &OrviUiTip::tipObj1)
            .Field("tipObj2", &OrviUiTip::tipObj2)
            .Field("tipObj3", &OrviUiTip::tipObj3)
            .Field("buyPower", &OrviUiTip::buyPower)
            .Field("roleInfoChangeTip", &OrviUiTip::roleInfoChangeTip);
    if (!registry.Find("OrviUiErrorTip")) registry.Register<OrviUiErrorTip>("OrviUiErrorTip");
    if (!registry.Find("OrviUiMyInfoItem"))
        registry.Register<OrviUiMyInfoItem>("OrviUiMyInfoItem")
            .Field("addBtn", &OrviUiMyInfoItem::addBtn)
            .Field("valText", &OrviUiMyInfoItem::valText)
            .Field("icon", &OrviUiMyInfoItem::icon)
            .Field("itemType", &OrviUiMyInfoItem::itemType);
    if (!registry.Find("OrviUiMyInfo"))
        registry.Register<OrviUiMyInfo>("OrviUiMyInfo").Field("itemList", &OrviUiMyInfo::itemList);
    if (!registry.Find("OrviUiGirlInfo"))
        registry.Register<OrviUiGirlInfo>("OrviUiGirlInfo")
            .Field("orviIconTexture", &OrviUiGirlInfo::orviIconTexture)
            .Field("suvexIconTexture", &OrviUiGirlInfo::suvexIconTexture)
            .Field("icon", &OrviUiGirlInfo::icon)
            .Field("iconBtn", &OrviUiGirlInfo::iconBtn)
            .Field("favorText", &OrviUiGirlInfo::favorText);
    if (!registry.Find("OrviUiPopPrize")) registry.Register<OrviUiPopPrize>("OrviUiPopPrize");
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
    if (!registry.Find("OrviUiEffectItem"))
        registry.Register<OrviUiEffectItem>("OrviUiEffectItem")
            .Field("effectType", &OrviUiEffectItem::effectType)
            .Field("isLoop", &OrviUiEffectItem::isLoop)
            .Field("effectTime", &OrviUiEffectItem::effectTime);
    if (!registry.Find("OrviUiEffect")) registry.Register<OrviUiEffect>("OrviUiEffect");
    if (!registry.Find("OrviUiLoadingResNormal"))
        registry.Register<OrviUiLoadingResNormal>("OrviUiLoadingResNormal")
            .Field("bgImg", &OrviUiLoadingResNormal::bgImg)
            .Field("progressText", &OrviUiLoadingResNormal::progressText)
            .Field("progressBarBg", &OrviUiLoadingResNormal::progressBarBg)
            .Field("progressBar", &OrviUiLoadingResNormal::progressBar);
    if (!registry.Find("OrviUiLoadingRes"))
        registry.Register<OrviUiLoadingRes>("OrviUiLoadingRes").Field("normal", &OrviUiLoadingRes::normal);
    if (!registry.Find("OrviUiRulePage"))
        registry.Register<OrviUiRulePage>("OrviUiRulePage")
            .Field("closeBtn", &OrviUiRulePage::closeBtn)
            .Field("ruleText", &OrviUiRulePage::ruleText);
    if (!registry.Find("OrviUiExchange")) registry.Register<OrviUiExchange>("OrviUiExchange");
    if (!registry.Find("OrviUiIndexBottomMenu"))
        registry.Register<OrviUiIndexBottomMenu>("OrviUiIndexBottomMenu")
            .Field("loveBtn", &OrviUiIndexBottomMenu::loveBtn)
            .Field("galleryBtn", &OrviUiIndexBottomMenu::galleryBtn)
            .Field("shopBtn", &OrviUiIndexBottomMenu::shopBtn)
            .Field("bagBtn", &OrviUiIndexBottomMenu::bagBtn)
            .Field("messageBtn", &OrviUiIndexBottomMenu::messageBtn)
            .Field("barrierBtn", &OrviUiIndexBottomMenu::barrierBtn)
            .Field("mailBtn", &OrviUiIndexBottomMenu::mailBtn)
            .Field("luckDrawBtn", &OrviUiIndexBottomMenu::luckDrawBtn)
            .Field("companyBtn", &OrviUiIndexBottomMenu::companyBtn)
            .Field("dailyBtn", &OrviUiIndexBottomMenu::dailyBtn)
            .Field("wardrobeBtn", &OrviUiIndexBottomMenu::wardrobeBtn)
            .Field("galleryBtnText", &OrviUiIndexBottomMenu::galleryBtnText)
            .Field("shopBtnText", &OrviUiIndexBottomMenu::shopBtnText)
            .Field("bagBtnText", &OrviUiIndexBottomMenu::bagBtnText)
            .Field("messageBtnText", &OrviUiIndexBottomMenu::messageBtnText)
            .Field("barrierBtnText", &OrviUiIndexBottomMenu::barrierBtnText)
            .Field("mailBtnText", &OrviUiIndexBottomMenu::mailBtnText)
            .Field("luckDrawBtnText", &OrviUiIndexBottomMenu::luckDrawBtnText)
            .Field("companyBtnText", &OrviUiIndexBottomMenu::companyBtnText)
            .Field("dailyBtnText", &OrviUiIndexBottomMenu::dailyBtnText)
            .Field("wardrobeBtnText", &OrviUiIndexBottomMenu::wardrobeBtnText)
            .Field("messageBtnTip", &OrviUiIndexBottomMenu::messageBtnTip)
            .Field("mailBtnTip", &OrviUiIndexBottomMenu::mailBtnTip);
    if (!registry.Find("OrviUiIndexLeftMenu"))
        registry.Register<OrviUiIndexLeftMenu>("OrviUiIndexLeftMenu")
            .Field("signBtn", &OrviUiIndexLeftMenu::signBtn)
            .Field("activityBtn", &OrviUiIndexLeftMenu::activityBtn)
            .Field("rankBtn", &OrviUiIndexLeftMenu::rankBtn)
            .Field("bindBtn", &OrviUiIndexLeftMenu::bindBtn)
            .Field("signBtnTipImg", &OrviUiIndexLeftMenu::signBtnTipImg)
            .Field("activityBtnTipImg", &OrviUiIndexLeftMenu::activityBtnTipImg)
            .Field("rankBtnTipImg", &OrviUiIndexLeftMenu::rankBtnTipImg);
    if (!registry.Find("OrviUiIndexTopMenu"))
        registry.Register<OrviUiIndexTopMenu>("OrviUiIndexTopMenu")
            .Field("setBtn", &OrviUiIndexTopMenu::setBtn)
            .Field("giftBtn", &OrviUiIndexTopMenu::giftBtn)
            .Field("moonCardBtn", &OrviUiIndexTopMenu::moonCardBtn)
            .Field("powerBtn", &OrviUiIndexTopMenu::powerBtn)
            .Field("invitationBtn", &OrviUiIndexTopMenu::invitationBtn)
            .Field("powerTip", &OrviUiIndexTopMenu::powerTip);
    if (!registry.Find("OrviUiIndexBottomRightMenu"))
        registry.Register<OrviUiIndexBottomRightMenu>("OrviUiIndexBottomRightMenu")
            .Field("dayText", &OrviUiIndexBottomRightMenu::dayText);
    if (!registry.Find("OrviUiIndex"))
        registry.Register<OrviUiIndex>("OrviUiIndex")
            .Field("videoPlayer", &OrviUiIndex::videoPlayer)
            .Field("girlInfo", &OrviUiIndex::girlInfo)
            .Field("myInfo", &OrviUiIndex::myInfo)
            .Field("bottomMenu", &OrviUiIndex::bottomMenu)
            .Field("bottomRightMenu", &OrviUiIndex::bottomRightMenu)
            .Field("topMenu", &OrviUiIndex::topMenu)
            .Field("leftMenu", &OrviUiIndex::leftMenu)
            .Field("bgImg", &OrviUiIndex::bgImg);
    RegisterOrviUiMessageComponents(registry);
    if (!registry.Find("OrviUi"))
        registry.Register<OrviUi>("OrviUi")
            .Field("index", &OrviUi::index)
            .Field("message", &OrviUi::message)
            .Field("loadingRes", &OrviUi::loadingRes)
            .Field("popPrize", &OrviUi::popPrize)
            .Field("errorTip", &OrviUi::errorTip)
            .Field("tip", &OrviUi::tip);
}
