/*
 * Runs the mail page: it builds one row per mail in OrviData and sends delete and collect requests
 * for lists of mail IDs. Open and UpdateUi both clear the page before CreateMail, which appends to
 * itemList. The buttons only send requests; the rows change when UpdateUi rebuilds them or
 * UpdateState refreshes them in place.
 */
#include "orvi/ui/mail/OrviUiMail.h"

#include <string>

#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataMailDef.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/mail/OrviUiMailListItem.h"
#include "orvi/ui/mail/OrviUiMailReadPage.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

// Takes the request as a member pointer, so all the buttons share the rule that an empty list
// sends nothing.
void Send(void (CommandOrvi::*sender)(const std::vector<int>&), const std::vector<int>& ids) {
    if (ids.empty()) return;
    if (CommandOrvi* command = OrviUiLinks::Command()) (command->*sender)(ids);
}

// Points into the list held by the mail data, so it is fetched again for each use and not kept.
const std::vector<OrviDataMailItem>* Mails() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->mail ? &data->mail->GetMailList() : nullptr;
}

}  // namespace

std::vector<int> OrviUiMail::AllIDs(const std::vector<OrviDataMailItem>& mails) {
    std::vector<int> ids;
    for (const auto& mail : mails) ids.push_back(mail.ID);
    return ids;
}

// New and read mails both count as not taken; any other state is left out.
std::vector<int> OrviUiMail::NotTakenIDs(const std::vector<OrviDataMailItem>& mails) {
    std::vector<int> ids;
    for (const auto& mail : mails)
        if (mail.state == OrviDataMailDef::STATE_NEW || mail.state == OrviDataMailDef::STATE_READ)
            ids.push_back(mail.ID);
    return ids;
}

// The selection is held by the rows themselves, so it goes when Clear destroys them.
std::vector<int> OrviUiMail::SelectedIDs() const {
    std::vector<int> ids;
    for (const auto& row : itemList)
        if (row && row->IsSelect()) ids.push_back(row->GetMailID());
    return ids;
}

// Rows run downwards with a gap of 10. With a row of 500 by 90 in a content 600 wide, index 2 lies
// at x = 300 - 250 = 50 and y = -200.
plat::Vec3 OrviUiMail::RowPosition(size_t index, float w, float h, float width) {
    return {width * 0.5f - w * 0.5f, -static_cast<float>(index) * (h + 10), 0};
}

// Counts a gap after the last row too: three rows of 90 need 300.
float OrviUiMail::NeededHeight(size_t count, float h) { return static_cast<float>(count) * (h + 10); }

void OrviUiMail::Init() {
    auto self = SelfRef();
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    delAllBtn->onClick.Set(self, [this] { DelAllBtnClick(); });
    getAllBtn->onClick.Set(self, [this] { GetAllBtnClick(); });
    delBtn->onClick.Set(self, [this] { DelBtnClick(); });
    // Keeps the content's original place and size. This must come before Close, whose Clear writes
    // them back.
    if (plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr) {
        scrollPos = content->localPosition();
        scrollWidth = content->width();
        scrollHeight = content->height();
    }
    readPage->Init();
    Close();
}

void OrviUiMail::Open() {
    Clear();
    object()->SetActive(true);
    CreateMail();
}

void OrviUiMail::Close() {
    Clear();
    object()->SetActive(false);
}

// Undoes both the scrolling and the growth made by CreateMail, so a short list does not keep the
// height of a long one.
void OrviUiMail::Clear() {
    if (plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr) {
        content->SetLocalPosition(scrollPos);
        content->SetSize(scrollWidth, scrollHeight);
    }
    for (auto& row : itemList)
        if (row) row->object()->Destroy();
    itemList.clear();
    readPage->Close();
}

void OrviUiMail::UpdateUi() {
    // A hidden page skips the rebuild, since Open builds the rows anew.
    if (!object()->activeSelf()) return;
    Clear();
    CreateMail();
}

// Keeps the rows, and with them the scroll position, unlike UpdateUi.
void OrviUiMail::UpdateState() {
    for (auto& row : itemList)
        if (row) row->UpdateUi();
}

void OrviUiMail::CreateMail() {
    const std::vector<OrviDataMailItem>* mails = Mails();
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!mails || mails->empty() || !itemObj || !content) return;
    float w = 0;
    float h = 0;
    for (size_t i = 0; i < mails->size(); ++i) {
        const OrviDataMailItem& mail = (*mails)[i];
        std::string error;
        plat::Object* obj = itemObj->Instantiate(content->object(), {0, 0, 0}, OrviUiLinks::Assets(), &error);
        OrviUiMailListItem* row = obj ? obj->GetComponent<OrviUiMailListItem>() : nullptr;
        // Stops at the first failure, because every row comes from the same template. An object
        // without the row component is destroyed, as it never enters itemList.
        if (!row) {
            plat::Log("OrviUiMail: no row: " + (obj ? itemObj->name() + " has no OrviUiMailListItem" : error));
            if (obj) obj->Destroy();
            return;
        }
        // The first row is measured for all, so rows are taken to be of equal size.
        if (i == 0) {
            w = row->GetWidth();
            h = row->GetHeight();
        }
        // Named by the mail, so a script can find a row.
        obj->SetName("mail" + std::to_string(mail.ID));
        if (auto* rect = plat::RectTransform::Of(obj)) {
            rect->SetLocalScale(1);
            rect->SetLocalPosition(RowPosition(i, w, h, scrollWidth));
        }
        // This member is the page, not the mail data, and is set before Init and SetData so that
        // the row has it from the start.
        row->mail = plat::RefOf(this);
        row->Init();
        row->SetData(mail);
        itemList.push_back(plat::RefOf(row));
    }
    // The content only grows: at a height of 400, three rows of 90 leave it alone, while five need
    // 500 and enlarge it.
    const float needed = NeededHeight(mails->size(), h);
    if (needed > content->height()) content->SetSize(scrollWidth, needed);
}

void OrviUiMail::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::MAIL);
    }
}

void OrviUiMail::DelAllBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // Covers every listed mail, whatever its state or selection.
    if (const auto* mails = Mails()) Send(&CommandOrvi::DelMail, AllIDs(*mails));
}

void OrviUiMail::GetAllBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (const auto* mails = Mails()) Send(&CommandOrvi::GetMail, NotTakenIDs(*mails));
}

void OrviUiMail::DelBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Send(&CommandOrvi::DelMail, SelectedIDs());
}
