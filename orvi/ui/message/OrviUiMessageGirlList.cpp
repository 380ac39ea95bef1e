/*
 * Builds the contact rows of the current tab and routes a picked contact to the chat page or the
 * call page. SelectWeiXin and SelectPhone rebuild the rows from the message records and open the
 * heroine's page, while SelectGirl opens the page for any other pick. AddItem advances itemStartY
 * and currentScrollHeight with each row, Grow sizes the content from them, and Clear resets them.
 * Init has to run first, since Clear writes back the position and size measured there.
 */
#include "orvi/ui/message/OrviUiMessageGirlList.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageBtnBar.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageGirlListItem.h"
#include "orvi/ui/message/OrviUiMessagePhonePage.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

using Kind = OrviUiMessageGirlListItem::ItemType;

// Zero when there is no config or base row; the callers take zero as "no heroine".
int HeroineID() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    return base ? base->heroineID : 0;
}

// NULL_ when the screen or its button bar is missing, in which case no page is opened and no late
// row is added.
OrviUiMessageBtnBar::SelectType CurrentTab() {
    OrviUiMessage* message = OrviUiMessage::Current();
    return message && message->btnBar ? message->btnBar->selectType : OrviUiMessageBtnBar::SelectType::NULL_;
}

// The row template's own height, before a row is placed.
float TemplateHeight(const plat::Template& tpl) { return tpl.root().size.y; }

}  // namespace

void OrviUiMessageGirlList::Init() {
    if (!girlScroll) return;
    if (plat::RectTransform* content = girlScroll->Content()) scrollPos = content->localPosition();
    if (plat::RectTransform* view = girlScroll->View()) {
        scrollWidth = view->width();
        scrollHeight = view->height();
    }
}

void OrviUiMessageGirlList::Clear() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
    if (girlScroll)
        if (plat::RectTransform* content = girlScroll->Content()) {
            content->SetLocalPosition(scrollPos);
            // Back to the view's size, because Grow only enlarges: after a long list, a short one
            // would otherwise keep the long scroll range.
            content->SetSize(scrollWidth, scrollHeight);
        }
    itemStartY = 0;
    currentScrollHeight = 0;
}

void OrviUiMessageGirlList::SelectWeiXin() {
    Clear();
    CreateWeiXinList();
    SelectHeronie();
}

void OrviUiMessageGirlList::SelectPhone() {
    Clear();
    CreatePhoneList();
    SelectHeronie();
}

void OrviUiMessageGirlList::CreateWeiXinList() { CreateList(static_cast<int>(Kind::WEIXIN)); }

void OrviUiMessageGirlList::CreatePhoneList() { CreateList(static_cast<int>(Kind::PHONE)); }

void OrviUiMessageGirlList::CreateList(int kind) {
    if (!itemObj) return;
    const int heroine = HeroineID();
    // The heroine comes from the config, so she is listed even without a message record. The loop
    // below skips her, or she would appear twice.
    if (heroine != 0) AddItem(heroine, kind);
    OrviData* data = OrviUiLinks::Data();
    if (data && data->message) {
        const auto& infos =
            static_cast<Kind>(kind) == Kind::WEIXIN ? data->message->GetWeiXinInfo() : data->message->GetPhoneInfo();
        for (const auto& info : infos)
            if (info.girlID != heroine) AddItem(info.girlID, kind);
    }
    Grow();
}

void OrviUiMessageGirlList::AddItem(int girlID, int kind) {
    if (!girlScroll || !girlScroll->Content()) return;
    std::string error;
    plat::Object* obj =
        itemObj->Instantiate(girlScroll->Content()->object(), {0, itemStartY, 0}, OrviUiLinks::Assets(), &error);
    OrviUiMessageGirlListItem* item = obj ? obj->GetComponent<OrviUiMessageGirlListItem>() : nullptr;
    // An instance without the row component is destroyed here; it would never enter itemList, so
    // Clear could not remove it later.
    if (!item) {
        if (obj) obj->Destroy();
        plat::Log("OrviUiMessageGirlList: no contact row: " + error);
        return;
    }
    // A row 95 high takes a step of 100: three rows sit at y 0, -100 and -200, and
    // currentScrollHeight ends at 300. A failed row returns earlier and so leaves no gap.
    const float step = TemplateHeight(*itemObj) + ITEM_SPACE_Y;
    itemStartY -= step;
    currentScrollHeight += step;
    // Named by the girl, for scripts and logs.
    obj->SetName("girlItem_" + std::to_string(girlID));
    // Init comes first because it resets girlID and itemType, which SetData and UpdateUi read.
    item->Init();
    item->girlID = girlID;
    item->itemType = static_cast<Kind>(kind);
    item->SetData();
    item->UpdateUi();
    itemList.push_back(plat::RefOf(item));
}

void OrviUiMessageGirlList::Grow() {
    plat::RectTransform* content = girlScroll ? girlScroll->Content() : nullptr;
    // With a view 500 high, three steps of 100 leave the content at 500, and six make it 600.
    if (content && currentScrollHeight > content->height()) content->SetSize(scrollWidth, currentScrollHeight);
}

void OrviUiMessageGirlList::SelectHeronie() {
    const int heroine = HeroineID();
    for (auto& item : itemList)
        if (item) item->SetSelectSprite(heroine);
    OrviUiMessage* message = OrviUiMessage::Current();
    if (!message || heroine == 0) return;
    bool listed = false;
    // Her page opens only if she has a row; she has none when the template is missing or her row
    // could not be made.
    for (auto& item : itemList) listed = listed || (item && item->girlID == heroine);
    if (!listed) return;
    const auto tab = CurrentTab();
    if (tab == OrviUiMessageBtnBar::SelectType::WEIXIN && message->chatPage)
        message->chatPage->Open(heroine);
    else if (tab == OrviUiMessageBtnBar::SelectType::PHONE && message->phonePage)
        message->phonePage->Open(heroine);
}

void OrviUiMessageGirlList::SelectGirl(int girlID) {
    for (auto& item : itemList)
        if (item) item->SetSelectSprite(girlID);
    // With id zero the rows have already dropped their highlight, but the open page stays as it
    // is.
    if (girlID == 0) return;
    OrviUiMessage* message = OrviUiMessage::Current();
    if (!message) return;
    // Both pages are closed, so the other tab's page cannot remain beside the one opened below.
    if (message->chatPage) message->chatPage->Close();
    if (message->phonePage) message->phonePage->Close();
    const auto tab = CurrentTab();
    if (tab == OrviUiMessageBtnBar::SelectType::WEIXIN && message->chatPage)
        message->chatPage->Open(girlID);
    else if (tab == OrviUiMessageBtnBar::SelectType::PHONE && message->phonePage)
        message->phonePage->Open(girlID);
}

void OrviUiMessageGirlList::UpdateUi() {
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

// Appends a row to the list on display. On another tab nothing is added, as SelectWeiXin rebuilds
// the rows from the records. Existing rows are not searched, so the caller passes a girl who has
// none yet.
void OrviUiMessageGirlList::AddWeiXinGirl(int girlID) {
    if (girlID == 0 || girlID == HeroineID() || !itemObj) return;
    if (CurrentTab() != OrviUiMessageBtnBar::SelectType::WEIXIN) return;
    AddItem(girlID, static_cast<int>(Kind::WEIXIN));
    Grow();
}

// The tab test keeps a call row out of the WeiXin list, where its dot would follow calls instead
// of chats.
void OrviUiMessageGirlList::AddPhoneGirl(int girlID) {
    if (girlID == 0 || girlID == HeroineID() || !itemObj) return;
    if (CurrentTab() != OrviUiMessageBtnBar::SelectType::PHONE) return;
    AddItem(girlID, static_cast<int>(Kind::PHONE));
    Grow();
}
