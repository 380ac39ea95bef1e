/*
 * Looks up pictures and effect templates by name in the lists filled from the scene template, and
 * draws a random loading background. The picture getters differ only in the list they pass to
 * FindByName; effects need their own loop because templates give their name through a method.
 */
#include "suvex/core/SuvexResources.h"

#include "platform/core/Random.h"
#include "platform/template/Template.h"

plat::TexturePtr SuvexResources::FindByName(const std::vector<plat::TexturePtr>& list, std::string_view name) {
    // Without this check an empty name would match the first picture that has no name.
    if (name.empty()) return nullptr;
    // Lists may hold null entries, which are skipped.
    for (const plat::TexturePtr& sprite : list)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

plat::TexturePtr SuvexResources::GetMyInfoIconSprite(std::string_view n) const { return FindByName(myInfoIcon, n); }

plat::TexturePtr SuvexResources::GetPrizeNumberSprite(std::string_view n) const {
    return FindByName(prizeNumberSpriteList, n);
}

plat::TexturePtr SuvexResources::GetEventDescIconSprite(std::string_view n) const {
    return FindByName(eventDescIconSpriteList, n);
}

plat::TexturePtr SuvexResources::GetGirlInfoIconSprite(std::string_view n) const {
    return FindByName(girlInfoIconSpriteList, n);
}

plat::TexturePtr SuvexResources::GetDayNumberSprite(std::string_view n) const {
    return FindByName(dayNumberSpriteList, n);
}

plat::TemplatePtr SuvexResources::GetGuideEffect(std::string_view n) const {
    if (n.empty()) return nullptr;
    for (const plat::TemplatePtr& effect : guideEffectList)
        if (effect && effect->name() == n) return effect;
    return nullptr;
}

plat::TexturePtr SuvexResources::GetGuideRoleSprite(std::string_view n) const {
    return FindByName(guideRoleSpriteList, n);
}

plat::TexturePtr SuvexResources::GetShopMoneyNumberSprite(std::string_view n) const {
    // Only a lone "." is swapped; "5" or "1.5" goes through unchanged.
    return FindByName(shopMoneyNumberSpriteList, n == "." ? std::string_view("dian") : n);
}

plat::TexturePtr SuvexResources::GetLoadingBgTexture() const {
    if (loadingBgTextureList.empty()) return nullptr;
    const int index = plat::Random::Default().Index(static_cast<int>(loadingBgTextureList.size()));
    // A negative index gives no picture instead of reading outside the list.
    return index < 0 ? nullptr : loadingBgTextureList[static_cast<size_t>(index)];
}
