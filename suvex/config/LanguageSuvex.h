#pragma once

#include "shell/LanguagePages.h"

// Named access to scene 4 of the Suvex language list, one getter per page
// (Bag 1 to Wardrobe 17); a missing row gives the empty text, a found one has
// its "<?>" placeholders filled in order from the list.
class LanguageSuvex : public LanguagePages {
public:
    LanguageSuvex() : LanguagePages(Game::Suvex) {}
};
