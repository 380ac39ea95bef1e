#pragma once

#include "platform/core/Object.h"

// The exchange panel shell: shown or hidden, nothing more.
class OrviUiExchange : public plat::Component {
public:
    void Init() { object()->SetActive(false); }
    void Open() { object()->SetActive(true); }
    void Close() { object()->SetActive(false); }
    void Clear() {}
    void UpdateUi() {}
};
