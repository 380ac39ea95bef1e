#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Object.h"

class SuvexUiStroyCheck;

// How a dialogue screen (story or chat) gets the files its lines need before
// the first line, once the check has listed them. The callbacks run on the
// owner's handle.
class SuvexUiStroyFetch {
public:
    enum class Need {
        // Every file is here: play.
        PLAY,
        // On Wi-Fi or in the tutorial: download without asking.
        DOWNLOAD,
        // Off Wi-Fi: the size question is open; OK calls `ok`, Cancel `stop`.
        ASK,
        // The start ends before its first line (logged under `who`).
        STOP,
    };
    static Need Decide(const SuvexUiStroyCheck& check, plat::Component& owner, std::string_view who,
                       std::function<void()> ok, std::function<void()> stop);
    // Runs the download overlay over the lists; false without an overlay.
    static bool Load(const SuvexUiStroyCheck& check, plat::Component& owner, std::function<void()> complete,
                     std::function<void()> fail);
    // The tip of a failed download.
    static void ShowFailTip();
};
