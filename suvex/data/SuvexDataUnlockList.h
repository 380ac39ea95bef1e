#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Unlocked ids and the ids unlocked since the new marks were last cleared;
// the video and wardrobe records. Lists keep duplicates.
class SuvexDataUnlockList {
public:
    std::vector<int> videoList;
    std::vector<int> addList;

    void Init() {}
    void Clear() {
        videoList.clear();
        addList.clear();
    }
    // Replaces the unlocked ids (not the new ones); an absent array keeps them.
    void SaveVideoList(const std::vector<int32_t>* data) {
        if (data) videoList.assign(data->begin(), data->end());
    }
    // Appends each id to both lists; an absent array changes nothing.
    void AddVideo(const std::vector<int32_t>* data) {
        if (!data) return;
        for (int id : *data) {
            videoList.push_back(id);
            addList.push_back(id);
        }
    }
    std::vector<int>& GetList() { return videoList; }
    std::vector<int>& GetAddList() { return addList; }
    bool IsHave(int id) const { return std::find(videoList.begin(), videoList.end(), id) != videoList.end(); }
    bool IsNew(int id) const { return std::find(addList.begin(), addList.end(), id) != addList.end(); }
    bool IsHaveNew() const { return !addList.empty(); }
    void ClearAddList() { addList.clear(); }
};
