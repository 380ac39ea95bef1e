#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// One contact row: the face, the name, the head picture and the unread dot.
class OrviUiMessageGirlListItem : public plat::Component {
public:
    enum class ItemType : int { NULL_ = 0, WEIXIN = 1, PHONE = 2 };

    plat::TexturePtr topSprite;
    plat::TexturePtr normalSprite;
    plat::TexturePtr selectSprite;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Image> tipImg;
    int girlID = 0;
    ItemType itemType = ItemType::NULL_;

    void Init();
    void Clear();
    void SetData();
    // The dot: shown while the girl has a running chat (WEIXIN) or call (PHONE).
    void UpdateUi();
    void SetSelectSprite(int selectGirlID);
    void ItemBtnClick();
    void SetWeiXinData(int id);
    void SetPhoneData(int id);
    float GetItemHeight() const;
    float GetItemWidth() const;
    int GetGirlID() const { return girlID; }
    bool IsTipShown() const;

    // A picture of the icon set by name: the built-in one, else the one of
    // the downloaded icon bundle; null (logged once) when neither has it.
    static plat::TexturePtr IconPicture(const std::string& name);
};
