/*
 * Applies lists that set, add or subtract item counts. Each list is checked in full before the
 * first entry is touched, so a refusal cannot leave half of it applied.
 */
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

bool OrviDataBag::HasNegativeCount(const std::vector<Info>& data) {
    return std::any_of(data.begin(), data.end(), [](const Info& info) { return info.itemcount < 0; });
}

bool OrviDataBag::SaveEquipList(const std::vector<Info>* data) {
    if (!data) return true;
    if (HasNegativeCount(*data)) return false;
    itemList.clear();
    for (const Info& info : *data) itemList.push_back({info.itemid, info.itemcount});
    return true;
}

void OrviDataBag::CheckAdd(const Info& info) {
    for (OrviDataBagItem& item : itemList)
        if (item.equipID == info.itemid) {
            // Widened to 64 bits before adding, as two ints can overflow: 2147483647 plus 5 stays
            // at 2147483647.
            item.count = Clamp(int64_t{item.count} + info.itemcount);
            return;
        }
    itemList.push_back({info.itemid, info.itemcount});
}

// An id not in the bag is ignored. The count may fall below 0 here, and DelEquip then drops the
// entry: 3 held less 5 gives -2.
void OrviDataBag::CheckDel(const Info& info) {
    for (OrviDataBagItem& item : itemList)
        if (item.equipID == info.itemid) {
            item.count = Clamp(int64_t{item.count} - info.itemcount);
            return;
        }
}

bool OrviDataBag::AddEquip(const std::vector<Info>* data) {
    if (!data) return true;
    if (HasNegativeCount(*data)) return false;
    for (const Info& info : *data) CheckAdd(info);
    return true;
}

bool OrviDataBag::DelEquip(const std::vector<Info>* data) {
    if (data && HasNegativeCount(*data)) return false;
    if (data)
        for (const Info& info : *data) CheckDel(info);
    // Runs for an absent list too, so entries that were saved or added with a count of 0 also go
    // here.
    std::erase_if(itemList, [](const OrviDataBagItem& item) { return item.count <= 0; });
    return true;
}

int OrviDataBag::GetItemCount(int id) const {
    for (const OrviDataBagItem& item : itemList)
        if (item.equipID == id) return item.count;
    return 0;
}
