#pragma once

#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiGirlInfo;
class OrviUiMyInfo;
class OrviUiStroyLineItem;
struct OrviUiStroyLineNeeds;

// The STROY_LINE page: a horizontal timeline of the game's story-line events,
// built once at Init. Events of one `index` form a column; the last column is
// merged into one finale item. The love button asks the server to run the
// current event.
class OrviUiStroyLine : public plat::Component {
public:
    // Tutorial check delay after Open, in seconds.
    static constexpr float CHECK_GUIDE_DELAY = 0.4f;
    // Gap between columns and between the items of a column.
    static constexpr float COL_GAP = 130;
    static constexpr float ITEM_GAP = 30;
    static constexpr float MARGIN = 20;

    // Horizontal and vertical connector templates, and the event item.
    plat::TemplatePtr line0;
    plat::TemplatePtr line1;
    plat::TemplatePtr lineItem;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<OrviUiGirlInfo> girlInfo;
    plat::Ref<plat::Button> loveBtn;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::ScrollRect> itemScroll;
    // The content's resting position, and its size at Init.
    plat::Vec3 itemScrollPos{0, 0, 0};
    float itemScrollWidth = 0;
    float itemScrollHeight = 0;
    std::vector<plat::Ref<OrviUiStroyLineItem>> itemList;
    // 0: no tutorial check pending.
    float startCheckGuideTime = 0;

    void Init();
    void Open();
    void Close();
    void Clear() {}
    void Run(float time);
    bool IsGuideReady() const { return startCheckGuideTime == 0; }
    bool IsOpen() const;
    void UpdateUi();
    void UpdateRoleInfo();
    void LoveBtnClick();
    void BackBtnClick();
    OrviUiStroyLineItem* GetItem(int eventID) const;
    const std::vector<plat::Ref<OrviUiStroyLineItem>>& GetItemList() const { return itemList; }
    void MoveCurrentEvent();
    void CreateItem();
    void CreateCol(const std::vector<const ConfigDefOrvi::OrviStroyLine*>& rows, float x, bool isLast);
    void CreateColItem(const ConfigDefOrvi::OrviStroyLine& row, plat::Vec3 at);
    void CreateLastColItem(plat::Vec3 at, int day, const OrviUiStroyLineNeeds& needs, std::vector<int> events,
                           std::vector<int> previous);

private:
    OrviUiStroyLineItem* MakeItem(plat::Vec3 at);
    // The item template's icon size, read from one copy.
    plat::Vec2 TemplateSize();

    plat::Vec2 itemSize_{0, 0};
};
