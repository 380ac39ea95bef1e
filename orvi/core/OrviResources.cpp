#include "orvi/core/OrviResources.h"

#include "orvi/config/ConfigOrviGame.h"
#include "platform/core/Random.h"

plat::TexturePtr OrviResources::FindByName(const std::vector<plat::TexturePtr>& list, std::string_view name) {
    for (const plat::TexturePtr& sprite : list)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

plat::TexturePtr OrviResources::PickAny(const std::vector<plat::TexturePtr>& list) {
    if (list.empty()) return nullptr;
    if (list.size() == 1) return list.front();
    const int index = plat::Random::Default().Index(static_cast<int>(list.size()));
    return index < 0 ? nullptr : list[static_cast<size_t>(index)];
}

plat::TexturePtr OrviResources::GetIcon(std::string_view _name) const { return FindByName(iconList, _name); }

plat::TexturePtr OrviResources::GetIconSmall(std::string_view _name) const { return FindByName(iconSmallList, _name); }

plat::TexturePtr OrviResources::GetLoadingResBg() const { return PickAny(loadingResBgList); }

plat::TexturePtr OrviResources::GetLoadingResSuvexBg() const { return PickAny(loadingResSuvexBgList); }

plat::TexturePtr OrviResources::GetLabel(std::string_view _name) const { return FindByName(labelList, _name); }

plat::TexturePtr OrviResources::GetLabel(int _ID) const {
    const ConfigOrvi* config = ConfigOrviGame::Current();
    const ConfigOrvi::D::OrviLabel* row = config ? config->GetLabel(_ID) : nullptr;
    if (!row || row->icon.empty()) return nullptr;
    return FindByName(labelList, row->icon);
}

plat::TexturePtr OrviResources::GetChapterNumSprite(std::string_view _name) const {
    return FindByName(chapterNumSpriteList, _name);
}
