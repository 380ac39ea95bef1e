#include "suvex/ui/SuvexUiComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"
#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"
#include "suvex/ui/chat/SuvexUiPhoneRecord.h"
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"
#include "suvex/ui/chat/SuvexUiRecordBtn.h"
#include "suvex/ui/chat/SuvexUiWeiXin.h"
#include "suvex/ui/chat/SuvexUiWeiXinChat.h"
#include "suvex/ui/chat/SuvexUiWeiXinChatItem.h"
#include "suvex/ui/chat/SuvexUiWeiXinRecord.h"
#include "suvex/ui/chat/SuvexUiWeiXinSelectBtn.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiInfoComponents.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "suvex/ui/story/SuvexUiLoadingPage.h"
#include "suvex/ui/story/SuvexUiLoadingWardrobePage.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"
#include "suvex/ui/story/SuvexUiStroyDialogueBtn.h"
#include "suvex/ui/stroyline/SuvexUiSettlement.h"
#include "suvex/ui/stroyline/SuvexUiSettlementItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineLoveUnlockTip.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineUnlockTip.h"

void RegisterSuvexUiComponents(plat::ComponentRegistry& registry) {
    if (!registry.Find("SuvexUi"))
        registry.Register<SuvexUi>("SuvexUi").Field("index", &SuvexUi::index).Field("roleInfo", &SuvexUi::roleInfo);
    if (!registry.Find("SuvexUiPrizeTipItem"))
        registry.Register<SuvexUiPrizeTipItem>("SuvexUiPrizeTipItem")
            .Field("img", &SuvexUiPrizeTipItem::img)
            .Field("equipItem", &SuvexUiPrizeTipItem::equipItem);
    RegisterSuvexUiInfoComponents(registry);

    // The item widget and the item tip.
    if (!registry.Find("SuvexUiEquipItem"))
        registry.Register<SuvexUiEquipItem>("SuvexUiEquipItem")
            .Field("itemBtn", &SuvexUiEquipItem::itemBtn)
            .Field("icon", &SuvexUiEquipItem::icon)
            .Field("nameText", &SuvexUiEquipItem::nameText)
            .Field("countText", &SuvexUiEquipItem::countText);
    if (!registry.Find("SuvexUiEquipTip"))
        registry.Register<SuvexUiEquipTip>("SuvexUiEquipTip")
            .Field("tipImg", &SuvexUiEquipTip::tipImg)
            .Field("descText", &SuvexUiEquipTip::descText);

    // The home screen and its widgets.
    if (!registry.Find("SuvexUiIndexMenu"))
        registry.Register<SuvexUiIndexMenu>("SuvexUiIndexMenu")
            .Field("phoneBtn", &SuvexUiIndexMenu::phoneBtn)
            .Field("phoneTip", &SuvexUiIndexMenu::phoneTip)
            .Field("phoneBtnText", &SuvexUiIndexMenu::phoneBtnText)
            .Field("weiXinBtn", &SuvexUiIndexMenu::weiXinBtn)
            .Field("weiXinTip", &SuvexUiIndexMenu::weiXinTip)
            .Field("weiXinBtnText", &SuvexUiIndexMenu::weiXinBtnText)
            .Field("memoryBtn", &SuvexUiIndexMenu::memoryBtn)
            .Field("memoryTip", &SuvexUiIndexMenu::memoryTip)
            .Field("memoryBtnText", &SuvexUiIndexMenu::memoryBtnText)
            .Field("shopBtn", &SuvexUiIndexMenu::shopBtn)
            .Field("shopTip", &SuvexUiIndexMenu::shopTip)
            .Field("shopBtnText", &SuvexUiIndexMenu::shopBtnText)
            .Field("bagBtn", &SuvexUiIndexMenu::bagBtn)
            .Field("bagTip", &SuvexUiIndexMenu::bagTip)
            .Field("bagBtnText", &SuvexUiIndexMenu::bagBtnText)
            .Field("wardrobeBtn", &SuvexUiIndexMenu::wardrobeBtn)
            .Field("wardrobeTip", &SuvexUiIndexMenu::wardrobeTip)
            .Field("wardrobeBtnText", &SuvexUiIndexMenu::wardrobeBtnText)
            .Field("dailyBtn", &SuvexUiIndexMenu::dailyBtn)
            .Field("dailyBtnTip", &SuvexUiIndexMenu::dailyBtnTip)
            .Field("dailyBtnText", &SuvexUiIndexMenu::dailyBtnText)
            .Field("calendarBtn", &SuvexUiIndexMenu::calendarBtn)
            .Field("calendarTip", &SuvexUiIndexMenu::calendarTip)
            .Field("loveBtn", &SuvexUiIndexMenu::loveBtn)
            .Field("loveBtnTip", &SuvexUiIndexMenu::loveBtnTip)
            .Field("loveBtnEffect", &SuvexUiIndexMenu::loveBtnEffect);
    if (!registry.Find("SuvexUiIndexWeek"))
        registry.Register<SuvexUiIndexWeek>("SuvexUiIndexWeek").Field("tianImg", &SuvexUiIndexWeek::tianImg);
    if (!registry.Find("SuvexUiIndexGiftBag"))
        registry.Register<SuvexUiIndexGiftBag>("SuvexUiIndexGiftBag")
            .Field("gifeBagBtn", &SuvexUiIndexGiftBag::gifeBagBtn)
            .Field("gifeBagPage", &SuvexUiIndexGiftBag::gifeBagPage)
            .Field("gifeBagPageBuyBtn", &SuvexUiIndexGiftBag::gifeBagPageBuyBtn)
            .Field("gifeBagPageCloseBtn", &SuvexUiIndexGiftBag::gifeBagPageCloseBtn)
            .Field("gifeBagPageIcon", &SuvexUiIndexGiftBag::gifeBagPageIcon)
            .Field("priceText", &SuvexUiIndexGiftBag::priceText);
    if (!registry.Find("SuvexUiIndex"))
        registry.Register<SuvexUiIndex>("SuvexUiIndex")
            .Field("girlInfo", &SuvexUiIndex::girlInfo)
            .Field("menu", &SuvexUiIndex::menu)
            .Field("myInfo", &SuvexUiIndex::myInfo)
            .Field("live", &SuvexUiIndex::live)
            .Field("week", &SuvexUiIndex::week)
            .Field("giftBag", &SuvexUiIndex::giftBag)
            .Field("bgImg", &SuvexUiIndex::bgImg);

    // Story-line map and settlement popup.
    if (!registry.Find("SuvexUiStroyLineItem"))
        registry.Register<SuvexUiStroyLineItem>("SuvexUiStroyLineItem")
            .Field("itemBtn", &SuvexUiStroyLineItem::itemBtn)
            .Field("itemImg", &SuvexUiStroyLineItem::itemImg)
            .Field("tipBg", &SuvexUiStroyLineItem::tipBg)
            .Field("idText", &SuvexUiStroyLineItem::idText)
            .Field("tipText", &SuvexUiStroyLineItem::tipText)
            .Field("dayText", &SuvexUiStroyLineItem::dayText)
            .Field("lockImg", &SuvexUiStroyLineItem::lockImg)
            .Field("lockIcon", &SuvexUiStroyLineItem::lockIcon)
            .Field("selectImg", &SuvexUiStroyLineItem::selectImg)
            .Field("dayImg", &SuvexUiStroyLineItem::dayImg)
            .Field("unlockLineSprite1", &SuvexUiStroyLineItem::unlockLineSprite1)
            .Field("unlockLineSprite2", &SuvexUiStroyLineItem::unlockLineSprite2);
    if (!registry.Find("SuvexUiStroyLineUnlockTip"))
        registry.Register<SuvexUiStroyLineUnlockTip>("SuvexUiStroyLineUnlockTip")
            .Field("titleText", &SuvexUiStroyLineUnlockTip::titleText)
            .Field("tipIconList", &SuvexUiStroyLineUnlockTip::tipIconList)
            .Field("tipTextList", &SuvexUiStroyLineUnlockTip::tipTextList);
    if (!registry.Find("SuvexUiStroyLineLoveUnlockTip"))
        registry.Register<SuvexUiStroyLineLoveUnlockTip>("SuvexUiStroyLineLoveUnlockTip")
            .Field("closeBtn", &SuvexUiStroyLineLoveUnlockTip::closeBtn)
            .Field("dailyBtn", &SuvexUiStroyLineLoveUnlockTip::dailyBtn)
            .Field("tipText", &SuvexUiStroyLineLoveUnlockTip::tipText);
    if (!registry.Find("SuvexUiStroyLine"))
        registry.Register<SuvexUiStroyLine>("SuvexUiStroyLine")
            .Field("lineObj1", &SuvexUiStroyLine::lineObj1)
            .Field("lineObj2", &SuvexUiStroyLine::lineObj2)
            .Field("backBtn", &SuvexUiStroyLine::backBtn)
            .Field("loveBtn", &SuvexUiStroyLine::loveBtn)
            .Field("loveBtnEffect", &SuvexUiStroyLine::loveBtnEffect)
            .Field("lineList", &SuvexUiStroyLine::lineList)
            .Field("unlockTip", &SuvexUiStroyLine::unlockTip)
            .Field("loveUnlockTip", &SuvexUiStroyLine::loveUnlockTip);
    if (!registry.Find("SuvexUiSettlementItem"))
        registry.Register<SuvexUiSettlementItem>("SuvexUiSettlementItem")
            .Field("text", &SuvexUiSettlementItem::text)
            .Field("img", &SuvexUiSettlementItem::img);
    if (!registry.Find("SuvexUiSettlement"))
        registry.Register<SuvexUiSettlement>("SuvexUiSettlement")
            .Field("tipTimeText", &SuvexUiSettlement::tipTimeText)
            .Field("tipRoleInfoText", &SuvexUiSettlement::tipRoleInfoText)
            .Field("tipEquipText", &SuvexUiSettlement::tipEquipText)
            .Field("roleItemList", &SuvexUiSettlement::roleItemList)
            .Field("jobImg", &SuvexUiSettlement::jobImg)
            .Field("lifeImg", &SuvexUiSettlement::lifeImg)
            .Field("loveImg", &SuvexUiSettlement::loveImg)
            .Field("nameText", &SuvexUiSettlement::nameText)
            .Field("timeText", &SuvexUiSettlement::timeText)
            .Field("okBtn", &SuvexUiSettlement::okBtn)
            .Field("equipItemList", &SuvexUiSettlement::equipItemList);

    // The story screen and the download pages.
    if (!registry.Find("SuvexUiStroy"))
        registry.Register<SuvexUiStroy>("SuvexUiStroy")
            .Field("dialogue", &SuvexUiStroy::dialogue)
            .Field("bgImg", &SuvexUiStroy::bgImg);
    if (!registry.Find("SuvexUiStroyDialogue"))
        registry.Register<SuvexUiStroyDialogue>("SuvexUiStroyDialogue")
            .Field("bg", &SuvexUiStroyDialogue::bg)
            .Field("faceBg", &SuvexUiStroyDialogue::faceBg)
            .Field("nameImg", &SuvexUiStroyDialogue::nameImg)
            .Field("nameText", &SuvexUiStroyDialogue::nameText)
            .Field("contentText", &SuvexUiStroyDialogue::contentText)
            .Field("famaleImg", &SuvexUiStroyDialogue::famaleImg)
            .Field("maleImg", &SuvexUiStroyDialogue::maleImg)
            .Field("btnList", &SuvexUiStroyDialogue::btnList)
            .Field("btn", &SuvexUiStroyDialogue::btn)
            .Field("videoFastBtn", &SuvexUiStroyDialogue::videoFastBtn)
            .Field("stroyFastBtn", &SuvexUiStroyDialogue::stroyFastBtn);
    if (!registry.Find("SuvexUiStroyDialogueBtn"))
        registry.Register<SuvexUiStroyDialogueBtn>("SuvexUiStroyDialogueBtn")
            .Field("btnImg", &SuvexUiStroyDialogueBtn::btnImg)
            .Field("contentText", &SuvexUiStroyDialogueBtn::contentText)
            .Field("btn", &SuvexUiStroyDialogueBtn::btn);
    if (!registry.Find("SuvexUiLoadingPage"))
        registry.Register<SuvexUiLoadingPage>("SuvexUiLoadingPage")
            .Field("bgImg", &SuvexUiLoadingPage::bgImg)
            .Field("progressText", &SuvexUiLoadingPage::progressText)
            .Field("progressBarBg", &SuvexUiLoadingPage::progressBarBg)
            .Field("progressBar", &SuvexUiLoadingPage::progressBar);
    if (!registry.Find("SuvexUiLoadingWardrobePage"))
        registry.Register<SuvexUiLoadingWardrobePage>("SuvexUiLoadingWardrobePage")
            .Field("progressBar", &SuvexUiLoadingWardrobePage::progressBar)
            .Field("progressText", &SuvexUiLoadingWardrobePage::progressText);
    // The phone chat and the record rows.
    if (!registry.Find("SuvexUiPhone"))
        registry.Register<SuvexUiPhone>("SuvexUiPhone")
            .Field("chat", &SuvexUiPhone::chat)
            .Field("backBtn", &SuvexUiPhone::backBtn)
            .Field("audioSpeedBtn", &SuvexUiPhone::audioSpeedBtn);
    if (!registry.Find("SuvexUiPhoneChat"))
        registry.Register<SuvexUiPhoneChat>("SuvexUiPhoneChat")
            .Field("chatList", &SuvexUiPhoneChat::chatList)
            .Field("btnList", &SuvexUiPhoneChat::btnList);
    if (!registry.Find("SuvexUiPhoneChatItem"))
        registry.Register<SuvexUiPhoneChatItem>("SuvexUiPhoneChatItem")
            .Field("img", &SuvexUiPhoneChatItem::img)
            .Field("chatText", &SuvexUiPhoneChatItem::chatText)
            .Field("audioBtn", &SuvexUiPhoneChatItem::audioBtn);
    if (!registry.Find("SuvexUiPhoneSelectBtn"))
        registry.Register<SuvexUiPhoneSelectBtn>("SuvexUiPhoneSelectBtn")
            .Field("btnImg", &SuvexUiPhoneSelectBtn::btnImg)
            .Field("contentText", &SuvexUiPhoneSelectBtn::contentText)
            .Field("btn", &SuvexUiPhoneSelectBtn::btn);
    if (!registry.Find("SuvexUiRecordBtn"))
        registry.Register<SuvexUiRecordBtn>("SuvexUiRecordBtn")
            .Field("btnImg", &SuvexUiRecordBtn::btnImg)
            .Field("titleImg", &SuvexUiRecordBtn::titleImg)
            .Field("lineImg", &SuvexUiRecordBtn::lineImg)
            .Field("contentText", &SuvexUiRecordBtn::contentText)
            .Field("indexText", &SuvexUiRecordBtn::indexText)
            .Field("btn", &SuvexUiRecordBtn::btn)
            .Field("weiXinTitleSprite", &SuvexUiRecordBtn::weiXinTitleSprite)
            .Field("phoneTitleSprite", &SuvexUiRecordBtn::phoneTitleSprite);
    // The WeChat chat and the record lists.
    if (!registry.Find("SuvexUiWeiXin"))
        registry.Register<SuvexUiWeiXin>("SuvexUiWeiXin")
            .Field("chat", &SuvexUiWeiXin::chat)
            .Field("backBtn", &SuvexUiWeiXin::backBtn)
            .Field("sendText", &SuvexUiWeiXin::sendText)
            .Field("sendTextBtn", &SuvexUiWeiXin::sendTextBtn)
            .Field("sendBtn", &SuvexUiWeiXin::sendBtn)
            .Field("audioSpeedBtn", &SuvexUiWeiXin::audioSpeedBtn);
    if (!registry.Find("SuvexUiWeiXinChat"))
        registry.Register<SuvexUiWeiXinChat>("SuvexUiWeiXinChat")
            .Field("chatList", &SuvexUiWeiXinChat::chatList)
            .Field("btnList", &SuvexUiWeiXinChat::btnList);
    if (!registry.Find("SuvexUiWeiXinChatItem"))
        registry.Register<SuvexUiWeiXinChatItem>("SuvexUiWeiXinChatItem")
            .Field("img", &SuvexUiWeiXinChatItem::img)
            .Field("chatText", &SuvexUiWeiXinChatItem::chatText)
            .Field("audioBtn", &SuvexUiWeiXinChatItem::audioBtn);
    if (!registry.Find("SuvexUiWeiXinSelectBtn"))
        registry.Register<SuvexUiWeiXinSelectBtn>("SuvexUiWeiXinSelectBtn")
            .Field("btnImg", &SuvexUiWeiXinSelectBtn::btnImg)
            .Field("lineImg", &SuvexUiWeiXinSelectBtn::lineImg)
            .Field("contentText", &SuvexUiWeiXinSelectBtn::contentText)
            .Field("btn", &SuvexUiWeiXinSelectBtn::btn);
    if (!registry.Find("SuvexUiPhoneRecord"))
        registry.Register<SuvexUiPhoneRecord>("SuvexUiPhoneRecord")
            .Field("backBtn", &SuvexUiPhoneRecord::backBtn)
            .Field("recordList", &SuvexUiPhoneRecord::recordList);
    if (!registry.Find("SuvexUiWeiXinRecord"))
        registry.Register<SuvexUiWeiXinRecord>("SuvexUiWeiXinRecord")
            .Field("backBtn", &SuvexUiWeiXinRecord::backBtn)
            .Field("recordList", &SuvexUiWeiXinRecord::recordList);
}
