/*
 * Joins the frame loop, input and canvas for the time a backend lives, and runs a frame through
 * them in a fixed order.
 */
#include "platform/backend/Backend.h"

namespace plat {

Backend::Backend() : canvasRoot_(std::make_unique<Object>("Canvas")) {
    FrameLoop::Install(&loop_);
    Input::Install(&input_);
    scaler_ = canvasRoot_->AddComponent<CanvasScaler>();
    canvas_ = canvasRoot_->AddComponent<Canvas>();
}

Backend::~Backend() {
    // Screens go first, while the loop and input they may use still exist.
    canvasRoot_.reset();
    Object::FreeDestroyed();
    // Uninstalls only what is still its own, so a loop or input installed later by another backend
    // stays current.
    if (&FrameLoop::Current() == &loop_) FrameLoop::Install(nullptr);
    if (&Input::Current() == &input_) Input::Install(nullptr);
}

void Backend::SetScreenSize(int width, int height) { canvas_->SetScreenSize(width, height); }

void Backend::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    onFocusChanged(focused);
}

void Backend::StepFrame(double now) {
    loop_.StepAt(now);
    input_.EndFrame();
    // Without a hook the draw list is not built at all.
    if (render_) {
        BuildDrawList(*canvasRoot_, &drawList_);
        render_(drawList_);
    }
}

}  // namespace plat
