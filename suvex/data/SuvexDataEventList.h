#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "suvex/data/SuvexDataEventListData.h"

// The event pool: the events the player owns, with their counts, kinds and
// allowed days and start hours (filled from the event rows).
class SuvexDataEventList {
public:
    std::vector<SuvexDataEventListData> eventList;

    void Init() {}
    void Clear() { eventList.clear(); }

    // Replaces the pool; an absent array keeps it.
    void SaveEventList(const std::vector<GamePexoDLL::AffairInfo>* data);
    // Gives one event back: true when a new entry appeared. A background
    // event or an id without an event row changes nothing.
    bool AddEvent(int id);
    // Takes one event: true when its entry went away.
    bool DelEvent(int id);
    std::vector<SuvexDataEventListData>& GetEventList() { return eventList; }
    SuvexDataEventListData* GetEvent(int id);
    // The start hour of a time code 0 to 8; 0 for any other code.
    static int GetTime(int code);
    static SuvexDataEventListData Copy(const SuvexDataEventListData& data);

    // Copies of the pool entries of one kind, in pool order.
    std::vector<SuvexDataEventListData> GetMainEventList() const;
    std::vector<SuvexDataEventListData> GetJobEventList() const;
    std::vector<SuvexDataEventListData> GetLifeEventList() const;
    std::vector<SuvexDataEventListData> GetLoveEventList() const;
    std::vector<SuvexDataEventListData> GetBgEventList() const;
    std::vector<SuvexDataEventListData> GetBreakfastEventList() const;
    std::vector<SuvexDataEventListData> GetLunchEventList() const;
    std::vector<SuvexDataEventListData> GetDinnerEventList() const;

private:
    // Fills kind, background flag and day and time lists from the event row;
    // false without a row.
    static bool FillFromRow(SuvexDataEventListData& data);
    std::vector<SuvexDataEventListData> OfType(int type) const;
};
