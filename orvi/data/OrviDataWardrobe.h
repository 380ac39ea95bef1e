#pragma once

#include <algorithm>
#include <vector>

// The heroine's outfits owned (orvi_cloth ids).
class OrviDataWardrobe {
public:
    std::vector<int> wardrobeList;

    void Init() {}
    void Clear() { wardrobeList.clear(); }
    // Replaces the list (emptied also for an absent array).
    void SaveWardrobeList(const std::vector<int>* ids) {
        wardrobeList.clear();
        if (ids) wardrobeList = *ids;
    }
    // Appends, repeats included.
    void AddWardrobeList(const std::vector<int>* ids) {
        if (ids) wardrobeList.insert(wardrobeList.end(), ids->begin(), ids->end());
    }
    bool IsHave(int id) const { return std::find(wardrobeList.begin(), wardrobeList.end(), id) != wardrobeList.end(); }
};
