#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiActivityInfoPage;
class OrviUiActivityTitleItem;

// The activity pop-up of the home screen: one title row per activity the
// server lists and, for the row picked, its info page. Every number shown
// comes from the server's records.
class OrviUiActivity : public plat::Component {
public:
    // Space above, between and below the rows.
    static constexpr float ROW_SPACE = 10;

    plat::TemplatePtr itemObj;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::ScrollRect> titleList;
    plat::Ref<OrviUiActivityInfoPage> infoPage;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0, scrollHeight = 0;
    plat::Ref<OrviUiActivityTitleItem> currentTitleItem;
    std::vector<plat::Ref<OrviUiActivityTitleItem>> titleItemList;

    void Init();
    void Run(float time) { (void)time; }
    void Open();
    void Close();
    void Clear();
    // Rebuilds the rows from the activity list; no row stays selected.
    void UpdateList();
    // Refreshes the rows and the selected row's info page.
    void UpdateUi();
    void SelectItem(OrviUiActivityTitleItem* item);
    bool IsOpen() const { return object()->activeSelf(); }

private:
    void DestroyRows();
};
