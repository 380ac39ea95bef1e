#pragma once

#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviUiStroyLine;
class OrviUiStroyLineLine;

// The seven attribute requirements of an event, 0 or less for none.
struct OrviUiStroyLineNeeds {
    int favor = 0, heart = 0, health = 0, talent = 0, gHeart = 0, gHot = 0, gCharm = 0;
};

// An event of the story-line timeline, or the merged finale of its last
// column: icon, title, day, up to two requirements, the lock mask, the
// current-event mark and the connector lines that end at it.
class OrviUiStroyLineItem : public plat::Component {
public:
    // Its rectangle is the item's size.
    plat::Ref<plat::RawImage> iconImg;
    plat::Ref<plat::Image> selectImg;
    plat::Ref<plat::Image> maskImg;
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::Text> dayText;
    std::vector<plat::Ref<plat::Image>> unlockIconList;
    std::vector<plat::Ref<plat::Text>> unlockTextList;
    bool isLastItem = false;
    bool isUnlock = false;
    int eventID = 0;
    std::vector<int> previousIDList;
    std::vector<int> nextIDList;
    // The finale's events.
    std::vector<int> eventIDList;
    std::vector<plat::Ref<OrviUiStroyLineLine>> lineList;
    // The timeline the item belongs to; set before SetData.
    plat::Ref<OrviUiStroyLine> owner;

    void Init();
    void SetData(const ConfigDefOrvi::OrviStroyLine& row);
    void SetLastData(int day, const OrviUiStroyLineNeeds& needs, std::vector<int> events, std::vector<int> previous);
    void CreateLine();
    void Unlock();
    // Lights this item's lines that come from that event.
    void UnlockLine(int fromEventID);
    void UpdateUi();

    int GetEventID() const { return eventID; }
    bool IsLast() const { return isLastItem; }
    bool IsUnlock() const { return isUnlock; }
    bool IsLastEvent(int id) const;
    float GetWidth() const;
    float GetHeight() const;

private:
    void SetDay(int day);
    void SetNeeds(const OrviUiStroyLineNeeds& needs);
    void SetIcon(const std::string& name);
};
