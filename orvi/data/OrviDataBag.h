#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataBagItem.h"

// The player's items with their counts.
class OrviDataBag {
public:
    using Info = QuonGamePexoDLL::ItemInfo;

    std::vector<OrviDataBagItem> itemList;

    void Init() {}
    void Clear() { itemList.clear(); }
    // The three below refuse a list with a negative count as a whole: the bag
    // stays as it was and they return false.

    // Replaces the bag; an absent array keeps it.
    bool SaveEquipList(const std::vector<Info>* data);
    // Adds each count to the first entry of its id, or appends a new entry.
    bool AddEquip(const std::vector<Info>* data);
    // Subtracts each count from the first entry of its id, then removes every
    // entry left at 0 or less.
    bool DelEquip(const std::vector<Info>* data);
    static bool HasNegativeCount(const std::vector<Info>& data);

    std::vector<OrviDataBagItem>& GetItemList() { return itemList; }
    // The count of the first entry of that id; 0 without one.
    int GetItemCount(int id) const;

private:
    void CheckAdd(const Info& info);
    void CheckDel(const Info& info);
};
