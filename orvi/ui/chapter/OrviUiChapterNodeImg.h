#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

// A map node shown as the picture laid in the template; a click only plays
// the click sound.
class OrviUiChapterNodeImg : public plat::Component {
public:
    plat::TexturePtr heartNormalSprite;
    plat::TexturePtr heartGetSprite;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Button> nodeBtn;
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
};
