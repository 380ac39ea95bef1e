#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "suvex/data/SuvexDataEquipItem.h"

// The bag: owned items with their counts, in the server's order with new
// items appended. After a removal no entry has a count of 0 or less; a plain
// addition may leave one.
class SuvexDataEquip {
public:
    using Info = GamePexoDLL::ItemInfo;

    std::vector<SuvexDataEquipItem> equipList;

    void Init() {}
    void Clear() { equipList.clear(); }
    // Each of these ignores an absent array.
    // Replaces the whole bag.
    void SaveEquipList(const std::vector<Info>* data);
    // Adds each count to the first entry of its id, or appends a new entry.
    void AddEquip(const std::vector<Info>* data);
    // Subtracts each count from the first entry of its id (none: nothing),
    // then removes every entry at 0 or less.
    void DelEquip(const std::vector<Info>* data);
    // Positive counts add, negative ones subtract, 0 is passed over; then
    // every entry at 0 or less is removed.
    void Reward(const std::vector<Info>* data);
    // Adds to the first entry of the id; false (and nothing) without one.
    bool CheckAdd(const Info& info);
    void CheckDel(const Info& info);

    SuvexDataEquipItem* GetEquip(int id);
    SuvexDataEquipItem* GetEquipByIndex(int index);
    std::vector<SuvexDataEquipItem>& GetEquipList() { return equipList; }
    int GetEquipListCount() const { return static_cast<int>(equipList.size()); }

private:
    void RemoveEmpty();
};
