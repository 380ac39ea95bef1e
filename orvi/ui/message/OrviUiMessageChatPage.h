#pragma once

#include <optional>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"

class OrviUiMessageChatItem;
class OrviUiMessageChatPageMsgBar;

// The chat history with one contact: her bubbles on the left with her head
// picture, the player's on the right, a split bar between two stories, and
// the reply bar below. The chat engine appends each recorded step.
class OrviUiMessageChatPage : public plat::Component {
public:
    static constexpr float ITEM_SPACE_Y = 20;

    plat::TemplatePtr leftTextObj;
    plat::TemplatePtr leftAudioObj;
    plat::TemplatePtr rightTextObj;
    plat::TemplatePtr splitBarObj;
    plat::Ref<plat::ScrollRect> itemScroll;
    plat::Ref<plat::RawImage> scrollBgImg;
    plat::Ref<OrviUiMessageChatPageMsgBar> msgBar;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<OrviUiMessageChatItem>> itemList;
    std::vector<plat::Ref<plat::Object>> splitBarList;
    float itemStartY = 0;
    float currentScrollHeight = 0;
    int girlID = 0;

    void Init();
    void Open(int girlID);
    void Close();
    void Clear();
    void CreateRecordChat();
    void AddChat(int girlID, int eventID, int stroyID, int stepID);
    // Asked before the first step of a story: the bar is placed by the
    // AddChat that follows, and only when that step is this contact's.
    void DrawSplitLine();
    void UpdateUi() {}

private:
    static std::optional<std::vector<ConfigDefOrvi::OrviStory>> Steps(int stroyID);
    bool HasTemplates() const;
    // Places the row's bubble; false when the row shows none.
    bool AddItem(const ConfigDefOrvi::OrviStory& row);
    void PlaceSplitBar();
    void Grow();

    bool splitPending_ = false;
};
