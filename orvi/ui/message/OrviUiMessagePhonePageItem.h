/*
 * Declares one row of a call list: handles to its widgets beside the plain ids, video name and
 * state that tell which call the row stands for.
 */
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One recorded call: its title and a dot until it is watched.
class OrviUiMessagePhonePageItem : public plat::Component {
public:
    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Image> tipImg;
    int girlID = 0;
    int eventID = 0;
    int stroyID = 0;
    std::string videoName;
    int state = 0;

    void Init();
    // The parameters have the same names as the fields, so inside the body a bare girlID is the
    // argument and the field needs this->.
    void SetData(int girlID, int eventID, int stroyID, int state);
    void SetState(int state);
    void ItemBtnClick();
    float GetWidth() const;
    float GetHeight() const;
    int GetGirlID() const { return girlID; }
    int GetEventID() const { return eventID; }
    int GetStroyID() const { return stroyID; }
    int GetState() const { return state; }
};
