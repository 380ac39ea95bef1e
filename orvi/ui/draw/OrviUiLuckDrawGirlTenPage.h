#pragma once

#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPageItem.h"
#include "orvi/ui/draw/OrviUiLuckDrawTenPage.h"

// The ten results of a character draw.
class OrviUiLuckDrawGirlTenPage
    : public OrviUiLuckDrawTenPage<OrviUiLuckDrawGirlTenPageItem, &CommandOrvi::LuckdrawGirl> {};
