/*
 * Drives frames without a window: a frame fixes its time, counts itself and steps the tree, while
 * clicks, typing and drags go straight to the shared input object with the canvas root.
 */
#include "platform/backend/HeadlessBackend.h"

namespace plat {

HeadlessBackend::HeadlessBackend(double fps) : fps_(fps > 0 ? fps : 60) {}

double HeadlessBackend::NextFrameTime() const { return clock_ ? clock_() : static_cast<double>(frames_) / fps_; }

bool HeadlessBackend::RunFrame() {
    // Read before the counter moves, so the first frame runs at 0 and, at 60 fps, the fourth at
    // 3/60 = 0.05 s.
    double now = NextFrameTime();
    ++frames_;
    StepFrame(now);
    return !QuitRequested();
}

void HeadlessBackend::RunFrames(int count) {
    for (int i = 0; i < count && !QuitRequested(); ++i) RunFrame();
}

void HeadlessBackend::RunFor(double seconds) {
    double end = loop().NowPrecise() + seconds;
    double last = -1;
    // The 1e-9 slack in the end test keeps rounding in the frame times from costing an extra
    // frame.
    do {
        double next = NextFrameTime();
        if (clock_ && next == last) break;  // a clock that does not move
        last = next;
        RunFrame();
    } while (loop().NowPrecise() < end - 1e-9 && !QuitRequested());
}

Input::Result HeadlessBackend::Click(Object& node, Object** blockedBy) {
    return input().Click(CanvasRoot(), node, blockedBy);
}

Input::Result HeadlessBackend::Type(Object& node, std::string_view text) {
    return input().Type(CanvasRoot(), node, text);
}

void HeadlessBackend::Drag(Vec2 from, Vec2 to, int steps) {
    input().PointerDown(CanvasRoot(), from);
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input().PointerMove(from + (to - from) * t);
    }
    input().PointerUp(CanvasRoot(), to);
}

}  // namespace plat
