/*
 * Tells the component registry which gallery classes exist and which of their members can be
 * filled under a string name. The kinds are independent of each other, and each has its own Find
 * check, so a registry that already holds some of them still gets the rest. Members that the code
 * sets at run time, such as the back refs and the lists of built cards, are not registered.
 */
#include "orvi/ui/gallery/OrviUiGalleryComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/gallery/OrviUiGallery.h"
#include "orvi/ui/gallery/OrviUiGalleryBtnBar.h"
#include "orvi/ui/gallery/OrviUiGalleryBtnBarBtn.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoList.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoListItem.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoPlay.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiGalleryComponents(plat::ComponentRegistry& registry) {
    // The tab's bar ref and btnType are left out because the bar sets them in its Init.
    if (!registry.Find("OrviUiGalleryBtnBarBtn"))
        registry.Register<OrviUiGalleryBtnBarBtn>("OrviUiGalleryBtnBarBtn")
            .Field("btn", &OrviUiGalleryBtnBarBtn::btn)
            .Field("unselectImg", &OrviUiGalleryBtnBarBtn::unselectImg)
            .Field("selectImg", &OrviUiGalleryBtnBarBtn::selectImg);
    // The order of btnList matters: the bar hands out categories by index, so swapping two entries
    // swaps what those tabs show.
    if (!registry.Find("OrviUiGalleryBtnBar"))
        registry.Register<OrviUiGalleryBtnBar>("OrviUiGalleryBtnBar")
            .Field("bgImg", &OrviUiGalleryBtnBar::bgImg)
            .Field("btnList", &OrviUiGalleryBtnBar::btnList);
    // The three sprites are pictures that the card puts on itemImg as its state changes, while the
    // other fields are widgets. The list ref and the row are given to each card when the list
    // creates it.
    if (!registry.Find("OrviUiGalleryVideoListItem"))
        registry.Register<OrviUiGalleryVideoListItem>("OrviUiGalleryVideoListItem")
            .Field("normalSprite", &OrviUiGalleryVideoListItem::normalSprite)
            .Field("lockSprite", &OrviUiGalleryVideoListItem::lockSprite)
            .Field("selectSprite", &OrviUiGalleryVideoListItem::selectSprite)
            .Field("itemImg", &OrviUiGalleryVideoListItem::itemImg)
            .Field("icon", &OrviUiGalleryVideoListItem::icon)
            .Field("nameText", &OrviUiGalleryVideoListItem::nameText)
            .Field("lockImg", &OrviUiGalleryVideoListItem::lockImg)
            .Field("lockText", &OrviUiGalleryVideoListItem::lockText)
            .Field("priceIcon", &OrviUiGalleryVideoListItem::priceIcon)
            .Field("priceText", &OrviUiGalleryVideoListItem::priceText)
            .Field("equipText", &OrviUiGalleryVideoListItem::equipText)
            .Field("newImg", &OrviUiGalleryVideoListItem::newImg)
            .Field("selectBtn", &OrviUiGalleryVideoListItem::selectBtn)
            .Field("unselectBtn", &OrviUiGalleryVideoListItem::unselectBtn)
            .Field("buyBtn", &OrviUiGalleryVideoListItem::buyBtn)
            .Field("equipBtn", &OrviUiGalleryVideoListItem::equipBtn)
            .Field("playBtn", &OrviUiGalleryVideoListItem::playBtn);
    // itemObj is the template that is instantiated once per video; without it the list stays
    // empty.
    if (!registry.Find("OrviUiGalleryVideoList"))
        registry.Register<OrviUiGalleryVideoList>("OrviUiGalleryVideoList")
            .Field("itemObj", &OrviUiGalleryVideoList::itemObj)
            .Field("videoScroll", &OrviUiGalleryVideoList::videoScroll);
    if (!registry.Find("OrviUiGalleryVideoPlay"))
        registry.Register<OrviUiGalleryVideoPlay>("OrviUiGalleryVideoPlay")
            .Field("backBtnObj", &OrviUiGalleryVideoPlay::backBtnObj)
            .Field("phoneBackBtnObj", &OrviUiGalleryVideoPlay::phoneBackBtnObj);
    // Init uses all five of these refs with no null check, so each must be filled before it runs.
    if (!registry.Find("OrviUiGallery"))
        registry.Register<OrviUiGallery>("OrviUiGallery")
            .Field("backBtn", &OrviUiGallery::backBtn)
            .Field("myInfo", &OrviUiGallery::myInfo)
            .Field("videoPlay", &OrviUiGallery::videoPlay)
            .Field("btnBar", &OrviUiGallery::btnBar)
            .Field("videoList", &OrviUiGallery::videoList);
}
