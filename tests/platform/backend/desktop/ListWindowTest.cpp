#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "XvfbDisplay.h"
#include "platform/backend/DesktopBackend.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

using namespace plat;

namespace {

// A masked list of 30 rows (red, 40 high) in a 300x200 view at the screen's
// centre, and a 400-wide slider below it.
std::string ListScreen() {
    std::string rows;
    for (int i = 0; i < 30; ++i) {
        if (i) rows += ",";
        rows += R"({"name": "row)" + std::to_string(i) + R"(", "rect": {"position": [0, )" +
                std::to_string(-20 - 40 * i) + R"(], "size": [300, 38]}, "image": {"color": "#FF0000"}, "button": {}})";
    }
    return R"({"root": {"name": "Screen", "rect": {"size": [1280, 720]}, "children": [
      {"name": "list", "rect": {"position": [0, 100], "size": [300, 200]}, "image": {"color": "#000040"},
       "scroll": {"horizontal": false}, "mask": {},
       "children": [{"name": "Content", "rect": {"position": [0, 100], "size": [300, 1200], "pivot": [0.5, 1]},
                     "children": [)" +
           rows + R"(]}]},
      {"name": "volume", "rect": {"position": [0, -200], "size": [400, 20]}, "image": {"color": "#404040"},
       "slider": {}, "children": [
         {"name": "Fill", "rect": {"size": [400, 20]}, "image": {"color": "#00FF00"}},
         {"name": "Handle", "rect": {"size": [16, 30]}, "image": {"color": "#FFFFFF", "raycastTarget": true}}]}
    ]}})";
}

class ListWindow : public desktop_test::WindowSuite {
protected:
    void SetUp() override {
        WindowSuite::SetUp();
        if (IsSkipped()) return;
        DesktopBackend::Options o;
        o.renderDriver = "software";
        o.deviceAudio = false;
        std::string error;
        win_ = DesktopBackend::Create(o, &error);
        ASSERT_TRUE(win_) << error;
        auto t = Template::Parse(ListScreen(), "list", &error);
        ASSERT_TRUE(t) << error;
        screen_ = t->Instantiate(&win_->CanvasRoot(), {0, 0, 0}, nullptr, &error);
        ASSERT_TRUE(screen_) << error;
        content_ = screen_->Find("list/Content");
        for (int i = 0; i < 30; ++i)
            content_->Child(i)->GetComponent<Button>()->onClick = [this, i] { clicks_.push_back(i); };
    }
    void TearDown() override {
        win_.reset();
        Object::FreeDestroyed();
    }

    // Events as the window system sends them, in screen units (y up).
    int WinY(float y) const { return win_->screenHeight() - 1 - static_cast<int>(y); }
    void Mouse(Uint32 type, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = win_->windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(p.x);
        e.button.y = WinY(p.y);
        SDL_PushEvent(&e);
    }
    void Motion(Vec2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = win_->windowId();
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = WinY(p.y);
        SDL_PushEvent(&e);
    }
    void DragBy(Vec2 from, Vec2 to) {
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        win_->RunFrame();
        for (int i = 1; i <= 10; ++i) {
            Motion(from + (to - from) * (static_cast<float>(i) / 10.0f));
            win_->RunFrame();
        }
        Mouse(SDL_MOUSEBUTTONUP, to);
        win_->RunFrame();
    }
    void Click(Vec2 p) {
        Mouse(SDL_MOUSEBUTTONDOWN, p);
        Mouse(SDL_MOUSEBUTTONUP, p);
        win_->RunFrame();
    }
    Object* Row(int i) { return content_->Child(i); }
    Vec2 Centre(Object* o) { return RectTransform::Of(o)->WorldRect().Center(); }
    // Red pixels in a screen box (y up, end exclusive).
    int Red(const Texture& t, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &t.rgba[(static_cast<size_t>(t.height - 1 - y) * t.width + x) * 4];
                if (p[0] > 200 && p[1] < 60 && p[2] < 60) ++n;
            }
        return n;
    }

    std::unique_ptr<DesktopBackend> win_;
    Object* screen_ = nullptr;
    Object* content_ = nullptr;
    std::vector<int> clicks_;
};

}  // namespace

TEST_F(ListWindow, RowsOutsideTheViewAreNotDrawnAndDragWheelAndSliderWork) {
    win_->RunFrame();
    Texture shot;
    ASSERT_TRUE(win_->CaptureFrame(&shot));
    ASSERT_EQ(shot.width, 1280);
    // The view spans x 490..790, y 360..560: its rows are drawn there, and the
    // 25 rows below it (down to the screen's bottom) are not.
    EXPECT_GT(Red(shot, 500, 370, 780, 550), 280 * 150);
    EXPECT_EQ(Red(shot, 480, 0, 800, 358), 0);
    EXPECT_EQ(Red(shot, 480, 562, 800, 720), 0);
    ASSERT_TRUE(win_->Screenshot("/tmp/kelvaro-list-window.png"));

    // Drag the list up by 18 rows: row 20 comes to where row 2 was, and it is what a click there hits.
    Vec2 at = Centre(Row(2));
    DragBy(at, {at.x, at.y + 18 * 40});
    EXPECT_TRUE(clicks_.empty());
    Click(at);
    EXPECT_EQ(clicks_, (std::vector<int>{20}));
    ASSERT_TRUE(win_->CaptureFrame(&shot));
    EXPECT_EQ(Red(shot, 480, 0, 800, 358), 0);

    // The wheel: one notch towards the user scrolls on by 40 units.
    float before = RectTransform::Of(content_)->localPosition().y;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = win_->windowId();
    wheel.wheel.y = -1;
    wheel.wheel.mouseX = static_cast<int>(at.x);
    wheel.wheel.mouseY = WinY(at.y);
    SDL_PushEvent(&wheel);
    win_->RunFrame();
    EXPECT_NEAR(RectTransform::Of(content_)->localPosition().y, before + 40, 1e-3);

    // Drag the slider's handle from 0 to a quarter of the track.
    auto* slider = screen_->Find("volume")->GetComponent<Slider>();
    Vec2 handle = Centre(screen_->Find("volume/Handle"));
    DragBy(handle, {handle.x + 100, handle.y + 6});
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    ASSERT_TRUE(win_->CaptureFrame(&shot));
    // The fill covers the first quarter only.
    auto green = [&](int x) {
        const uint8_t* p = &shot.rgba[(static_cast<size_t>(shot.height - 1 - 160) * shot.width + x) * 4];
        return p[1] > 200 && p[0] < 60;
    };
    EXPECT_TRUE(green(640 - 150));
    EXPECT_FALSE(green(640 - 50));
    ASSERT_TRUE(win_->Screenshot("/tmp/kelvaro-list-window-2.png"));
}

TEST_F(ListWindow, FocusChangesAreReported) {
    std::vector<bool> seen;
    win_->onFocusChanged = [&](bool f) { seen.push_back(f); };
    for (auto ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = win_->windowId();
        e.window.event = static_cast<Uint8>(ev);
        SDL_PushEvent(&e);
    }
    win_->RunFrame();
    // Whatever the window system said first, the pushed changes end focused,
    // and a repeated state is not reported twice.
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back());
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
    EXPECT_TRUE(win_->focused());
}
