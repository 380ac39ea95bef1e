#pragma once

#include <string>
#include <vector>

#include "app/contentcheck/ContentFinding.h"

// Checks a content folder (laid out as the resource server serves it:
// AndroidConfigGG2p5/ tables, AndroidResGG2p4/ bundles, VideoCS/ videos) and
// the launcher templates with the client's own readers: every table reads;
// every picture, clip and video a row, a story step or a template names is
// there, and every icon and background the game asks its resources for;
// every error text the tips can show has its row, and every refusal a bench
// scenario answers is worded; every script of a
// story choice runs through the interpreter and every guide target is a
// call; rows that name other rows (affairs of stories, items of rewards,
// guide steps) find them.
class ContentCheck {
public:
    struct Options {
        std::string contentDir;
        // Templates and pictures packed with the app (assets/launcher); none: skipped.
        std::string launcherTemplates;
        // Where the built-in pictures "<game id>images/" are (assets/); none:
        // the launcher folder's parent.
        std::string packedDir;
        // The bench scenarios (*.json) whose refusals the tips word; none:
        // the content folder's "scenarios" when it has one.
        std::string scenarioDir;
    };

    explicit ContentCheck(Options options);
    ContentCheck(const ContentCheck&) = delete;
    ContentCheck& operator=(const ContentCheck&) = delete;
    ~ContentCheck();

    // Every finding, in the order the parts are checked.
    std::vector<ContentFinding> Run();

private:
    struct State;
    Options options_;
};
