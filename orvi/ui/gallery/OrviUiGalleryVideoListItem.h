#pragma once

#include <optional>
#include <string>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviUiGalleryVideoList;

// One video card of the gallery: owned cards can be selected and played,
// locked ones show how they are unlocked (items, diamonds or gold).
class OrviUiGalleryVideoListItem : public plat::Component {
public:
    static constexpr plat::Vec3 SELECT_SCALE{1.15f, 1.15f, 0};

    plat::TexturePtr normalSprite;
    plat::TexturePtr lockSprite;
    plat::TexturePtr selectSprite;
    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Image> lockImg;
    plat::Ref<plat::Text> lockText;
    plat::Ref<plat::Image> priceIcon;
    plat::Ref<plat::Text> priceText;
    plat::Ref<plat::Text> equipText;
    plat::Ref<plat::Image> newImg;
    plat::Ref<plat::Button> selectBtn;
    plat::Ref<plat::Button> unselectBtn;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::Button> equipBtn;
    plat::Ref<plat::Button> playBtn;
    plat::Vec3 itemPos;
    // A copy of the row: the tables may be read again while the card shows.
    std::optional<ConfigDefOrvi::OrviVideo> data;
    // The list that holds the card (set by it).
    plat::Ref<OrviUiGalleryVideoList> list;

    void Init();
    void SetData(const ConfigDefOrvi::OrviVideo* row);
    void UpdateUi();
    float GetItemWidth() const;
    plat::Vec3 GetSelectScale() const { return SELECT_SCALE; }
    void Select();
    void Unselect();
    bool IsHave() const;

    void SelectBtnClick();
    void UnselectBtnClick();
    void BuyBtnClick();
    void EquipBtnClick();
    void PlayBtnClick();
    void BuyTipOkBtnClick();
    void HYTipOkBtnClick();

    // The unlock questions of the buy and item buttons.
    static std::string BuyTipText(const ConfigDefOrvi::OrviVideo& row);
    static std::string EquipTipText(const ConfigDefOrvi::OrviVideo& row, const ConfigDefOrvi::OrviEquip& item);
    static std::string HYTipText(int price);

private:
    void ShowItemSprite(const plat::TexturePtr& sprite);
    void OpenTip(const std::string& text, void (OrviUiGalleryVideoListItem::*ok)());
};
