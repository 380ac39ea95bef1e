#pragma once

#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiGallery;

// One card of the gallery strip: the video's picture and title, or its lock
// and what unlocking it costs; an owned card can be selected (enlarged, with
// its play button).
class SuvexUiGalleryItem : public plat::Component {
public:
    using Row = ConfigDefSuvex::SuvexVideo;

    plat::TexturePtr lockSprite;
    plat::TexturePtr normalSprite;
    plat::TexturePtr selectSprite;
    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Image> newImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> lockText;
    plat::Ref<plat::Image> lockMask;
    plat::Ref<plat::Button> playBtn;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::Button> equipBtn;
    plat::Ref<plat::Image> equipImg;
    plat::Ref<plat::Image> moneyImg;
    plat::Ref<plat::Image> diamondImg;
    plat::Ref<plat::Text> priceText;
    plat::Ref<plat::Text> equipText;
    plat::Ref<plat::Button> selectBtn;
    plat::Ref<plat::Button> unSelectBtn;
    float itemImgWidht = 0;
    float itemImgHeight = 0;
    // A copy of the row shown, so a reloaded table leaves nothing dangling.
    std::optional<Row> videoData;
    plat::Vec3 SELECT_SCALE{1.15f, 1.15f, 0};
    plat::Vec3 itemPos{0, 0, 0};
    // The gallery the card belongs to, set before Init.
    plat::Ref<SuvexUiGallery> gallery;

    void Init();
    void SetData(const Row* row);
    void UpdateUi();
    void Select();
    void UnSelect();
    void PlayBtnClick();
    void BuyBtnClick();
    void EquipBtnClick();
    void SelectBtnClick();
    void UnSelectClick();
    float GetItemWidth() const { return itemImgWidht; }
    float GetItemHeight() const { return itemImgHeight; }
    float GetSelectScale() const { return SELECT_SCALE.x; }
    // Whether the player has unlocked this card's video.
    bool IsOwned() const;

    // What the card shows, for tests.
    static bool Shown(const plat::Component* c) { return c && c->object()->activeSelf(); }
};
