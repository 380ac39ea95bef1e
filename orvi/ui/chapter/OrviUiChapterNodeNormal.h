#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A map node shown with its chapter and order numbers; a click opens the
// node-info popup.
class OrviUiChapterNodeNormal : public plat::Component {
public:
    plat::TexturePtr heartNormalSprite;
    plat::TexturePtr heartGetSprite;
    plat::Ref<plat::Button> nodeBtn;
    plat::Ref<plat::Text> chapterText;
    plat::Ref<plat::Text> nodeText;
    plat::Ref<plat::Image> lockImg;
    std::vector<plat::Ref<plat::Image>> heartList;
    int nodeID = 0;

    void Init();
    void SetData(int id);
    void UpdateUi();
    void NodeBtnClick();
    void Clear();
    void Open();
    void Close();
    int GetNodeID() const { return nodeID; }

    // The lock and hearts of a node from the player's entry; shared with the
    // picture node.
    static void ShowNodeState(int nodeID, plat::Image* lockImg, const std::vector<plat::Ref<plat::Image>>& hearts,
                              const plat::TexturePtr& normal, const plat::TexturePtr& got);
};
