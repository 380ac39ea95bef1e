#include "suvex/ui/SuvexUiComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"
#include "suvex/ui/chat/SuvexUiPhone.h"
#include "suvex/ui/chat/SuvexUiPhoneChat.h"
#include "suvex/ui/chat/SuvexUiPhoneChatItem.h"
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"
#include "suvex/ui/chat/SuvexUiRecordBtn.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiInfoComponents.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/info/SuvexUiShopMyInfo.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiBagGrid.h"
#include "suvex/ui/store/SuvexUiEquip.h"
#include "suvex/ui/store/SuvexUiEquipBuyPage.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "suvex/ui/store/SuvexUiEquipUsePage.h"
#include "suvex/ui/store/SuvexUiEquipWeiXinUsePage.h"
#include "suvex/ui/store/SuvexUiShop.h"
#include "suvex/ui/store/SuvexUiShopBtnBar.h"
#include "suvex/ui/store/SuvexUiShopBuyPage.h"
#include "suvex/ui/store/SuvexUiShopBuyPageItem.h"
#include "suvex/ui/store/SuvexUiShopEquipListItem.h"
#include "suvex/ui/store/SuvexUiShopEquipListPage.h"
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

namespace {

// The fields both item use pages share.
template <class Page>
void RegisterUsePage(plat::ComponentRegistry::Builder<Page> kind) {
    kind.Field("nameText", &Page::nameText)
        .Field("countText", &Page::countText)
        .Field("descText", &Page::descText)
        .Field("useInput", &Page::useInput)
        .Field("closeBtn", &Page::closeBtn)
        .Field("useBtn", &Page::useBtn)
        .Field("addBtn", &Page::addBtn)
        .Field("reduceBtn", &Page::reduceBtn)
        .Field("equipScale", &Page::equipScale);
}

// The bag, the item pages and the shop.
void RegisterStore(plat::ComponentRegistry& registry) {
    if (!registry.Find("SuvexUiEquip")) registry.Register<SuvexUiEquip>("SuvexUiEquip");
    if (!registry.Find("SuvexUiBagGrid"))
        registry.Register<SuvexUiBagGrid>("SuvexUiBagGrid").Field("selectImg", &SuvexUiBagGrid::selectImg);
    if (!registry.Find("SuvexUiBag"))
        registry.Register<SuvexUiBag>("SuvexUiBag")
            .Field("nextBtn", &SuvexUiBag::nextBtn)
            .Field("previousBtn", &SuvexUiBag::previousBtn)
            .Field("backBtn", &SuvexUiBag::backBtn)
            .Field("gridMask", &SuvexUiBag::gridMask)
            .Field("noText", &SuvexUiBag::noText);
    if (!registry.Find("SuvexUiEquipUsePage"))
        RegisterUsePage(registry.Register<SuvexUiEquipUsePage>("SuvexUiEquipUsePage"));
    if (!registry.Find("SuvexUiEquipWeiXinUsePage")) {
        auto kind = registry.Register<SuvexUiEquipWeiXinUsePage>("SuvexUiEquipWeiXinUsePage");
        kind.Field("inputWeiXinTitleText", &SuvexUiEquipWeiXinUsePage::inputWeiXinTitleText)
            .Field("againInputWeiXinTitleText", &SuvexUiEquipWeiXinUsePage::againInputWeiXinTitleText)
            .Field("weiXinText", &SuvexUiEquipWeiXinUsePage::weiXinText)
            .Field("weiXinAgainText", &SuvexUiEquipWeiXinUsePage::weiXinAgainText)
            .Field("tipText", &SuvexUiEquipWeiXinUsePage::tipText);
        RegisterUsePage(kind);
    }
    if (!registry.Find("SuvexUiEquipBuyPage"))
        registry.Register<SuvexUiEquipBuyPage>("SuvexUiEquipBuyPage")
            .Field("nameText", &SuvexUiEquipBuyPage::nameText)
            .Field("countText", &SuvexUiEquipBuyPage::countText)
            .Field("descText", &SuvexUiEquipBuyPage::descText)
            .Field("priceText", &SuvexUiEquipBuyPage::priceText)
            .Field("buyInput", &SuvexUiEquipBuyPage::buyInput)
            .Field("closeBtn", &SuvexUiEquipBuyPage::closeBtn)
            .Field("buyBtn", &SuvexUiEquipBuyPage::buyBtn)
            .Field("addBtn", &SuvexUiEquipBuyPage::addBtn)
            .Field("reduceBtn", &SuvexUiEquipBuyPage::reduceBtn)
            .Field("rmbIcon", &SuvexUiEquipBuyPage::rmbIcon)
            .Field("moneyIcon", &SuvexUiEquipBuyPage::moneyIcon)
            .Field("diamondIcon", &SuvexUiEquipBuyPage::diamondIcon)
            .Field("equipItem", &SuvexUiEquipBuyPage::equipItem)
            .Field("priceNumberList", &SuvexUiEquipBuyPage::priceNumberList);
    if (!registry.Find("SuvexUiShopBuyPageItem"))
        registry.Register<SuvexUiShopBuyPageItem>("SuvexUiShopBuyPageItem")
            .Field("iconImg", &SuvexUiShopBuyPageItem::iconImg)
            .Field("itemBtn", &SuvexUiShopBuyPageItem::itemBtn)
            .Field("prizeText", &SuvexUiShopBuyPageItem::prizeText)
            .Field("descText", &SuvexUiShopBuyPageItem::descText)
            .Field("firstImg", &SuvexUiShopBuyPageItem::firstImg)
            .Field("rmbIcon", &SuvexUiShopBuyPageItem::rmbIcon)
            .Field("moneyIcon", &SuvexUiShopBuyPageItem::moneyIcon)
            .Field("diamondIcon", &SuvexUiShopBuyPageItem::diamondIcon)
            .Field("rmbPriceText", &SuvexUiShopBuyPageItem::rmbPriceText)
            .Field("priceText", &SuvexUiShopBuyPageItem::priceText)
            .Field("priceNumberList", &SuvexUiShopBuyPageItem::priceNumberList);
    if (!registry.Find("SuvexUiShopBuyPage"))
        registry.Register<SuvexUiShopBuyPage>("SuvexUiShopBuyPage")
            .Field("pageImg", &SuvexUiShopBuyPage::pageImg)
            .Field("itemListObj", &SuvexUiShopBuyPage::itemListObj)
            .Field("itemList", &SuvexUiShopBuyPage::itemList);
    if (!registry.Find("SuvexUiShopEquipListItem"))
        registry.Register<SuvexUiShopEquipListItem>("SuvexUiShopEquipListItem")
            .Field("bgImg", &SuvexUiShopEquipListItem::bgImg)
            .Field("itemBtn", &SuvexUiShopEquipListItem::itemBtn)
            .Field("iconImg", &SuvexUiShopEquipListItem::iconImg)
            .Field("nameText", &SuvexUiShopEquipListItem::nameText)
            .Field("descText", &SuvexUiShopEquipListItem::descText)
            .Field("priceText", &SuvexUiShopEquipListItem::priceText)
            .Field("firstImg", &SuvexUiShopEquipListItem::firstImg)
            .Field("rmbIcon", &SuvexUiShopEquipListItem::rmbIcon)
            .Field("moneyIcon", &SuvexUiShopEquipListItem::moneyIcon)
            .Field("diamondIcon", &SuvexUiShopEquipListItem::diamondIcon)
            .Field("priceNumberList", &SuvexUiShopEquipListItem::priceNumberList);
    if (!registry.Find("SuvexUiShopEquipListPage"))
        registry.Register<SuvexUiShopEquipListPage>("SuvexUiShopEquipListPage")
            .Field("equipList", &SuvexUiShopEquipListPage::equipList);
    if (!registry.Find("SuvexUiShopBtnBar"))
        registry.Register<SuvexUiShopBtnBar>("SuvexUiShopBtnBar")
            .Field("barImg", &SuvexUiShopBtnBar::barImg)
            .Field("rmbBtn", &SuvexUiShopBtnBar::rmbBtn)
            .Field("diamondBtn", &SuvexUiShopBtnBar::diamondBtn)
            .Field("equipBtn", &SuvexUiShopBtnBar::equipBtn)
            .Field("rmbSelectImg", &SuvexUiShopBtnBar::rmbSelectImg)
            .Field("diamondSelectImg", &SuvexUiShopBtnBar::diamondSelectImg)
            .Field("equipSelectImg", &SuvexUiShopBtnBar::equipSelectImg);
    if (!registry.Find("SuvexUiShop"))
        registry.Register<SuvexUiShop>("SuvexUiShop")
            .Field("equipListPage", &SuvexUiShop::equipListPage)
            .Field("myInfo", &SuvexUiShop::myInfo)
            .Field("buyPage", &SuvexUiShop::buyPage)
            .Field("btnBar", &SuvexUiShop::btnBar)
            .Field("backBtn", &SuvexUiShop::backBtn);
}

}  // namespace

void RegisterSuvexUiComponents(plat::ComponentRegistry& registry) {
    RegisterStore(registry);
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
}
