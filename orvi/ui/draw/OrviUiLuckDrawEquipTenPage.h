#pragma once

#include "orvi/ui/draw/OrviUiLuckDrawEquipTenPageItem.h"
#include "orvi/ui/draw/OrviUiLuckDrawTenPage.h"

// The ten results of a equipment draw.
class OrviUiLuckDrawEquipTenPage
    : public OrviUiLuckDrawTenPage<OrviUiLuckDrawEquipTenPageItem, &CommandOrvi::LuckdrawEquip> {};
