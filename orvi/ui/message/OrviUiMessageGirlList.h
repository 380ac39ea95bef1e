/*
 * Declares the contact list, whose single set of rows serves either the WeiXin or the phone tab,
 * depending on which was built last.
 */
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiMessageGirlListItem;

// The contact list of the message screen, the heroine first.
class OrviUiMessageGirlList : public plat::Component {
public:
    static constexpr float ITEM_SPACE_Y = 5;

    plat::TemplatePtr itemObj;
    plat::Ref<plat::ScrollRect> girlScroll;
    // The content's resting position, measured by Init and restored by Clear.
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<OrviUiMessageGirlListItem>> itemList;
    // Y of the next row: starts at 0 and falls with each row.
    float itemStartY = 0;
    // Height used so far, with the gap after the last row included.
    float currentScrollHeight = 0;

    void Init();
    void Clear();
    void SelectWeiXin();
    void SelectPhone();
    void CreateWeiXinList();
    void CreatePhoneList();
    void SelectHeronie();
    void SelectGirl(int girlID);
    void UpdateUi();
    void AddWeiXinGirl(int girlID);
    void AddPhoneGirl(int girlID);

private:
    // kind: OrviUiMessageGirlListItem::ItemType as a number.
    void CreateList(int kind);
    // Does not resize the content; Grow follows once the rows are in.
    void AddItem(int girlID, int kind);
    void Grow();
};
