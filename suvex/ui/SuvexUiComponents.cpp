#include "suvex/ui/SuvexUiComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"
#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"
#include "suvex/ui/chat/SuvexUiRecordBtn.h"
#include "suvex/ui/collection/SuvexUiGallery.h"
#include "suvex/ui/collection/SuvexUiGalleryBtnBar.h"
#include "suvex/ui/collection/SuvexUiGalleryBuyPage.h"
#include "suvex/ui/collection/SuvexUiGalleryItem.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"
#include "suvex/ui/collection/SuvexUiWardrobeListItem.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiInfoComponents.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/info/SuvexUiWardrobeMyInfo.h"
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

    // The gallery and the wardrobe.
    if (!registry.Find("SuvexUiGallery"))
        registry.Register<SuvexUiGallery>("SuvexUiGallery")
            .Field("backBtn", &SuvexUiGallery::backBtn)
            .Field("myInfo", &SuvexUiGallery::myInfo)
            .Field("buyPage", &SuvexUiGallery::buyPage)
            .Field("btnBar", &SuvexUiGallery::btnBar)
            .Field("videoScroll", &SuvexUiGallery::videoScroll);
    if (!registry.Find("SuvexUiGalleryItem"))
        registry.Register<SuvexUiGalleryItem>("SuvexUiGalleryItem")
            .Field("lockSprite", &SuvexUiGalleryItem::lockSprite)
            .Field("normalSprite", &SuvexUiGalleryItem::normalSprite)
            .Field("selectSprite", &SuvexUiGalleryItem::selectSprite)
            .Field("itemImg", &SuvexUiGalleryItem::itemImg)
            .Field("icon", &SuvexUiGalleryItem::icon)
            .Field("newImg", &SuvexUiGalleryItem::newImg)
            .Field("nameText", &SuvexUiGalleryItem::nameText)
            .Field("lockText", &SuvexUiGalleryItem::lockText)
            .Field("lockMask", &SuvexUiGalleryItem::lockMask)
            .Field("playBtn", &SuvexUiGalleryItem::playBtn)
            .Field("buyBtn", &SuvexUiGalleryItem::buyBtn)
            .Field("equipBtn", &SuvexUiGalleryItem::equipBtn)
            .Field("equipImg", &SuvexUiGalleryItem::equipImg)
            .Field("moneyImg", &SuvexUiGalleryItem::moneyImg)
            .Field("diamondImg", &SuvexUiGalleryItem::diamondImg)
            .Field("priceText", &SuvexUiGalleryItem::priceText)
            .Field("equipText", &SuvexUiGalleryItem::equipText)
            .Field("selectBtn", &SuvexUiGalleryItem::selectBtn)
            .Field("unSelectBtn", &SuvexUiGalleryItem::unSelectBtn);
    if (!registry.Find("SuvexUiGalleryBtnBar"))
        registry.Register<SuvexUiGalleryBtnBar>("SuvexUiGalleryBtnBar")
            .Field("barImg", &SuvexUiGalleryBtnBar::barImg)
            .Field("hyBtn", &SuvexUiGalleryBtnBar::hyBtn)
            .Field("flBtn", &SuvexUiGalleryBtnBar::flBtn)
            .Field("quonBtn", &SuvexUiGalleryBtnBar::quonBtn)
            .Field("hySelectImg", &SuvexUiGalleryBtnBar::hySelectImg)
            .Field("flSelectImg", &SuvexUiGalleryBtnBar::flSelectImg)
            .Field("quonSelectImg", &SuvexUiGalleryBtnBar::quonSelectImg)
            .Field("hyTipImg", &SuvexUiGalleryBtnBar::hyTipImg)
            .Field("flTipImg", &SuvexUiGalleryBtnBar::flTipImg)
            .Field("quonTipImg", &SuvexUiGalleryBtnBar::quonTipImg);
    if (!registry.Find("SuvexUiGalleryBuyPage"))
        registry.Register<SuvexUiGalleryBuyPage>("SuvexUiGalleryBuyPage")
            .Field("okBtn", &SuvexUiGalleryBuyPage::okBtn)
            .Field("cancelBtn", &SuvexUiGalleryBuyPage::cancelBtn)
            .Field("tipText", &SuvexUiGalleryBuyPage::tipText);
    if (!registry.Find("SuvexUiWardrobe"))
        registry.Register<SuvexUiWardrobe>("SuvexUiWardrobe")
            .Field("myInfo", &SuvexUiWardrobe::myInfo)
            .Field("bgImg", &SuvexUiWardrobe::bgImg)
            .Field("backBtn", &SuvexUiWardrobe::backBtn)
            .Field("scroll", &SuvexUiWardrobe::scroll)
            .Field("audioBtn0", &SuvexUiWardrobe::audioBtn0)
            .Field("audioBtn1", &SuvexUiWardrobe::audioBtn1)
            .Field("audioBtn2", &SuvexUiWardrobe::audioBtn2)
            .Field("audioBtn3", &SuvexUiWardrobe::audioBtn3);
    if (!registry.Find("SuvexUiWardrobeListItem"))
        registry.Register<SuvexUiWardrobeListItem>("SuvexUiWardrobeListItem")
            .Field("itemImg", &SuvexUiWardrobeListItem::itemImg)
            .Field("itemBtn", &SuvexUiWardrobeListItem::itemBtn)
            .Field("icon", &SuvexUiWardrobeListItem::icon)
            .Field("nameText", &SuvexUiWardrobeListItem::nameText)
            .Field("useBtn", &SuvexUiWardrobeListItem::useBtn)
            .Field("usingImg", &SuvexUiWardrobeListItem::usingImg)
            .Field("buyBtn", &SuvexUiWardrobeListItem::buyBtn)
            .Field("buyBtnEquipIcon", &SuvexUiWardrobeListItem::buyBtnEquipIcon)
            .Field("buyBtnMoneyIcon", &SuvexUiWardrobeListItem::buyBtnMoneyIcon)
            .Field("buyBtnDiamondIcon", &SuvexUiWardrobeListItem::buyBtnDiamondIcon)
            .Field("buyBtnText", &SuvexUiWardrobeListItem::buyBtnText);
}
