#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/backend/Backend.h"

namespace plat {

// The backend for tests and automation: no window, time from an injected
// clock, input given by calls.
//
// Without an injected clock, time advances by exactly 1/fps per frame from 0,
// so a run is the same every time. Click, Type and PressKey act between
// frames, as input polled at the start of the next frame would.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double fps = 60);

    // Seconds since start, read once per frame.
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
    double fps() const { return fps_; }
    // The time the next frame will run at.
    double NextFrameTime() const;

    bool RunFrame() override;
    void RunFrames(int count);
    // Runs frames until the clock has advanced by at least `seconds` (at
    // least one frame). With an injected clock that does not move, one frame.
    void RunFor(double seconds);

    // Pointer down, up and click on a shown, interactable node that is the
    // topmost target at its centre; input fields get focus. blockedBy tells
    // what covers it when blocked.
    Input::Result Click(Object& node, Object** blockedBy = nullptr);
    // Clicks the input field (it must be reachable like a click), replaces its
    // text by typing the given one character by character, and ends editing.
    Input::Result Type(Object& node, std::string_view text);
    void PressKey(Key key) { input().PressKey(key); }
    // A press at `from`, `steps` pointer moves in a line to `to`, and the
    // release there: drags sliders and list views (a drag clicks nothing).
    void Drag(Vec2 from, Vec2 to, int steps = 8);
    // Wheel notches at a screen point; true when a list view scrolled.
    bool Wheel(Vec2 at, Vec2 notches) { return input().Wheel(CanvasRoot(), at, notches); }

private:
    double fps_;
    long long frames_ = 0;
    std::function<double()> clock_;
};

}  // namespace plat
