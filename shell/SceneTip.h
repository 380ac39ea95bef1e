#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "shell/SceneTipPage.h"
#include "shell/SceneTipPage1.h"

// The launcher's tip: a one-button page and an OK / Cancel page that share
// two single-slot callbacks and the flag that closes the tip after a press.
class SceneTip : public plat::Component {
public:
    using BtnFunction = plat::Slot<>;

    BtnFunction okBtnClickFun;
    BtnFunction cancelBtnClickFun;
    plat::Ref<SceneTipPage> tipPage;
    plat::Ref<SceneTipPage1> tipPage1;
    bool isClear = true;

    void Init();
    void OpenTip(const std::string& tip, bool isClear);
    void OpenTip1(const std::string& tip, bool isClear);
    void SetIsClear(bool value) { isClear = value; }
    // Runs the callback, then closes the tip when isClear (as the callback left it).
    void OkBtnClick();
    void CancelBtnClick();
    // Destroys both pages at once and drops both callbacks.
    void Clear();
    void Run(float time) { (void)time; }
};
