#include "orvi/data/OrviDataBag.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Counts stay inside the 32-bit range.
int Clamp(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void OrviDataBag::SaveEquipList(const std::vector<Info>* data) {
    if (!data) return;
    itemList.clear();
    for (const Info& info : *data) itemList.push_back({info.itemid, info.itemcount});
}

void OrviDataBag::CheckAdd(const Info& info) {
    for (OrviDataBagItem& item : itemList)
        if (item.equipID == info.itemid) {
            item.count = Clamp(int64_t{item.count} + info.itemcount);
            return;
        }
    itemList.push_back({info.itemid, info.itemcount});
}

void OrviDataBag::CheckDel(const Info& info) {
    for (OrviDataBagItem& item : itemList)
        if (item.equipID == info.itemid) {
            item.count = Clamp(int64_t{item.count} - info.itemcount);
            return;
        }
}

void OrviDataBag::AddEquip(const std::vector<Info>* data) {
    if (!data) return;
    for (const Info& info : *data) CheckAdd(info);
}

void OrviDataBag::DelEquip(const std::vector<Info>* data) {
    if (data)
        for (const Info& info : *data) CheckDel(info);
    std::erase_if(itemList, [](const OrviDataBagItem& item) { return item.count <= 0; });
}

int OrviDataBag::GetItemCount(int id) const {
    for (const OrviDataBagItem& item : itemList)
        if (item.equipID == id) return item.count;
    return 0;
}
