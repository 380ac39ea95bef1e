#pragma once

#include "platform/core/Object.h"

// An equipment page with no widgets of its own.
class SuvexUiEquip : public plat::Component {
public:
    void Init();
    void Show();
    void Hide();
    void UpdateUi() {}
};
