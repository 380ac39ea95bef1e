#pragma once

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// The heroine badge: the selected game's heroine picture and her favour.
class OrviUiGirlInfo : public plat::Component {
public:
    plat::TexturePtr orviIconTexture;
    plat::TexturePtr suvexIconTexture;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Button> iconBtn;
    plat::Ref<plat::Text> favorText;

    void Init();
    void UpdateUi();
    // Opens the home role panel, only in the Suvex game.
    void IconBtnClick();
    void Open() { object()->SetActive(true); }
    void Close() { object()->SetActive(false); }
    void Run(float time) { (void)time; }
    void Clear() {}
};
