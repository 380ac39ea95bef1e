/*
 * Keeps the activity list taken from the server reply and attaches banner pictures to it later.
 * SaveActivityList rebuilds the items, then SaveUrlImg finds them again by id, so a picture that
 * comes before its activity is in the list is dropped.
 */
#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "platform/core/Texture.h"
#include "suvex/data/SuvexDataActivityItem.h"

// The activities in the server's order.
class SuvexDataActivity {
public:
    std::vector<SuvexDataActivityItem> itemList;

    void Init() {}
    void Clear() { itemList.clear(); }
    // Replaces the list; an absent array keeps it.
    void SaveActivityList(const std::vector<GamePexoDLL::PlayerBillActivity>* data) {
        if (!data) return;
        // The old items go together with their pictures, so after a refresh imgTexture is empty
        // until SaveUrlImg runs again.
        itemList.clear();
        for (const auto& info : *data) {
            SuvexDataActivityItem item;
            item.ID = info.id;
            item.type = info.type;
            item.page = info.target;
            item.state = info.state;
            item.descID = info.titleid;
            item.targetValue = info.value;
            item.currentValue = info.finishvalue;
            item.prize = info.reward;
            item.imgUrl = info.imageurl;
            itemList.push_back(std::move(item));
        }
    }
    // The banner goes to every activity of that id.
    void SaveUrlImg(const plat::TexturePtr& texture, int id) {
        for (SuvexDataActivityItem& item : itemList)
            if (item.ID == id) item.imgTexture = texture;
    }
    std::vector<SuvexDataActivityItem>& GetActivityList() { return itemList; }
    // Gives the first match or null. The pointer goes into itemList and is no longer valid after
    // the list is saved again or cleared.
    SuvexDataActivityItem* GetActivity(int id) {
        for (SuvexDataActivityItem& item : itemList)
            if (item.ID == id) return &item;
        return nullptr;
    }
};
