/*
 * Lists the recorded calls of one contact in a scroll. Open resets the page, stores the contact
 * and makes an item for each record; AddPhone and SetState then keep the shown items up to date.
 * girlID doubles as the open mark: Clear sets it to zero, and AddPhone ignores calls until the
 * next Open.
 */
#include "orvi/ui/message/OrviUiMessagePhonePage.h"

#include <string>

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/message/OrviUiMessagePhonePageItem.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

void OrviUiMessagePhonePage::Init() {
    if (plat::RectTransform* content = itemScroll->Content()) scrollPos = content->localPosition();
    if (plat::RectTransform* view = itemScroll->View()) {
        scrollWidth = view->width();
        scrollHeight = view->height();
    }
    // Comes last, because Close runs Clear, which writes the values measured above back to the
    // content.
    Close();
}

void OrviUiMessagePhonePage::Open(int id) {
    Clear();
    // Set after Clear, which zeroes it, and before CreateRecord, which looks up the calls by it.
    girlID = id;
    object()->SetActive(true);
    CreateRecord();
}

void OrviUiMessagePhonePage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiMessagePhonePage::Clear() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
    if (itemScroll)
        if (plat::RectTransform* content = itemScroll->Content()) {
            content->SetLocalPosition(scrollPos);
            // Grow never shrinks the content, so the next contact has to start from the view's
            // size.
            content->SetSize(scrollWidth, scrollHeight);
        }
    itemStartY = 0;
    currentScrollHeight = 0;
    girlID = 0;
}

void OrviUiMessagePhonePage::AddItem(int eventID, int stroyID, int state) {
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!content || !itemObj) return;
    const plat::Vec2 size = itemObj->root().size;
    std::string error;
    // Centres the item: in a view 600 wide, an item 400 wide starts at x 300 - 200 = 100.
    plat::Object* obj = itemObj->Instantiate(content->object(), {scrollWidth * 0.5f - size.x * 0.5f, itemStartY, 0},
                                             OrviUiLinks::Assets(), &error);
    auto* item = obj ? obj->GetComponent<OrviUiMessagePhonePageItem>() : nullptr;
    if (!item) {
        if (obj) obj->Destroy();
        plat::Log("OrviUiMessagePhonePage: no call item: " + error);
        return;
    }
    obj->SetName("phoneItem_" + std::to_string(itemList.size()));
    // Init blanks the title and hides the dot, so it has to come before SetData.
    item->Init();
    item->SetData(girlID, eventID, stroyID, state);
    itemList.push_back(plat::RefOf(item));
    // Items 100 high sit at y 0, -120 and -240, and three of them need a height of 360.
    itemStartY -= size.y + ITEM_SPACE_Y;
    currentScrollHeight += size.y + ITEM_SPACE_Y;
}

void OrviUiMessagePhonePage::Grow() {
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (content && currentScrollHeight > content->height()) content->SetSize(scrollWidth, currentScrollHeight);
}

void OrviUiMessagePhonePage::CreateRecord() {
    OrviData* data = OrviUiLinks::Data();
    const auto* records = data && data->message ? data->message->GetPhoneist(girlID) : nullptr;
    if (!records || records->empty() || !itemObj) return;
    // A copy, so the loop does not depend on the record list staying unchanged while items are
    // made.
    const std::vector<OrviDataMessagePhone> calls = *records;
    for (const auto& call : calls) AddItem(call.eventID, call.stroyID, call.state);
    Grow();
}

void OrviUiMessagePhonePage::AddPhone(int girl, int eventID, int stroyID, int state) {
    // Calls of another contact are left to CreateRecord, which reads the records when that contact
    // is opened.
    if (girlID == 0 || girl != girlID || !itemObj) return;
    AddItem(eventID, stroyID, state);
    Grow();
}

void OrviUiMessagePhonePage::SetState(int girl, int eventID, int stroyID, int state) {
    // The three ids together identify a call; the first match is updated, and without a match
    // nothing changes.
    for (auto& item : itemList)
        if (item && item->girlID == girl && item->eventID == eventID && item->stroyID == stroyID) {
            item->SetState(state);
            return;
        }
}
