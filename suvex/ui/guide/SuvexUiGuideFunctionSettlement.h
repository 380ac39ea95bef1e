/*
 * Declares the settlement popup's targets, of which only the ok button answers a press; no fields
 * are kept.
 */
#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's targets on the settlement popup.
class SuvexUiGuideFunctionSettlement : public SuvexUiGuideFunctionBase {
public:
    void SettlementBtn(const Params& params);
    void SettlementItem(const Params& params);

    void SettlementBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
