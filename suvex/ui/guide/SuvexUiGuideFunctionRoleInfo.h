#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's targets on the role info panel.
class SuvexUiGuideFunctionRoleInfo : public SuvexUiGuideFunctionBase {
public:
    void RoleInfo(const Params& params);
    void RoleInfoCloseBtn(const Params& params);

    void RoleInfoCloseBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
