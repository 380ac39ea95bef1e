/*
 * Runs the app in an SDL window: events become pointer, wheel, key and text input, the inherited
 * frame advances the app, and the canvas is drawn and presented. Create returns null with an error
 * text when the window or renderer cannot be had, while missing sound only leads to a silent sink.
 * A press is remembered as a button, another handler or nothing, until the release or a starting
 * drag settles it. CaptureFrame and Screenshot draw anew and read the pixels back without
 * presenting.
 */
#include "platform/backend/DesktopBackend.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/media/SdlAudioOutput.h"
#include "platform/media/SilentAudioSink.h"

namespace plat {

DesktopBackend::DesktopBackend(const Options& options) : HeadlessBackend(options.fps), options_(options) {}

std::unique_ptr<DesktopBackend> DesktopBackend::Create(const Options& options, std::string* error) {
    std::unique_ptr<DesktopBackend> backend(new DesktopBackend(options));
    // The destructor checks what was created, so a failure part-way through Open is undone when
    // the pointer goes out of scope.
    if (!backend->Open(error)) return nullptr;
    return backend;
}

bool DesktopBackend::Open(std::string* error) {
    // Reads SDL's error at the moment of failure, before the cleanup calls can replace it.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return false;
    };
    // The first click on a window that is not focused still counts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL reads these hints while creating the renderer and its surface, so they must be set
    // before that.
    if (!options_.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options_.renderDriver.c_str());
    // A software renderer presents through the window system, not through GL.
    if (options_.renderDriver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot open a window (no display?)");
    // Set only after success, so the destructor gives back the video subsystem only if this
    // backend took it.
    videoInit_ = true;
    int w = options_.width > 0 ? options_.width : 1280;
    int h = options_.height > 0 ? options_.height : 720;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return fail("cannot create the window");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Without a usable accelerated driver the window still works, drawn in software.
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) return fail("cannot create a renderer");
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    renderer_->SetFontPath(options_.fontPath);
    // The window already has this size, so the base version is enough; the override exists to
    // resize the window.
    Backend::SetScreenSize(w, h);
    // Turns on the SDL_TEXTINPUT events that Handle passes to the input.
    SDL_StartTextInput();

    if (options_.deviceAudio) {
        audioOut_ = std::make_unique<SdlAudioOutput>();
        std::string audioError;
        if (!audioOut_->Open(&audioError)) {
            Log("window: no audio device (" + audioError + "), sound is silent");
            audioOut_.reset();
        }
    }
    // Reached when device audio is off as well as when the device failed to open, so exactly one
    // of audioOut_ and silent_ ends up set.
    if (!audioOut_) {
        silent_ = std::make_unique<SilentAudioSink>();
        silent_->Attach(loop());
    }
    return true;
}

DesktopBackend::~DesktopBackend() {
    // Users go before what they use: the sound outputs while the base's loop still exists, then
    // renderer_, the SDL renderer it draws with, the window, and the video subsystem last.
    audioOut_.reset();
    silent_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user also releases SDL's globals (its D-Bus link among them).
    if (videoInit_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

uint32_t DesktopBackend::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void DesktopBackend::SetScreenSize(int width, int height) {
    Backend::SetScreenSize(width, height);
    if (window_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // Once the window has taken this size, the resulting size event finds the screen equal in
        // Handle and changes nothing.
        if (w != width || h != height) SDL_SetWindowSize(window_, width, height);
    }
}

bool DesktopBackend::RunFrame() {
    PollEvents();
    // The inherited result is dropped and the quit flag asked at the end, so the frame in which
    // quit arrives is still drawn and shown.
    HeadlessBackend::RunFrame();
    Render();
    SDL_RenderPresent(sdlRenderer_);
    return !QuitRequested();
}

void DesktopBackend::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

// Maps window coordinates, y down, to screen coordinates, y up. With a 640 by 360 window and a
// 1280 by 720 screen the scale is 2, so pixel (0, 0) becomes (1, 719). A window size of zero falls
// back to scale 1 instead of dividing by it.
Vec2 DesktopBackend::ToScreen(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(screenWidth()) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(screenHeight()) / static_cast<float>(wh) : 1.0f;
    // The pixel's centre, y up.
    return {(static_cast<float>(x) + 0.5f) * sx,
            static_cast<float>(screenHeight()) - (static_cast<float>(y) + 0.5f) * sy};
}

void DesktopBackend::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != windowId()) break;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) RequestQuit();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window_, &w, &h);
                // Here the window has changed and only the screen size must follow, hence the base
                // version. Zero sizes are ignored.
                if (w > 0 && h > 0 && (w != screenWidth() || h != screenHeight())) Backend::SetScreenSize(w, h);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.windowID == windowId() && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.windowID == windowId() && e.button.button == SDL_BUTTON_LEFT)
                PointerUp(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so plain hovering is not passed
            // on.
            if (e.motion.windowID == windowId() && (e.motion.state & SDL_BUTTON_LMASK))
                PointerMove(ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.windowID == windowId()) {
                // From SDL 2.26 the event carries the pointer position; before that the current
                // mouse state stands in, which may have moved since the event.
                int mx = 0, my = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
                mx = e.wheel.mouseX;
                my = e.wheel.mouseY;
#else
                SDL_GetMouseState(&mx, &my);
#endif
                // SDL reports flipped scrolling with both axes negated, and -1 turns them back.
                float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input().Wheel(CanvasRoot(), ToScreen(mx, my),
                              {dir * static_cast<float>(e.wheel.x), dir * static_cast<float>(e.wheel.y)});
            }
            break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                    // Escape and Enter ignore key repeat and fire once per press; Backspace
                    // accepts it, so holding the key keeps sending it.
                    if (!e.key.repeat) PressKey(Key::Escape);
                    break;
                case SDLK_BACKSPACE:
                    PressKey(Key::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (!e.key.repeat) PressKey(Key::Enter);
                    break;
                default:
                    break;
            }
            break;
        case SDL_TEXTINPUT:
            input().TypeText(e.text.text);
            break;
        default:
            break;
    }
}

void DesktopBackend::PointerDown(Vec2 screen) {
    input().BeginDrag(CanvasRoot(), screen);
    Object* handler = Input::HandlerFor(Input::HitTest(CanvasRoot(), screen));
    pressing_ = true;
    // pressHandler_ is null both for a press on empty space and once its handler is gone; this
    // flag lets PointerUp tell the two apart.
    pressedNothing_ = handler == nullptr;
    pressHandler_ = RefOf(handler);
    button_.reset();
    pressedButton_ = false;
    Button* button = handler ? handler->GetComponent<Button>() : nullptr;
    // A button that takes no press leaves pressedButton_ false, so its release goes through the
    // shared press handling.
    if (!button || !button->interactable()) return;
    // A button press shows at once; the click waits for the release.
    pressedButton_ = true;
    button_ = RefOf(button);
    input().Unfocus();
    // Taken afresh after Unfocus and held locally, so a button gone by then is skipped and the
    // handler may change button_.
    if (Ref<Button> b = button_) b->onPointerDown();
}

void DesktopBackend::PointerMove(Vec2 screen) {
    if (!pressing_) return;
    bool was = input().Dragging();
    input().PointerMove(screen);
    // Only the move that turns a button press into a drag gets past here: earlier ones leave
    // Dragging false, later ones find was true.
    if (was || !input().Dragging() || !pressedButton_) return;
    // The press became a drag: the button lets go without a click.
    Ref<Button> b = std::move(button_);
    // The press is forgotten before the handler runs. The later PointerUp ends the drag and
    // returns, so onPointerUp is not sent twice.
    button_.reset();
    pressedButton_ = false;
    pressHandler_.reset();
    if (b) b->onPointerUp();
}

void DesktopBackend::PointerUp(Vec2 screen) {
    // A release whose press was not seen here is ignored.
    if (!pressing_) return;
    pressing_ = false;
    if (input().EndDrag()) return;  // a drag is no click
    // Looked up before onPointerUp runs, since that handler may change what lies under the
    // pointer.
    Object* handler = Input::HandlerFor(Input::HitTest(CanvasRoot(), screen));
    if (pressedButton_) {
        Ref<Button> b = std::move(button_);
        button_.reset();
        if (!b) return;  // gone since the press
        b->onPointerUp();
        // onPointerUp may have removed the button or switched it off, so b is tested again. A
        // release away from the button gets onPointerUp but no click.
        if (b && b->object() == handler && b->interactable()) b->onClick();
        return;
    }
    // Input fields, sliders, buttons that take no press, or nothing: the
    // shared press handling, when the release is where the press was.
    bool same = pressedNothing_ ? handler == nullptr : (pressHandler_ && pressHandler_.get() == handler);
    if (same) input().PressAt(CanvasRoot(), screen);
}

void DesktopBackend::Render() {
    // Builds a list of its own, because StepFrame fills its list only when a render hook is set.
    BuildDrawList(CanvasRoot(), &items_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
    // The output can have more pixels than the screen size: 2560 by 1440 for a 1280 by 720 screen
    // gives a scale of 2 on both axes.
    if (screenWidth() > 0 && screenHeight() > 0 && ow > 0 && oh > 0)
        SDL_RenderSetScale(sdlRenderer_, static_cast<float>(ow) / static_cast<float>(screenWidth()),
                           static_cast<float>(oh) / static_cast<float>(screenHeight()));
    renderer_->Draw(items_, screenHeight());
}

bool DesktopBackend::CaptureFrame(Texture* out, std::string* error) {
    // Drawn again because SDL does not keep the back buffer's contents valid after a present.
    Render();
    return renderer_->ReadPixels(out, error);
}

bool DesktopBackend::Screenshot(const std::string& path, std::string* error) {
    Texture frame;
    if (!CaptureFrame(&frame, error)) return false;
    return SdlRenderer::WritePng(frame, path, error);
}

}  // namespace plat
