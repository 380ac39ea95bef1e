#pragma once

#include "platform/core/Object.h"

// The prize popup shell: shown or hidden, nothing more.
class OrviUiPopPrize : public plat::Component {
public:
    void Init() { object()->SetActive(false); }
    void Open() { object()->SetActive(true); }
    void Close() { object()->SetActive(false); }
    void Run(float time) { (void)time; }
    void Clear() {}
    void UpdateUi() {}
};
