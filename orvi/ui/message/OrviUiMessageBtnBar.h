/*
 * Declares a two-tab bar that keeps its choice in selectType and shows it by swapping a selected
 * and a normal sprite.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// The chat and phone tabs of the message screen.
class OrviUiMessageBtnBar : public plat::Component {
public:
    enum class SelectType : int { NULL_ = 0, WEIXIN = 1, PHONE = 2 };

    plat::TexturePtr weiXinSelectSprite;
    plat::TexturePtr weiXinNormalSprite;
    plat::TexturePtr phoneSelectSprite;
    plat::TexturePtr phoneNormalSprite;
    plat::Ref<plat::Button> weiXinBtn;
    plat::Ref<plat::Button> phoneBtn;
    plat::Ref<plat::Image> weiXinBtnImg;
    plat::Ref<plat::Image> phoneBtnImg;
    SelectType selectType = SelectType::NULL_;

    void Init();
    void UpdateUi();
    void WeiXinBtnClick();
    void PhoneBtnClick();
    void Clear();
    // Selecting from code takes the click's path, including the early return for the tab already
    // selected.
    void SelectWeiXin() { WeiXinBtnClick(); }
    void SelectPhone() { PhoneBtnClick(); }
    // Both queries are false while selectType is NULL_, as after Init or Clear.
    bool IsSelectWeiXin() const { return selectType == SelectType::WEIXIN; }
    bool IsSelectPhone() const { return selectType == SelectType::PHONE; }
};
