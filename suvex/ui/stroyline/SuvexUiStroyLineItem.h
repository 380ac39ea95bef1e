#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiStroyLine;

// One node of the story-line map: an event's picture, tip, day, lock cover
// and current-event highlight, or the merged node of the map's last column
// standing for all its events; and the link segments leading to it from the
// events it follows.
class SuvexUiStroyLineItem : public plat::Component {
public:
    // The segments of one link, from one previous event.
    class Line {
    public:
        std::vector<plat::Ref<plat::Image>> lineList;
        int eventID = 0;

        void Init(int id) { eventID = id; }
        void Add(plat::Image* img) { lineList.push_back(plat::RefOf(img)); }
        int GetEventID() const { return eventID; }
        // Wider-than-tall segments take the horizontal picture, the others
        // the vertical one; each keeps its length and is drawn over its siblings.
        void ChangeSprite(const plat::TexturePtr& horizontal, const plat::TexturePtr& vertical);
    };

    plat::Ref<plat::Button> itemBtn;
    // Its rectangle is the node's size.
    plat::Ref<plat::RawImage> itemImg;
    plat::Ref<plat::Image> tipBg;
    plat::Ref<plat::Text> idText;
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::Text> dayText;
    plat::Ref<plat::Image> lockImg;
    plat::Ref<plat::Image> lockIcon;
    plat::Ref<plat::Image> selectImg;
    plat::Ref<plat::Image> dayImg;
    plat::TexturePtr unlockLineSprite1;
    plat::TexturePtr unlockLineSprite2;

    bool isLock = true;
    int eventID = 0;
    int eventState = 0;
    bool isLast = false;
    std::vector<int> lastIDList;
    std::optional<std::vector<int>> previousIDList;
    std::vector<Line> lineList;
    std::vector<plat::Ref<plat::Image>> dayImgList;
    // The map the node belongs to; set before Init.
    plat::Ref<SuvexUiStroyLine> owner;

    void Init();
    void SetData(const ConfigDefSuvex::SuvexStroyLine* row);
    void SetLastData(const std::vector<int>& ids, const std::vector<int>& previousIDs, const std::string& icon,
                     int day);
    void UpdateUi();
    void Unlock();
    void UnlockLine(int previousID);
    void AddLineImg(int previousID, plat::Image* img);
    // The characters of the text as day-number pictures right of the day icon.
    void CreateDayImg(const std::string& text);
    void ItemClick();

    float GetWidth() const;
    float GetHeight() const;
    int GetEventID() const { return eventID; }
    bool IsLast() const { return isLast; }
    bool IsLock() const { return isLock; }
    const std::optional<std::vector<int>>& GetPreviousIDList() const { return previousIDList; }
    void SetState(int state) { eventState = state; }
    int GetEventState() const { return eventState; }
    bool IsLastEvent(int id) const;
    // The node's own id (0 for the merged node) or one of the merged ids is id.
    bool Holds(int id) const { return eventID == id || (isLast && IsLastEvent(id)); }

private:
    void SetDay(int day);
};
