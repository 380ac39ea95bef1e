/*
 * Keeps the pool of owned events by joining ids and counts from the server with the kind, days and
 * hours of the local event rows. FillFromRow does that join for both the full replacement and the
 * single add, so the two produce the same entries. AddEvent and DelEvent then move counts, and
 * their result says whether the set of entries changed, not whether a count did. The per-kind
 * getters all go through OfType and hand out copies.
 */
#include "suvex/data/SuvexDataEventList.h"

#include "hux/Hux_UtilString.h"
#include "platform/core/Log.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/data/SuvexDataEvenDef.h"

namespace {

// A comma list of integers; empty for an empty text. A piece that is not a
// number is a content error: the list is left empty and logged.
std::vector<int> IntList(const std::string& text, int eventID, const char* key) {
    // Success with no list is possible, so the return value tells bad text from empty text and the
    // optional is tested again below.
    std::optional<std::vector<int32_t>> out;
    if (!Hux_UtilString::TryCutStringToInt(text, ',', out)) {
        plat::Log("affairInfo : event " + std::to_string(eventID) + " " + key + " \"" + text +
                  "\" is not a list of numbers");
        return {};
    }
    return out ? std::vector<int>(out->begin(), out->end()) : std::vector<int>{};
}

}  // namespace

bool SuvexDataEventList::FillFromRow(SuvexDataEventListData& data) {
    const ConfigSuvex* config = ConfigSuvexGame::Current();
    const ConfigDefSuvex::SuvexAffairInfo* row = config ? config->GetEventInfo(data.ID) : nullptr;
    // Leaves before touching data, so the caller's ID and count survive and the type stays as it
    // was.
    if (!row) return false;
    data.type = row->type;
    data.isBg = row->isbg;
    data.dayList = IntList(row->daylimit, row->id, "daylimit");
    data.timeList.clear();
    // The row holds codes, the entry holds hours: "0,3" becomes 7 and 12.
    for (int code : IntList(row->timelimit, row->id, "timelimit")) data.timeList.push_back(GetTime(code));
    return true;
}

void SuvexDataEventList::SaveEventList(const std::vector<GamePexoDLL::AffairInfo>* data) {
    if (!data) return;
    eventList.clear();
    for (const auto& info : *data) {
        SuvexDataEventListData entry;
        entry.ID = info.affairid;
        entry.count = info.count;
        // The result is ignored on purpose of keeping the entry: an id without a row stays in the
        // pool with type 0 and is found by GetEvent, but appears in no per-kind list.
        FillFromRow(entry);
        eventList.push_back(std::move(entry));
    }
}

bool SuvexDataEventList::AddEvent(int id) {
    SuvexDataEventListData entry;
    entry.ID = id;
    // Checked before the lookup, so a background event is refused even when the pool already holds
    // it.
    if (!FillFromRow(entry) || entry.isBg == 1) return false;
    if (SuvexDataEventListData* owned = GetEvent(id)) {
        ++owned->count;
        return false;
    }
    entry.count = 1;
    eventList.push_back(std::move(entry));
    return true;
}

bool SuvexDataEventList::DelEvent(int id) {
    for (auto it = eventList.begin(); it != eventList.end(); ++it) {
        if (it->ID != id) continue;
        // A count of 2 drops to 1 and the entry stays; 1 drops to 0 and the entry goes.
        if (--it->count > 0) return false;
        eventList.erase(it);
        return true;
    }
    return false;
}

// Points into the vector, so the pointer must not be kept across an add, a removal or a
// replacement of the pool.
SuvexDataEventListData* SuvexDataEventList::GetEvent(int id) {
    for (SuvexDataEventListData& entry : eventList)
        if (entry.ID == id) return &entry;
    return nullptr;
}

int SuvexDataEventList::GetTime(int code) {
    static constexpr int hours[] = {7, 8, 10, 12, 13, 15, 17, 18, 20};
    return code >= 0 && code < 9 ? hours[code] : 0;
}

SuvexDataEventListData SuvexDataEventList::Copy(const SuvexDataEventListData& data) { return data; }

std::vector<SuvexDataEventListData> SuvexDataEventList::OfType(int type) const {
    std::vector<SuvexDataEventListData> out;
    for (const SuvexDataEventListData& entry : eventList)
        if (entry.type == type) out.push_back(Copy(entry));
    return out;
}

using E = SuvexDataEvenDef;
std::vector<SuvexDataEventListData> SuvexDataEventList::GetMainEventList() const { return OfType(E::TYPE_MAIN); }
std::vector<SuvexDataEventListData> SuvexDataEventList::GetJobEventList() const { return OfType(E::TYPE_JOB); }
std::vector<SuvexDataEventListData> SuvexDataEventList::GetLifeEventList() const { return OfType(E::TYPE_LIFE); }
std::vector<SuvexDataEventListData> SuvexDataEventList::GetLoveEventList() const { return OfType(E::TYPE_LOVE); }
std::vector<SuvexDataEventListData> SuvexDataEventList::GetBgEventList() const { return OfType(E::TYPE_BG); }
std::vector<SuvexDataEventListData> SuvexDataEventList::GetBreakfastEventList() const {
    return OfType(E::TYPE_BREAKFAST);
}
std::vector<SuvexDataEventListData> SuvexDataEventList::GetLunchEventList() const { return OfType(E::TYPE_LUNCH); }
std::vector<SuvexDataEventListData> SuvexDataEventList::GetDinnerEventList() const { return OfType(E::TYPE_DINNER); }
