/*
 * Keeps the player's item counts in step with server replies: a full list replaces everything,
 * while the other updates change counts by id. Removal is a separate last step, so entries of one
 * reply can act on the same item in turn.
 */
#include "suvex/data/SuvexDataEquip.h"

void SuvexDataEquip::SaveEquipList(const std::vector<Info>* data) {
    if (!data) return;
    equipList.clear();
    for (const Info& info : *data) equipList.push_back({info.itemid, info.itemcount, info.itemtype});
}

void SuvexDataEquip::AddEquip(const std::vector<Info>* data) {
    if (!data) return;
    // Repeated ids are merged: with an empty list, 2 and then 3 of item 5 give one entry of 5.
    for (const Info& info : *data)
        if (!CheckAdd(info)) equipList.push_back({info.itemid, info.itemcount, info.itemtype});
}

void SuvexDataEquip::DelEquip(const std::vector<Info>* data) {
    if (!data) return;
    for (const Info& info : *data) CheckDel(info);
    RemoveEmpty();
}

void SuvexDataEquip::Reward(const std::vector<Info>* data) {
    if (!data) return;
    for (const Info& info : *data) {
        // The sign picks the direction and 0 does nothing; a negative count for an item not held
        // is ignored.
        if (info.itemcount > 0) {
            if (!CheckAdd(info)) equipList.push_back({info.itemid, info.itemcount, info.itemtype});
        } else if (info.itemcount < 0) {
            if (SuvexDataEquipItem* item = GetEquip(info.itemid)) item->count += info.itemcount;
        }
    }
    // Holding 3, changes of -3 and +1 pass through 0 and end at 1, with the item still in its
    // place.
    RemoveEmpty();
}

bool SuvexDataEquip::CheckAdd(const Info& info) {
    SuvexDataEquipItem* item = GetEquip(info.itemid);
    if (!item) return false;
    item->count += info.itemcount;
    return true;
}

void SuvexDataEquip::CheckDel(const Info& info) {
    if (SuvexDataEquipItem* item = GetEquip(info.itemid)) item->count -= info.itemcount;
}

// The pointer is good only until equipList next grows or shrinks.
SuvexDataEquipItem* SuvexDataEquip::GetEquip(int id) {
    for (SuvexDataEquipItem& item : equipList)
        if (item.ID == id) return &item;
    return nullptr;
}

SuvexDataEquipItem* SuvexDataEquip::GetEquipByIndex(int index) {
    if (index < 0 || index >= GetEquipListCount()) return nullptr;
    return &equipList[static_cast<size_t>(index)];
}

void SuvexDataEquip::RemoveEmpty() {
    std::erase_if(equipList, [](const SuvexDataEquipItem& item) { return item.count <= 0; });
}
