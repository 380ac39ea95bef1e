#pragma once

#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"

// One outfit of the wardrobe page: the company wardrobe's row, reporting to
// the page.
class OrviUiWardrobeItem : public OrviUiCompanyWardrobeItem {};
