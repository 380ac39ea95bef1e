#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"

// The finished chats of one kind, in the server's order; records of the same
// dialogue table stand side by side. The phone and WeChat records.
template <class Record>
class SuvexDataChatRecords {
public:
    std::vector<Record> recordList;

    void Init() {}
    void Clear() { recordList.clear(); }
    // Replaces the list; an absent array keeps it.
    void SaveRecordList(const std::vector<GamePexoDLL::StoryInfo>* data) {
        if (!data) return;
        recordList.clear();
        for (const auto& info : *data) SaveRecord(&info);
    }
    void SaveRecord(const GamePexoDLL::StoryInfo* info) {
        if (!info) return;
        Record record;
        record.eventID = info->storyid;
        record.selectList.assign(info->selectlist.begin(), info->selectlist.end());
        recordList.push_back(std::move(record));
    }
    std::vector<Record>& GetRecordList() { return recordList; }
};
