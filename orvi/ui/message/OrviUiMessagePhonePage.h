/*
 * Declares the call list of the phone tab, which holds the items of one contact at a time and is
 * emptied on Open and Close.
 */
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiMessagePhonePageItem;

// The recorded calls of one contact, newest at the bottom.
class OrviUiMessagePhonePage : public plat::Component {
public:
    static constexpr float ITEM_SPACE_Y = 20;

    plat::TemplatePtr itemObj;
    plat::Ref<plat::ScrollRect> itemScroll;
    // Position and view size taken by Init; Clear resets the content to them.
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<OrviUiMessagePhonePageItem>> itemList;
    // Y of the next item, falling from 0 as items are added.
    float itemStartY = 0;
    float currentScrollHeight = 0;
    // The open contact, or 0 while the page is closed.
    int girlID = 0;

    void Init();
    void Open(int girlID);
    void Close();
    void Clear();
    void CreateRecord();
    void AddPhone(int girlID, int eventID, int stroyID, int state);
    void SetState(int girlID, int eventID, int stroyID, int state);
    void UpdateUi() {}

private:
    // Uses the page's girlID, so that must be set first.
    void AddItem(int eventID, int stroyID, int state);
    void Grow();
};
