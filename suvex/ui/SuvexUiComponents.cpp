/*
 * Makes the Suvex screens and widgets known to the component registry, each under a text name with
 * the members a template can set. RegisterSuvexUiComponents is the entry point; it leaves the
 * store types to RegisterStore, which in turn uses RegisterUsePage for the fields two item pages
 * share. Each entry first looks its name up and is skipped when the registry already holds it, so
 * a second call adds nothing and an earlier registration keeps its own field list. A field pairs a
 * text name with a member pointer, and Optional() applies to the field just before it.
 */
#include "suvex/ui/SuvexUiComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiPrizeTipItem.h"
#include "suvex/ui/activity/SuvexUiActivity.h"
#include "suvex/ui/activity/SuvexUiActivityBtn.h"
#include "suvex/ui/activity/SuvexUiActivityPage.h"
#include "suvex/ui/activity/SuvexUiMemorandum.h"
#include "suvex/ui/activity/SuvexUiMemorandumPrizeItem.h"
#include "suvex/ui/activity/SuvexUiSign.h"
#include "suvex/ui/activity/SuvexUiSignDay.h"
#include "suvex/ui/activity/SuvexUiSignWeek.h"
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
#include "suvex/ui/collection/SuvexUiGallery.h"
#include "suvex/ui/collection/SuvexUiGalleryBtnBar.h"
#include "suvex/ui/collection/SuvexUiGalleryBuyPage.h"
#include "suvex/ui/collection/SuvexUiGalleryItem.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"
#include "suvex/ui/collection/SuvexUiWardrobeListItem.h"
#include "suvex/ui/daily/SuvexUiDaily.h"
#include "suvex/ui/daily/SuvexUiDailyFastTip.h"
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"
#include "suvex/ui/daily/SuvexUiDailySelectPage.h"
#include "suvex/ui/guide/SuvexUiGuidePage.h"
#include "suvex/ui/guide/SuvexUiGuideTip.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiCalendarGirlInfo.h"
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"
#include "suvex/ui/info/SuvexUiDailyGirlInfo.h"
#include "suvex/ui/info/SuvexUiDailyMyInfo.h"
#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiInfoComponents.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/info/SuvexUiShopMyInfo.h"
#include "suvex/ui/info/SuvexUiWardrobeMyInfo.h"
#include "suvex/ui/schedule/SuvexUiCalendar.h"
#include "suvex/ui/schedule/SuvexUiCalendarDay.h"
#include "suvex/ui/schedule/SuvexUiCalendarDayTimePos.h"
#include "suvex/ui/schedule/SuvexUiCalendarEventBtn.h"
#include "suvex/ui/schedule/SuvexUiCalendarSelectWeek.h"
#include "suvex/ui/schedule/SuvexUiCalendarTip.h"
#include "suvex/ui/schedule/SuvexUiCalendarWeek.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"
#include "suvex/ui/schedule/SuvexUiEventPageDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageDescItem.h"
#include "suvex/ui/schedule/SuvexUiEventPageFinishDesc.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"
#include "suvex/ui/schedule/SuvexUiEventPageListItem.h"
#include "suvex/ui/settings/SuvexUiGameSet.h"
#include "suvex/ui/settings/SuvexUiGameSetExchange.h"
#include "suvex/ui/settings/SuvexUiGameSetLoading.h"
#include "suvex/ui/settings/SuvexUiGameSetPhoneRegister.h"
#include "suvex/ui/settings/SuvexUiGameSetStroy.h"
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
    // Page is one of the two use page classes, and the member pointers are taken from it, so both
    // classes must have all nine members under these names or the build fails. The builder comes
    // in by value and is not handed back, which suits the callers because they add nothing after
    // this call. A field added here reaches both pages at once.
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
    // The name stands twice, in Find and in Register, and the two must stay alike. If they differ,
    // the guard tests some other name and no longer stops a second registration. This entry has no
    // fields: it only makes the class known.
    if (!registry.Find("SuvexUiEquip")) registry.Register<SuvexUiEquip>("SuvexUiEquip");
    // A grid is a type of its own, and its selection image is the one member bound here. Anything
    // else the grid needs has to reach it by another way than this entry.
    if (!registry.Find("SuvexUiBagGrid"))
        registry.Register<SuvexUiBagGrid>("SuvexUiBagGrid").Field("selectImg", &SuvexUiBagGrid::selectImg);
    // No list of grids is among the bag's fields, only gridMask beside the buttons and the text. A
    // change to how grids are bound therefore belongs in the SuvexUiBagGrid entry, not here.
    if (!registry.Find("SuvexUiBag"))
        registry.Register<SuvexUiBag>("SuvexUiBag")
            .Field("nextBtn", &SuvexUiBag::nextBtn)
            .Field("previousBtn", &SuvexUiBag::previousBtn)
            .Field("backBtn", &SuvexUiBag::backBtn)
            .Field("gridMask", &SuvexUiBag::gridMask)
            .Field("noText", &SuvexUiBag::noText);
    // This page has no fields beyond the nine shared ones, so the new builder goes straight into
    // the helper. A field for this page alone would need the builder kept in a variable, as the
    // next entry does.
    if (!registry.Find("SuvexUiEquipUsePage"))
        RegisterUsePage(registry.Register<SuvexUiEquipUsePage>("SuvexUiEquipUsePage"));
    // Braces are needed here because the registration takes several statements, and all of them
    // must be skipped together when the name is already known. Five fields of its own and the nine
    // shared ones make fourteen.
    if (!registry.Find("SuvexUiEquipWeiXinUsePage")) {
        // The builder gets a name because it is used twice, first for the page's own fields and
        // then as the helper's argument.
        auto kind = registry.Register<SuvexUiEquipWeiXinUsePage>("SuvexUiEquipWeiXinUsePage");
        // These five exist only on this page. Moving one of them into RegisterUsePage would also
        // demand the member from SuvexUiEquipUsePage, since the helper is compiled for both
        // classes.
        kind.Field("inputWeiXinTitleText", &SuvexUiEquipWeiXinUsePage::inputWeiXinTitleText)
            .Field("againInputWeiXinTitleText", &SuvexUiEquipWeiXinUsePage::againInputWeiXinTitleText)
            .Field("weiXinText", &SuvexUiEquipWeiXinUsePage::weiXinText)
            .Field("weiXinAgainText", &SuvexUiEquipWeiXinUsePage::weiXinAgainText)
            .Field("tipText", &SuvexUiEquipWeiXinUsePage::tipText);
        // Stays inside the guarded block, so the shared fields are added only when this call made
        // the registration. Without it the page would keep its five own fields and lose its count,
        // buttons and input.
        RegisterUsePage(kind);
    }
    // Six names are the same as in RegisterUsePage (nameText, countText, descText, closeBtn,
    // addBtn, reduceBtn), but this page binds buyInput and buyBtn where the helper binds useInput
    // and useBtn, and it has no equipScale. That is why the fields are written out; a change to
    // the helper does not reach this page.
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
    // prizeText and priceText are two different fields that differ by one letter. The compiler
    // checks that the member exists but not that the string beside it matches, so a mix-up between
    // them can build and only show on the screen. This item also has rmbPriceText apart from
    // priceText, which the item buy page and the shop list item do not.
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
    // Both itemListObj and itemList are bound, as two separate members. The rows have their own
    // type, SuvexUiShopBuyPageItem, so a change to what a row shows goes into the entry above.
    if (!registry.Find("SuvexUiShopBuyPage"))
        registry.Register<SuvexUiShopBuyPage>("SuvexUiShopBuyPage")
            .Field("pageImg", &SuvexUiShopBuyPage::pageImg)
            .Field("itemListObj", &SuvexUiShopBuyPage::itemListObj)
            .Field("itemList", &SuvexUiShopBuyPage::itemList);
    // The icons rmbIcon, moneyIcon and diamondIcon and the priceNumberList appear under the same
    // names in SuvexUiEquipBuyPage and SuvexUiShopBuyPageItem. The three entries share no helper,
    // so a new currency icon has to be added to each of them by hand.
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
    // The page binds just its list; the look of a row is bound through SuvexUiShopEquipListItem.
    // The shop reaches this page through its own equipListPage field.
    if (!registry.Find("SuvexUiShopEquipListPage"))
        registry.Register<SuvexUiShopEquipListPage>("SuvexUiShopEquipListPage")
            .Field("equipList", &SuvexUiShopEquipListPage::equipList);
    // Each of the three tabs has a button and a selection image, named with the same prefix:
    // rmbBtn with rmbSelectImg, and so on. The prefixes are also the parameter names of
    // SuvexUi::ShopShow, whose flags pick the tab. A fourth tab needs both fields here.
    if (!registry.Find("SuvexUiShopBtnBar"))
        registry.Register<SuvexUiShopBtnBar>("SuvexUiShopBtnBar")
            .Field("barImg", &SuvexUiShopBtnBar::barImg)
            .Field("rmbBtn", &SuvexUiShopBtnBar::rmbBtn)
            .Field("diamondBtn", &SuvexUiShopBtnBar::diamondBtn)
            .Field("equipBtn", &SuvexUiShopBtnBar::equipBtn)
            .Field("rmbSelectImg", &SuvexUiShopBtnBar::rmbSelectImg)
            .Field("diamondSelectImg", &SuvexUiShopBtnBar::diamondSelectImg)
            .Field("equipSelectImg", &SuvexUiShopBtnBar::equipSelectImg);
    // The shop ties the parts registered above together: equipListPage, buyPage and btnBar. Its
    // myInfo is not marked Optional(), unlike the myInfo of the gallery and the wardrobe, so a
    // shop template is expected to carry a stat bar.
    if (!registry.Find("SuvexUiShop"))
        registry.Register<SuvexUiShop>("SuvexUiShop")
            .Field("equipListPage", &SuvexUiShop::equipListPage)
            .Field("myInfo", &SuvexUiShop::myInfo)
            .Field("buyPage", &SuvexUiShop::buyPage)
            .Field("btnBar", &SuvexUiShop::btnBar)
            .Field("backBtn", &SuvexUiShop::backBtn);
}

}  // namespace

// Registers everything in one pass with no order between a holder and its parts: SuvexUi comes
// before SuvexUiIndex, which it holds, while SuvexUiDailySelectBtn comes before its page. To add a
// widget, include its header above, as the member pointers need the full class, and add one
// guarded entry with the class name in Find, in Register and in each pointer. Mark a field
// Optional() right after it when a template may leave it out; of SuvexUiEquipItem's five fields,
// only icon is not so marked.
void RegisterSuvexUiComponents(plat::ComponentRegistry& registry) {
    // Runs with the same registry, so names registered in there are known to the guards that
    // follow. The item widget and the item tip are not part of it; they have their entries further
    // down.
    RegisterStore(registry);
    // Of the many references SuvexUi holds, these two are the ones a template sets. The others are
    // created by Init, made when first needed or handed over by the screens, so a new screen made
    // on demand needs no field here, but one placed in the root's template does.
    if (!registry.Find("SuvexUi"))
        registry.Register<SuvexUi>("SuvexUi").Field("index", &SuvexUi::index).Field("roleInfo", &SuvexUi::roleInfo);
    // The tip row takes its item picture through equipItem and has a plain img beside it.
    // SuvexUiPrizeTip, which SuvexUi creates in Init, has no entry in this function, so a template
    // cannot rely on this function for that name.
    if (!registry.Find("SuvexUiPrizeTipItem"))
        registry.Register<SuvexUiPrizeTipItem>("SuvexUiPrizeTipItem")
            .Field("img", &SuvexUiPrizeTipItem::img)
            .Field("equipItem", &SuvexUiPrizeTipItem::equipItem);
    // The stat bars, heroine badges, live notice and attribute page have no entry in this
    // function, although the screens below bind fields such as myInfo and girlInfo. Look behind
    // this call first when one of those types is not found by name.
    RegisterSuvexUiInfoComponents(registry);

    // The tutorial's page and tip box.
    if (!registry.Find("SuvexUiGuidePage"))
        registry.Register<SuvexUiGuidePage>("SuvexUiGuidePage")
            .Field("bgImg", &SuvexUiGuidePage::bgImg)
            .Field("pageBtn", &SuvexUiGuidePage::pageBtn);
    // tipText and clickTipText are separate texts on the same box. The page and the tip box are
    // registered as two independent types, and neither entry binds the other.
    if (!registry.Find("SuvexUiGuideTip"))
        registry.Register<SuvexUiGuideTip>("SuvexUiGuideTip")
            .Field("tipImg", &SuvexUiGuideTip::tipImg)
            .Field("tipText", &SuvexUiGuideTip::tipText)
            .Field("clickTipText", &SuvexUiGuideTip::clickTipText);

    // The item widget and the item tip.
    if (!registry.Find("SuvexUiEquipItem"))
        registry.Register<SuvexUiEquipItem>("SuvexUiEquipItem")
            .Field("itemBtn", &SuvexUiEquipItem::itemBtn)
            .Optional()
            .Field("icon", &SuvexUiEquipItem::icon)
            .Field("nameText", &SuvexUiEquipItem::nameText)
            .Optional()
            .Field("countText", &SuvexUiEquipItem::countText)
            .Optional()
            .Field("countBg", &SuvexUiEquipItem::countBg)
            .Optional();
    // A type apart from SuvexUiEquipItem, with no reference to it. Both of its fields are without
    // Optional(), so they belong in every template that carries the tip.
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
    // SuvexUiIndex reaches this widget through its week field. tianImg is the single member set
    // from the template.
    if (!registry.Find("SuvexUiIndexWeek"))
        registry.Register<SuvexUiIndexWeek>("SuvexUiIndexWeek").Field("tianImg", &SuvexUiIndexWeek::tianImg);
    // The strings follow the members letter for letter, as in gifeBagBtn. They are the names a
    // template uses for its fields, so correcting the spelling of one means changing the templates
    // along with it; renaming only the member leaves the string, and with it the templates,
    // working.
    if (!registry.Find("SuvexUiIndexGiftBag"))
        registry.Register<SuvexUiIndexGiftBag>("SuvexUiIndexGiftBag")
            .Field("gifeBagBtn", &SuvexUiIndexGiftBag::gifeBagBtn)
            .Field("gifeBagPage", &SuvexUiIndexGiftBag::gifeBagPage)
            .Field("gifeBagPageBuyBtn", &SuvexUiIndexGiftBag::gifeBagPageBuyBtn)
            .Field("gifeBagPageCloseBtn", &SuvexUiIndexGiftBag::gifeBagPageCloseBtn)
            .Field("gifeBagPageIcon", &SuvexUiIndexGiftBag::gifeBagPageIcon)
            .Field("priceText", &SuvexUiIndexGiftBag::priceText);
    // The home screen gathers its widgets here: menu, week and giftBag have their entries just
    // above. SuvexUi::Init points the root's index* references at the home's own widgets, so
    // girlInfo, myInfo and live bound here are also what the root's Index* operations work on.
    // Dropping one of these fields would cut the root off from that widget as well.
    if (!registry.Find("SuvexUiIndex"))
        registry.Register<SuvexUiIndex>("SuvexUiIndex")
            .Field("girlInfo", &SuvexUiIndex::girlInfo)
            .Field("menu", &SuvexUiIndex::menu)
            .Field("myInfo", &SuvexUiIndex::myInfo)
            .Field("live", &SuvexUiIndex::live)
            .Field("week", &SuvexUiIndex::week)
            .Field("giftBag", &SuvexUiIndex::giftBag)
            .Field("bgImg", &SuvexUiIndex::bgImg);

    // Daily routine.
    if (!registry.Find("SuvexUiDailySelectBtn"))
        registry.Register<SuvexUiDailySelectBtn>("SuvexUiDailySelectBtn")
            .Field("btn", &SuvexUiDailySelectBtn::btn)
            .Field("btnImg", &SuvexUiDailySelectBtn::btnImg)
            .Field("btnText", &SuvexUiDailySelectBtn::btnText)
            .Field("iconImg", &SuvexUiDailySelectBtn::iconImg)
            .Field("selectImg", &SuvexUiDailySelectBtn::selectImg)
            .Field("timeBar", &SuvexUiDailySelectBtn::timeBar)
            .Field("timeBarImg", &SuvexUiDailySelectBtn::timeBarImg)
            .Field("timeBarText", &SuvexUiDailySelectBtn::timeBarText);
    // The buttons are reached through a single list, so the number of routine types on the page is
    // set by the template and not by this entry. Each button is a SuvexUiDailySelectBtn with its
    // own time bar fields.
    if (!registry.Find("SuvexUiDailySelectPage"))
        registry.Register<SuvexUiDailySelectPage>("SuvexUiDailySelectPage")
            .Field("btnList", &SuvexUiDailySelectPage::btnList);
    // A small dialog of SuvexUiDaily, bound there as fastTip. Its buyBtn is not the daily screen's
    // buyFastBtn; the two buttons belong to different classes.
    if (!registry.Find("SuvexUiDailyFastTip"))
        registry.Register<SuvexUiDailyFastTip>("SuvexUiDailyFastTip")
            .Field("closeBtn", &SuvexUiDailyFastTip::closeBtn)
            .Field("buyBtn", &SuvexUiDailyFastTip::buyBtn)
            .Field("icon", &SuvexUiDailyFastTip::icon);
    // Holds the two types above through selectPage and fastTip. The stat bar and the badge, myInfo
    // and girlInfo, are bound without Optional(), the same as on the home and the calendar.
    // startBtnPowerText is a field of the screen itself, so it is not found through startBtn.
    if (!registry.Find("SuvexUiDaily"))
        registry.Register<SuvexUiDaily>("SuvexUiDaily")
            .Field("backBtn", &SuvexUiDaily::backBtn)
            .Field("startBtn", &SuvexUiDaily::startBtn)
            .Field("buyFastBtn", &SuvexUiDaily::buyFastBtn)
            .Field("startBtnPowerText", &SuvexUiDaily::startBtnPowerText)
            .Field("myInfo", &SuvexUiDaily::myInfo)
            .Field("girlInfo", &SuvexUiDaily::girlInfo)
            .Field("selectPage", &SuvexUiDaily::selectPage)
            .Field("fastTip", &SuvexUiDaily::fastTip);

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
    // The icons and the texts come in two separate lists, tipIconList and tipTextList. Nothing
    // here compares their lengths, so a template that adds an entry to one of them gets no warning
    // about the other.
    if (!registry.Find("SuvexUiStroyLineUnlockTip"))
        registry.Register<SuvexUiStroyLineUnlockTip>("SuvexUiStroyLineUnlockTip")
            .Field("titleText", &SuvexUiStroyLineUnlockTip::titleText)
            .Field("tipIconList", &SuvexUiStroyLineUnlockTip::tipIconList)
            .Field("tipTextList", &SuvexUiStroyLineUnlockTip::tipTextList);
    // Its dailyBtn has no counterpart on SuvexUiStroyLineUnlockTip, and its single tipText stands
    // where that tip has lists. The two tips are unrelated types for the registry, despite their
    // similar names.
    if (!registry.Find("SuvexUiStroyLineLoveUnlockTip"))
        registry.Register<SuvexUiStroyLineLoveUnlockTip>("SuvexUiStroyLineLoveUnlockTip")
            .Field("closeBtn", &SuvexUiStroyLineLoveUnlockTip::closeBtn)
            .Field("dailyBtn", &SuvexUiStroyLineLoveUnlockTip::dailyBtn)
            .Field("tipText", &SuvexUiStroyLineLoveUnlockTip::tipText);
    // lineObj1 and lineObj2 are two single members, so a third line object would need a new member
    // and a new field, while lineList can grow in the template alone. Both tips registered above
    // are reached from here, through unlockTip and loveUnlockTip. No stat bar or badge is bound in
    // this entry.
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
    // One row of the popup. It has the same two fields as SuvexUiEventPageDescItem, but the types
    // are separate and a template has to use the right name.
    if (!registry.Find("SuvexUiSettlementItem"))
        registry.Register<SuvexUiSettlementItem>("SuvexUiSettlementItem")
            .Field("text", &SuvexUiSettlementItem::text)
            .Field("img", &SuvexUiSettlementItem::img);
    // Job, life and love each have an image of their own, instead of one image with three sprites
    // as on the calendar's event button. A new event type would therefore need another member and
    // field here. Role values and items go into two different lists, roleItemList and
    // equipItemList.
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
    // btnList and btn are two different fields: the first holds the choices, registered as
    // SuvexUiStroyDialogueBtn, and the second is a button of the dialogue itself. Likewise
    // videoFastBtn and stroyFastBtn are kept apart. famaleImg is spelled as the member is and has
    // to be written that way in the template.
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
    // Uses the same three field names as SuvexUiPhoneSelectBtn; SuvexUiWeiXinSelectBtn has them
    // too and adds lineImg. No helper joins them, so a field meant for all three kinds of choice
    // button has to be added three times.
    if (!registry.Find("SuvexUiStroyDialogueBtn"))
        registry.Register<SuvexUiStroyDialogueBtn>("SuvexUiStroyDialogueBtn")
            .Field("btnImg", &SuvexUiStroyDialogueBtn::btnImg)
            .Field("contentText", &SuvexUiStroyDialogueBtn::contentText)
            .Field("btn", &SuvexUiStroyDialogueBtn::btn);
    // progressBarBg and progressBar are bound separately, the background apart from the bar. None
    // of the four fields is optional.
    if (!registry.Find("SuvexUiLoadingPage"))
        registry.Register<SuvexUiLoadingPage>("SuvexUiLoadingPage")
            .Field("bgImg", &SuvexUiLoadingPage::bgImg)
            .Field("progressText", &SuvexUiLoadingPage::progressText)
            .Field("progressBarBg", &SuvexUiLoadingPage::progressBarBg)
            .Field("progressBar", &SuvexUiLoadingPage::progressBar);
    // Has just the progressBar and progressText of SuvexUiLoadingPage. The entry takes its
    // pointers from its own class and does not depend on the page above, so a change there has no
    // effect here.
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
    // SuvexUiPhone holds this part in its chat field. The lines of the chat and the answer buttons
    // are two lists, with their own types in the next two entries.
    if (!registry.Find("SuvexUiPhoneChat"))
        registry.Register<SuvexUiPhoneChat>("SuvexUiPhoneChat")
            .Field("chatList", &SuvexUiPhoneChat::chatList)
            .Field("btnList", &SuvexUiPhoneChat::btnList);
    // audioBtn is optional because not every line has to be playable: a template for a text line
    // can leave the button out. Code that uses audioBtn must therefore be ready for a missing one,
    // while img and chatText are expected to be there.
    if (!registry.Find("SuvexUiPhoneChatItem"))
        registry.Register<SuvexUiPhoneChatItem>("SuvexUiPhoneChatItem")
            .Field("img", &SuvexUiPhoneChatItem::img)
            .Field("chatText", &SuvexUiPhoneChatItem::chatText)
            .Field("audioBtn", &SuvexUiPhoneChatItem::audioBtn)
            .Optional();
    // An entry of the phone chat's btnList. btnImg and btn are both bound, so the picture can be
    // changed without going through the button.
    if (!registry.Find("SuvexUiPhoneSelectBtn"))
        registry.Register<SuvexUiPhoneSelectBtn>("SuvexUiPhoneSelectBtn")
            .Field("btnImg", &SuvexUiPhoneSelectBtn::btnImg)
            .Field("contentText", &SuvexUiPhoneSelectBtn::contentText)
            .Field("btn", &SuvexUiPhoneSelectBtn::btn);
    // Carries a title sprite for each of the two chat kinds, weiXinTitleSprite and
    // phoneTitleSprite, so one row class can serve both record lists. Both sprites are without
    // Optional(), so a template for one kind still has to set the other one.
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

    // The settings panel and its dialogs.
    if (!registry.Find("SuvexUiGameSet"))
        registry.Register<SuvexUiGameSet>("SuvexUiGameSet")
            .Field("musicSlider", &SuvexUiGameSet::musicSlider)
            .Field("soundSlider", &SuvexUiGameSet::soundSlider)
            .Field("closeBtn", &SuvexUiGameSet::closeBtn)
            .Field("exchangeBtn", &SuvexUiGameSet::exchangeBtn)
            .Field("stroyBtn", &SuvexUiGameSet::stroyBtn)
            .Field("loadingBtn", &SuvexUiGameSet::loadingBtn)
            .Field("weiXinBtn", &SuvexUiGameSet::weiXinBtn)
            .Field("phoneBtn", &SuvexUiGameSet::phoneBtn)
            .Field("backBtn", &SuvexUiGameSet::backBtn)
            .Field("weiXinLinkText", &SuvexUiGameSet::weiXinLinkText)
            .Field("phoneLinkText", &SuvexUiGameSet::phoneLinkText)
            .Field("titelMusicText", &SuvexUiGameSet::titelMusicText)
            .Field("titelSoundText", &SuvexUiGameSet::titelSoundText)
            .Field("stroy", &SuvexUiGameSet::stroy)
            .Field("exchange", &SuvexUiGameSet::exchange)
            .Field("loading", &SuvexUiGameSet::loading)
            .Field("phoneRegister", &SuvexUiGameSet::phoneRegister);
    // First of the four dialogs SuvexUiGameSet holds; this one is its loading field. Its five
    // fields have the same names as those of SuvexUiGameSetStroy, but the two entries must be kept
    // in step by hand.
    if (!registry.Find("SuvexUiGameSetLoading"))
        registry.Register<SuvexUiGameSetLoading>("SuvexUiGameSetLoading")
            .Field("titleText", &SuvexUiGameSetLoading::titleText)
            .Field("tipText", &SuvexUiGameSetLoading::tipText)
            .Field("closeBtn", &SuvexUiGameSetLoading::closeBtn)
            .Field("okBtn", &SuvexUiGameSetLoading::okBtn)
            .Field("cancelBtn", &SuvexUiGameSetLoading::cancelBtn);
    // The only one of the four settings dialogs with a field named input, and it has neither okBtn
    // nor cancelBtn: exchengeBtn sends and closeBtn leaves. The button's string keeps the member's
    // spelling.
    if (!registry.Find("SuvexUiGameSetExchange"))
        registry.Register<SuvexUiGameSetExchange>("SuvexUiGameSetExchange")
            .Field("titleText", &SuvexUiGameSetExchange::titleText)
            .Field("tipText", &SuvexUiGameSetExchange::tipText)
            .Field("input", &SuvexUiGameSetExchange::input)
            .Field("closeBtn", &SuvexUiGameSetExchange::closeBtn)
            .Field("exchengeBtn", &SuvexUiGameSetExchange::exchengeBtn);
    // Held by the settings panel as stroy, while stroyBtn on the panel is the button next to it in
    // the field list. The name of this type differs from SuvexUiStroy, the story screen, only by
    // the GameSet part, so take care when one of them is typed into a template.
    if (!registry.Find("SuvexUiGameSetStroy"))
        registry.Register<SuvexUiGameSetStroy>("SuvexUiGameSetStroy")
            .Field("tipText", &SuvexUiGameSetStroy::tipText)
            .Field("titleText", &SuvexUiGameSetStroy::titleText)
            .Field("closeBtn", &SuvexUiGameSetStroy::closeBtn)
            .Field("okBtn", &SuvexUiGameSetStroy::okBtn)
            .Field("cancelBtn", &SuvexUiGameSetStroy::cancelBtn);
    // Nine texts fall into two groups. Phone, code, password and repeated password each appear
    // with and without the bg prefix, such as bgPhoneText and phoneText, and bgTitleText stands
    // alone. Leaving out the prefix in one string would give two fields the same name, and the
    // compiler would not notice.
    if (!registry.Find("SuvexUiGameSetPhoneRegister"))
        registry.Register<SuvexUiGameSetPhoneRegister>("SuvexUiGameSetPhoneRegister")
            .Field("bgTitleText", &SuvexUiGameSetPhoneRegister::bgTitleText)
            .Field("bgPhoneText", &SuvexUiGameSetPhoneRegister::bgPhoneText)
            .Field("bgVerificationCodeText", &SuvexUiGameSetPhoneRegister::bgVerificationCodeText)
            .Field("bgPasswordText", &SuvexUiGameSetPhoneRegister::bgPasswordText)
            .Field("bgPasswordAgainText", &SuvexUiGameSetPhoneRegister::bgPasswordAgainText)
            .Field("phoneText", &SuvexUiGameSetPhoneRegister::phoneText)
            .Field("verificationCodeText", &SuvexUiGameSetPhoneRegister::verificationCodeText)
            .Field("passwordText", &SuvexUiGameSetPhoneRegister::passwordText)
            .Field("passwordAgainText", &SuvexUiGameSetPhoneRegister::passwordAgainText)
            .Field("linkBtn", &SuvexUiGameSetPhoneRegister::linkBtn)
            .Field("verificationCodeBtn", &SuvexUiGameSetPhoneRegister::verificationCodeBtn)
            .Field("closeBtn", &SuvexUiGameSetPhoneRegister::closeBtn);
    // The calendar and its event page.
    if (!registry.Find("SuvexUiCalendarDayTimePos"))
        registry.Register<SuvexUiCalendarDayTimePos>("SuvexUiCalendarDayTimePos")
            .Field("startTime", &SuvexUiCalendarDayTimePos::startTime)
            .Field("img", &SuvexUiCalendarDayTimePos::img)
            .Optional();
    // Eleven widgets come first and six sprites after them. The sprites are set in the template so
    // that one button class can change its look by event: three for the background and three for
    // the job, love and life types, where typeImg is a single image. The name has two texts,
    // nameText and nameTextWhite, and both have to be in the template.
    if (!registry.Find("SuvexUiCalendarEventBtn"))
        registry.Register<SuvexUiCalendarEventBtn>("SuvexUiCalendarEventBtn")
            .Field("btnImg", &SuvexUiCalendarEventBtn::btnImg)
            .Field("nameText", &SuvexUiCalendarEventBtn::nameText)
            .Field("nameTextWhite", &SuvexUiCalendarEventBtn::nameTextWhite)
            .Field("typeImg", &SuvexUiCalendarEventBtn::typeImg)
            .Field("mainImg", &SuvexUiCalendarEventBtn::mainImg)
            .Field("selectImg", &SuvexUiCalendarEventBtn::selectImg)
            .Field("videoImg", &SuvexUiCalendarEventBtn::videoImg)
            .Field("lockImg", &SuvexUiCalendarEventBtn::lockImg)
            .Field("currentImg", &SuvexUiCalendarEventBtn::currentImg)
            .Field("lineImg", &SuvexUiCalendarEventBtn::lineImg)
            .Field("btn", &SuvexUiCalendarEventBtn::btn)
            .Field("bgEventSprite", &SuvexUiCalendarEventBtn::bgEventSprite)
            .Field("normalEventSprite", &SuvexUiCalendarEventBtn::normalEventSprite)
            .Field("foodEventSprite", &SuvexUiCalendarEventBtn::foodEventSprite)
            .Field("jobEventTypeSprite", &SuvexUiCalendarEventBtn::jobEventTypeSprite)
            .Field("loveEventTypeSprite", &SuvexUiCalendarEventBtn::loveEventTypeSprite)
            .Field("lifeEventTypeSprite", &SuvexUiCalendarEventBtn::lifeEventTypeSprite);
    // day is bound from the template beside the widgets, just as startTime is on
    // SuvexUiCalendarDayTimePos. A copied day or time slot in a template thus needs its own number
    // set, or two of them will claim the same place in the week.
    if (!registry.Find("SuvexUiCalendarDay"))
        registry.Register<SuvexUiCalendarDay>("SuvexUiCalendarDay")
            .Field("img", &SuvexUiCalendarDay::img)
            .Field("dayText", &SuvexUiCalendarDay::dayText)
            .Field("timePosList", &SuvexUiCalendarDay::timePosList)
            .Field("day", &SuvexUiCalendarDay::day);
    // The middle of a chain: SuvexUiCalendar holds the week, the week its dayList, a day its
    // timePosList and a slot its startTime. A gap at one level hides everything beneath it.
    if (!registry.Find("SuvexUiCalendarWeek"))
        registry.Register<SuvexUiCalendarWeek>("SuvexUiCalendarWeek")
            .Field("runBtn", &SuvexUiCalendarWeek::runBtn)
            .Field("dayList", &SuvexUiCalendarWeek::dayList);
    // Changes the week that is looked at, and is held by the calendar as selectWeek beside the
    // separate week field. Its nextBtn and previousBtn have the same names as on the bag and
    // sign-in, which is no conflict, because field names belong to their own type.
    if (!registry.Find("SuvexUiCalendarSelectWeek"))
        registry.Register<SuvexUiCalendarSelectWeek>("SuvexUiCalendarSelectWeek")
            .Field("nextBtn", &SuvexUiCalendarSelectWeek::nextBtn)
            .Field("previousBtn", &SuvexUiCalendarSelectWeek::previousBtn)
            .Field("weekText", &SuvexUiCalendarSelectWeek::weekText);
    // A text and an image make up one line of a description. It is a separate type from the
    // settlement's row, although the fields are the same.
    if (!registry.Find("SuvexUiEventPageDescItem"))
        registry.Register<SuvexUiEventPageDescItem>("SuvexUiEventPageDescItem")
            .Field("text", &SuvexUiEventPageDescItem::text)
            .Field("img", &SuvexUiEventPageDescItem::img);
    // The page has three separate buttons, arrangeBtn, cancelBtn and leaveBtn, all without
    // Optional(). A template must contain all three even though arranging and cancelling need not
    // be offered at the same time. descItemText is a text of the page itself and not part of
    // descItemList.
    if (!registry.Find("SuvexUiEventPageDesc"))
        registry.Register<SuvexUiEventPageDesc>("SuvexUiEventPageDesc")
            .Field("descText", &SuvexUiEventPageDesc::descText)
            .Field("subText", &SuvexUiEventPageDesc::subText)
            .Field("descItemText", &SuvexUiEventPageDesc::descItemText)
            .Field("arrangeBtn", &SuvexUiEventPageDesc::arrangeBtn)
            .Field("cancelBtn", &SuvexUiEventPageDesc::cancelBtn)
            .Field("leaveBtn", &SuvexUiEventPageDesc::leaveBtn)
            .Field("descItemList", &SuvexUiEventPageDesc::descItemList);
    // The row has descImgList and descTextList as plain lists of its own and does not use
    // SuvexUiEventPageDescItem. Adding a description to a row means extending both lists in the
    // template, as nothing in this entry ties them together.
    if (!registry.Find("SuvexUiEventPageListItem"))
        registry.Register<SuvexUiEventPageListItem>("SuvexUiEventPageListItem")
            .Field("itemImg", &SuvexUiEventPageListItem::itemImg)
            .Field("nameText", &SuvexUiEventPageListItem::nameText)
            .Field("timeText", &SuvexUiEventPageListItem::timeText)
            .Field("countText", &SuvexUiEventPageListItem::countText)
            .Field("descImgList", &SuvexUiEventPageListItem::descImgList)
            .Field("descTextList", &SuvexUiEventPageListItem::descTextList)
            .Field("selectImg", &SuvexUiEventPageListItem::selectImg)
            .Field("btn", &SuvexUiEventPageListItem::btn);
    // One btnSelectImg serves the whole list, whereas the shop's and the gallery's bars have a
    // selection image for each button. A new event type here needs a button field but no further
    // image field. The rows are not bound directly; listScroll is the way to them.
    if (!registry.Find("SuvexUiEventPageList"))
        registry.Register<SuvexUiEventPageList>("SuvexUiEventPageList")
            .Field("bgObjList", &SuvexUiEventPageList::bgObjList)
            .Field("listScroll", &SuvexUiEventPageList::listScroll)
            .Field("btnSelectImg", &SuvexUiEventPageList::btnSelectImg)
            .Field("jobBtn", &SuvexUiEventPageList::jobBtn)
            .Field("lifeBtn", &SuvexUiEventPageList::lifeBtn)
            .Field("loveBtn", &SuvexUiEventPageList::loveBtn)
            .Field("leaveBtn", &SuvexUiEventPageList::leaveBtn);
    // Shows text and leaves: there are no arrange or cancel buttons as on SuvexUiEventPageDesc.
    // Keeping it as its own type means that those buttons need not be in its template.
    if (!registry.Find("SuvexUiEventPageFinishDesc"))
        registry.Register<SuvexUiEventPageFinishDesc>("SuvexUiEventPageFinishDesc")
            .Field("titleText", &SuvexUiEventPageFinishDesc::titleText)
            .Field("descText", &SuvexUiEventPageFinishDesc::descText)
            .Field("leaveBtn", &SuvexUiEventPageFinishDesc::leaveBtn);
    // Joins the three parts registered above. The strings are short here: desc, list and
    // finishDesc are the names a template sets, not the type names SuvexUiEventPageDesc and so on.
    if (!registry.Find("SuvexUiEventPage"))
        registry.Register<SuvexUiEventPage>("SuvexUiEventPage")
            .Field("desc", &SuvexUiEventPage::desc)
            .Field("list", &SuvexUiEventPage::list)
            .Field("finishDesc", &SuvexUiEventPage::finishDesc);
    // The calendar holds this as tip. Its shopBtn has no match on the other calendar parts, and
    // its descItemList is a member of this class, unrelated to the list of the same name on
    // SuvexUiEventPageDesc.
    if (!registry.Find("SuvexUiCalendarTip"))
        registry.Register<SuvexUiCalendarTip>("SuvexUiCalendarTip")
            .Field("closeBtn", &SuvexUiCalendarTip::closeBtn)
            .Field("shopBtn", &SuvexUiCalendarTip::shopBtn)
            .Field("tipText", &SuvexUiCalendarTip::tipText)
            .Field("descItemList", &SuvexUiCalendarTip::descItemList);
    // Top of the calendar's tree: week, eventPage, selectWeek and tip have their entries above. No
    // back button is bound at this level, so the calendar's way out is not to be looked for in
    // this field list.
    if (!registry.Find("SuvexUiCalendar"))
        registry.Register<SuvexUiCalendar>("SuvexUiCalendar")
            .Field("girlInfo", &SuvexUiCalendar::girlInfo)
            .Field("myInfo", &SuvexUiCalendar::myInfo)
            .Field("week", &SuvexUiCalendar::week)
            .Field("eventPage", &SuvexUiCalendar::eventPage)
            .Field("selectWeek", &SuvexUiCalendar::selectWeek)
            .Field("tip", &SuvexUiCalendar::tip);
    // Activities, the memorandum and sign-in.
    if (!registry.Find("SuvexUiActivityBtn"))
        registry.Register<SuvexUiActivityBtn>("SuvexUiActivityBtn")
            .Field("btnImg", &SuvexUiActivityBtn::btnImg)
            .Field("btnText", &SuvexUiActivityBtn::btnText)
            .Field("btn", &SuvexUiActivityBtn::btn)
            .Field("selectSprite", &SuvexUiActivityBtn::selectSprite)
            .Field("unSelectSprite", &SuvexUiActivityBtn::unSelectSprite);
    // SuvexUiActivity holds one such page, not a list of them, so the same widgets serve whichever
    // activity is chosen. The items and their texts are two lists, equipList and equipTextList,
    // and have to be extended together in the template.
    if (!registry.Find("SuvexUiActivityPage"))
        registry.Register<SuvexUiActivityPage>("SuvexUiActivityPage")
            .Field("goBtn", &SuvexUiActivityPage::goBtn)
            .Field("prizeBtn", &SuvexUiActivityPage::prizeBtn)
            .Field("descText", &SuvexUiActivityPage::descText)
            .Field("equipList", &SuvexUiActivityPage::equipList)
            .Field("equipTextList", &SuvexUiActivityPage::equipTextList);
    // Its buttons are a list of SuvexUiActivityBtn, each with a selected and an unselected sprite
    // of its own. The list can grow in the template without a change here, while activityPage and
    // urlImg remain single members.
    if (!registry.Find("SuvexUiActivity"))
        registry.Register<SuvexUiActivity>("SuvexUiActivity")
            .Field("btnList", &SuvexUiActivity::btnList)
            .Field("urlImg", &SuvexUiActivity::urlImg)
            .Field("closeBtn", &SuvexUiActivity::closeBtn)
            .Field("activityPage", &SuvexUiActivity::activityPage);
    // Has the equipItem field as SuvexUiPrizeTipItem does, with a text where that one has a plain
    // image. The memorandum reaches it through its prizeItem field.
    if (!registry.Find("SuvexUiMemorandumPrizeItem"))
        registry.Register<SuvexUiMemorandumPrizeItem>("SuvexUiMemorandumPrizeItem")
            .Field("prizeText", &SuvexUiMemorandumPrizeItem::prizeText)
            .Field("equipItem", &SuvexUiMemorandumPrizeItem::equipItem);
    // The two tabs, job and love, have three members each: jobBtn, jobBtnImg and jobBtnBgImg, and
    // the same for love. There is no life tab as in the event list, and adding one would take all
    // three. The four state images, runingTipImg, finishTipImg, overTimeTipImg and getedImg, are
    // separate widgets, so showing one does not by itself hide another.
    if (!registry.Find("SuvexUiMemorandum"))
        registry.Register<SuvexUiMemorandum>("SuvexUiMemorandum")
            .Field("prizeTitleText", &SuvexUiMemorandum::prizeTitleText)
            .Field("jobBtnImg", &SuvexUiMemorandum::jobBtnImg)
            .Field("loveBtnImg", &SuvexUiMemorandum::loveBtnImg)
            .Field("jobBtnBgImg", &SuvexUiMemorandum::jobBtnBgImg)
            .Field("loveBtnBgImg", &SuvexUiMemorandum::loveBtnBgImg)
            .Field("nameText", &SuvexUiMemorandum::nameText)
            .Field("descText", &SuvexUiMemorandum::descText)
            .Field("nextBtn", &SuvexUiMemorandum::nextBtn)
            .Field("previousBtn", &SuvexUiMemorandum::previousBtn)
            .Field("closeBtn", &SuvexUiMemorandum::closeBtn)
            .Field("jobBtn", &SuvexUiMemorandum::jobBtn)
            .Field("loveBtn", &SuvexUiMemorandum::loveBtn)
            .Field("getBtn", &SuvexUiMemorandum::getBtn)
            .Field("taskText", &SuvexUiMemorandum::taskText)
            .Field("taskDescText", &SuvexUiMemorandum::taskDescText)
            .Field("runingTipImg", &SuvexUiMemorandum::runingTipImg)
            .Field("finishTipImg", &SuvexUiMemorandum::finishTipImg)
            .Field("overTimeTipImg", &SuvexUiMemorandum::overTimeTipImg)
            .Field("getedImg", &SuvexUiMemorandum::getedImg)
            .Field("prizeItem", &SuvexUiMemorandum::prizeItem);
    // Here day and dayImg are different fields, the first saying which day this is and the second
    // being its picture. signImg and getImg are two separate marks, so the code has to switch each
    // of them. duyBtn is the name as the member has it.
    if (!registry.Find("SuvexUiSignDay"))
        registry.Register<SuvexUiSignDay>("SuvexUiSignDay")
            .Field("day", &SuvexUiSignDay::day)
            .Field("dayImg", &SuvexUiSignDay::dayImg)
            .Field("iconImg", &SuvexUiSignDay::iconImg)
            .Field("countText", &SuvexUiSignDay::countText)
            .Field("signImg", &SuvexUiSignDay::signImg)
            .Field("getImg", &SuvexUiSignDay::getImg)
            .Field("duyBtn", &SuvexUiSignDay::duyBtn);
    // Collects the days in dayList, so the length of the week is decided in the template. The week
    // is a type apart from SuvexUiCalendarWeek, which has a dayList as well but of calendar days.
    if (!registry.Find("SuvexUiSignWeek"))
        registry.Register<SuvexUiSignWeek>("SuvexUiSignWeek")
            .Field("weekImg", &SuvexUiSignWeek::weekImg)
            .Field("dayList", &SuvexUiSignWeek::dayList);
    // Built like SuvexUiBag: two paging buttons, a back button, a text and a mask, with no list of
    // its contents. The weeks themselves are not set through this entry, only weekMask is.
    if (!registry.Find("SuvexUiSign"))
        registry.Register<SuvexUiSign>("SuvexUiSign")
            .Field("nextBtn", &SuvexUiSign::nextBtn)
            .Field("previousBtn", &SuvexUiSign::previousBtn)
            .Field("backBtn", &SuvexUiSign::backBtn)
            .Field("weekText", &SuvexUiSign::weekText)
            .Field("weekMask", &SuvexUiSign::weekMask);
    // The gallery and the wardrobe.
    if (!registry.Find("SuvexUiGallery"))
        registry.Register<SuvexUiGallery>("SuvexUiGallery")
            .Field("backBtn", &SuvexUiGallery::backBtn)
            .Field("myInfo", &SuvexUiGallery::myInfo)
            .Optional()
            .Field("buyPage", &SuvexUiGallery::buyPage)
            .Field("btnBar", &SuvexUiGallery::btnBar)
            .Field("videoScroll", &SuvexUiGallery::videoScroll);
    // An item carries the widgets of every state at once, since one class shows it locked, for
    // sale and playable; all nineteen fields are without Optional(). The price has images for an
    // item, money and diamonds, but no rmb image as in the shop. priceText and equipText are
    // separate, and so are selectBtn and unSelectBtn.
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
    // Each of the three tabs has a button, a selection image and a tip image under the same
    // prefix, which with barImg makes ten fields. The shop's bar has no tip images, so the two
    // bars cannot trade templates. A further tab needs three new fields.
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
    // The question before a purchase, held by the gallery as buyPage. The shop has a buyPage field
    // too, but there the type is SuvexUiShopBuyPage, so the same field name leads to a different
    // class.
    if (!registry.Find("SuvexUiGalleryBuyPage"))
        registry.Register<SuvexUiGalleryBuyPage>("SuvexUiGalleryBuyPage")
            .Field("okBtn", &SuvexUiGalleryBuyPage::okBtn)
            .Field("cancelBtn", &SuvexUiGalleryBuyPage::cancelBtn)
            .Field("tipText", &SuvexUiGalleryBuyPage::tipText);
    // myInfo may be left out of the template here, as in the gallery, so code that uses it must
    // allow for a missing bar. The audio buttons are four single members counted from 0, so the
    // last is audioBtn3, and a fifth would need a new member and field instead of just one more
    // list entry.
    if (!registry.Find("SuvexUiWardrobe"))
        registry.Register<SuvexUiWardrobe>("SuvexUiWardrobe")
            .Field("myInfo", &SuvexUiWardrobe::myInfo)
            .Optional()
            .Field("bgImg", &SuvexUiWardrobe::bgImg)
            .Field("backBtn", &SuvexUiWardrobe::backBtn)
            .Field("scroll", &SuvexUiWardrobe::scroll)
            .Field("audioBtn0", &SuvexUiWardrobe::audioBtn0)
            .Field("audioBtn1", &SuvexUiWardrobe::audioBtn1)
            .Field("audioBtn2", &SuvexUiWardrobe::audioBtn2)
            .Field("audioBtn3", &SuvexUiWardrobe::audioBtn3);
    // useBtn and usingImg are two widgets for two states and have to be switched against each
    // other by the code. The buy button has three icons, for an item, money and diamonds, but a
    // single buyBtnText, so whichever icon applies, the amount goes into the same text.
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
    // The WeChat chat and the record lists.
    if (!registry.Find("SuvexUiWeiXin"))
        registry.Register<SuvexUiWeiXin>("SuvexUiWeiXin")
            .Field("chat", &SuvexUiWeiXin::chat)
            .Field("backBtn", &SuvexUiWeiXin::backBtn)
            .Field("sendText", &SuvexUiWeiXin::sendText)
            .Field("sendTextBtn", &SuvexUiWeiXin::sendTextBtn)
            .Field("sendBtn", &SuvexUiWeiXin::sendBtn)
            .Field("audioSpeedBtn", &SuvexUiWeiXin::audioSpeedBtn);
    // Same two field names as SuvexUiPhoneChat. The classes are registered apart, so each chat
    // screen's template has to name its own chat type even though the fields would fit both.
    if (!registry.Find("SuvexUiWeiXinChat"))
        registry.Register<SuvexUiWeiXinChat>("SuvexUiWeiXinChat")
            .Field("chatList", &SuvexUiWeiXinChat::chatList)
            .Field("btnList", &SuvexUiWeiXinChat::btnList);
    // The audio button is optional here for the same reason as in the phone chat: a line without
    // sound can leave it out. Optional() covers only audioBtn, as it stands directly after that
    // field.
    if (!registry.Find("SuvexUiWeiXinChatItem"))
        registry.Register<SuvexUiWeiXinChatItem>("SuvexUiWeiXinChatItem")
            .Field("img", &SuvexUiWeiXinChatItem::img)
            .Field("chatText", &SuvexUiWeiXinChatItem::chatText)
            .Field("audioBtn", &SuvexUiWeiXinChatItem::audioBtn)
            .Optional();
    // Differs from SuvexUiPhoneSelectBtn by lineImg, which is not optional. A phone button's
    // template that is reused under this name has to gain that image.
    if (!registry.Find("SuvexUiWeiXinSelectBtn"))
        registry.Register<SuvexUiWeiXinSelectBtn>("SuvexUiWeiXinSelectBtn")
            .Field("btnImg", &SuvexUiWeiXinSelectBtn::btnImg)
            .Field("lineImg", &SuvexUiWeiXinSelectBtn::lineImg)
            .Field("contentText", &SuvexUiWeiXinSelectBtn::contentText)
            .Field("btn", &SuvexUiWeiXinSelectBtn::btn);
    // Rows are held in recordList, which the template fills. The back button is bound on the
    // record page itself, apart from the backBtn of the chat that a row opens.
    if (!registry.Find("SuvexUiPhoneRecord"))
        registry.Register<SuvexUiPhoneRecord>("SuvexUiPhoneRecord")
            .Field("backBtn", &SuvexUiPhoneRecord::backBtn)
            .Field("recordList", &SuvexUiPhoneRecord::recordList);
    // Mirrors the phone's record page field for field but is its own type, because SuvexUi keeps
    // the two pages in separate references. A field added to one of them does not appear on the
    // other.
    if (!registry.Find("SuvexUiWeiXinRecord"))
        registry.Register<SuvexUiWeiXinRecord>("SuvexUiWeiXinRecord")
            .Field("backBtn", &SuvexUiWeiXinRecord::backBtn)
            .Field("recordList", &SuvexUiWeiXinRecord::recordList);
}
