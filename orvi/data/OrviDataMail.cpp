/*
 * Mirrors the mailbox. SaveMail replaces the whole list, and the other calls then edit it by mail
 * id, moving each mail's state from new to read to attachments taken. Ids not in the box are
 * skipped.
 */
#include "orvi/data/OrviDataMail.h"

#include "orvi/data/OrviDataMailDef.h"

namespace {

OrviDataMailItem Build(const OrviDataMail::Head& head) {
    OrviDataMailItem item;
    item.ID = head.mailId;
    item.title = head.title;
    item.state = head.status;
    for (const auto& info : head.itemList) item.equip.push_back({info.itemid, info.itemcount});
    return item;
}

}  // namespace

void OrviDataMail::SaveMail(const std::vector<Head>* heads, int16_t count) {
    Clear();
    // Set after Clear, which zeroes it, and before the null check, so the count is kept even
    // without a list. It is the caller's number, not one counted from itemList.
    newMailNum = count;
    if (!heads) return;
    for (const Head& head : *heads) itemList.push_back(Build(head));
}

void OrviDataMail::AddMail(const Head* head) {
    if (head) itemList.push_back(Build(*head));
}

void OrviDataMail::DelMail(const std::vector<int>* ids) {
    if (!ids) return;
    for (int id : *ids)
        for (auto it = itemList.begin(); it != itemList.end(); ++it)
            if (it->ID == id) {
                // erase invalidates the iterator, so the loop must stop here. An id listed twice
                // removes two mails that share it.
                itemList.erase(it);
                break;
            }
}

void OrviDataMail::GetMail(const std::vector<int>* ids) {
    if (!ids) return;
    for (int id : *ids)
        for (OrviDataMailItem& item : itemList)
            if (item.ID == id) {
                item.state = OrviDataMailDef::STATE_GET;
                break;
            }
}

bool OrviDataMail::ReadMail(int id) {
    for (OrviDataMailItem& item : itemList)
        if (item.ID == id) {
            // Only a new mail moves on; one in STATE_GET would otherwise fall back to read.
            if (item.state == OrviDataMailDef::STATE_NEW) item.state = OrviDataMailDef::STATE_READ;
            return true;
        }
    return false;
}

int8_t OrviDataMail::GetMailState(int id) const {
    for (const OrviDataMailItem& item : itemList)
        if (item.ID == id) return item.state;
    return OrviDataMailDef::STATE_NEW;
}

bool OrviDataMail::IsHaveNewMail() const {
    for (const OrviDataMailItem& item : itemList)
        if (item.state == OrviDataMailDef::STATE_NEW) return true;
    return false;
}
