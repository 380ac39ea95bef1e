#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Texture.h"

// Where the Orvi widgets get their pictures: large icons by name, the
// attribute icons of the role types and the label pictures. The open game's
// resources answer unless a look-up is installed (tests install their own);
// a picture that is not there is logged once and left empty.
class OrviUiIcons {
public:
    struct Lookups {
        std::function<plat::TexturePtr(std::string_view name)> icon;
        // By OrviDataRoleDef::RoleType (FAVOR to GHEART).
        std::function<plat::TexturePtr(int roleType)> roleIcon;
        std::function<plat::TexturePtr(int labelID)> label;
    };
    static Lookups& Current();

    // The resources' large icon of that name, exact or spelt (FindSprite).
    static plat::TexturePtr GetIcon(std::string_view name);
    static plat::TexturePtr GetRoleIcon(int roleType);
    static plat::TexturePtr GetLabel(int labelID);
    // Logs the first time that `what` is found missing; gives `found`.
    static plat::TexturePtr Found(plat::TexturePtr found, const std::string& what);
    // Forgets which missing pictures were logged.
    static void ResetMissing();

    // The resources' name resolver (OrviResources::AsciiName, NameMatches,
    // FindSprite), for the widgets.
    static std::string AsciiName(std::string_view name);
    static bool NameMatches(std::string_view spriteName, std::string_view name);
    static plat::TexturePtr FindSprite(const std::vector<plat::TexturePtr>& list, std::string_view name);
};
