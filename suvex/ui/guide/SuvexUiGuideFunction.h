#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class SuvexUiGuideFunctionBag;
class SuvexUiGuideFunctionBase;
class SuvexUiGuideFunctionCalendar;
class SuvexUiGuideFunctionDaily;
class SuvexUiGuideFunctionEquipUse;
class SuvexUiGuideFunctionEvent;
class SuvexUiGuideFunctionIndex;
class SuvexUiGuideFunctionRoleInfo;
class SuvexUiGuideFunctionSettlement;
class SuvexUiGuideFunctionStroyDialogueContent;
class SuvexUiGuideFunctionStroyLine;
class SuvexUiGuideFunctionStroySelectList;
class SuvexUiGuideFunctionWardrobe;
class SuvexUiGuidePage;

// Hands a target of a tutorial step to the target class of the step's
// page type.
class SuvexUiGuideFunction : public plat::Component {
public:
    using ObjList = std::vector<plat::Ref<plat::Object>>;

    plat::Ref<SuvexUiGuideFunctionIndex> funIndex;
    plat::Ref<SuvexUiGuideFunctionRoleInfo> funRoleInfo;
    plat::Ref<SuvexUiGuideFunctionSettlement> funSettlement;
    plat::Ref<SuvexUiGuideFunctionStroyDialogueContent> funStroyDialogueContent;
    plat::Ref<SuvexUiGuideFunctionStroySelectList> funStroySelectList;
    plat::Ref<SuvexUiGuideFunctionWardrobe> funWardrobe;
    plat::Ref<SuvexUiGuideFunctionStroyLine> funStroyLine;
    plat::Ref<SuvexUiGuideFunctionCalendar> funCalendar;
    plat::Ref<SuvexUiGuideFunctionEvent> funEvent;
    plat::Ref<SuvexUiGuideFunctionDaily> funDaily;
    plat::Ref<SuvexUiGuideFunctionBag> funBag;
    plat::Ref<SuvexUiGuideFunctionEquipUse> funEquipUse;

    // Adds the target classes beside itself and initialises them.
    void Init();
    // The copies the target made; none for a page type without a class or
    // a name its class does not know.
    std::optional<ObjList> GuideFunction(int page, const std::string& name, const std::string& param,
                                         SuvexUiGuidePage* guidePage);
    // The target class of a page type, or null.
    SuvexUiGuideFunctionBase* ClassOf(int page) const;
};
