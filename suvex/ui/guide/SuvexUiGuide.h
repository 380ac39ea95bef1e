#pragma once

#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiGuideFunction;
class SuvexUiGuidePage;

// The tutorial: walks a new player through the guide rows one step at a
// time. A step's overlay page shows only while the step's screen shows;
// the screens call CheckGuide at fixed moments. The server keeps the only
// record of progress (the last finished guide of the role record).
class SuvexUiGuide : public plat::Component {
public:
    using Row = ConfigDefSuvex::SuvexGuide;

    plat::Ref<SuvexUiGuideFunction> guideFun;
    // The overlay page on show, or none.
    plat::Ref<SuvexUiGuidePage> guidePage;
    bool isStartGuide = false;
    int currentGuideID = 0;
    int currentGuideSkip = 0;
    // The activity screen opens at the end when this or the base row's
    // switch is on; openActivity, when set, opens it instead of the home
    // heroine badge.
    bool isOpenActivity = false;
    std::function<void()> openActivity;

    void Init();
    void Run(float time) { (void)time; }
    void StartGuide();
    void CheckGuide();
    void NextGuide();
    void EndGuide();
    void CreateGuidePage(const Row* row);
    void DelGudiePage();
    bool IsGuideNow() const { return isStartGuide; }
    int GetCurrentGuideID() const { return currentGuideID; }
    int GetCurrentGuideSkip() const { return currentGuideSkip; }

    // Whether a step of that page type counts as showing now; writes the
    // page's log line when it does.
    static bool IsPageShowing(int page);
    static const Row* GetRow(int guide, int skip);

private:
    // The start pointer before step 1 of a guide with start type 1 or 2.
    void StartPointer(int startType);
    // A step whose page cannot be left (no page click, nothing to click)
    // would cover the screen for good: it is passed with a log line.
    bool IsStuck(const Row* row) const;
};
