/*
 * Finds the game's pictures in lists filled by the scene template. Icons go through FindSprite,
 * which falls back from the exact name to the ASCII spelling made by AsciiName; labels and chapter
 * numbers need the exact name. Backgrounds are picked by PickAny instead.
 */
#include "orvi/core/OrviResources.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

#include "orvi/config/ConfigOrviGame.h"
#include "platform/core/Random.h"

plat::TexturePtr OrviResources::FindByName(const std::vector<plat::TexturePtr>& list, std::string_view name) {
    for (const plat::TexturePtr& sprite : list)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

plat::TexturePtr OrviResources::PickAny(const std::vector<plat::TexturePtr>& list) {
    if (list.empty()) return nullptr;
    // A single entry is returned without drawing, so the random sequence does not advance.
    if (list.size() == 1) return list.front();
    const int index = plat::Random::Default().Index(static_cast<int>(list.size()));
    return index < 0 ? nullptr : list[static_cast<size_t>(index)];
}

plat::TexturePtr OrviResources::GetIcon(std::string_view _name) const { return FindSprite(iconList, _name); }

plat::TexturePtr OrviResources::GetIconSmall(std::string_view _name) const { return FindSprite(iconSmallList, _name); }

plat::TexturePtr OrviResources::GetLoadingResBg() const { return PickAny(loadingResBgList); }

plat::TexturePtr OrviResources::GetLoadingResSuvexBg() const { return PickAny(loadingResSuvexBgList); }

plat::TexturePtr OrviResources::GetLabel(std::string_view _name) const { return FindByName(labelList, _name); }

plat::TexturePtr OrviResources::GetLabel(int _ID) const {
    const ConfigOrvi* config = ConfigOrviGame::Current();
    const ConfigOrvi::D::OrviLabel* row = config ? config->GetLabel(_ID) : nullptr;
    // An empty icon must stop here, as FindByName would match it to a sprite that has no name.
    if (!row || row->icon.empty()) return nullptr;
    return FindByName(labelList, row->icon);
}

plat::TexturePtr OrviResources::GetChapterNumSprite(std::string_view _name) const {
    return FindByName(chapterNumSpriteList, _name);
}

std::string OrviResources::AsciiName(std::string_view name) {
    std::string out;
    size_t i = 0;
    while (i < name.size()) {
        // The cast to unsigned matters: isalnum is undefined for negative values other than EOF,
        // which bytes of Chinese text can be where char is signed.
        auto c = static_cast<unsigned char>(name[i]);
        if (std::isalnum(c) || c == '_') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "u%x", c);
            out += buf;
            ++i;
            continue;
        }
        // Decodes one UTF-8 character: the lead byte gives the length and the top bits, and each
        // following byte adds six bits. For "第" the bytes E7 AC AC give 7, then 1EC, then 7B2C,
        // written as "u7b2c". A sequence cut off by the end of the name uses just the bytes
        // present.
        int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        uint32_t cp = c & (len == 4 ? 0x07 : len == 3 ? 0x0F : 0x1F);
        for (int k = 1; k < len && i + k < name.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
        char buf[16];
        std::snprintf(buf, sizeof buf, "u%x", cp);
        out += buf;
        i += static_cast<size_t>(len);
    }
    return out;
}

bool OrviResources::NameMatches(std::string_view spriteName, std::string_view name) {
    // An empty name would give the tail "_" and match sprites that merely end in an underscore.
    if (name.empty()) return false;
    if (spriteName == name) return true;
    std::string tail = std::string("_").append(AsciiName(name));
    // The strict size test keeps the subtraction from wrapping and demands some prefix before the
    // tail.
    return spriteName.size() > tail.size() && spriteName.substr(spriteName.size() - tail.size()) == tail;
}

plat::TexturePtr OrviResources::FindSprite(const std::vector<plat::TexturePtr>& list, std::string_view name) {
    // The whole list is tried for the exact name first, so an exact match wins even over a spelt
    // match that stands earlier.
    if (plat::TexturePtr exact = FindByName(list, name)) return exact;
    for (const auto& s : list)
        if (s && NameMatches(s->name, name)) return s;
    return nullptr;
}
