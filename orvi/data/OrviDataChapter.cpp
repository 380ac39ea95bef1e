/*
 * Keeps the nodes reached and answers questions about whole chapters. An item holds no chapter
 * number, so each node is looked up in the tables; without tables no chapter is unlocked and its
 * stars are 0.
 */
#include "orvi/data/OrviDataChapter.h"

#include <cstdint>
#include <limits>

#include "orvi/config/ConfigOrviGame.h"

// Asks for the current tables on each call and does not store them, so a change of tables takes
// effect at once.
const ConfigOrvi* OrviDataChapter::Config() const { return config ? config : ConfigOrviGame::Current(); }

void OrviDataChapter::SaveChapterList(const std::vector<Info>* data) {
    itemList.clear();
    if (!data) return;
    for (const Info& info : *data) itemList.push_back({info.id, info.unlock, info.star});
}

void OrviDataChapter::AddChapter(const std::vector<Info>* data) {
    if (!data) return;
    for (const Info& info : *data) {
        if (OrviDataChapterItem* item = GetChapterItem(info.id)) {
            // Taken as sent, so a star can fall here, unlike in FinishChapter.
            item->star = info.star;
            item->unlock = info.unlock;
        } else {
            itemList.push_back({info.id, info.unlock, info.star});
        }
    }
}

void OrviDataChapter::FinishChapter(const QuonGamePexoDLL::PlayerInstanceResult* result) {
    if (!result) return;
    OrviDataChapterItem* item = GetChapterItem(result->id);
    // A result for an unlisted node is dropped. With 2 stars held, a result of 3 is stored and a
    // result of 1 changes nothing.
    if (item && result->star > item->star) item->star = result->star;
}

OrviDataChapterItem* OrviDataChapter::GetChapterItem(int nodeID) {
    for (OrviDataChapterItem& item : itemList)
        if (item.nodeID == nodeID) return &item;
    return nullptr;
}

bool OrviDataChapter::IsUnlockChapter(int chapterNumber) const {
    const ConfigOrvi* cfg = Config();
    if (!cfg) return false;
    for (const OrviDataChapterItem& item : itemList)
        if (const auto* row = cfg->GetChapter(item.nodeID); row && row->chapter == chapterNumber) return true;
    return false;
}

// Nodes the tables do not know add nothing. Three nodes of one chapter with 3, 2 and 0 stars give
// 5.
int OrviDataChapter::GetStar(int chapterNumber) const {
    const ConfigOrvi* cfg = Config();
    if (!cfg) return 0;
    int64_t sum = 0;
    for (const OrviDataChapterItem& item : itemList)
        if (const auto* row = cfg->GetChapter(item.nodeID); row && row->chapter == chapterNumber) sum += item.star;
    // Server star counts are small; a hostile sum stops at the range's end.
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
