#pragma once

#include "platform/core/Object.h"
#include "platform/core/Slot.h"

namespace plat {

// A pressable widget. A press on it gives pointer down, then (on release)
// pointer up and click. A button that is not interactable still catches the
// press (nothing under it gets it) but calls nothing.
//
// The handlers are single slots: setting one replaces the previous one. Bind
// them to their target (Slot::Set) so a destroyed target is never called.
class Button : public Component {
public:
    Slot<> onClick;
    Slot<> onPointerDown;
    Slot<> onPointerUp;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    void OnAttach() override;

private:
    bool interactable_ = true;
};

}  // namespace plat
