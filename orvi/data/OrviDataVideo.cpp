/*
 * Tracks owned and newly added videos in two id lists that are searched in order; AddVideo feeds
 * both, while SaveVideoList sets the owned one.
 */
#include "orvi/data/OrviDataVideo.h"

#include <algorithm>

#include "orvi/config/ConfigOrviGame.h"

namespace {
bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

void OrviDataVideo::SaveVideoList(const std::vector<int>* ids) {
    if (ids) videoList = *ids;
}

void OrviDataVideo::AddVideo(const std::vector<int>* ids) {
    if (!ids) return;
    for (int id : *ids) {
        videoList.push_back(id);
        addList.push_back(id);
    }
}

bool OrviDataVideo::IsHave(int id) const { return Contains(videoList, id); }
bool OrviDataVideo::IsNew(int id) const { return Contains(addList, id); }

bool OrviDataVideo::IsNewType(int type) const {
    // Tables set on this record win over the shared ones; with neither, no type can be looked up
    // and the answer is false.
    const ConfigOrvi* cfg = config ? config : ConfigOrviGame::Current();
    if (!cfg) return false;
    for (int id : addList)
        if (const auto* row = cfg->GetVideo(id); row && row->videotype == type) return true;
    return false;
}
