#pragma once

#include "orvi/data/OrviDataRoleDef.h"

// One queued change of a role value.
class OrviUiRoleInfoChangeTipData {
public:
    OrviDataRoleDef::RoleType roleType = OrviDataRoleDef::RoleType::NULL_;
    int value = 0;
};
