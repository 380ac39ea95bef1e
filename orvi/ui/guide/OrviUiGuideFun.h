#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class OrviUiGuidePage;
class OrviUiGuideFunIndex;
class OrviUiGuideFunStroyLine;
class OrviUiGuideFunSettlement;
class OrviUiGuideFunLuckDraw;
class OrviUiGuideFunCompany;
class OrviUiGuideFunChapter;
class OrviUiGuideFunCheck;

// Finds the targets of a step by name in the target set of the step's
// screen, and runs the named checks of the start walk.
class OrviUiGuideFun : public plat::Component {
public:
    using ObjList = std::vector<plat::Ref<plat::Object>>;

    plat::Ref<OrviUiGuidePage> page;
    plat::Ref<OrviUiGuideFunIndex> index;
    plat::Ref<OrviUiGuideFunStroyLine> stroyLine;
    plat::Ref<OrviUiGuideFunSettlement> settlemenet;
    plat::Ref<OrviUiGuideFunLuckDraw> luckDraw;
    plat::Ref<OrviUiGuideFunCompany> company;
    plat::Ref<OrviUiGuideFunChapter> chapter;
    plat::Ref<OrviUiGuideFunCheck> check;

    // Makes the target sets beside itself.
    void Init(OrviUiGuidePage* guidePage);
    // The copies a target of that scene made; none when the scene or the
    // target is unknown.
    std::optional<ObjList> RunFun(int pageType, const std::string& key, const std::string& param);
    // A named check; false when it is unknown.
    bool RunFun(const std::string& key, const std::string& param);
};
