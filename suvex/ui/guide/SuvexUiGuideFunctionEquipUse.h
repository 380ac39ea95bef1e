#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's target on the bag's item-use page.
class SuvexUiGuideFunctionEquipUse : public SuvexUiGuideFunctionBase {
public:
    void EquipUseBtn(const Params& params);

    void EquipUseBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
