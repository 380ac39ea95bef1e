/*
 * Runs the desktop backend in real SDL windows and checks it from outside, by the pixels it draws
 * and by what its widgets receive. Screens are parsed from JSON and instantiated on the canvas;
 * mouse, key and text events are put into SDL's queue and take effect when the next frame runs.
 * Pictures are read back from a saved PNG or a captured frame and examined region by region, with
 * each region taken from a node's rect. The last test plays one script on the headless and the
 * desktop backend and expects the same tree and log from both.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "XvfbDisplay.h"
#include "app/ScriptRunner.h"
#include "platform/backend/DesktopBackend.h"
#include "platform/backend/NodeQuery.h"
#include "platform/backend/SdlRenderer.h"
#include "platform/core/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/media/MediaFixtures.h"
#include "tests/support/app/TestAssets.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

using namespace plat;
using kelvaro::test::TestAssets;

namespace {

// An RGBA picture with region queries in screen units (y up).
struct Picture {
    // Pixels are stored row by row from the top, four bytes each, so a y-up screen coordinate has
    // to be flipped before it is used as a row.
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // Asks for four channels whatever the file has. When the file is missing the size stays 0 by 0
    // and the pixels empty, so a test's check of the size reports it.
    static Picture LoadPng(const std::string& path) {
        Picture p;
        int n = 0;
        if (uint8_t* data = stbi_load(path.c_str(), &p.width, &p.height, &n, 4)) {
            p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
            stbi_image_free(data);
        }
        return p;
    }
    // Copies the pixels, so the picture keeps its content when the texture is captured into again.
    static Picture From(const Texture& t) { return {t.width, t.height, t.rgba}; }

    struct Box {
        int x0, y0, x1, y1;  // pixel rows and columns, end exclusive
    };
    // A node's rect on screen, shrunk by a margin against edge blending.
    Box Region(Object* node, int margin = 2) const {
        // Rounds inwards, so a pixel cut by the rect's edge is left out, and then takes the margin
        // off each side. The title of kScreen covers x 40 to 600 and y 500 to 620 from the bottom;
        // in a picture 720 high that gives columns 42 to 598 and rows 102 to 218.
        Rect r = RectTransform::Of(node)->WorldRect();
        return {static_cast<int>(std::ceil(r.xMin)) + margin, height - static_cast<int>(std::floor(r.yMax)) + margin,
                static_cast<int>(std::floor(r.xMax)) - margin, height - static_cast<int>(std::ceil(r.yMin)) - margin};
    }
    // Does no range check: x and y must lie inside the picture. Count keeps to that by clamping
    // its box first.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // Counts the pixels of a box for which pred holds. The box is clamped to the picture, so a
    // part outside it adds nothing and an empty or inverted box gives 0. pred gets a pointer into
    // rgba, from which a caller can work out the pixel's position, and it may also be used just to
    // visit the pixels.
    template <class F>
    int Count(Box b, F&& pred) const {
        int n = 0;
        for (int y = std::max(0, b.y0); y < std::min(height, b.y1); ++y)
            for (int x = std::max(0, b.x0); x < std::min(width, b.x1); ++x)
                if (pred(At(x, y))) ++n;
        return n;
    }
    // One channel above 40 is enough; the threshold keeps the black background and faint blending
    // at edges from counting.
    static bool Lit(const uint8_t* p) { return p[0] > 40 || p[1] > 40 || p[2] > 40; }
};

class DesktopWindow : public desktop_test::WindowSuite {
protected:
    // ASSERT cannot be used in a function that returns a value, so a failure is recorded here and
    // null returned; each test then stops at its own ASSERT_TRUE. Audio keeps its default setting,
    // which the test without an audio device relies on.
    static std::unique_ptr<DesktopBackend> OpenWindow(int w = 1280, int h = 720) {
        DesktopBackend::Options o;
        o.width = w;
        o.height = h;
        o.renderDriver = "software";
        std::string error;
        auto b = DesktopBackend::Create(o, &error);
        EXPECT_TRUE(b) << error;
        return b;
    }

    // Instantiates a screen from JSON on the backend's canvas and returns its root, or null after
    // recording the error. Textures the JSON names must be added to assets_ before this call. It
    // takes the base Backend, so the headless and the desktop backend can show the same screen.
    Object* Show(Backend& b, std::string_view json) {
        std::string error;
        auto t = Template::Parse(json, "test", &error);
        EXPECT_TRUE(t) << error;
        if (!t) return nullptr;
        Object* o = t->Instantiate(&b.CanvasRoot(), {0, 0, 0}, &assets_, &error);
        EXPECT_TRUE(o) << error;
        return o;
    }

    // Mouse events as the window system sends them, in screen units (y up).
    static void PushMouse(DesktopBackend& b, Uint32 type, Vec2 screen) {
        // Zeroes the fields not set below. The window id matters, since SDL events name the window
        // they belong to.
        SDL_Event e{};
        e.type = type;
        e.button.windowID = b.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(screen.x);
        // SDL counts y from the top of the window: in one 720 high, the login button's centre at y
        // 260 becomes 459.
        e.button.y = b.screenHeight() - 1 - static_cast<int>(screen.y);
        // Puts the event in the queue and returns; handlers run in the next RunFrame, so a test
        // can line up several events for one frame.
        SDL_PushEvent(&e);
    }
    static void PushClick(DesktopBackend& b, Object* node) {
        // The point is worked out at the time of the push, so the node must already be laid out
        // and must not move before the frame that handles the click.
        Vec2 c = RectTransform::Of(node)->WorldRect().Center();
        PushMouse(b, SDL_MOUSEBUTTONDOWN, c);
        PushMouse(b, SDL_MOUSEBUTTONUP, c);
    }
    // Sends the press without a release, which is enough for a widget or the input state to see
    // the key go down.
    static void PushKey(DesktopBackend& b, SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = b.windowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void PushText(DesktopBackend& b, const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = b.windowId();
        // SDL's text event holds a small fixed array; SDL_strlcpy cuts a longer text to fit and
        // always ends it with a zero, so test strings should stay short.
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        SDL_PushEvent(&e);
    }

    // A member of the fixture, so it outlives the windows, which are locals of the tests.
    TestAssets assets_;
};

// One node for each thing to be drawn, placed from the centre of the screen and far enough apart
// that their regions do not overlap. A pixel found in one region can then be put down to that
// node.
const char* kScreen = R"({"root": {"name": "Screen", "rect": {"size": [1280, 720]}, "children": [
  {"name": "title", "rect": {"position": [-320, 200], "size": [560, 120]},
   "text": {"text": "Kelvaro 你好", "fontSize": 48, "alignment": "MiddleCenter"}},
  {"name": "rich", "rect": {"position": [320, 200], "size": [560, 120]},
   "text": {"text": "<color=#00FF00>綠色 green</color>", "fontSize": 48, "alignment": "MiddleCenter"}},
  {"name": "outlined", "rect": {"position": [0, 40], "size": [400, 80]},
   "text": {"text": "描邊 Outline", "fontSize": 40, "color": "#000000", "outline": true, "outlineColor": "#FF0000",
            "alignment": "MiddleCenter"}},
  {"name": "broken", "rect": {"position": [-500, 40], "size": [100, 100]}, "rawImage": {"texture": "broken"}},
  {"name": "bar", "rect": {"position": [-320, -200], "size": [400, 100]}, "image": {"sprite": "red", "fillAmount": 0.5}},
  {"name": "videoImg", "rect": {"position": [320, -200], "size": [320, 240]}, "rawImage": {}}
]}})";

TEST_F(DesktopWindow, DrawsTextsImagesAndAPlayingVideoIntoTheScreenshot) {
    media_test::TempDir dir;
    std::string video = dir.File("clip.mp4");
    if (!media_test::MakeVideo(video, 2, 25, 320, 240, false)) GTEST_SKIP() << "ffmpeg could not make the video";
    auto red = assets_.AddTexture("red", 4, 4);
    // Sets the red and alpha bytes of each pixel to 255, leaving green and blue as they were.
    for (size_t i = 0; i < red->rgba.size(); i += 4) red->rgba[i] = red->rgba[i + 3] = 255;
    auto broken = assets_.AddTexture("broken", 50, 50);
    broken->rgba.assign(10, 255);  // not 50 * 50 * 4 bytes: must be skipped, not read past

    auto win = OpenWindow();
    ASSERT_TRUE(win);
    Object* screen = Show(*win, kScreen);
    ASSERT_TRUE(screen);
    Object* videoNode = screen->Find("videoImg");
    auto* player = videoNode->AddComponent<VideoPlayer>();
    player->SetUrl(video);
    player->Prepare();
    player->Play();
    // The video node has an empty rawImage until the player's texture is put into it; the renderer
    // then draws the frames like another picture.
    videoNode->GetComponent<RawImage>()->SetTexture(player->texture());
    win->RunFor(0.3);
    ASSERT_TRUE(player->IsPlaying());

    std::string png = dir.File("shot.png");
    std::string error;
    ASSERT_TRUE(win->Screenshot(png, &error)) << error;
    // The PNG is read back from disk, so the check covers the written file as well as what was
    // drawn.
    Picture shot = Picture::LoadPng(png);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    // The white title, centred in its rect.
    auto title = shot.Region(screen->Find("title"));
    auto white = [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    EXPECT_GT(shot.Count(title, white), 300);
    int left = shot.Count({title.x0, title.y0, (title.x0 + title.x1) / 2, title.y1}, Picture::Lit);
    int right = shot.Count({(title.x0 + title.x1) / 2, title.y0, title.x1, title.y1}, Picture::Lit);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // The difference must stay below the average of the two halves, so one half may hold just
    // under three times the pixels of the other: 300 and 500 pass, 100 and 300 do not. That leaves
    // room for letters of different weight on either side.
    EXPECT_LT(std::abs(left - right), (left + right) / 2) << "not centred: " << left << " vs " << right;
    // Rich colour: the tagged text is green, nothing of it white.
    auto rich = shot.Region(screen->Find("rich"));
    // Blended pixels at the edges of the glyphs are darker green, so the limits are loose and a
    // count of 300 is enough.
    EXPECT_GT(shot.Count(rich, [](const uint8_t* p) { return p[1] > 150 && p[0] < 80 && p[2] < 80; }), 300);
    EXPECT_EQ(shot.Count(rich, white), 0);
    // Black glyphs on black: only the red outline shows.
    EXPECT_GT(shot.Count(shot.Region(screen->Find("outlined")), [](const uint8_t* p) { return p[0] > 150; }), 100);
    // The texture with too few bytes leaves its place black instead of showing stray pixels.
    EXPECT_EQ(shot.Count(shot.Region(screen->Find("broken")), Picture::Lit), 0);
    // Fill amount 0.5: the left half red, the right half empty.
    auto bar = shot.Region(screen->Find("bar"));
    int mid = (bar.x0 + bar.x1) / 2;
    auto isRed = [](const uint8_t* p) { return p[0] > 200 && p[1] < 50 && p[2] < 50; };
    // Every pixel of the left part must be red: columns 122 to 318 and rows 512 to 608 make 196 *
    // 96 = 18816. Two columns on each side of the middle are left out, as the cut may be blended
    // there.
    EXPECT_EQ(shot.Count({bar.x0, bar.y0, mid - 2, bar.y1}, isRed), (mid - 2 - bar.x0) * (bar.y1 - bar.y0));
    EXPECT_EQ(shot.Count({mid + 2, bar.y0, bar.x1, bar.y1}, Picture::Lit), 0);

    // The video frame: many colours, and it moves on as the video plays.
    auto area = shot.Region(videoNode);
    // The 320x240 node less its margins is 316 * 236 = 74576 pixels, so more than 37288 must be
    // lit.
    int pixels = (area.x1 - area.x0) * (area.y1 - area.y0);
    EXPECT_GT(shot.Count(area, Picture::Lit), pixels / 2);
    std::set<int> colours;
    shot.Count(area, [&](const uint8_t* p) {
        // Two bits a channel leave 64 possible colours, so noise from the video's compression does
        // not pass for variety. The predicate returns false because the set is what matters here,
        // not the count.
        colours.insert((p[0] >> 6) << 4 | (p[1] >> 6) << 2 | (p[2] >> 6));
        return false;
    });
    EXPECT_GE(colours.size(), 6u);

    win->RunFor(0.8);
    Texture later;
    ASSERT_TRUE(win->CaptureFrame(&later, &error)) << error;
    Picture next = Picture::From(later);
    int changed = next.Count(area, [&](const uint8_t* p) {
        // Turns the pointer back into a position: the byte offset over 4 is the pixel's index,
        // whose remainder by the width is the column and whose quotient is the row. Index 564000
        // in a picture 1280 wide gives column 800, row 440. It needs both pictures to have the
        // same size.
        const uint8_t* q = shot.At(static_cast<int>((p - next.rgba.data()) / 4 % next.width),
                                   static_cast<int>((p - next.rgba.data()) / 4 / next.width));
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
    });
    // One pixel in a hundred, here more than 745, must differ by over 30 in the sum of its
    // channels, which a still picture would not reach.
    EXPECT_GT(changed, pixels / 100) << "the video area did not change between frames";
    // Guards the comparison above: the title stands still, so its count must be the same in both
    // pictures.
    EXPECT_EQ(next.Count(title, white), shot.Count(title, white));
}

TEST_F(DesktopWindow, CanvasScalerAndResizeFollowTheScreenAndStillTexturesUploadOnce) {
    auto red = assets_.AddTexture("red", 4, 4);
    for (size_t i = 0; i < red->rgba.size(); i += 4) red->rgba[i] = red->rgba[i + 3] = 255;
    auto win = OpenWindow(640, 360);
    ASSERT_TRUE(win);
    // The window is half the reference size in both directions, so the canvas is drawn at scale
    // 0.5.
    win->scaler().SetReferenceResolution({1280, 720});
    Object* screen = Show(*win, R"({"root": {"name": "S", "rect": {"size": [1280, 720]}, "children": [
      {"name": "box", "rect": {"size": [200, 200], "rotation": [0, 0, 90]}, "image": {"sprite": "red"}}]}})");
    ASSERT_TRUE(screen);
    win->RunFrames(3);
    Texture frame;
    std::string error;
    ASSERT_TRUE(win->CaptureFrame(&frame, &error)) << error;
    Picture p = Picture::From(frame);
    ASSERT_EQ(p.width, 640);
    ASSERT_EQ(p.height, 360);
    // 200 canvas units at half scale: 100 pixels, centred.
    int reds = p.Count({0, 0, 640, 360}, [](const uint8_t* q) { return q[0] > 128; });
    // The allowance of 400 is about one pixel along each of the four sides of 100.
    EXPECT_NEAR(reds, 100 * 100, 400);
    EXPECT_TRUE(Picture::Lit(p.At(320, 180)));
    // The box runs from column 270 to 370, so column 264 lies six pixels outside it. Turning a
    // square by 90 degrees about its centre must leave it in place.
    EXPECT_FALSE(Picture::Lit(p.At(320 - 56, 180)));

    // Read after the texture has been drawn, so the five frames below must not add to it.
    uint64_t uploads = win->renderer().uploads();
    win->RunFrames(5);
    EXPECT_EQ(win->renderer().uploads(), uploads);
    // New pixels with a new revision are uploaded again.
    for (size_t i = 0; i < red->rgba.size(); i += 4) red->rgba[i] = 0, red->rgba[i + 2] = 255;
    // The revision tells the renderer that the pixels changed; the frames above showed that an
    // unchanged one is not uploaded again.
    ++red->revision;
    ASSERT_TRUE(win->CaptureFrame(&frame, &error)) << error;
    EXPECT_GT(Picture::From(frame).At(320, 180)[2], 200);

    // The screen follows the window's size.
    SDL_SetWindowSize(win->window(), 800, 600);
    // The window system reports the new size in its own time, so frames are run with a pause of 5
    // ms, at most 200 times. If the size never comes, the checks below fail instead of the test
    // hanging.
    for (int i = 0; i < 200 && win->screenWidth() != 800; ++i) {
        SDL_Delay(5);
        win->RunFrame();
    }
    EXPECT_EQ(win->screenWidth(), 800);
    EXPECT_EQ(win->screenHeight(), 600);
    ASSERT_TRUE(win->CaptureFrame(&frame, &error)) << error;
    EXPECT_EQ(frame.width, 800);
    EXPECT_EQ(frame.height, 600);
}

// The mask is the last child and stretched over the whole screen, so it covers the button and both
// inputs once it is made active.
const char* kLogin = R"({"root": {"name": "Login", "rect": {"size": [1280, 720]}, "children": [
  {"name": "userNameInput", "rect": {"position": [0, 100], "size": [300, 40]}, "input": {},
   "children": [{"name": "Text", "text": {}}, {"name": "Placeholder", "text": {"text": "Name"}}]},
  {"name": "passInput", "rect": {"position": [0, 30], "size": [300, 40]}, "input": {"contentType": "password"},
   "children": [{"name": "Text", "text": {}}]},
  {"name": "loginBtn", "rect": {"position": [0, -100], "size": [200, 60]}, "button": {},
   "children": [{"name": "label", "text": {"text": "Log in"}}]},
  {"name": "WaitMask", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "blocker": {}}
]}})";

TEST_F(DesktopWindow, MouseAndKeysReachTheWidgetsButNotUnderAnOverlay) {
    auto win = OpenWindow();
    ASSERT_TRUE(win);
    Object* screen = Show(*win, kLogin);
    ASSERT_TRUE(screen);
    Object* btnObj = screen->Find("loginBtn");
    auto* btn = btnObj->GetComponent<Button>();
    std::vector<std::string> calls;
    btn->onPointerDown = [&] { calls.push_back("down"); };
    btn->onPointerUp = [&] { calls.push_back("up"); };
    btn->onClick = [&] { calls.push_back("click"); };
    int escapes = 0;
    // Counts the frames in which Escape reads as just pressed, so a press that lasted longer than
    // one frame would show as a count above 1.
    win->SetRootStep([&](float) { escapes += win->input().GetKeyDown(Key::Escape) ? 1 : 0; });
    auto* name = screen->Find("userNameInput")->GetComponent<InputField>();
    std::vector<std::string> ended;
    name->onEndEdit = [&](const std::string& t) { ended.push_back(t); };

    PushClick(*win, btnObj);
    win->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));

    // Down shows at the press; a release elsewhere is no click.
    calls.clear();
    PushMouse(*win, SDL_MOUSEBUTTONDOWN, RectTransform::Of(btnObj)->WorldRect().Center());
    win->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"down"}));
    // The button that took the press still gets the release, though the pointer is at 20, 20,
    // outside it; just the click is missing.
    PushMouse(*win, SDL_MOUSEBUTTONUP, {20, 20});
    win->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));

    // Typing goes to the focused field; Backspace, Escape and a press on nothing.
    PushClick(*win, name->object());
    // The click stands before the text in the queue, so the field has the focus by the time the
    // text is handled in the same frame.
    PushText(*win, "ab玩");
    win->RunFrame();
    EXPECT_EQ(name->text(), "ab玩");
    PushKey(*win, SDLK_BACKSPACE);
    PushKey(*win, SDLK_ESCAPE);
    win->RunFrame();
    // Backspace takes off one whole character, though it is three bytes long in UTF-8, and Escape
    // leaves the text as it is.
    EXPECT_EQ(name->text(), "ab");
    EXPECT_EQ(escapes, 1);
    win->RunFrame();
    EXPECT_EQ(escapes, 1);
    PushClick(*win, screen->Find("passInput"));
    // The click is still in the queue. The edit ends when the next frame moves the focus to the
    // other field.
    EXPECT_TRUE(ended.empty());
    PushText(*win, "pw1");
    win->RunFrame();
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(screen->Find("passInput")->GetComponent<InputField>()->text(), "pw1");
    // The field keeps the real text; just its Text child shows one star for each character.
    EXPECT_EQ(screen->Find("passInput/Text")->GetComponent<Text>()->text(), "***");
    PushMouse(*win, SDL_MOUSEBUTTONDOWN, {20, 20});
    PushMouse(*win, SDL_MOUSEBUTTONUP, {20, 20});
    // The press on an empty place comes first and takes the focus away, so this text reaches no
    // field.
    PushText(*win, "x");
    win->RunFrame();
    EXPECT_EQ(win->input().Focused(), nullptr);
    EXPECT_EQ(screen->Find("passInput")->GetComponent<InputField>()->text(), "pw1");

    // Under the mask nothing is reached.
    screen->Find("WaitMask")->SetActive(true);
    calls.clear();
    PushClick(*win, btnObj);
    PushClick(*win, name->object());
    PushText(*win, "zz");
    win->RunFrame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(name->text(), "ab");
    EXPECT_EQ(win->input().Focused(), nullptr);

    // Closing the window ends the loop.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // RunFrame returns false once the quit event is handled, which is how a main loop learns to
    // stop.
    EXPECT_FALSE(win->RunFrame());
}

TEST_F(DesktopWindow, WithoutAnAudioDeviceSoundFollowsTheFrameClock) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Stands before the window is opened, because the message about the missing device is logged
    // while the backend is being created.
    LogCapture log;
    auto win = OpenWindow();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->deviceAudio());
    EXPECT_TRUE(log.Contains("no audio device"));
    Object* node = win->CanvasRoot().AddChild("voice");
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(assets_.AddClip("beep", 0.5));
    source->Play();
    // The clip lasts 0.5 seconds: it still plays after 0.4 and has ended after 0.6, counted in
    // frame time with no device to pull the sound.
    win->RunFor(0.4);
    EXPECT_TRUE(source->IsPlaying());
    win->RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

// One script run on a backend: what it printed and logged.
struct ScriptRun {
    std::string out, err;
    std::vector<std::string> log;
    // Starts as Running, so a script that does not finish within the frame limit is told apart
    // from one that is done.
    kelvaro::ScriptRunner::Status status = kelvaro::ScriptRunner::Status::Running;
};

// Prepares the screen's clock, button and name field to leave traces, then steps the script frame
// by frame. The desktop backend is passed as a HeadlessBackend too, so both runs go through the
// same code. Without a screenshot function the script takes no picture.
ScriptRun RunScript(HeadlessBackend& b, Object* screen, const std::string& script,
                    std::function<bool(const std::string&, std::string*)> screenshot = {}) {
    ScriptRun run;
    LogCapture capture;
    // Each frame shows the frame time; handlers log with it.
    Text* clock = screen->Find("clock")->GetComponent<Text>();
    b.SetRootStep([clock](float t) { clock->SetText(std::to_string(t)); });
    Button* btn = screen->Find("loginBtn")->GetComponent<Button>();
    btn->onClick = [&b, screen] {
        Log("login at " + std::to_string(b.loop().NowPrecise()));
        screen->Find("WaitMask")->SetActive(true);
    };
    screen->Find("userNameInput")->GetComponent<InputField>()->onValueChanged = [](const std::string& t) {
        Log("typed " + t);
    };
    kelvaro::ScriptRunner runner;
    runner.screenshot = std::move(screenshot);
    std::string error;
    EXPECT_TRUE(runner.Load(script, &error)) << error;
    std::ostringstream out, err;
    // The cap keeps a script that never ends from hanging the test; at 60 frames a second it
    // allows about 16 seconds.
    for (int frame = 0; frame < 1000; ++frame) {
        // The script acts before the frame and is given the time that frame will have, so its
        // waits and the clock's text follow the same time.
        run.status = runner.Step(b, b.NextFrameTime(), out, err);
        if (run.status != kelvaro::ScriptRunner::Status::Running) break;
        b.RunFrame();
    }
    run.out = out.str();
    run.err = err.str();
    run.log = capture.Lines();
    return run;
}

TEST_F(DesktopWindow, AScriptGivesTheSameTreeAndLogAsHeadless) {
    std::string json = kLogin;
    // find returns the first list of children, which belongs to the root, and 13 is the length of
    // the text searched for, so the clock lands just inside the bracket as the first child. Its
    // trailing comma joins it to the children already there.
    json.insert(json.find("\"children\": [") + 13, R"({"name": "clock", "text": {}},)");
    media_test::TempDir dir;
    std::string png = dir.File("s.png");
    std::string script = "wait 0.2\ntype userNameInput 玩家1\nwait 0.1\nclick loginBtn\nwait 0.25\ndump\nscreenshot " +
                         png + "\nexpect-text userNameInput 玩家1\n";

    HeadlessBackend headless(60);
    Object* a = Show(headless, json);
    ASSERT_TRUE(a);
    ScriptRun h = RunScript(headless, a, script);

    auto win = OpenWindow();
    ASSERT_TRUE(win);
    Object* b = Show(*win, json);
    ASSERT_TRUE(b);
    DesktopBackend* d = win.get();
    ScriptRun w = RunScript(*win, b, script,
                            [d](const std::string& file, std::string* error) { return d->Screenshot(file, error); });

    EXPECT_EQ(h.status, kelvaro::ScriptRunner::Status::Done) << h.err;
    EXPECT_EQ(w.status, kelvaro::ScriptRunner::Status::Done) << w.err;
    // The mask is in the dump because the click's handler made it active, so this also shows that
    // the click arrived.
    EXPECT_NE(h.out.find("WaitMask [Blocker]"), std::string::npos) << h.out;
    EXPECT_NE(h.out.find("clock [Text] \"0."), std::string::npos) << h.out;
    // The same tree (up to the headless note that it takes no screenshots) and the same log.
    EXPECT_EQ(w.out, h.out.substr(0, h.out.find("screenshot ")));
    EXPECT_EQ(w.log, h.log);
    // front and back below need at least one line.
    ASSERT_FALSE(h.log.empty());
    // Typing reports each character as it comes, so the first line holds just the first of the
    // three.
    EXPECT_EQ(h.log.front(), "typed 玩");
    // rfind with position 0 looks at the start alone, so it returns 0 when the line begins with
    // this text. The waits before the click add up to 0.3 seconds.
    EXPECT_EQ(h.log.back().rfind("login at 0.", 0), 0u) << h.log.back();
    Picture shot = Picture::LoadPng(png);
    // A missing file would give 0 by 0, so this proves that the desktop run wrote the screenshot.
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
}

}  // namespace
