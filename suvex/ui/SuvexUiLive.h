#pragma once

#include "platform/core/Object.h"

class SuvexUiLiveTip;

// Keeps the home's live notice in step with the live data (a running
// broadcast slides the tip out, a preview shows the panel with the tip in,
// anything else hides it) and owns the live popup.
class SuvexUiLive : public plat::Component {
public:
    // The open popup, or none.
    plat::Ref<SuvexUiLiveTip> tip;

    void Init() {}
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    void Clear() { CloseTip(); }
    void CheckData();
    // Clones the popup under the canvas root; nothing while one is open.
    void OpenTip();
    void CloseTip();
};
