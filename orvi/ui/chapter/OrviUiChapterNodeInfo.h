#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// The popup of one level node: its numbers, description, labels and score
// thresholds, and the enter button of an unlocked node.
class OrviUiChapterNodeInfo : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> enterBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::RawImage> titleImg;
    plat::Ref<plat::Text> chapterText;
    plat::Ref<plat::Text> descText;
    std::vector<plat::Ref<plat::Image>> labelList;
    std::vector<plat::Ref<plat::Text>> scoreTextList;
    int nodeID = 0;

    void Init();
    void Clear();
    void Open();
    void Close();
    void SetData(int id);
    void CloseBtnClick();
    void EnterBtnClick();
};
