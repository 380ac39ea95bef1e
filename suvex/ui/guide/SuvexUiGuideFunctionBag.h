/*
 * Declares the bag's target operations and the click handlers that their copies on the guide page
 * run when pressed.
 */
#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

class SuvexUiEquipItem;

// The tutorial's targets on the bag.
class SuvexUiGuideFunctionBag : public SuvexUiGuideFunctionBase {
public:
    void BagFirstEquip(const Params& params);
    void BagBackBtn(const Params& params);

    void BagFirstEquipClick(SuvexUiEquipItem* item);
    void BagBackBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
