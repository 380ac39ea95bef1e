#pragma once

#include <cstdint>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataMailItem.h"

// The mailbox in server order.
class OrviDataMail {
public:
    using Head = QuonGamePexoDLL::MailHead;

    int16_t newMailNum = 0;
    std::vector<OrviDataMailItem> itemList;

    void Init() { Clear(); }
    void Clear() {
        newMailNum = 0;
        itemList.clear();
    }
    void SaveMail(const std::vector<Head>* heads, int16_t count);
    void AddMail(const Head* head);
    // For each id in turn, removes the first mail with that id.
    void DelMail(const std::vector<int>* ids);
    // For each id, the first mail with that id has its attachments taken.
    void GetMail(const std::vector<int>* ids);
    // The first mail with that id, when still new, is now read; false when
    // the box holds no such mail.
    bool ReadMail(int id);

    std::vector<OrviDataMailItem>& GetMailList() { return itemList; }
    // 0 (new) for a mail not in the box.
    int8_t GetMailState(int id) const;
    bool IsHaveNewMail() const;
};
