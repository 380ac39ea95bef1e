#pragma once

#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiStroyPlotSelectListBtn;

// The reply bar under the chat: the choices of the waiting step in a column
// above it, the picked reply and the send button.
class OrviUiMessageChatPageMsgBar : public plat::Component {
public:
    plat::TemplatePtr selectBtnObj;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Image> inputLineImg;
    plat::Ref<plat::Text> messageText;
    plat::Ref<plat::Button> sendBtn;
    plat::Ref<plat::Button> messageTextBtn;
    std::vector<plat::Ref<OrviUiStroyPlotSelectListBtn>> selectBtnList;
    int girlID = 0;
    int eventID = 0;
    int stroyID = 0;
    int stepID = 0;
    int nextID = 0;

    void Init();
    void Clear();
    void CreateSelectList(const ConfigDefOrvi::OrviStory* step, int girlID, int eventID, int stroyID);
    void Select(const std::string& text, int girlID, int eventID, int stroyID, int stepID, int nextID);
    void MessageTextBtnClick();
    void SendBtnClick();
};
