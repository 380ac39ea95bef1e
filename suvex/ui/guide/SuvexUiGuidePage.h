#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiGuideFunction;

// The overlay of one tutorial step, above every screen: tip boxes, pictures
// of the guiding character and copies of the controls the step points at,
// with effects around them. It owns everything it made for the step.
class SuvexUiGuidePage : public plat::Component {
public:
    using Row = ConfigDefSuvex::SuvexGuide;

    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Button> pageBtn;
    plat::Ref<SuvexUiGuideFunction> guideFun;
    std::vector<plat::Ref<plat::Object>> guideObjList;
    // Any click on the page leaves the step.
    bool isPageBtn = false;
    // Copies given a tutorial click handler on this page.
    int clickTargetCount = 0;

    void Init(SuvexUiGuideFunction* fun);
    // Fills the page from the row; none: the bare page of a start pointer.
    void SetData(const Row* row);
    void PageBtnClick();
    void Clear();
    void CreateTip(const Row& row);
    void CreateRole(const Row& row);
    void CreateTarget(const Row& row);
    // One target on its own (the start pointer); its copies go with the page.
    void CreateTarget(int page, const std::string& name, const std::string& param);
    // An effect template by name under parent at pos, turned rotationY about
    // the vertical axis; none of that name: nothing.
    void CreateEffect(const std::string& name, plat::Vec3 pos, plat::Object* parent, float rotationY);
};
