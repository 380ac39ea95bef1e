/*
 * Tells the component registry which kinds the message screen is built from and which of their
 * members can be filled by name. Each Register call names a kind, and the Field calls chained to
 * it pair a name with a member pointer. Members that the code computes or sets while running, such
 * as row lists, scroll offsets and contact ids, are left out.
 */
#include "orvi/ui/message/OrviUiMessageComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageAudio.h"
#include "orvi/ui/message/OrviUiMessageBtnBar.h"
#include "orvi/ui/message/OrviUiMessageChatItem.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageChatPageMsgBar.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "orvi/ui/message/OrviUiMessageGirlListItem.h"
#include "orvi/ui/message/OrviUiMessagePhonePage.h"
#include "orvi/ui/message/OrviUiMessagePhonePageItem.h"
#include "orvi/ui/message/OrviUiMessageVideo.h"
#include "platform/template/ComponentRegistry.h"

void RegisterOrviUiMessageComponents(plat::ComponentRegistry& registry) {
    // One kind stands for the whole set. OrviUiMessage is registered last, so finding it means an
    // earlier call got through the list, and this call returns before registering a kind twice.
    if (registry.Find("OrviUiMessage")) return;
    // The row's Init and Clear use itemBtn, icon, tipImg and nameText without a null test, so a
    // row has to link all four. girlID and itemType are not fields: the list sets them on each new
    // row.
    registry.Register<OrviUiMessageGirlListItem>("OrviUiMessageGirlListItem")
        .Field("topSprite", &OrviUiMessageGirlListItem::topSprite)
        .Field("normalSprite", &OrviUiMessageGirlListItem::normalSprite)
        .Field("selectSprite", &OrviUiMessageGirlListItem::selectSprite)
        .Field("bgImg", &OrviUiMessageGirlListItem::bgImg)
        .Field("itemBtn", &OrviUiMessageGirlListItem::itemBtn)
        .Field("icon", &OrviUiMessageGirlListItem::icon)
        .Field("nameText", &OrviUiMessageGirlListItem::nameText)
        .Field("tipImg", &OrviUiMessageGirlListItem::tipImg);
    // itemObj is the template the list makes its rows from; without it no row is created.
    registry.Register<OrviUiMessageGirlList>("OrviUiMessageGirlList")
        .Field("itemObj", &OrviUiMessageGirlList::itemObj)
        .Field("girlScroll", &OrviUiMessageGirlList::girlScroll);
    registry.Register<OrviUiMessageBtnBar>("OrviUiMessageBtnBar")
        .Field("weiXinSelectSprite", &OrviUiMessageBtnBar::weiXinSelectSprite)
        .Field("weiXinNormalSprite", &OrviUiMessageBtnBar::weiXinNormalSprite)
        .Field("phoneSelectSprite", &OrviUiMessageBtnBar::phoneSelectSprite)
        .Field("phoneNormalSprite", &OrviUiMessageBtnBar::phoneNormalSprite)
        .Field("weiXinBtn", &OrviUiMessageBtnBar::weiXinBtn)
        .Field("phoneBtn", &OrviUiMessageBtnBar::phoneBtn)
        .Field("weiXinBtnImg", &OrviUiMessageBtnBar::weiXinBtnImg)
        .Field("phoneBtnImg", &OrviUiMessageBtnBar::phoneBtnImg);
    // Each Optional() applies to the Field just before it: an item may lack a button, a head
    // picture or a text, but itemImg carries no such mark.
    registry.Register<OrviUiMessageChatItem>("OrviUiMessageChatItem")
        .Field("itemImg", &OrviUiMessageChatItem::itemImg)
        .Field("itemBtn", &OrviUiMessageChatItem::itemBtn)
        .Optional()
        .Field("icon", &OrviUiMessageChatItem::icon)
        .Optional()
        .Field("contentText", &OrviUiMessageChatItem::contentText)
        .Optional();
    // selectBtnObj may be null, and then no choices are shown. messageText and both buttons are
    // used unchecked by the bar's Init, so they have to be linked.
    registry.Register<OrviUiMessageChatPageMsgBar>("OrviUiMessageChatPageMsgBar")
        .Field("selectBtnObj", &OrviUiMessageChatPageMsgBar::selectBtnObj)
        .Field("bgImg", &OrviUiMessageChatPageMsgBar::bgImg)
        .Field("inputLineImg", &OrviUiMessageChatPageMsgBar::inputLineImg)
        .Field("messageText", &OrviUiMessageChatPageMsgBar::messageText)
        .Field("sendBtn", &OrviUiMessageChatPageMsgBar::sendBtn)
        .Field("messageTextBtn", &OrviUiMessageChatPageMsgBar::messageTextBtn);
    registry.Register<OrviUiMessageChatPage>("OrviUiMessageChatPage")
        .Field("leftTextObj", &OrviUiMessageChatPage::leftTextObj)
        .Field("leftAudioObj", &OrviUiMessageChatPage::leftAudioObj)
        .Field("rightTextObj", &OrviUiMessageChatPage::rightTextObj)
        .Field("splitBarObj", &OrviUiMessageChatPage::splitBarObj)
        .Field("itemScroll", &OrviUiMessageChatPage::itemScroll)
        .Field("scrollBgImg", &OrviUiMessageChatPage::scrollBgImg)
        .Field("msgBar", &OrviUiMessageChatPage::msgBar);
    // Registered without fields, so the kind is known by name but has nothing to fill.
    registry.Register<OrviUiMessageAudio>("OrviUiMessageAudio");
    // The item's Init needs itemBtn and tipImg; titleText and itemImg are tested before use.
    registry.Register<OrviUiMessagePhonePageItem>("OrviUiMessagePhonePageItem")
        .Field("itemImg", &OrviUiMessagePhonePageItem::itemImg)
        .Field("itemBtn", &OrviUiMessagePhonePageItem::itemBtn)
        .Field("titleText", &OrviUiMessagePhonePageItem::titleText)
        .Field("tipImg", &OrviUiMessagePhonePageItem::tipImg);
    // The page's Init reads itemScroll directly, so it has to be linked by then.
    registry.Register<OrviUiMessagePhonePage>("OrviUiMessagePhonePage")
        .Field("itemObj", &OrviUiMessagePhonePage::itemObj)
        .Field("itemScroll", &OrviUiMessagePhonePage::itemScroll);
    registry.Register<OrviUiMessageVideo>("OrviUiMessageVideo").Field("backBtnObj", &OrviUiMessageVideo::backBtnObj);
    // These links are how the parts reach each other: a tapped row goes through
    // OrviUiMessage::Current() to girlList, and the list goes on from there to chatPage or
    // phonePage.
    registry.Register<OrviUiMessage>("OrviUiMessage")
        .Field("myInfo", &OrviUiMessage::myInfo)
        .Field("backBtn", &OrviUiMessage::backBtn)
        .Field("btnBar", &OrviUiMessage::btnBar)
        .Field("girlList", &OrviUiMessage::girlList)
        .Field("chatPage", &OrviUiMessage::chatPage)
        .Field("phonePage", &OrviUiMessage::phonePage)
        .Field("video", &OrviUiMessage::video)
        .Field("audio", &OrviUiMessage::audio);
}
