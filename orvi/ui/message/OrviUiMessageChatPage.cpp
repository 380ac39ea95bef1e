/*
 * Builds one contact's chat as a column of bubbles in a scroll view. Open clears the page, takes
 * the contact's id and replays the recorded steps; AddChat later appends a single step while that
 * contact is shown. Both use AddItem and PlaceSplitBar, which put an object at itemStartY, move
 * that down and add the same amount to currentScrollHeight, and then Grow fits the content to the
 * total. Init has to run first, because Clear restores the content from the position and view size
 * saved there.
 */
#include "orvi/ui/message/OrviUiMessageChatPage.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviStroyMessage.h"
#include "orvi/core/OrviStroyMessageWeiXin.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/message/OrviUiMessageChatItem.h"
#include "orvi/ui/message/OrviUiMessageChatPageMsgBar.h"
#include "orvi/ui/message/OrviUiMessageGirlListItem.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

plat::TexturePtr IconPicture(const std::string& name) { return OrviUiMessageGirlListItem::IconPicture(name); }

// The icon width the contact's bubbles leave on their left.
float IconWidth(const plat::Template& tpl) {
    // Read from the template, so the width is known before a bubble exists; without such a child
    // it is 0.
    for (const auto& child : tpl.root().children)
        if (child.name == "icon") return child.size.x;
    return 0;
}

}  // namespace

// Without a config there is no value, which the callers treat like an empty list: they add
// nothing.
std::optional<std::vector<ConfigDefOrvi::OrviStory>> OrviUiMessageChatPage::Steps(int stroyID) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (!config) return std::nullopt;
    return config->GetStroyInfo(std::to_string(stroyID));
}

bool OrviUiMessageChatPage::HasTemplates() const { return leftTextObj && leftAudioObj && rightTextObj; }

void OrviUiMessageChatPage::Init() {
    if (msgBar) msgBar->Init();
    // Saved before the Close below, whose Clear writes these values back to the content.
    if (plat::RectTransform* content = itemScroll->Content()) scrollPos = content->localPosition();
    if (plat::RectTransform* view = itemScroll->View()) {
        scrollWidth = view->width();
        scrollHeight = view->height();
    }
    Close();
}

void OrviUiMessageChatPage::Open(int id) {
    Clear();
    // Set after Clear, which zeroes it, and before CreateRecordChat, which looks up the records by
    // it.
    girlID = id;
    object()->SetActive(true);
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetCharacter(girlID) : nullptr;
    scrollBgImg->SetTexture(row ? IconPicture(row->messagebgimage) : nullptr);
    CreateRecordChat();
}

void OrviUiMessageChatPage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiMessageChatPage::Clear() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
    for (auto& bar : splitBarList)
        if (bar) bar->Destroy();
    splitBarList.clear();
    if (msgBar) msgBar->Clear();
    scrollBgImg->SetTexture(nullptr);
    if (itemScroll)
        if (plat::RectTransform* content = itemScroll->Content()) {
            // Undoes the shift and the height that Grow added, so the next chat starts from the
            // resting position.
            content->SetLocalPosition(scrollPos);
            content->SetSize(scrollWidth, scrollHeight);
        }
    itemStartY = 0;
    currentScrollHeight = 0;
    girlID = 0;
    splitPending_ = false;
}

// Callers check HasTemplates first, since the templates are used here unchecked. The result tells
// AddChat whether a bubble was made, and on false it may offer the row as a choice instead.
bool OrviUiMessageChatPage::AddItem(const ConfigDefOrvi::OrviStory& row) {
    if (row.textpos <= 0 || (row.text.empty() && row.voice.empty())) return false;
    // 1 puts the bubble on the left, the contact's side, and 2 on the right.
    if (row.textpos != 1 && row.textpos != 2) return false;
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!content) return false;
    const bool left = row.textpos == 1;
    // A left row with both text and voice gets the text template, matching SetData, where text
    // wins.
    const plat::TemplatePtr& tpl = left ? (row.text.empty() ? leftAudioObj : leftTextObj) : rightTextObj;
    // The left text template gives the indent for voice bubbles too, so both kinds line up.
    const float x = left ? IconWidth(*leftTextObj) : scrollWidth;
    std::string error;
    plat::Object* obj = tpl->Instantiate(content->object(), {x, itemStartY, 0}, OrviUiLinks::Assets(), &error);
    auto* item = obj ? obj->GetComponent<OrviUiMessageChatItem>() : nullptr;
    if (!item) {
        // An object without the bubble component would otherwise stay in the content. The running
        // position has not moved yet, so a failure leaves no gap.
        if (obj) obj->Destroy();
        plat::Log("OrviUiMessageChatPage: no bubble: " + error);
        return false;
    }
    obj->SetName("chatItem_" + std::to_string(itemList.size()));
    // Init blanks the text and the type, so it must come before SetData.
    item->Init();
    item->SetData(row.text, row.voice);
    if (left) {
        const ConfigOrvi* config = OrviUiLinks::Config();
        if (const auto* character = config ? config->GetCharacter(girlID) : nullptr)
            item->SetIcon(IconPicture(character->icon));
    }
    itemList.push_back(plat::RefOf(item));
    // Rows run downwards as y falls. If ITEM_SPACE_Y were 10, a first bubble 80 high would take
    // itemStartY from 0 to -90 and currentScrollHeight from 0 to 90.
    const float step = item->GetHeight() + ITEM_SPACE_Y;
    itemStartY -= step;
    currentScrollHeight += step;
    return true;
}

void OrviUiMessageChatPage::PlaceSplitBar() {
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!splitBarObj || !content) return;
    // The template's width centres the bar: in a view 600 wide, a bar 400 wide goes to x = 300 -
    // 200 = 100.
    const plat::Vec2 size = splitBarObj->root().size;
    std::string error;
    plat::Object* bar = splitBarObj->Instantiate(content->object(), {scrollWidth * 0.5f - size.x * 0.5f, itemStartY, 0},
                                                 OrviUiLinks::Assets(), &error);
    if (!bar) {
        plat::Log("OrviUiMessageChatPage: no split bar: " + error);
        return;
    }
    splitBarList.push_back(bar->SelfRef());
    const float step = plat::RectTransform::Of(bar)->height() + ITEM_SPACE_Y;
    itemStartY -= step;
    currentScrollHeight += step;
}

void OrviUiMessageChatPage::Grow() {
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!content) return;
    const float h = content->height();
    // The content grows but does not shrink here, so a short chat keeps the view's height.
    if (currentScrollHeight <= h) return;
    content->SetSize(scrollWidth, currentScrollHeight);
    plat::Vec3 pos = content->localPosition();
    // Raising the content by its growth lifts the older rows to make room for the new ones: going
    // from 800 to 950 adds 150 to y.
    pos.y += currentScrollHeight - h;
    content->SetLocalPosition(pos);
}

void OrviUiMessageChatPage::CreateRecordChat() {
    OrviData* data = OrviUiLinks::Data();
    const auto* records = data && data->message ? data->message->GetWeiXinList(girlID) : nullptr;
    if (!records || !HasTemplates()) return;
    // Copied: the records may grow while the page is built.
    const std::vector<OrviDataMessageWeiXin> chats = *records;
    for (size_t i = 0; i < chats.size(); ++i) {
        const auto steps = Steps(chats[i].stroyID);
        if (!steps || steps->empty()) continue;
        // A bar separates recorded stories, so the first entry gets none. An entry whose steps
        // cannot be found was skipped above and adds no bar either.
        if (i > 0 && !chats[i].stepList.empty()) PlaceSplitBar();
        // The recorded order decides the order of the bubbles, not the order in the config. A step
        // id the config lacks is passed over.
        for (int id : chats[i].stepList)
            for (const auto& row : *steps)
                if (row.id == id) {
                    AddItem(row);
                    break;
                }
    }
    Grow();
    Orvi* orvi = Orvi::Current();
    // Comes after the recorded bubbles are placed, so that whatever it adds to the page follows
    // them.
    if (orvi && orvi->stroyMsg && orvi->stroyMsg->weiXin) orvi->stroyMsg->weiXin->CheckContinueSelect(girlID);
}

void OrviUiMessageChatPage::AddChat(int girl, int eventID, int stroyID, int stepID) {
    // The flag is taken and reset before the first return, so a split meant for this chat cannot
    // turn up above a later one, even when this chat belongs to another contact.
    const bool split = splitPending_;
    splitPending_ = false;
    if (girlID == 0 || girl != girlID) return;
    // An empty page has nothing to separate, so no bar goes at its top.
    if (split && splitBarObj && !itemList.empty()) PlaceSplitBar();
    if (!HasTemplates()) return;
    const auto steps = Steps(stroyID);
    if (!steps || steps->empty()) return;
    const ConfigDefOrvi::OrviStory* row = nullptr;
    for (const auto& r : *steps)
        if (r.id == stepID) {
            row = &r;
            break;
        }
    if (!row) return;
    // A step that makes no bubble but has selection text becomes a list of choices. row points
    // into the local steps, so it is valid only until this call returns.
    if (AddItem(*row)) {
        Grow();
    } else if (!row->textselect.empty() && msgBar) {
        msgBar->CreateSelectList(row, girl, eventID, stroyID);
    }
}

// Places nothing yet: the next AddChat takes the flag and puts the bar above its bubble, while
// Clear drops a flag still waiting.
void OrviUiMessageChatPage::DrawSplitLine() { splitPending_ = true; }
