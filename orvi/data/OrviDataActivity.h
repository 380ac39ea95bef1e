#pragma once

#include <string_view>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataActivityItem.h"

// The activities as the server lists them.
class OrviDataActivity {
public:
    using Info = QuonGamePexoDLL::PlayerBillActivity;

    std::vector<OrviDataActivityItem> itemList;

    void Init() {}
    void Clear() { itemList.clear(); }
    // Replaces the list; an absent or empty array keeps it.
    void SaveList(const std::vector<Info>* data);
    // Replaces known activities and appends the others; true when one was appended.
    bool SaveAddList(const std::vector<Info>* data);
    // The first entry of the record's id takes every field but its picture.
    bool Replace(const Info& data);
    void SaveImgTexture(std::string_view url, plat::TexturePtr texture);
    plat::TexturePtr GetImgTexture(std::string_view url) const;

    std::vector<OrviDataActivityItem>& GetList() { return itemList; }
    OrviDataActivityItem* GetItem(int id);
};
