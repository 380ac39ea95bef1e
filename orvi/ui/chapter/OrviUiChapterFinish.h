#pragma once

#include <string>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviUiChapterFinishCharacterIcon;

// The level-finish panel: hearts, the score, experience per cast member,
// the rewards and the win or lose sound; close goes back to the map, again
// sends the same cast once more.
class OrviUiChapterFinish : public plat::Component {
public:
    plat::TexturePtr frameS, frameA, frameB, frameC;
    plat::TexturePtr heartNormalSprite;
    plat::TexturePtr heartGetSprite;
    plat::Ref<plat::Text> prizeTitleText;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> againBtn;
    plat::Ref<plat::Object> scoreObj;
    std::vector<plat::Ref<plat::Image>> heartImgList;
    std::vector<plat::Ref<OrviUiChapterFinishCharacterIcon>> characterIconList;
    // The reward cells: each shows the item's icon.
    std::vector<plat::Ref<plat::RawImage>> equipItemList;
    std::vector<plat::Ref<plat::Text>> equipItemTextList;
    std::vector<plat::TexturePtr> scoreSpriteList;
    std::vector<plat::Ref<plat::Image>> scoreImgList;

    void Init();
    void Open();
    void Close();
    void Clear();
    void UpdateUi() {}
    void SetData(int nodeID, int star, int score, const std::vector<QuonGamePexoDLL::PlayerCharacterResult>& characters,
                 const std::vector<QuonGamePexoDLL::ItemInfo>& rewards);
    plat::TexturePtr GetScoreSprite(const std::string& name) const;
    void CloseBtnClick();
    void AgainBtnClick();
};
