/*
 * Builds the weekly task list from the server's plan and adds each task's kind from the local
 * week-task row. Later updates change progress in place, and lookups by kind work on filtered
 * copies.
 */
#include "suvex/data/SuvexDataMemorandum.h"

#include "suvex/config/ConfigSuvexGame.h"

void SuvexDataMemorandum::SaveMemorandumList(const std::vector<GamePexoDLL::WorkPlanInfo>* data) {
    if (!data) return;
    const ConfigSuvex* config = ConfigSuvexGame::Current();
    memorandumList.clear();
    for (const auto& info : *data) {
        SuvexDataMemorandumItem item;
        item.index = info.idx;
        item.ID = info.taskid;
        item.needTime = info.needtime;
        item.finishTime = info.finishtime;
        item.state = info.state;
        const auto* row = config ? config->GetWeekTask(info.taskid) : nullptr;
        item.type = row ? row->type : 0;
        memorandumList.push_back(item);
    }
}

// Tasks are matched by idx, not by task id; an idx that is not in the list is skipped, and kind
// and needed count stay.
void SuvexDataMemorandum::UpdateMemorandum(const std::vector<GamePexoDLL::WorkPlanInfo>* data) {
    if (!data) return;
    for (const auto& info : *data)
        for (SuvexDataMemorandumItem& item : memorandumList)
            if (item.index == info.idx) {
                item.state = info.state;
                item.finishTime = info.finishtime;
                break;
            }
}

std::vector<SuvexDataMemorandumItem> SuvexDataMemorandum::GetMemorandumList(int type) const {
    std::vector<SuvexDataMemorandumItem> out;
    for (const SuvexDataMemorandumItem& item : memorandumList)
        if (item.type == type) out.push_back(item);
    return out;
}

// The index is a position within the kind, not the item's own index field: with kinds 2, 1, 2,
// asking for (2, 1) gives the third task.
std::optional<SuvexDataMemorandumItem> SuvexDataMemorandum::GetMemorandum(int type, int index) const {
    auto list = GetMemorandumList(type);
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<size_t>(index)];
}
