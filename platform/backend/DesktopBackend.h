#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlRenderer.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace plat {

class SdlAudioOutput;
class SilentAudioSink;

// The window backend: an SDL2 window that shows the canvas and takes the
// mouse and keyboard.
//
// It is the headless backend with a window around it: frame time, stepping,
// script clicks and typing are the headless ones (time moves by exactly
// 1/fps a frame unless a clock is injected), so a script gives the same tree
// and log in both. Each frame first polls the window's events (close,
// resize, mouse, keys, text), then steps, then draws and presents.
//
// The mouse goes through the same hit test as scripted clicks: a left press
// on a button gives pointer down at once; the release gives pointer up, and
// a click when it is still over that button. A press and release on one
// input field focuses it; on one slider sets its value; on nothing (or an
// overlay) removes the focus. Moving with the left button held drags
// sliders and list views (a drag clicks nothing); the wheel scrolls the list
// view under the mouse. Escape, Backspace and Enter are keys; typed text
// goes to the focused input field. Window focus changes are reported
// through onFocusChanged.
//
// Sound goes to the audio device; without one, a silent sink advances the
// sources on the frame clock as headless runs do.
class DesktopBackend : public HeadlessBackend {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        double fps = 60;
        std::string title = "kelvaro";
        std::string fontPath;      // empty: $KELVARO_FONT, then the known CJK fonts
        std::string renderDriver;  // empty: SDL's choice ("software", "opengl", ...)
        bool deviceAudio = true;   // false: always the silent sink
        bool hidden = false;
    };

    // Opens the window; null with *error set when there is no display.
    static std::unique_ptr<DesktopBackend> Create(const Options& options, std::string* error);
    ~DesktopBackend() override;

    bool RunFrame() override;
    // Resizes the window as well.
    void SetScreenSize(int width, int height) override;

    // Handles the window's pending events (RunFrame does this first).
    void PollEvents();

    // Draws the current tree (without presenting) and reads it back, or
    // writes it as a PNG; the image has the window's pixel size.
    bool CaptureFrame(Texture* out, std::string* error = nullptr);
    bool Screenshot(const std::string& path, std::string* error = nullptr);

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    uint32_t windowId() const;
    // True when sound goes to a device, false with the silent sink.
    bool deviceAudio() const { return audioOut_ != nullptr; }

private:
    explicit DesktopBackend(const Options& options);
    bool Open(std::string* error);
    void Handle(const SDL_Event& e);
    void Render();
    Vec2 ToScreen(int x, int y) const;
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);

    Options options_;
    bool videoInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudioOutput> audioOut_;
    std::unique_ptr<SilentAudioSink> silent_;
    std::vector<DrawItem> items_;

    bool pressing_ = false;
    bool pressedButton_ = false;
    bool pressedNothing_ = false;
    Ref<Object> pressHandler_;
    Ref<Button> button_;
};

}  // namespace plat
