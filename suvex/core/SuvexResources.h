#pragma once

#include <string_view>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/template/AssetResolver.h"

// The Suvex game's templates, music clip and picture lists, set in the scene
// template and never changed by code. Pictures are found by exact name, the
// first match in list order; every getter gives none for a missing, empty
// or unmatched list and for an empty name.
class SuvexResources : public plat::Component {
public:
    plat::TemplatePtr backBtn;
    plat::TemplatePtr eventListItem;
    plat::TemplatePtr eventBtn1;
    plat::TemplatePtr eventBtn2;
    plat::TemplatePtr eventBtn4;
    plat::TemplatePtr stroyDialogueBtn;
    plat::TemplatePtr weiXinSelectBtn;
    plat::TemplatePtr weiXinGirlChat;
    plat::TemplatePtr weiXinMyChat;
    plat::TemplatePtr phoneSelectBtn;
    plat::TemplatePtr phoneGirlChat;
    plat::TemplatePtr phoneMyChat;
    plat::TemplatePtr recordBtn;
    plat::TemplatePtr prizeTipItem;
    plat::TemplatePtr bagGrid;
    plat::TemplatePtr equipItem;
    plat::TemplatePtr equipUsePage;
    plat::TemplatePtr equipWeiXinUsePage;
    plat::TemplatePtr equipBuyPage;
    plat::TemplatePtr equipTip;
    plat::TemplatePtr galleryItem;
    plat::TemplatePtr signWeek;
    plat::TexturePtr signedSprite;
    plat::TemplatePtr rawImgObj;
    plat::TemplatePtr imgObj;
    plat::AudioClipPtr bgMusic;
    plat::TemplatePtr loadingPage;
    plat::TemplatePtr loadingWardrobePage;
    plat::TemplatePtr shopEquipListItem;
    plat::TemplatePtr activityBtnItem;
    plat::TemplatePtr liveTip;
    plat::TemplatePtr wardrobeListItem;
    plat::TemplatePtr wardrobeChangeEffect;
    plat::TemplatePtr guidePage;
    plat::TemplatePtr guideTip;
    plat::TemplatePtr stroyLineItem;
    // The story screen, made by the screen root when the first story starts.
    plat::TemplatePtr stroyPage;
    std::vector<plat::TemplatePtr> guideEffectList;
    std::vector<plat::TexturePtr> guideRoleSpriteList;
    std::vector<plat::TexturePtr> myInfoIcon;
    std::vector<plat::TexturePtr> dayNumberSpriteList;
    std::vector<plat::TexturePtr> eventDescIconSpriteList;
    std::vector<plat::TexturePtr> girlInfoIconSpriteList;
    std::vector<plat::TexturePtr> prizeNumberSpriteList;
    std::vector<plat::TexturePtr> loadingBgTextureList;
    std::vector<plat::TexturePtr> shopMoneyNumberSpriteList;

    // Templates the screen root makes on demand, by name; the story-line
    // node's when stroyLineItem is not set.
    static constexpr std::string_view STROY_LINE_PAGE = "suvex_ui_stroy_line";
    static constexpr std::string_view STROY_LINE_ITEM = "suvex_ui_stroy_line_item";
    static constexpr std::string_view SETTLEMENT_PAGE = "suvex_ui_settlement";

    void Init() {}

    plat::TexturePtr GetMyInfoIconSprite(std::string_view _name) const;
    plat::TexturePtr GetPrizeNumberSprite(std::string_view _name) const;
    plat::TexturePtr GetEventDescIconSprite(std::string_view _name) const;
    plat::TexturePtr GetGirlInfoIconSprite(std::string_view _name) const;
    plat::TexturePtr GetDayNumberSprite(std::string_view _name) const;
    // The effect template whose name matches.
    plat::TemplatePtr GetGuideEffect(std::string_view _name) const;
    plat::TexturePtr GetGuideRoleSprite(std::string_view _name) const;
    // "." is looked up under the name "dian".
    plat::TexturePtr GetShopMoneyNumberSprite(std::string_view _name) const;
    // One background drawn at random (the process's seeded source).
    plat::TexturePtr GetLoadingBgTexture() const;

    static plat::TexturePtr FindByName(const std::vector<plat::TexturePtr>& list, std::string_view name);
};
