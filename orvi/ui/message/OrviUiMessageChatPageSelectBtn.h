#pragma once

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A choice of the reply bar: runs the choice's effect script, then puts the
// choice into the bar.
class OrviUiMessageChatPageSelectBtn : public plat::Component {
public:
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Text> contentText;
    ConfigDefOrvi::OrviStoryChoose chooseData;
    int nextID = 0;
    int girlID = 0;
    int eventID = 0;
    int stroyID = 0;

    void Init();
    void SetWeiXinData(const ConfigDefOrvi::OrviStoryChoose& choose, int nextID, int girlID, int eventID, int stroyID);
    void BtnClick();
    float GetWidth() const;
    float GetHeight() const;
};
