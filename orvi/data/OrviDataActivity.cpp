/*
 * Turns the server's activity records into list items and keeps fetched pictures with them, looked
 * up by address. An item refreshed in place keeps its picture, while SaveList builds new items
 * that start without one.
 */
#include "orvi/data/OrviDataActivity.h"

namespace {

void Fill(OrviDataActivityItem& item, const OrviDataActivity::Info& data) {
    item.ID = data.id;
    item.state = data.state;
    item.type = data.type;
    item.prize = data.reward;
    item.imgUrl = data.imageurl;
    item.currentVal = data.finishvalue;
    item.targetVal = data.value;
    item.titleID = data.titleid;
    item.title = data.title;
    item.targetPage = data.target;
}

}  // namespace

void OrviDataActivity::SaveList(const std::vector<Info>* data) {
    if (!data || data->empty()) return;
    itemList.clear();
    for (const Info& info : *data) {
        OrviDataActivityItem item;
        Fill(item, info);
        itemList.push_back(std::move(item));
    }
}

// An id repeated in the data finds the item its first occurrence appended, so it is updated, not
// doubled. With 1 listed and 1, 2, 2 arriving, the list ends as 1, 2 and the result is true.
bool OrviDataActivity::SaveAddList(const std::vector<Info>* data) {
    if (!data) return false;
    bool appended = false;
    for (const Info& info : *data) {
        if (Replace(info)) continue;
        OrviDataActivityItem item;
        Fill(item, info);
        itemList.push_back(std::move(item));
        appended = true;
    }
    return appended;
}

bool OrviDataActivity::Replace(const Info& data) {
    OrviDataActivityItem* item = GetItem(data.id);
    if (!item) return false;
    Fill(*item, data);
    return true;
}

void OrviDataActivity::SaveImgTexture(std::string_view url, plat::TexturePtr texture) {
    for (OrviDataActivityItem& item : itemList)
        if (item.imgUrl == url) {
            // Only the first item with this address gets the picture, which matches the lookup in
            // GetImgTexture.
            item.imgTexture = std::move(texture);
            return;
        }
}

plat::TexturePtr OrviDataActivity::GetImgTexture(std::string_view url) const {
    for (const OrviDataActivityItem& item : itemList)
        if (item.imgUrl == url) return item.imgTexture;
    return nullptr;
}

// Points into itemList, so it must not be kept across a call that appends or clears.
OrviDataActivityItem* OrviDataActivity::GetItem(int id) {
    for (OrviDataActivityItem& item : itemList)
        if (item.ID == id) return &item;
    return nullptr;
}
