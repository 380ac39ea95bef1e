#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

// A game's description page on the game list.
class SceneStroyListDescPage : public plat::Component {
public:
    plat::Ref<plat::Button> backBtn;

    void Init();
    void Open();
    void Close();
    void BackBtnClick();
};
