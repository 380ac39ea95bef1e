#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

// How the gallery and the wardrobe get missing videos and voices: they
// always ask before a download, whatever the network.
class SuvexUiCollectionFetch {
public:
    using List = std::vector<std::string>;
    enum class Need {
        // Every file is here.
        PLAY,
        // The size question is open; OK calls `ok`.
        ASK,
        // Something is missing but nothing can be fetched (a bad size or no tip).
        STOP,
    };
    // Whether anything of the lists (either may be null) is missing.
    static bool IsMissing(const List* videos, const List* audios);
    // Checks the lists and, when something is missing, asks with its size.
    static Need Decide(const List* videos, const List* audios, plat::Component& owner, std::function<void()> ok);
    // The download overlay over the lists with the owner's callbacks; the
    // wardrobe progress page when `wardrobe`. False without an overlay.
    static bool Load(const List* videos, const List* audios, bool wardrobe, plat::Component& owner,
                     std::function<void()> complete, std::function<void()> fail);
    // A one-button tip with no OK callback.
    static void Tell(const std::string& text);
};
