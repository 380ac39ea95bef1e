#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Input.h"

namespace plat {

// What every backend (headless, window) shares: the frame loop, the canvas
// root screens are built under, the input, the screen size and the render
// hook. A backend subclass feeds input and time and calls StepFrame.
//
// One frame (StepFrame): input already dispatched by the backend, then the
// frame loop's step at `now` (root step, tasks, tickers, freeing destroyed
// objects; see FrameLoop), then keys pressed this frame are cleared, then the
// render hook gets the draw list of the canvas.
//
// A backend installs its frame loop and input as the process's current ones
// while it lives.
class Backend {
public:
    Backend();
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    FrameLoop& loop() { return loop_; }
    Input& input() { return input_; }
    // The canvas root: Canvas, CanvasScaler and RectTransform, never destroyed.
    Object& CanvasRoot() { return *canvasRoot_; }
    Canvas& canvas() { return *canvas_; }
    CanvasScaler& scaler() { return *scaler_; }

    int screenWidth() const { return canvas_->screenWidth(); }
    int screenHeight() const { return canvas_->screenHeight(); }
    virtual void SetScreenSize(int width, int height);

    // The app's per-frame step, given the frame time.
    void SetRootStep(std::function<void(float)> step) { loop_.SetRootStep(std::move(step)); }
    // Called after each frame with what to draw, back to front.
    void SetRenderHook(std::function<void(const std::vector<DrawItem>&)> hook) { render_ = std::move(hook); }

    // Whether the app has the input focus (a window: the window system's
    // focus; headless: set by tests). A change calls onFocusChanged with the
    // new state; setting the same state again calls nothing.
    bool focused() const { return focused_; }
    void SetFocused(bool focused);
    Slot<bool> onFocusChanged;

    // Runs one frame; false once quit was requested.
    virtual bool RunFrame() = 0;
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

protected:
    void StepFrame(double now);

private:
    FrameLoop loop_;
    Input input_;
    std::unique_ptr<Object> canvasRoot_;
    Canvas* canvas_ = nullptr;
    CanvasScaler* scaler_ = nullptr;
    std::function<void(const std::vector<DrawItem>&)> render_;
    std::vector<DrawItem> drawList_;
    bool quit_ = false;
    bool focused_ = true;
};

}  // namespace plat
