#pragma once

// The seven player stats of change tips and stat displays.
class OrviDataRoleDef {
public:
    enum class RoleType { NULL_ = 0, FAVOR = 1, HEART = 2, HEALTH = 3, TALENT = 4, GCHARM = 5, GHOT = 6, GHEART = 7 };

    OrviDataRoleDef() {}
};
