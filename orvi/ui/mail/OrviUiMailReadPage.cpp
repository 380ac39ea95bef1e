/*
 * Shows one mail in two stages: SetData fills the title, the attachments and the take button at
 * once, and ReadMailComplete adds the body when the server's reply arrives. mailID ties the stages
 * together, being set by SetData, reset by Clear and compared with the id of a reply. Open and
 * Close both pass through Clear, so nothing carries over from one mail to the next.
 */
#include "orvi/ui/mail/OrviUiMailReadPage.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataMailDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/bag/OrviUiBagItem.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"

namespace {

int8_t StateOf(int id) {
    OrviData* data = OrviUiLinks::Data();
    return data && data->mail ? data->mail->GetMailState(id) : OrviDataMailDef::STATE_NEW;
}

}  // namespace

void OrviUiMailReadPage::Init() {
    auto self = SelfRef();
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    getBtn->onClick.Set(self, [this] { GetBtnClick(); });
    for (auto& cell : equipList)
        if (cell) cell->Init();
    Close();
}

void OrviUiMailReadPage::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiMailReadPage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiMailReadPage::Clear() {
    titleText->SetText("");
    descText->SetText("");
    getBtn->object()->SetActive(false);
    for (auto& cell : equipList)
        if (cell) {
            // A fresh cell: no item, no name, no picture.
            if (cell->equipItem) {
                cell->equipItem->equipID = 0;
                cell->equipItem->equipMode = 0;
                cell->equipItem->useType = 0;
            }
            cell->Init();
            cell->object()->SetActive(false);
        }
    mailID = 0;
}

void OrviUiMailReadPage::SetData(const OrviDataMailItem* data) {
    Clear();
    if (!data) return;
    mailID = data->ID;
    titleText->SetText(data->title);
    size_t next = 0;
    // Attachments take the cells in order and step over null ones. With three attachments and
    // cells 0 and 2 usable, the first two fill those cells and the third is not shown.
    for (const auto& attachment : data->equip) {
        while (next < equipList.size() && !equipList[next]) ++next;
        if (next >= equipList.size()) break;
        OrviUiBagItem* cell = equipList[next++].get();
        cell->SetData(OrviDataBagItem{attachment.equipID, attachment.equipCount});
        cell->object()->SetActive(true);
    }
    // This relies on the order of the state values: a state below STATE_GET shows the button.
    getBtn->object()->SetActive(StateOf(mailID) < OrviDataMailDef::STATE_GET);
    // Sent last, so that even an immediate reply finds mailID set and its text is not wiped by
    // Clear.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->ReadMail(mailID);
}

void OrviUiMailReadPage::ReadMailComplete(int32_t id, const std::string& text) {
    // A late reply for an earlier mail fails the id test, and one for a closed page finds mailID
    // 0.
    if (mailID == 0 || id != mailID || !object()->IsActiveInTree()) return;
    descText->SetText(text);
}

void OrviUiMailReadPage::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiMailReadPage::GetBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The state is read again because it may have changed since the page was filled.
    const int8_t state = StateOf(mailID);
    if (mailID != 0 && (state == OrviDataMailDef::STATE_NEW || state == OrviDataMailDef::STATE_READ))
        if (CommandOrvi* command = OrviUiLinks::Command()) command->GetMail({mailID});
    // Close resets mailID, so it has to follow the request that sends it.
    Close();
}
