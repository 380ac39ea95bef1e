#include "orvi/ui/shop/OrviUiShopComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/shop/OrviUiEquipBuy.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipNumInfo.h"
#include "orvi/ui/shop/OrviUiEquipNumInfoItem.h"
#include "orvi/ui/shop/OrviUiEquipTip.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"
#include "orvi/ui/shop/OrviUiShop.h"
#include "orvi/ui/shop/OrviUiShopBtnBar.h"
#include "orvi/ui/shop/OrviUiShopBtnBarBtn.h"
#include "orvi/ui/shop/OrviUiShopBuyPage.h"
#include "orvi/ui/shop/OrviUiShopBuyPageItem.h"
#include "orvi/ui/shop/OrviUiShopEquipList.h"
#include "orvi/ui/shop/OrviUiShopEquipListItem.h"
#include "platform/template/ComponentRegistry.h"

namespace {

// The two item lists share their fields.
template <class L>
void RegisterList(plat::ComponentRegistry& registry, const char* kind) {
    if (registry.Find(kind)) return;
    using Base = OrviUiShopEquipList;
    registry.Register<L>(kind)
        .Field("itemObj", static_cast<plat::TemplatePtr L::*>(&Base::itemObj))
        .Field("equipScroll", static_cast<plat::Ref<plat::ScrollRect> L::*>(&Base::equipScroll));
}

}  // namespace

void RegisterOrviUiShopComponents(plat::ComponentRegistry& registry) {
    if (!registry.Find("OrviUiEquipItem"))
        registry.Register<OrviUiEquipItem>("OrviUiEquipItem").Field("icon", &OrviUiEquipItem::icon);
    if (!registry.Find("OrviUiEquipBuy"))
        registry.Register<OrviUiEquipBuy>("OrviUiEquipBuy")
            .Field("equip", &OrviUiEquipBuy::equip)
            .Field("closeBtn", &OrviUiEquipBuy::closeBtn)
            .Field("addBtn", &OrviUiEquipBuy::addBtn)
            .Field("reduceBtn", &OrviUiEquipBuy::reduceBtn)
            .Field("buyBtn", &OrviUiEquipBuy::buyBtn)
            .Field("nameText", &OrviUiEquipBuy::nameText)
            .Field("countText", &OrviUiEquipBuy::countText)
            .Field("descText", &OrviUiEquipBuy::descText)
            .Field("buyInput", &OrviUiEquipBuy::buyInput)
            .Field("priceIcon", &OrviUiEquipBuy::priceIcon)
            .Field("priceText", &OrviUiEquipBuy::priceText);
    if (!registry.Find("OrviUiEquipUse"))
        registry.Register<OrviUiEquipUse>("OrviUiEquipUse")
            .Field("equip", &OrviUiEquipUse::equip)
            .Field("closeBtn", &OrviUiEquipUse::closeBtn)
            .Field("addBtn", &OrviUiEquipUse::addBtn)
            .Field("reduceBtn", &OrviUiEquipUse::reduceBtn)
            .Field("useBtn", &OrviUiEquipUse::useBtn)
            .Field("nameText", &OrviUiEquipUse::nameText)
            .Field("countText", &OrviUiEquipUse::countText)
            .Field("descText", &OrviUiEquipUse::descText)
            .Field("useInput", &OrviUiEquipUse::useInput);
    if (!registry.Find("OrviUiEquipWeiXinUse"))
        registry.Register<OrviUiEquipWeiXinUse>("OrviUiEquipWeiXinUse")
            .Field("equip", &OrviUiEquipWeiXinUse::equip)
            .Field("closeBtn", &OrviUiEquipWeiXinUse::closeBtn)
            .Field("addBtn", &OrviUiEquipWeiXinUse::addBtn)
            .Field("reduceBtn", &OrviUiEquipWeiXinUse::reduceBtn)
            .Field("okBtn", &OrviUiEquipWeiXinUse::okBtn)
            .Field("nameText", &OrviUiEquipWeiXinUse::nameText)
            .Field("countText", &OrviUiEquipWeiXinUse::countText)
            .Field("descText", &OrviUiEquipWeiXinUse::descText)
            .Field("useInput", &OrviUiEquipWeiXinUse::useInput)
            .Field("weixinTitleText", &OrviUiEquipWeiXinUse::weixinTitleText)
            .Field("weixinAgainTitleText", &OrviUiEquipWeiXinUse::weixinAgainTitleText)
            .Field("tipText", &OrviUiEquipWeiXinUse::tipText)
            .Field("weiXinInput", &OrviUiEquipWeiXinUse::weiXinInput)
            .Field("weiXinAgainInput", &OrviUiEquipWeiXinUse::weiXinAgainInput);
    if (!registry.Find("OrviUiEquipTip"))
        registry.Register<OrviUiEquipTip>("OrviUiEquipTip")
            .Field("tipImg", &OrviUiEquipTip::tipImg)
            .Field("tipText", &OrviUiEquipTip::tipText);
    if (!registry.Find("OrviUiEquipNumInfoItem"))
        registry.Register<OrviUiEquipNumInfoItem>("OrviUiEquipNumInfoItem")
            .Field("flagText", &OrviUiEquipNumInfoItem::flagText)
            .Field("numText", &OrviUiEquipNumInfoItem::numText)
            .Field("icon", &OrviUiEquipNumInfoItem::icon);
    if (!registry.Find("OrviUiEquipNumInfo"))
        registry.Register<OrviUiEquipNumInfo>("OrviUiEquipNumInfo").Field("itemObj", &OrviUiEquipNumInfo::itemObj);
    if (!registry.Find("OrviUiShopBtnBarBtn"))
        registry.Register<OrviUiShopBtnBarBtn>("OrviUiShopBtnBarBtn")
            .Field("btn", &OrviUiShopBtnBarBtn::btn)
            .Field("unselectImg", &OrviUiShopBtnBarBtn::unselectImg)
            .Field("selectImg", &OrviUiShopBtnBarBtn::selectImg);
    if (!registry.Find("OrviUiShopBtnBar"))
        registry.Register<OrviUiShopBtnBar>("OrviUiShopBtnBar")
            .Field("bgImg", &OrviUiShopBtnBar::bgImg)
            .Field("btnList", &OrviUiShopBtnBar::btnList);
    if (!registry.Find("OrviUiShopBuyPageItem"))
        registry.Register<OrviUiShopBuyPageItem>("OrviUiShopBuyPageItem")
            .Field("itemBtn", &OrviUiShopBuyPageItem::itemBtn)
            .Field("icon", &OrviUiShopBuyPageItem::icon)
            .Field("firstIcon", &OrviUiShopBuyPageItem::firstIcon)
            .Field("priceText", &OrviUiShopBuyPageItem::priceText)
            .Field("priceIcon", &OrviUiShopBuyPageItem::priceIcon)
            .Field("valueText", &OrviUiShopBuyPageItem::valueText)
            .Field("descText", &OrviUiShopBuyPageItem::descText);
    if (!registry.Find("OrviUiShopBuyPage"))
        registry.Register<OrviUiShopBuyPage>("OrviUiShopBuyPage").Field("itemList", &OrviUiShopBuyPage::itemList);
    if (!registry.Find("OrviUiShopEquipListItem"))
        registry.Register<OrviUiShopEquipListItem>("OrviUiShopEquipListItem")
            .Field("bgImg", &OrviUiShopEquipListItem::bgImg)
            .Field("equipItem", &OrviUiShopEquipListItem::equipItem)
            .Field("nameText", &OrviUiShopEquipListItem::nameText)
            .Field("descText", &OrviUiShopEquipListItem::descText)
            .Field("priceText", &OrviUiShopEquipListItem::priceText)
            .Field("priceIcon", &OrviUiShopEquipListItem::priceIcon)
            .Field("itemBtn", &OrviUiShopEquipListItem::itemBtn)
            .Field("overIcon", &OrviUiShopEquipListItem::overIcon);
    RegisterList<OrviUiShopEquipList>(registry, "OrviUiShopEquipList");
    RegisterList<OrviUiShopCharacterEquipList>(registry, "OrviUiShopCharacterEquipList");
    if (!registry.Find("OrviUiShop"))
        registry.Register<OrviUiShop>("OrviUiShop")
            .Field("backBtn", &OrviUiShop::backBtn)
            .Field("myInfo", &OrviUiShop::myInfo)
            .Field("btnBar", &OrviUiShop::btnBar)
            .Field("buyPage", &OrviUiShop::buyPage)
            .Field("equipList", &OrviUiShop::equipList)
            .Field("characterEquipList", &OrviUiShop::characterEquipList)
            .Field("equipBuy", &OrviUiShop::equipBuy);
}
