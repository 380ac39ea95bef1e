#pragma once

#include <vector>

class ConfigOrvi;

// The gallery videos owned, and those added since the record was made.
class OrviDataVideo {
public:
    // The tables; ConfigOrviGame::Current() when null.
    const ConfigOrvi* config = nullptr;
    std::vector<int> videoList;
    std::vector<int> addList;

    void Init() {}
    void Clear() {
        videoList.clear();
        addList.clear();
    }
    void ClearAddList() { addList.clear(); }
    // Replaces the owned list; an absent array keeps it; addList is untouched.
    void SaveVideoList(const std::vector<int>* ids);
    // Appends to both lists, repeats included.
    void AddVideo(const std::vector<int>* ids);

    const std::vector<int>& GetList() const { return videoList; }
    const std::vector<int>& GetAddList() const { return addList; }
    bool IsHave(int id) const;
    bool IsNew(int id) const;
    bool IsHaveNew() const { return !addList.empty(); }
    // Some new video has an orvi_video row of that videotype.
    bool IsNewType(int type) const;
};
