#pragma once

#include <optional>
#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "suvex/data/SuvexDataMemorandumItem.h"

// The memorandum: the weekly tasks in the server's order.
class SuvexDataMemorandum {
public:
    std::vector<SuvexDataMemorandumItem> memorandumList;

    void Init() {}
    void Clear() { memorandumList.clear(); }
    // Replaces the list; an absent array keeps it.
    void SaveMemorandumList(const std::vector<GamePexoDLL::WorkPlanInfo>* data);
    // The first task of each element's idx takes its state and finish count.
    void UpdateMemorandum(const std::vector<GamePexoDLL::WorkPlanInfo>* data);
    std::vector<SuvexDataMemorandumItem>& GetMemorandumList() { return memorandumList; }
    // Copies of the tasks of one event kind, in list order.
    std::vector<SuvexDataMemorandumItem> GetMemorandumList(int type) const;
    // The copy at that index of the kind's list, or none.
    std::optional<SuvexDataMemorandumItem> GetMemorandum(int type, int index) const;
};
